// Moodle XML, parsed and written as XmlDocument.h says.
#include <charconv>
#include <map>

#include "common/Base64.h"
#include "common/Translate.h"
#include "questions/exchange/ExchangeFormat.h"
#include "questions/exchange/XmlDocument.h"

namespace questions {
namespace {

using namespace xml;

// The <text> child of an element, as platform texts are held.
std::string TextOf(const xmlNode* element) { return ContentOf(Child(element, "text")); }

TTextFormat FormatOf(const xmlNode* element) {
  const std::string format = Attribute(element, "format");
  if (format == "moodle_auto_format") return TTextFormat::tfAuto;
  if (format == "plain_text") return TTextFormat::tfPlain;
  if (format == "markdown") return TTextFormat::tfMarkdown;
  return TTextFormat::tfHtml;
}

double ParseFraction(std::string_view text) {
  text = Trim(text);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : 0;
}


// The pictures embedded in a text's element, by path and name.
std::map<std::string, std::string> EmbeddedFiles(const xmlNode* element) {
  std::map<std::string, std::string> files;
  if (!element) return files;
  for (const xmlNode* node = element->children; node; node = node->next) {
    if (!IsElement(node, "file")) continue;
    std::string path = Attribute(node, "path");
    if (path.empty() || path.back() != '/') path += '/';
    // Base64 that cannot be decoded stands as an empty file: not a picture.
    files[path + Attribute(node, "name")] = common::DecodeBase64(ContentOf(node)).value_or(std::string());
  }
  return files;
}

// The pictures of files, found by their @@PLUGINFILE@@ sources.
TPictureLookup LookupIn(std::map<std::string, std::string> files) {
  return [files = std::move(files)](std::string_view source) -> std::optional<std::string> {
    if (!source.starts_with(PluginFilePrefix)) return std::nullopt;
    source.remove_prefix(PluginFilePrefix.size() - 1);  // keep the leading '/'
    const auto found = files.find(std::string(source));
    if (found == files.end()) return std::nullopt;
    return found->second;
  };
}

// A picture in the older fields (<image>, its bytes in <image_base64>) is shown after the
// question's text, as the platform's own import places it, where it becomes the question's picture.
void TakeOlderPicture(const xmlNode* question, TRawQuestion& raw, std::map<std::string, std::string>& files) {
  const std::string path(Trim(ContentOf(Child(question, "image"))));
  if (path.empty() || (raw.Format != TTextFormat::tfHtml && raw.Format != TTextFormat::tfAuto)) return;
  const std::string name = path.substr(path.find_last_of("/\\") + 1);
  if (name.empty()) return;
  raw.Text += "<img src=\"" + std::string(PluginFilePrefix) + PercentEncode(name) + "\">";
  if (const xmlNode* bytes = Child(question, "image_base64"))
    files.emplace("/" + name, common::DecodeBase64(ContentOf(bytes)).value_or(std::string()));
}

// Whether an element's <text> holds anything to show.
bool HasText(const xmlNode* element) { return element && !Trim(TextOf(element)).empty(); }

TRawQuestion ReadQuestion(const xmlNode* element, size_t number, const std::string& type, const std::string& category) {
  TRawQuestion raw;
  raw.Number = number;
  raw.Type = type;
  raw.Category = category;
  raw.Name = std::string(Trim(TextOf(Child(element, "name"))));
  if (type != "multichoice") {
    raw.SkipReason = common::Tr("MoodleXml", "only single-answer multiple-choice questions fit a question file");
    return raw;
  }
  const std::string single(Trim(ContentOf(Child(element, "single"))));
  if (single == "false" || single == "0") {
    raw.SkipReason = common::Tr("MoodleXml", "several answers may be chosen");
    return raw;
  }
  const xmlNode* questionText = Child(element, "questiontext");
  raw.Format = questionText ? FormatOf(questionText) : TTextFormat::tfHtml;
  raw.Text = TextOf(questionText);
  for (const xmlNode* node = element->children; node; node = node->next) {
    if (!IsElement(node, "answer")) continue;
    raw.Answers.push_back({TextOf(node), ParseFraction(Attribute(node, "fraction")), FormatOf(node), LookupIn(EmbeddedFiles(node))});
    raw.AnswersWithFeedback += HasText(Child(node, "feedback")) ? 1 : 0;
  }
  // The feedback that the platform fills in for every question ("Your answer is correct.") is
  // not counted: only the general feedback that its author wrote.
  raw.GeneralFeedback = HasText(Child(element, "generalfeedback"));
  if (const xmlNode* tags = Child(element, "tags"))
    for (const xmlNode* node = tags->children; node; node = node->next)
      if (IsElement(node, "tag")) raw.Tags.emplace_back(Trim(TextOf(node)));
  return raw;
}

// A picture inside the file: <file name="gear.png" path="/" encoding="base64">...</file>.
void WritePicture(TWriter& xml, const std::string& name, const std::string& bytes) {
  xml.Start("file");
  xml.Attribute("name", name);
  xml.Attribute("path", "/");
  xml.Attribute("encoding", "base64");
  xml.Base64(bytes);
  xml.End();
}

// <name format="html"><text>text</text></name>, the shape of every platform text.
void WriteFormattedText(TWriter& xml, const char* name, const std::string& text) {
  xml.Start(name);
  xml.Attribute("format", "html");
  xml.Element("text", text);
  xml.End();
}

}  // namespace

TImportResult ReadMoodleXml(std::string_view data, std::string_view fileName, const common::TProgress& progress) {
  if (data.size() > MaxExchangeFileSize)
    throw EExchangeError(fileName, 0, common::Tr("MoodleXml", "the file is too large"));
  const TDocument doc = Parse(data, fileName);
  const xmlNode* root = xmlDocGetRootElement(doc.get());
  if (!root || !IsElement(root, "quiz"))
    throw EExchangeError(fileName, root ? static_cast<size_t>(root->line) : 0,
                         "the document is not a Moodle XML quiz (its root element is not <quiz>)");
  TImportCollector collector;
  size_t number = 0, elements = 0, done = 0;
  for (const xmlNode* node = root->children; node; node = node->next) ++elements;
  std::string category;
  for (const xmlNode* node = root->children; node; node = node->next) {
    if (++done % 64 == 0) common::Report(progress, done, elements);
    if (!IsElement(node, "question")) continue;
    const std::string type = Attribute(node, "type");
    if (type == "category") category = std::string(Trim(TextOf(Child(node, "category"))));
    if (type == "category" || type == "info") continue;  // settings of the bank, not questions
    TRawQuestion raw = ReadQuestion(node, ++number, type, category);
    std::map<std::string, std::string> files = EmbeddedFiles(Child(node, "questiontext"));
    TakeOlderPicture(node, raw, files);
    collector.Add(std::move(raw), LookupIn(std::move(files)));
  }
  return collector.Finish();
}

std::string WriteMoodleXml(const std::vector<TExportItem>& items, const common::TProgress& progress) {
  TWriter xml;
  xml.StartDocument();
  xml.Start("quiz");
  std::string_view category;
  for (const TExportItem& item : items) {
    if (const auto done = static_cast<size_t>(&item - items.data()); done % 64 == 0) common::Report(progress, done, items.size());
    if (item.Category != category) {
      category = item.Category;
      xml.Start("question");
      xml.Attribute("type", "category");
      xml.Start("category");
      xml.Element("text", item.Category);
      xml.End();
      xml.End();
    }
    xml.Start("question");
    xml.Attribute("type", "multichoice");
    xml.Start("name");
    xml.Element("text", item.Name);
    xml.End();
    xml.Start("questiontext");
    xml.Attribute("format", "html");
    xml.Element("text", item.Text);
    if (!item.PictureName.empty()) WritePicture(xml, item.PictureName, item.PictureBytes);
    xml.End();
    WriteFormattedText(xml, "generalfeedback", "");
    xml.Element("defaultgrade", "1");
    xml.Element("penalty", "0.3333333");
    xml.Element("hidden", "0");
    xml.Element("single", "true");
    // The question pages letter the answers A to E in their order.
    xml.Element("shuffleanswers", "false");
    xml.Element("answernumbering", "ABCD");
    for (size_t i = 0; i < item.Answers.size(); ++i) {
      xml.Start("answer");
      xml.Attribute("fraction", static_cast<int>(i) == item.Correct ? "100" : "0");
      xml.Attribute("format", "html");
      xml.Element("text", item.Answers[i]);
      for (const TExportItem::TAnswerPicture& picture : item.AnswerPictures)
        if (picture.Answer == i) WritePicture(xml, picture.Name, picture.Bytes);
      WriteFormattedText(xml, "feedback", "");
      xml.End();
    }
    if (!item.Tags.empty()) {
      xml.Start("tags");
      for (const std::string& tag : item.Tags) {
        xml.Start("tag");
        xml.Element("text", tag);
        xml.End();
      }
      xml.End();
    }
    xml.End();
  }
  xml.End();
  return xml.Finish();
}

namespace {

// XML in UTF-8 or, with a byte order mark, in UTF-16 (which the XML reader decodes itself): a
// quiz surely, other XML likely, unless another XML format knows its root element.
TRecognition RecogniseMoodleXml(std::string_view data, const fs::path&) {
  const std::string start = TextStart(data);
  const bool markup = start.starts_with("<?xml") || start.starts_with("<quiz") || start.starts_with("<!--");
  if (!markup) return TRecognition::rNo;
  return RootElementName(data) == "quiz" ? TRecognition::rCertain : TRecognition::rLikely;
}

TImportResult Read(const TReadInput& input) { return ReadMoodleXml(input.Data, input.FileName, input.Progress); }
std::string Write(const TWriteInput& input) { return WriteMoodleXml(input.Items, input.Progress); }
std::string PictureSource(const fs::path&) { return std::string(PluginFilePrefix); }

}  // namespace

const TExchangeCodec MoodleXmlCodec{
    .Export = {TExchangeFormat::efMoodleXml, "moodle-xml", "Export questions as Moodle XML", "Moodle XML", ".xml"},
    .Recognise = RecogniseMoodleXml,
    .Read = Read,
    .Write = Write,
    .Items = {.FormatName = "Moodle XML"},
    .PictureSource = PictureSource,
};

}  // namespace questions
