// IMS QTI 2.1: one assessmentItem document per question, in a content package with an
// assessmentTest that lists them, or an item alone. Texts are XHTML inside the items.
#include <algorithm>

#include "common/Translate.h"
#include "questions/exchange/ContentPackage.h"
#include "questions/exchange/ExchangeFormat.h"
#include "questions/exchange/XhtmlText.h"
#include "questions/exchange/XmlDocument.h"

namespace questions {
namespace {

using namespace xml;

// Default namespace written as xmlns on the root of every item and test this file exports.
constexpr std::string_view Qti21Namespace = "http://www.imsglobal.org/xsd/imsqti_v2p1";
// Response processing template named by each exported item, which scores the response by comparing
// it with the declared correct response.
constexpr std::string_view MatchCorrect = "http://www.imsglobal.org/question/qti_v2p1/rptemplates/match_correct";
// Name of the test document, used both as its path in the zip and as the test resource's main file
// in the manifest.
constexpr std::string_view TestFile = "assessment-test.xml";

// Any element whose name ends in "Interaction" counts, so choiceInteraction and
// textEntryInteraction both match; text and other non-element nodes never do.
bool IsInteraction(const xmlNode* node) {
  return node->type == XML_ELEMENT_NODE && NameOf(node).ends_with("Interaction");
}

// Depth-first, in document order. It does not descend into an interaction it has found, so an
// interaction nested inside another is not collected. A null parent adds nothing.
void FindInteractions(const xmlNode* parent, std::vector<const xmlNode*>& found) {
  for (const xmlNode* node = parent ? parent->children : nullptr; node; node = node->next) {
    if (IsInteraction(node)) found.push_back(node);
    else if (node->type == XML_ELEMENT_NODE) FindInteractions(node, found);
  }
}

// The HTML of what parent holds, its interactions left out. In an item's body the white space
// between blocks is left out too, and a text that is one div without attributes, as written
// here, gives its content.
enum class TPart { pBody, pChoice };

std::string PartHtml(const xmlNode* parent, TPart part) {
  std::vector<const xmlNode*> nodes;
  for (const xmlNode* node = parent ? parent->children : nullptr; node; node = node->next) {
    // A text node is blank when it has no content or only white space; blank nodes are dropped
    // only in pBody.
    const bool blank =
        node->type == XML_TEXT_NODE && (!node->content || Trim(reinterpret_cast<const char*>(node->content)).empty());
    if (!IsInteraction(node) && !(part == TPart::pBody && blank)) nodes.push_back(node);
  }
  // The unwrap pairs with WriteItem, which puts the item text in an attribute-less div. For
  // example, body children "\n", div, "\n", choiceInteraction become just the div, and its
  // children are emitted without the wrapper.
  if (part == TPart::pBody && nodes.size() == 1 && IsElement(nodes.front(), "div") && !nodes.front()->properties) {
    const xmlNode* div = nodes.front();
    nodes.clear();
    for (const xmlNode* node = div->children; node; node = node->next) nodes.push_back(node);
  }
  std::string html;
  for (const xmlNode* node : nodes) AppendHtml(html, node);
  return html;
}

// Returns an empty string when the item reads as a one-answer choice question, otherwise a reason
// phrase that ReadItem stores as the skip reason.
std::string WhyNotChoice(const std::vector<const xmlNode*>& interactions) {
  if (interactions.empty()) return common::Tr("Qti21", "it asks for no answer");
  if (interactions.size() > 1)
    return common::Args(common::Tr("Qti21", "it asks for %1 answers; a question asks for one"),
                        {std::to_string(interactions.size())});
  const xmlNode* interaction = interactions.front();
  const std::string_view kind = NameOf(interaction);
  if (kind != "choiceInteraction") {
    // Picks the article from the first letter. For example, "orderInteraction" gets "an" and
    // "textEntryInteraction" gets "a".
    const bool vowel = !kind.empty() && std::string_view("aeiouAEIOU").find(kind.front()) != std::string_view::npos;
    return common::Args(vowel ? common::Tr("Qti21", "it is an %1; a question file holds choices with one right answer")
                              : common::Tr("Qti21", "it is a %1; a question file holds choices with one right answer"),
                        {kind});
  }
  // A missing maxChoices counts as one. Any other trimmed value, such as "0" or "3", rejects the
  // item.
  const std::string maxChoices(Trim(Attribute(interaction, "maxChoices")));
  if (!maxChoices.empty() && maxChoices != "1") return common::Tr("Qti21", "several answers may be chosen");
  return {};
}

// The identifiers of the right answers to response, as its declaration gives them.
std::vector<std::string> CorrectValues(const xmlNode* item, const std::string& response) {
  // Every responseDeclaration with a matching identifier adds its values. When none matches, the
  // result is empty and ReadItem scores every answer 0.
  std::vector<std::string> values;
  for (const xmlNode* node = item->children; node; node = node->next) {
    if (!IsElement(node, "responseDeclaration") || Attribute(node, "identifier") != response) continue;
    const xmlNode* correct = Child(node, "correctResponse");
    for (const xmlNode* value = correct ? correct->children : nullptr; value; value = value->next)
      if (IsElement(value, "value")) values.emplace_back(Trim(ContentOf(value)));
  }
  return values;
}

TRawQuestion ReadItem(const xmlNode* item, size_t number, const std::vector<std::string>& keywords) {
  TRawQuestion raw;
  // Number, name, type and tags are set before the check, so a skipped item still reports its
  // title and what kind of interaction it held.
  raw.Number = number;
  raw.Name = Attribute(item, "title");
  raw.Type = "QTI item";
  raw.Tags = keywords;
  const xmlNode* body = Child(item, "itemBody");
  std::vector<const xmlNode*> interactions;
  FindInteractions(body, interactions);
  raw.SkipReason = WhyNotChoice(interactions);
  // The type starts as "QTI item" and becomes the first interaction's element name once one is
  // found.
  if (!interactions.empty()) raw.Type = NameOf(interactions.front());
  // A skipped item returns with no text and no answers.
  if (!raw.SkipReason.empty()) return raw;
  const xmlNode* interaction = interactions.front();
  // The question text is the body's HTML without its interactions, followed by the prompt's HTML
  // when there is one.
  raw.Text = PartHtml(body, TPart::pBody);
  if (const xmlNode* prompt = Child(interaction, "prompt")) raw.Text += PartHtml(prompt, TPart::pChoice);
  const std::vector<std::string> correct = CorrectValues(item, Attribute(interaction, "responseIdentifier"));
  for (const xmlNode* node = interaction->children; node; node = node->next) {
    if (!IsElement(node, "simpleChoice")) continue;
    // The identifier is trimmed because CorrectValues trims the values it compares against. An
    // answer listed as correct scores 100 and any other scores 0, so several correct values give
    // several 100s.
    const std::string identifier(Trim(Attribute(node, "identifier")));
    const bool right = std::find(correct.begin(), correct.end(), identifier) != correct.end();
    raw.Answers.push_back({PartHtml(node, TPart::pChoice), right ? 100.0 : 0.0});
  }
  for (const xmlNode* node = item->children; node; node = node->next)
    if (IsElement(node, "modalFeedback") && !Trim(AllTextOf(node)).empty()) raw.GeneralFeedback = true;
  return raw;
}

void ReadItemDocument(std::string_view data, std::string_view fileName, const TPictureLookup& lookup,
                      const std::vector<std::string>& keywords, TImportCollector& collector, size_t number) {
  const TDocument doc = Parse(data, fileName, TDoctypes::dNamingOnly);
  const xmlNode* root = xmlDocGetRootElement(doc.get());
  // A lone test document gets its own message, because its items live in separate files that only
  // the package holds.
  if (root && IsElement(root, "assessmentTest"))
    throw EExchangeError(fileName, 0,
                         "the file is a QTI test, which lists its questions in files of their own: import the whole "
                         "package (.zip) instead");
  // The error carries the root's line when a root exists, otherwise 0.
  if (!root || !IsElement(root, "assessmentItem"))
    throw EExchangeError(fileName, root ? static_cast<size_t>(root->line) : 0,
                         "the document is not a QTI 2.1 item (its root element is not <assessmentItem>)");
  collector.Add(ReadItem(root, number, keywords), lookup);
}

}  // namespace

TImportResult ReadQti21(std::string_view data, std::string_view fileName, const TPictureLookup& lookup,
                        const common::TProgress& progress) {
  if (data.size() > MaxExchangeFileSize)
    throw EExchangeError(fileName, 0, common::Tr("Qti21", "the file is too large"));
  TImportCollector collector;
  // A file that is not a zip is read as a single item, numbered 1, with no keywords.
  if (!LooksLikeZip(data)) {
    ReadItemDocument(data, fileName, lookup, {}, collector, 1);
    return collector.Finish();
  }
  const TContentPackage package(data, fileName);
  std::vector<const TPackageResource*> items;
  bool test = false;
  for (const TPackageResource& resource : package.Resources()) {
    // Only item resources that name a main file are read. Any test resource marks the package as
    // QTI, even if it has no items.
    if (IsQti2ItemResource(resource.Type) && !resource.MainFile().empty()) items.push_back(&resource);
    test = test || IsQti2TestResource(resource.Type);
  }
  // A test without items is an empty bank; a package without either is something else.
  if (items.empty() && !test)
    throw EExchangeError(fileName, 0, common::Tr("Qti21", "the package holds no QTI 2.1 questions"));
  // Items are numbered by their position among the manifest's item resources, starting at 1; the
  // test's own item order is not consulted.
  for (size_t i = 0; i < items.size(); ++i) {
    // Progress is reported every 16 items, at i = 0, 16, 32 and so on.
    if (i % 16 == 0) common::Report(progress, i, items.size());
    const std::string href = items[i]->MainFile();
    // Error locations read as the package name, "/" and the decoded href, such as
    // "bank.zip/question-1.xml". Pictures are looked up for that href.
    ReadItemDocument(package.ReadXml(href), std::string(fileName) + "/" + PercentDecode(href), package.PicturesOf(href),
                     items[i]->Keywords, collector, i + 1);
  }
  return collector.Finish();
}

namespace {

// For Number 7 these give "Q7" and "question-7.xml". The test's assessmentItemRef and the manifest
// resource both reuse them, so they must stay paired.
std::string ItemId(const TExportItem& item) { return "Q" + std::to_string(item.Number); }
std::string ItemFile(const TExportItem& item) { return "question-" + std::to_string(item.Number) + ".xml"; }
// Answer index 0 gives "A" and index 2 gives "C", matching the identifier written for that
// position in the choice list.
std::string ChoiceId(size_t answer) { return std::string(1, static_cast<char>('A' + answer)); }

// Opens the root and sets its namespace; the caller adds attributes and must End the root itself.
void StartQtiDocument(TWriter& xml, const char* root) {
  xml.StartDocument();
  xml.Start(root);
  xml.Attribute("xmlns", std::string(Qti21Namespace));
}

// The item's document, with a note in notes when its HTML lost something on the way to XHTML.
std::string WriteItem(const TExportItem& item, std::vector<std::string>& notes) {
  TWriter xml(TWriter::TLayout::lAsWritten);
  StartQtiDocument(xml, "assessmentItem");
  xml.Attribute("identifier", ItemId(item));
  xml.Attribute("title", item.Name);
  xml.Attribute("adaptive", "false");
  xml.Attribute("timeDependent", "false");
  xml.Start("responseDeclaration");
  xml.Attribute("identifier", "RESPONSE");
  xml.Attribute("cardinality", "single");
  xml.Attribute("baseType", "identifier");
  // A negative Correct writes the declaration without a correctResponse.
  if (item.Correct >= 0) {
    xml.Start("correctResponse");
    xml.Element("value", ChoiceId(static_cast<size_t>(item.Correct)));
    xml.End();
  }
  xml.End();
  xml.Start("outcomeDeclaration");
  xml.Attribute("identifier", "SCORE");
  xml.Attribute("cardinality", "single");
  xml.Attribute("baseType", "float");
  xml.End();
  xml.Start("itemBody");
  // The attribute-less div lets PartHtml unwrap the text again on import.
  xml.Start("div");
  bool changed = WriteXhtml(xml, item.Text);
  xml.End();
  xml.Start("choiceInteraction");
  xml.Attribute("responseIdentifier", "RESPONSE");
  xml.Attribute("shuffle", "false");  // the question pages letter the answers in their order
  xml.Attribute("maxChoices", "1");
  for (size_t i = 0; i < item.Answers.size(); ++i) {
    xml.Start("simpleChoice");
    xml.Attribute("identifier", ChoiceId(i));
    // WriteXhtml is called before the || so that every answer is written even after an earlier
    // part has already set changed.
    changed = WriteXhtml(xml, item.Answers[i]) || changed;
    xml.End();
  }
  xml.End();
  // Closes itemBody; the End before it closed choiceInteraction.
  xml.End();
  xml.Start("responseProcessing");
  xml.Attribute("template", std::string(MatchCorrect));
  xml.End();
  xml.End();
  // At most one note per item, however many of its parts lost markup.
  if (changed)
    notes.push_back(common::Args(common::Tr("Qti21",
                                            "question %1: markup that QTI 2.1 texts cannot hold was left out, its "
                                            "text kept"),
                                 {std::to_string(item.Number)}));
  return xml.Finish();
}

std::string WriteTest(const std::vector<TExportItem>& items, std::string_view title) {
  TWriter xml;
  StartQtiDocument(xml, "assessmentTest");
  xml.Attribute("identifier", "TEST");
  // An empty title falls back to "Questions" for both the test and its single section.
  xml.Attribute("title", std::string(title.empty() ? "Questions" : title));
  xml.Start("testPart");
  xml.Attribute("identifier", "PART");
  xml.Attribute("navigationMode", "nonlinear");
  xml.Attribute("submissionMode", "simultaneous");
  xml.Start("assessmentSection");
  xml.Attribute("identifier", "SECTION");
  xml.Attribute("title", std::string(title.empty() ? "Questions" : title));
  xml.Attribute("visible", "true");
  for (const TExportItem& item : items) {
    xml.Start("assessmentItemRef");
    xml.Attribute("identifier", ItemId(item));
    // The href equals the item's file name in the zip, so every reference resolves to a written
    // item.
    xml.Attribute("href", ItemFile(item));
    xml.End();
  }
  xml.End();
  xml.End();
  xml.End();
  return xml.Finish();
}

}  // namespace

std::string WriteQti21(const std::vector<TExportItem>& items, std::string_view title, std::vector<std::string>& notes,
                       const common::TProgress& progress) {
  TZipWriter zip;
  std::vector<TPackageResource> resources;
  // The test resource is built first so each item's identifier can be added to its dependencies.
  // It is moved to the front of the manifest list after the loop.
  TPackageResource test{"TEST", "imsqti_test_xmlv2p1", std::string(TestFile), {std::string(TestFile)}};
  std::set<std::string> added;  // pictures that several questions show are in the package once
  for (const TExportItem& item : items) {
    // done is the item's index, taken from its distance to the vector's start; progress is
    // reported every 64 items.
    if (const auto done = static_cast<size_t>(&item - items.data()); done % 64 == 0) common::Report(progress, done, items.size());
    TPackageResource resource{"R" + ItemId(item), "imsqti_item_xmlv2p1", ItemFile(item), {ItemFile(item)}, {}, item.Tags};
    zip.Add(ItemFile(item), WriteItem(item, notes));
    // added is shared across items, so a picture shown by several questions is stored once; its
    // paths are appended to this resource's file list.
    AddPictures(item, PackagePictureFolder, added, resource.Files, zip);
    test.Dependencies.push_back(resource.Identifier);
    resources.push_back(std::move(resource));
  }
  zip.Add(std::string(TestFile), WriteTest(items, title));
  resources.insert(resources.begin(), std::move(test));
  // The manifest is written last, once every resource, including the test, is known.
  zip.Add(std::string(ManifestName), WriteManifest(resources));
  return zip.Finish();
}

namespace {

TRecognition RecogniseQti21(std::string_view data, const fs::path&) {
  if (LooksLikeZip(data))
    return PackageRecognition(data, [](std::string_view type) { return IsQti2ItemResource(type) || IsQti2TestResource(type); });
  const std::string root = RootElementName(data);
  // A lone assessmentTest is recognised as certain so that reading it reaches ReadItemDocument's
  // message pointing the user to the package.
  return root == "assessmentItem" || root == "assessmentTest" ? TRecognition::rCertain : TRecognition::rNo;
}

TImportResult Read(const TReadInput& input) {
  // Pictures for a read are looked up beside the input file.
  return ReadQti21(input.Data, input.FileName, PicturesBeside(input.File), input.Progress);
}

std::string Write(const TWriteInput& input) { return WriteQti21(input.Items, input.BankName, input.Notes, input.Progress); }
// Ignores the path and always names the package's picture folder.
std::string PictureSource(const fs::path&) { return std::string(PackagePictureFolder); }

}  // namespace

const TExchangeCodec Qti21Codec{
    .Export = {TExchangeFormat::efQti21, "qti21", "Export questions as a QTI 2.1 package", "QTI 2.1 package", ".zip"},
    .Recognise = RecogniseQti21,
    .Read = Read,
    .Write = Write,
    .Items = {.FormatName = "QTI 2.1", .Pictures = TPictureHome::phBeforeText},
    .PictureSource = PictureSource,
};

}  // namespace questions
