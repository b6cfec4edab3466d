// IMS QTI 1.2: a questestinterop document of items, alone or in a content package. Texts are
// HTML escaped inside mattext elements, so they travel exactly as the bank holds them.
#include <algorithm>
#include <charconv>
#include <map>

#include "common/Translate.h"
#include "questions/exchange/ContentPackage.h"
#include "questions/exchange/ExchangeFormat.h"
#include "questions/exchange/XmlDocument.h"

namespace questions {
namespace {

using namespace xml;

// Written as the xmlns of the questestinterop root.
constexpr std::string_view Qti12Namespace = "http://www.imsglobal.org/xsd/ims_qtiasiv1p2";
constexpr std::string_view AssessmentFile = "assessment.xml";
// Written as the question_type metadata field, which ReadItem reads back into the question's type.
constexpr std::string_view ChoiceType = "multiple_choice_question";

// Every element below parent whose name wanted accepts, in document order, not looking inside those found.
template <class TWanted>
void Find(const xmlNode* parent, const TWanted& wanted, std::vector<const xmlNode*>& found) {
  for (const xmlNode* node = parent ? parent->children : nullptr; node; node = node->next) {
    if (node->type != XML_ELEMENT_NODE) continue;
    // In MaterialHtml, for example, an accepted response_lid ends the search on that branch, so
    // the mattext of its answer labels never reaches the question text.
    if (wanted(NameOf(node))) found.push_back(node);
    else Find(node, wanted, found);
  }
}

// Turns plain text into HTML. A newline becomes <br> followed by the newline itself, so line
// breaks still show once the text is read as HTML.
void AppendEscaped(std::string& html, std::string_view plain) {
  for (char ch : plain) {
    if (ch == '&') html += "&amp;";
    else if (ch == '<') html += "&lt;";
    else if (ch == '>') html += "&gt;";
    else if (ch == '\n') html += "<br>\n";
    else html += ch;
  }
}

// The HTML of the material elements below parent: HTML texts as they are, plain ones escaped,
// pictures as img elements. Material inside a response belongs to its answers.
std::string MaterialHtml(const xmlNode* parent) {
  std::vector<const xmlNode*> pieces;
  Find(parent,
       [](std::string_view n) { return n == "mattext" || n == "matimage" || n == "matemtext" || n.starts_with("response_"); },
       pieces);
  std::string html;
  for (const xmlNode* piece : pieces) {
    const std::string_view name = NameOf(piece);
    if (name.starts_with("response_")) continue;
    if (name == "matimage") {
      // A matimage with no uri adds nothing.
      if (const std::string uri = Attribute(piece, "uri"); !uri.empty()) {
        html += "<img src=\"";
        html += uri;  // as the manifest and HTML write it: URL-encoded
        html += "\">";
      }
      continue;
    }
    const std::string text = ContentOf(piece);
    const std::string type = Attribute(piece, "texttype");
    // A text without a texttype is taken as HTML as soon as it holds '<'. For example, "5 < 7"
    // with no texttype is passed on as it stands, while "5 > 7" is escaped.
    const bool markup = type == "text/html" || type == "text/xhtml" || (type.empty() && text.find('<') != std::string::npos);
    if (markup) html += text;
    else AppendEscaped(html, text);
  }
  return html;
}

double ParseNumber(std::string_view text) {
  text = Trim(text);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The trimmed text must be a number in full. Empty text or "+5", which from_chars does not
  // accept, gives 0.
  return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

// The score each answer's ident earns, as a percentage of the item's highest score.
std::map<std::string, double> Scores(const xmlNode* item) {
  std::map<std::string, double> scores;
  double maximum = 0;
  // Takes the highest score from every resprocessing of the item. The maximum is the largest
  // decvar maxvalue among the outcomes.
  for (const xmlNode* processing : Descendants(item, "resprocessing")) {
    for (const xmlNode* decvar : Descendants(Child(processing, "outcomes"), "decvar"))
      maximum = std::max(maximum, ParseNumber(Attribute(decvar, "maxvalue")));
    for (const xmlNode* condition : Descendants(processing, "respcondition")) {
      double score = 0;
      // A condition's score is its largest setvar value. Because it starts at 0, a negative value
      // counts as 0.
      for (const xmlNode* setvar : Descendants(condition, "setvar")) score = std::max(score, ParseNumber(ContentOf(setvar)));
      // An answer that earns the score by itself: a varequal of the condition, not one negated
      // nor one of several that must all hold.
      const xmlNode* conditions = Child(condition, "conditionvar");
      // Only direct varequal children of conditionvar are seen, so one under not or and earns
      // nothing here.
      for (const xmlNode* node = conditions ? conditions->children : nullptr; node; node = node->next)
        if (IsElement(node, "varequal")) {
          // operator[] adds a missing ident at 0, so an ident named by several conditions keeps
          // its best score.
          double& best = scores[std::string(Trim(ContentOf(node)))];
          best = std::max(best, score);
        }
    }
  }
  // When no outcome declares a positive maximum, the best answer's score stands as the maximum.
  if (maximum <= 0)
    for (const auto& [ident, score] : scores) maximum = std::max(maximum, score);
  // With maxvalue 1 and setvar 1, the answer scores 100. With no maxvalue and scores 2 and 1, they
  // become 100 and 50. When everything is 0, every answer gets 0.
  for (auto& [ident, score] : scores) score = maximum > 0 ? 100 * score / maximum : 0;
  return scores;
}

// Why an item is no single-answer choice question, or empty when it is one.
std::string WhyNotChoice(const std::vector<const xmlNode*>& responses) {
  // The checks run in order: the number of responses, then the kind of the single response, then
  // its cardinality and rendering. A response_lid whose rcardinality is Single or missing passes
  // the cardinality checks.
  if (responses.empty()) return common::Tr("Qti12", "it asks for no answer");
  if (responses.size() > 1)
    return common::Args(common::Tr("Qti12", "it asks for %1 answers; a question asks for one"),
                        {std::to_string(responses.size())});
  const xmlNode* response = responses.front();
  const std::string_view kind = NameOf(response);
  if (kind == "response_str") return common::Tr("Qti12", "the answer is typed in");
  if (kind == "response_num") return common::Tr("Qti12", "the answer is a number");
  if (kind == "response_xy") return common::Tr("Qti12", "the answer is a point on a picture");
  if (kind == "response_grp") return common::Tr("Qti12", "answers are matched or grouped");
  if (kind != "response_lid")
    return common::Args(common::Tr("Qti12", "it asks for an answer of a kind (%1) that a question file cannot hold"),
                        {kind});
  const std::string cardinality = Attribute(response, "rcardinality");
  if (cardinality == "Multiple") return common::Tr("Qti12", "several answers may be chosen");
  if (cardinality == "Ordered") return common::Tr("Qti12", "the answers are put in order");
  // render_choice may stand directly in the response or deeper below it.
  if (!Child(response, "render_choice") && Descendants(response, "render_choice").empty())
    return common::Tr("Qti12", "the answer is not chosen from a list");
  return {};
}

// The type starts as "QTI item" and is replaced by any question_type or qmd_itemtype field, the
// last one winning. Every non-empty qmd_topic becomes a tag. A skipped item still carries its
// name, type and tags to the collector.
TRawQuestion ReadItem(const xmlNode* item, size_t number, const std::string& category) {
  TRawQuestion raw;
  raw.Number = number;
  raw.Name = Attribute(item, "title");
  raw.Category = category;
  raw.Type = "QTI item";
  for (const xmlNode* field : Descendants(item, "qtimetadatafield")) {
    const std::string label(Trim(ContentOf(Child(field, "fieldlabel"))));
    const std::string entry(Trim(ContentOf(Child(field, "fieldentry"))));
    if (label == "question_type" || label == "qmd_itemtype") raw.Type = entry;
    if (label == "qmd_topic" && !entry.empty()) raw.Tags.push_back(entry);
  }
  const xmlNode* presentation = Child(item, "presentation");
  std::vector<const xmlNode*> responses;
  // response_label shares the prefix but is an answer inside a response, not a response, so it
  // must not be counted.
  Find(presentation, [](std::string_view n) { return n.starts_with("response_") && n != "response_label"; }, responses);
  raw.SkipReason = WhyNotChoice(responses);
  if (!raw.SkipReason.empty()) return raw;
  raw.Text = MaterialHtml(presentation);
  const std::map<std::string, double> scores = Scores(item);
  // Answers keep the labels' document order. A label whose ident no condition names scores 0.
  for (const xmlNode* label : Descendants(responses.front(), "response_label")) {
    const auto score = scores.find(std::string(Trim(Attribute(label, "ident"))));
    raw.Answers.push_back({MaterialHtml(label), score == scores.end() ? 0 : score->second});
  }
  // Any itemfeedback with text makes the general feedback count, whatever its ident.
  for (const xmlNode* feedback : Descendants(item, "itemfeedback"))
    if (!Trim(AllTextOf(feedback)).empty()) raw.GeneralFeedback = true;
  return raw;
}

// Reads the items of one QTI 1.2 document into collector; number counts the items read so far.
void ReadDocument(std::string_view data, std::string_view fileName, const TPictureLookup& lookup,
                  TImportCollector& collector, size_t& number, const common::TProgress& progress) {
  const TDocument doc = Parse(data, fileName, TDoctypes::dNamingOnly);
  const xmlNode* root = xmlDocGetRootElement(doc.get());
  if (!root || !IsElement(root, "questestinterop"))
    throw EExchangeError(fileName, root ? static_cast<size_t>(root->line) : 0,
                         "the document is not QTI 1.2 (its root element is not <questestinterop>)");
  // Items stand in sections of an assessment, in an object bank or alone; a section's title is
  // their category.
  std::vector<std::pair<const xmlNode*, std::string>> items;
  // The lambda takes itself as self because a lambda cannot call itself by name. A section's title
  // replaces the category for everything below it, while assessment and objectbank pass the
  // category on. Other elements, with any items inside them, are not searched.
  const auto collect = [&](const auto& self, const xmlNode* parent, const std::string& category) -> void {
    for (const xmlNode* node = parent->children; node; node = node->next) {
      if (node->type != XML_ELEMENT_NODE) continue;
      if (IsElement(node, "item")) items.emplace_back(node, category);
      else if (IsElement(node, "section")) self(self, node, Attribute(node, "title"));
      else if (IsElement(node, "assessment") || IsElement(node, "objectbank")) self(self, node, category);
    }
  };
  collect(collect, root, {});
  for (size_t i = 0; i < items.size(); ++i) {
    // Progress is reported every 64 items. number runs on across documents, so numbers stay unique
    // within one import.
    if (i % 64 == 0) common::Report(progress, i, items.size());
    collector.Add(ReadItem(items[i].first, ++number, items[i].second), lookup);
  }
}

}  // namespace

TImportResult ReadQti12(std::string_view data, std::string_view fileName, const TPictureLookup& lookup,
                        const common::TProgress& progress) {
  if (data.size() > MaxExchangeFileSize)
    throw EExchangeError(fileName, 0, common::Tr("Qti12", "the file is too large"));
  TImportCollector collector;
  size_t number = 0;
  // A file that is not a zip archive is read as a single document. Its pictures come from the
  // lookup the caller gives.
  if (!LooksLikeZip(data)) {
    ReadDocument(data, fileName, lookup, collector, number, progress);
    return collector.Finish();
  }
  const TContentPackage package(data, fileName);
  // Only resources that IsQti12Resource accepts are read. A package without one is refused with a
  // reason instead of yielding an empty import.
  const std::vector<const TPackageResource*> documents = package.Documents(IsQti12Resource);
  if (documents.empty())
    throw EExchangeError(fileName, 0, common::Tr("Qti12", "the package holds no QTI 1.2 questions"));
  // The progress of one document is that of its items; of several, that of the documents.
  const bool one = documents.size() == 1;
  // For several documents, progress moves once per document, and each ReadDocument gets an empty
  // progress.
  for (size_t i = 0; i < documents.size(); ++i) {
    common::Report(progress, i, documents.size());
    const std::string href = documents[i]->MainFile();
    // Each document finds its pictures through the package rather than through lookup. Errors name
    // it as the package file followed by "/" and its decoded path.
    ReadDocument(package.ReadXml(href), std::string(fileName) + "/" + PercentDecode(href), package.PicturesOf(href),
                 collector, number, one ? progress : common::TProgress{});
  }
  return collector.Finish();
}

namespace {

void WriteMaterial(TWriter& xml, const std::string& html) {
  xml.Start("material");
  xml.Start("mattext");
  xml.Attribute("texttype", "text/html");
  // The HTML goes in as text, so the writer escapes it and the reader's MaterialHtml gets it back
  // unchanged through texttype text/html.
  xml.Text(html);
  xml.End();
  xml.End();
}

void WriteField(TWriter& xml, const std::string& label, const std::string& entry) {
  xml.Start("qtimetadatafield");
  xml.Element("fieldlabel", label);
  xml.Element("fieldentry", entry);
  xml.End();
}

std::string Ident(char letter) { return std::string(1, letter); }

void WriteItem(TWriter& xml, const TExportItem& item) {
  xml.Start("item");
  // The item ident is "Q" followed by the item's number, for example "Q12".
  xml.Attribute("ident", "Q" + std::to_string(item.Number));
  xml.Attribute("title", item.Name);
  xml.Start("itemmetadata");
  xml.Start("qtimetadata");
  WriteField(xml, "question_type", std::string(ChoiceType));
  for (const std::string& tag : item.Tags) WriteField(xml, "qmd_topic", tag);
  xml.End();
  xml.End();
  xml.Start("presentation");
  WriteMaterial(xml, item.Text);
  xml.Start("response_lid");
  xml.Attribute("ident", "RESPONSE");
  xml.Attribute("rcardinality", "Single");
  xml.Start("render_choice");
  xml.Attribute("shuffle", "No");  // the question pages letter the answers in their order
  for (size_t i = 0; i < item.Answers.size(); ++i) {
    xml.Start("response_label");
    xml.Attribute("ident", Ident(static_cast<char>('A' + i)));
    WriteMaterial(xml, item.Answers[i]);
    xml.End();
  }
  xml.End();
  xml.End();
  xml.End();
  xml.Start("resprocessing");
  xml.Start("outcomes");
  xml.Start("decvar");
  xml.Attribute("varname", "SCORE");
  xml.Attribute("vartype", "Decimal");
  xml.Attribute("minvalue", "0");
  xml.Attribute("maxvalue", "100");
  xml.End();
  xml.End();
  xml.Start("respcondition");
  xml.Attribute("continue", "No");
  // A Correct below 0 means no right answer. The other condition then sets SCORE to 0.
  xml.Start("conditionvar");
  // Without a right answer every answer scores nothing; the format wants a condition all the same.
  if (item.Correct >= 0) {
    xml.Start("varequal");
    xml.Attribute("respident", "RESPONSE");
    xml.Text(Ident(static_cast<char>('A' + item.Correct)));
    xml.End();
  } else {
    xml.Start("other");
    xml.End();
  }
  xml.End();
  xml.Start("setvar");
  xml.Attribute("action", "Set");
  xml.Attribute("varname", "SCORE");
  xml.Text(item.Correct >= 0 ? "100" : "0");
  xml.End();
  xml.End();
  xml.End();
  xml.End();
}

}  // namespace

std::string WriteQti12(const std::vector<TExportItem>& items, std::string_view title, const common::TProgress& progress) {
  TWriter xml;
  xml.StartDocument();
  xml.Start("questestinterop");
  xml.Attribute("xmlns", std::string(Qti12Namespace));
  xml.Start("assessment");
  xml.Attribute("ident", "ASSESSMENT");
  // An empty title is written as "Questions".
  xml.Attribute("title", std::string(title.empty() ? "Questions" : title));
  xml.Start("section");
  xml.Attribute("ident", "SECTION");
  for (const TExportItem& item : items) {
    if (const auto done = static_cast<size_t>(&item - items.data()); done % 64 == 0) common::Report(progress, done, items.size());
    WriteItem(xml, item);
  }
  xml.End();
  xml.End();
  xml.End();
  // The resource lists assessment.xml as its main file and its first file. AddPictures below adds
  // each picture to its Files.
  TPackageResource resource{"ASSESSMENT", "imsqti_xmlv1p2", std::string(AssessmentFile), {std::string(AssessmentFile)}, {}, {}};
  TZipWriter zip;
  zip.Add(std::string(AssessmentFile), xml.Finish());
  // One set of added names is shared by all items.
  std::set<std::string> added;
  for (const TExportItem& item : items) AddPictures(item, PackagePictureFolder, added, resource.Files, zip);
  // The manifest is written last, so that it lists the picture files the loop above added to
  // resource.Files.
  zip.Add(std::string(ManifestName), WriteManifest({resource}));
  return zip.Finish();
}

namespace {

TRecognition RecogniseQti12(std::string_view data, const fs::path&) {
  // Any other zip file is read here only to be refused with its reason.
  if (LooksLikeZip(data))
    return std::max(PackageRecognition(data, IsQti12Resource), TRecognition::rGuess);
  // Outside a zip archive, only a questestinterop root is claimed, and then with certainty.
  return RootElementName(data) == "questestinterop" ? TRecognition::rCertain : TRecognition::rNo;
}

TImportResult Read(const TReadInput& input) {
  // A lone document finds its pictures beside the file it came from.
  return ReadQti12(input.Data, input.FileName, PicturesBeside(input.File), input.Progress);
}

std::string Write(const TWriteInput& input) { return WriteQti12(input.Items, input.BankName, input.Progress); }
std::string PictureSource(const fs::path&) { return std::string(PackagePictureFolder); }

}  // namespace

const TExchangeCodec Qti12Codec{
    .Export = {TExchangeFormat::efQti12, "qti12", "Export questions as a QTI 1.2 package", "QTI 1.2 package", ".zip"},
    .Recognise = RecogniseQti12,
    .Read = Read,
    .Write = Write,
    .Items = {.FormatName = "QTI 1.2"},
    .PictureSource = PictureSource,
};

}  // namespace questions
