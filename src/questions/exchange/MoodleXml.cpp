// Moodle XML through libxml2. The parser is set up for untrusted files: no network, no DTD (a
// document type declaration stops the parse, so no entity can be declared, expanded or fetched),
// and libxml2's default limits on nesting depth (256) and text node size (10 MB) stay in force.
#include <charconv>
#include <map>
#include <memory>
#include <mutex>

#include <libxml/SAX2.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/tree.h>
#include <libxml/xmlwriter.h>

#include "common/Base64.h"
#include "questions/exchange/ExchangeFormat.h"

namespace questions {
namespace {

struct TDocFree {
  void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};
struct TCtxtFree {
  void operator()(xmlParserCtxt* ctxt) const { xmlFreeParserCtxt(ctxt); }
};

std::string_view NameOf(const xmlNode* node) { return reinterpret_cast<const char*>(node->name); }

bool IsElement(const xmlNode* node, std::string_view name) {
  return node->type == XML_ELEMENT_NODE && NameOf(node) == name;
}

const xmlNode* Child(const xmlNode* parent, std::string_view name) {
  if (!parent) return nullptr;
  for (const xmlNode* node = parent->children; node; node = node->next)
    if (IsElement(node, name)) return node;
  return nullptr;
}

// The text of an element: its text and CDATA children, joined.
std::string ContentOf(const xmlNode* element) {
  std::string text;
  if (!element) return text;
  for (const xmlNode* node = element->children; node; node = node->next)
    if ((node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE) && node->content)
      text += reinterpret_cast<const char*>(node->content);
  return text;
}

// The <text> child of an element, as platform texts are held.
std::string TextOf(const xmlNode* element) { return ContentOf(Child(element, "text")); }

std::string Attribute(const xmlNode* element, const char* name) {
  for (const xmlAttr* attr = element->properties; attr; attr = attr->next)
    if (std::string_view(reinterpret_cast<const char*>(attr->name)) == name) return ContentOf(reinterpret_cast<const xmlNode*>(attr));
  return {};
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r' || s.front() == '\n')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n')) s.remove_suffix(1);
  return s;
}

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


// What the parse met, kept where libxml2's callbacks can reach it.
struct TParseState {
  bool Doctype = false;
  bool Failed = false;
  size_t Line = 0;
  std::string Reason;  // of the first error: the later ones follow from it
};

void RefuseDoctype(void* context, const xmlChar*, const xmlChar*, const xmlChar*) {
  auto* ctxt = static_cast<xmlParserCtxt*>(context);
  static_cast<TParseState*>(ctxt->_private)->Doctype = true;
  xmlStopParser(ctxt);
}

// What is wrong, in our words: the XML library's own messages speak of its options ("use
// XML_PARSE_HUGE option") and shout ("indicate encoding !").
std::string ReasonOf(const xmlError& error) {
  const auto text = [](const char* s) { return s ? std::string(s) : std::string(); };
  const std::string message = text(error.message);
  switch (error.code) {
    case XML_ERR_TAG_NAME_MISMATCH:
      return "the element <" + text(error.str1) + "> opened on line " + std::to_string(error.int1) +
             " is not closed before </" + text(error.str2) + ">";
    case XML_ERR_TAG_NOT_FINISHED:
      return "the file ends before the element <" + text(error.str1) + "> opened on line " +
             std::to_string(error.int1) + " is closed";
    case XML_ERR_DOCUMENT_EMPTY: return "the file holds no XML";
    case XML_ERR_DOCUMENT_START: return "the file does not start as XML does";
    case XML_ERR_DOCUMENT_END:
    case XML_ERR_EXTRA_CONTENT: return "something follows the end of the quiz";
    case XML_ERR_INVALID_CHAR:
    case XML_ERR_INVALID_ENCODING:
      return "a character is not allowed here, or the text is not in the encoding the file declares (UTF-8 when it "
             "declares none)";
    case XML_ERR_UNSUPPORTED_ENCODING: return "the file's encoding cannot be read";
    case XML_ERR_INVALID_CHARREF: return "a character reference (&#...;) names no character that XML allows";
    case XML_ERR_UNDECLARED_ENTITY: return "the entity &" + text(error.str1) + "; is not defined";
    case XML_ERR_ENTITYREF_SEMICOL_MISSING:
    case XML_ERR_NAME_REQUIRED: return "a < or & does not start markup (write &lt; or &amp; in text)";
    case XML_ERR_LT_IN_ATTRIBUTE: return "an attribute's value holds a < (write &lt;)";
    case XML_ERR_ATTRIBUTE_NOT_STARTED:
    case XML_ERR_ATTRIBUTE_WITHOUT_VALUE: return "an attribute has no value in quotes";
    case XML_ERR_ATTRIBUTE_REDEFINED: return "an element has the same attribute twice";
    case XML_ERR_STRING_NOT_CLOSED: return "a value in quotes is not closed";
    case XML_ERR_GT_REQUIRED: return "a tag is not closed with >";
    case XML_ERR_COMMENT_NOT_FINISHED: return "a comment (<!--) is not closed";
    case XML_ERR_CDATA_NOT_FINISHED: return "a CDATA section is not closed";
    default: break;
  }
  if (message.find("depth") != std::string::npos) return "the elements are nested more than 256 deep";
  if (message.find("huge") != std::string::npos) return "a text is longer than 10 MB";
  return "the XML is not well-formed (the XML reader's error " + std::to_string(error.code) + ")";
}

void KeepFirstError(void* context, xmlError* error) {
  auto* ctxt = static_cast<xmlParserCtxt*>(context);
  auto* state = static_cast<TParseState*>(ctxt->_private);
  if (state->Failed || !error || error->level < XML_ERR_ERROR) return;
  state->Failed = true;
  state->Line = static_cast<size_t>(std::max(error->line, 0));
  state->Reason = ReasonOf(*error);
}

std::unique_ptr<xmlDoc, TDocFree> ParseSafely(std::string_view data, std::string_view fileName) {
  static std::once_flag initialised;
  std::call_once(initialised, [] { xmlInitParser(); });
  std::unique_ptr<xmlParserCtxt, TCtxtFree> ctxt(xmlCreateMemoryParserCtxt(data.data(), static_cast<int>(data.size())));
  if (!ctxt) throw EExchangeError(fileName, 0, "not enough memory to read the file");
  TParseState state;
  ctxt->_private = &state;
  xmlCtxtUseOptions(ctxt.get(), XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NOCDATA);
  ctxt->sax->internalSubset = RefuseDoctype;
  ctxt->sax->externalSubset = RefuseDoctype;
  ctxt->sax->serror = KeepFirstError;
  xmlParseDocument(ctxt.get());
  std::unique_ptr<xmlDoc, TDocFree> doc(ctxt->myDoc);
  ctxt->myDoc = nullptr;
  if (state.Doctype)
    throw EExchangeError(fileName, static_cast<size_t>(xmlSAX2GetLineNumber(ctxt.get())),
                         "a document type declaration is not accepted in a question file");
  if (!ctxt->wellFormed || !doc)
    throw EExchangeError(fileName, state.Line, state.Failed ? state.Reason : "the XML is not well-formed");
  return doc;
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
    raw.SkipReason = "only single-answer multiple-choice questions fit a question file";
    return raw;
  }
  const std::string single(Trim(ContentOf(Child(element, "single"))));
  if (single == "false" || single == "0") {
    raw.SkipReason = "several answers may be chosen";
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

// libxml2 reports a failed write with a negative number.
void Check(int result) {
  if (result < 0) throw common::Exception("The Moodle XML text could not be built.");
}

class TXmlWriter {
public:
  TXmlWriter() : buffer_(xmlBufferCreate()), writer_(buffer_ ? xmlNewTextWriterMemory(buffer_, 0) : nullptr) {
    if (!writer_) throw common::Exception("not enough memory to write the Moodle XML text");
    xmlTextWriterSetIndent(writer_, 1);
    xmlTextWriterSetIndentString(writer_, BAD_CAST "  ");
  }
  ~TXmlWriter() {
    if (writer_) xmlFreeTextWriter(writer_);
    else if (buffer_) xmlBufferFree(buffer_);
  }
  TXmlWriter(const TXmlWriter&) = delete;
  TXmlWriter& operator=(const TXmlWriter&) = delete;

  void StartDocument() { Check(xmlTextWriterStartDocument(writer_, "1.0", "UTF-8", nullptr)); }
  void Start(const char* name) { Check(xmlTextWriterStartElement(writer_, BAD_CAST name)); }
  void End() { Check(xmlTextWriterEndElement(writer_)); }
  void Attribute(const char* name, const std::string& value) {
    Check(xmlTextWriterWriteAttribute(writer_, BAD_CAST name, BAD_CAST value.c_str()));
  }
  void Element(const char* name, const std::string& text) {
    Check(xmlTextWriterWriteElement(writer_, BAD_CAST name, BAD_CAST text.c_str()));
  }
  void Base64(const std::string& bytes) {
    Check(xmlTextWriterWriteBase64(writer_, bytes.data(), 0, static_cast<int>(bytes.size())));
  }
  // A picture inside the file: <file name="gear.png" path="/" encoding="base64">...</file>.
  void File(const std::string& name, const std::string& bytes) {
    Start("file");
    Attribute("name", name);
    Attribute("path", "/");
    Attribute("encoding", "base64");
    Base64(bytes);
    End();
  }
  // <name format="html"><text>text</text></name>, the shape of every platform text.
  void FormattedText(const char* name, const std::string& text) {
    Start(name);
    Attribute("format", "html");
    Element("text", text);
    End();
  }
  std::string Finish() {
    Check(xmlTextWriterEndDocument(writer_));
    xmlFreeTextWriter(writer_);  // flushes into the buffer
    writer_ = nullptr;
    std::string text(reinterpret_cast<const char*>(xmlBufferContent(buffer_)), static_cast<size_t>(xmlBufferLength(buffer_)));
    xmlBufferFree(buffer_);
    buffer_ = nullptr;
    return text;
  }

private:
  xmlBuffer* buffer_;
  xmlTextWriter* writer_;
};

}  // namespace

TImportResult ReadMoodleXml(std::string_view data, std::string_view fileName, const common::TProgress& progress) {
  if (data.size() > MaxExchangeFileSize) throw EExchangeError(fileName, 0, "the file is too large");
  const std::unique_ptr<xmlDoc, TDocFree> doc = ParseSafely(data, fileName);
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
  TXmlWriter xml;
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
    if (!item.PictureName.empty()) xml.File(item.PictureName, item.PictureBytes);
    xml.End();
    xml.FormattedText("generalfeedback", "");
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
        if (picture.Answer == i) xml.File(picture.Name, picture.Bytes);
      xml.FormattedText("feedback", "");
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

// XML in UTF-8 or, with a byte order mark, in UTF-16 (which the XML reader decodes itself).
TRecognition RecogniseMoodleXml(std::string_view data, const fs::path&) {
  const std::string start = TextStart(data);
  const bool markup = start.starts_with("<?xml") || start.starts_with("<quiz") || start.starts_with("<!--");
  return markup ? TRecognition::rCertain : TRecognition::rNo;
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
