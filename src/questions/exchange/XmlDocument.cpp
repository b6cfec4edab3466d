/*
 * Reads question files as XML into libxml2 trees, walks those trees, and writes XML text. Parse
 * first scans the raw text for a start tag with too many attributes. It then runs libxml2 with SAX
 * handlers that stop at any refused document type or declaration and keep the first error in a
 * TParseState, reached through the context's _private pointer. Child, Descendants, ContentOf,
 * AllTextOf and Attribute read the tree that Parse returns; RootElementName looks at a file's
 * first element without parsing it. TWriter wraps a libxml2 text writer over a memory buffer:
 * elements are started and ended in nesting order, and Finish hands over the text once.
 */
#include "questions/exchange/XmlDocument.h"

#include <libxml/SAX2.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>

#include <algorithm>
#include <mutex>

#include "common/Exception.h"
#include "common/Translate.h"
#include "questions/exchange/ExchangeQuestion.h"
#include "questions/exchange/ExchangeTypes.h"

namespace questions::xml {
namespace {

// What the parse met, kept where libxml2's callbacks can reach it.
struct TParseState {
  // Set by RefuseDoctype, which also stops the parser at once.
  bool Doctype = false;       // refused
  // Set through Declared by every declaration handler.
  bool Declaration = false;   // an entity, element, attribute or notation declared
  // Set by the first error at level XML_ERR_ERROR or above; KeepFirstError ignores everything
  // after it.
  bool Failed = false;
  // The line of that first error, or 0 when the library gives a negative one.
  size_t Line = 0;
  std::string Reason;  // of the first error: the later ones follow from it
};

// Installed for both subsets unless Parse allows named document types. Stopping the parser ends
// xmlParseDocument early, and Parse then reports the refusal rather than the ill-formedness that
// follows from it.
void RefuseDoctype(void* context, const xmlChar*, const xmlChar*, const xmlChar*) {
  auto* ctxt = static_cast<xmlParserCtxt*>(context);
  static_cast<TParseState*>(ctxt->_private)->Doctype = true;
  xmlStopParser(ctxt);
}

// What is wrong, in our words: the XML library's own messages speak of its options ("use
// XML_PARSE_HUGE option") and shout ("indicate encoding !").
std::string ReasonOf(const xmlError& error) {
  // A null C string from the error becomes an empty string, so a missing name never reaches
  // std::string as null.
  const auto text = [](const char* s) { return s ? std::string(s) : std::string(); };
  const std::string message = text(error.message);
  switch (error.code) {
    case XML_ERR_TAG_NAME_MISMATCH:
      return common::Args(common::Tr("XmlDocument", "the element <%1> opened on line %2 is not closed before </%3>"),
                          {text(error.str1), std::to_string(error.int1), text(error.str2)});
    case XML_ERR_TAG_NOT_FINISHED:
      return common::Args(
          common::Tr("XmlDocument", "the file ends before the element <%1> opened on line %2 is closed"),
          {text(error.str1), std::to_string(error.int1)});
    case XML_ERR_DOCUMENT_EMPTY:
      return common::Tr("XmlDocument", "the file holds no XML");
    case XML_ERR_DOCUMENT_START:
      return common::Tr("XmlDocument", "the file does not start as XML does");
    case XML_ERR_DOCUMENT_END:
    case XML_ERR_EXTRA_CONTENT:
      return common::Tr("XmlDocument", "something follows the end of the document");
    case XML_ERR_INVALID_CHAR:
    case XML_ERR_INVALID_ENCODING:
      return common::Tr("XmlDocument",
                        "a character is not allowed here, or the text is not in the encoding the file declares (UTF-8 "
                        "when it declares none)");
    case XML_ERR_UNSUPPORTED_ENCODING:
      return common::Tr("XmlDocument", "the file's encoding cannot be read");
    case XML_ERR_INVALID_CHARREF:
      return common::Tr("XmlDocument", "a character reference (&#...;) names no character that XML allows");
    case XML_ERR_UNDECLARED_ENTITY:
      return common::Args(common::Tr("XmlDocument", "the entity &%1; is not defined"), {text(error.str1)});
    case XML_ERR_ENTITYREF_SEMICOL_MISSING:
    case XML_ERR_NAME_REQUIRED:
      return common::Tr("XmlDocument", "a < or & does not start markup (write &lt; or &amp; in text)");
    case XML_ERR_LT_IN_ATTRIBUTE:
      return common::Tr("XmlDocument", "an attribute's value holds a < (write &lt;)");
    case XML_ERR_ATTRIBUTE_NOT_STARTED:
    case XML_ERR_ATTRIBUTE_WITHOUT_VALUE:
      return common::Tr("XmlDocument", "an attribute has no value in quotes");
    case XML_ERR_ATTRIBUTE_REDEFINED:
      return common::Tr("XmlDocument", "an element has the same attribute twice");
    case XML_ERR_STRING_NOT_CLOSED:
      return common::Tr("XmlDocument", "a value in quotes is not closed");
    case XML_ERR_GT_REQUIRED:
      return common::Tr("XmlDocument", "a tag is not closed with >");
    case XML_ERR_COMMENT_NOT_FINISHED:
      return common::Tr("XmlDocument", "a comment (<!--) is not closed");
    case XML_ERR_CDATA_NOT_FINISHED:
      return common::Tr("XmlDocument", "a CDATA section is not closed");
    default: break;
  }
  // Errors without a case of their own are told apart by words in the library's own message,
  // "depth" or "huge", for its nesting and text-size limits. Anything else is reported by its code
  // number.
  if (message.find("depth") != std::string::npos)
    return common::Tr("XmlDocument", "the elements are nested more than 256 deep");
  if (message.find("huge") != std::string::npos) return common::Tr("XmlDocument", "a text is longer than 10 MB");
  return common::Args(common::Tr("XmlDocument", "the XML is not well-formed (the XML reader's error %1)"),
                      {std::to_string(error.code)});
}

// Warnings, below XML_ERR_ERROR, are skipped, as is a null error. Only the first error fills the
// state, and a negative line becomes 0.
void KeepFirstError(void* context, xmlError* error) {
  auto* ctxt = static_cast<xmlParserCtxt*>(context);
  auto* state = static_cast<TParseState*>(ctxt->_private);
  if (state->Failed || !error || error->level < XML_ERR_ERROR) return;
  state->Failed = true;
  state->Line = static_cast<size_t>(std::max(error->line, 0));
  state->Reason = ReasonOf(*error);
}


// With named document types, the external subset's identifiers are accepted and nothing is loaded
// or reported.
void IgnoreDoctype(void*, const xmlChar*, const xmlChar*, const xmlChar*) {}

// Every declaration handler ends here, whatever TDoctypes Parse was given, since those handlers
// are installed in every case.
void Declared(void* context) {
  auto* ctxt = static_cast<xmlParserCtxt*>(context);
  static_cast<TParseState*>(ctxt->_private)->Declaration = true;
  xmlStopParser(ctxt);
}
// Each Refuse handler ignores its arguments and only marks the declaration and stops the parse
// through Declared.
void RefuseEntity(void* context, const xmlChar*, int, const xmlChar*, const xmlChar*, xmlChar*) { Declared(context); }
void RefuseElement(void* context, const xmlChar*, int, xmlElementContent*) { Declared(context); }
void RefuseAttribute(void* context, const xmlChar*, const xmlChar*, int, int, const xmlChar*, xmlEnumeration* values) {
  xmlFreeEnumeration(values);  // the handler owns them
  Declared(context);
}
void RefuseNotation(void* context, const xmlChar*, const xmlChar*, const xmlChar*) { Declared(context); }
void RefuseUnparsedEntity(void* context, const xmlChar*, const xmlChar*, const xmlChar*, const xmlChar*) {
  Declared(context);
}

}  // namespace

// Frees the parser context when Parse leaves, whether by return or by throw.
struct TCtxtFree {
  void operator()(xmlParserCtxt* ctxt) const { xmlFreeParserCtxt(ctxt); }
};

std::string_view NameOf(const xmlNode* node) { return reinterpret_cast<const char*>(node->name); }

bool IsElement(const xmlNode* node, std::string_view name) {
  return node->type == XML_ELEMENT_NODE && NameOf(node) == name;
}

// Gives the first child element of that name, looking at direct children only. A null parent or no
// match gives null.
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
  // Only direct children count, so text inside a child element is left out; AllTextOf takes that
  // text.
  for (const xmlNode* node = element->children; node; node = node->next)
    if ((node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE) && node->content)
      text += reinterpret_cast<const char*>(node->content);
  return text;
}

// An attribute node's value lies in its text children, so ContentOf reads it through the cast. A
// missing attribute gives the same empty string as an empty value.
std::string Attribute(const xmlNode* element, const char* name) {
  for (const xmlAttr* attr = element->properties; attr; attr = attr->next)
    if (std::string_view(reinterpret_cast<const char*>(attr->name)) == name) return ContentOf(reinterpret_cast<const xmlNode*>(attr));
  return {};
}

// Only space, tab, CR and LF are trimmed; other white space stays.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r' || s.front() == '\n')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n')) s.remove_suffix(1);
  return s;
}


// Gives the element descendants of that name in document order. The search does not go inside a
// match, so a same-named element nested in a found one is not listed. A null parent gives an empty
// list.
std::vector<const xmlNode*> Descendants(const xmlNode* parent, std::string_view name) {
  std::vector<const xmlNode*> found;
  for (const xmlNode* node = parent ? parent->children : nullptr; node; node = node->next) {
    if (node->type != XML_ELEMENT_NODE) continue;
    if (NameOf(node) == name) {
      found.push_back(node);
    } else {
      const std::vector<const xmlNode*> below = Descendants(node, name);
      found.insert(found.end(), below.begin(), below.end());
    }
  }
  return found;
}

// Gives every text below the element at any depth, in document order, with the markup left out:
// <p>a<b>b</b>c</p> gives "abc".
std::string AllTextOf(const xmlNode* element) {
  std::string text;
  if (!element) return text;
  for (const xmlNode* node = element->children; node; node = node->next) {
    if ((node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE) && node->content)
      text += reinterpret_cast<const char*>(node->content);
    else if (node->type == XML_ELEMENT_NODE)
      text += AllTextOf(node);
  }
  return text;
}

std::string RootElementName(std::string_view text) {
  // Only the first 64 KiB (64 << 10), as AsciiStart gives them, are looked at.
  const std::string start = AsciiStart(text, size_t{64} << 10);
  std::string_view data = start;
  if (data.starts_with("\xEF\xBB\xBF")) data.remove_prefix(3);
  size_t pos = 0;
  while (pos < data.size()) {
    pos = data.find('<', pos);
    if (pos == std::string_view::npos || pos + 1 >= data.size()) return {};
    const char next = data[pos + 1];
    // A comment is passed by its own end marker, since it can hold '>'. Declarations and
    // processing instructions end at the next '>'.
    if (data.substr(pos).starts_with("<!--")) {
      pos = data.find("-->", pos + 4);
      if (pos == std::string_view::npos) return {};
      pos += 3;
    } else if (next == '?' || next == '!') {
      pos = data.find('>', pos + 2);
      if (pos == std::string_view::npos) return {};
      ++pos;
    } else {
      size_t end = pos + 1;
      while (end < data.size() && data[end] != ' ' && data[end] != '>' && data[end] != '/' && data[end] != '\t' &&
             data[end] != '\r' && data[end] != '\n')
        ++end;
      std::string_view name = data.substr(pos + 1, end - pos - 1);
      // A namespace prefix is dropped: <qti:assessmentItem gives "assessmentItem". The result is
      // empty when no start tag lies within the window.
      if (const size_t colon = name.find(':'); colon != std::string_view::npos) name.remove_prefix(colon + 1);
      return std::string(name);
    }
  }
  return {};
}

namespace {

// The line of the first start tag in text that holds more than MaxXmlAttributes attributes, or 0.
// Comments, CDATA sections, declarations and processing instructions are passed over; an
// attribute is an '=' outside quotes.
size_t CrowdedTagLine(std::string_view text) {
  // Gives the position just after the next end marker, or the text's end when there is none, so
  // the loop then stops.
  const auto after = [&](size_t pos, std::string_view end) {
    const size_t found = text.find(end, pos);
    return found == std::string_view::npos ? text.size() : found + end.size();
  };
  for (size_t pos = text.find('<'); pos != std::string_view::npos; pos = text.find('<', pos)) {
    const std::string_view rest = text.substr(pos);
    if (rest.starts_with("<!--")) {
      pos = after(pos + 4, "-->");
    } else if (rest.starts_with("<![CDATA[")) {
      pos = after(pos + 9, "]]>");
    } else if (rest.starts_with("<?")) {
      pos = after(pos + 2, "?>");
    } else if (rest.starts_with("<!") || rest.starts_with("</")) {
      pos = after(pos + 2, ">");
    } else {
      const size_t start = pos;
      size_t attributes = 0;
      char quote = 0;
      // Quotes are tracked so that a '>' or '=' inside a quoted value neither ends the tag nor
      // counts as an attribute.
      for (++pos; pos < text.size() && (quote || text[pos] != '>'); ++pos) {
        const char ch = text[pos];
        if (quote) {
          if (ch == quote) quote = 0;
        } else if (ch == '"' || ch == '\'') {
          quote = ch;
        } else if (ch == '=' && ++attributes > MaxXmlAttributes) {
          return 1 + static_cast<size_t>(std::count(text.begin(), text.begin() + static_cast<ptrdiff_t>(start), '\n'));
        }
      }
    }
  }
  return 0;
}

}  // namespace

TDocument Parse(std::string_view data, std::string_view fileName, TDoctypes doctypes) {
  // The XML library checks each attribute of an element against every one before it, which takes
  // minutes for an element of a few hundred thousand: such an element is refused before parsing.
  if (const size_t line = CrowdedTagLine(IsUtf16(data) ? AsciiStart(data, data.size()) : data))
    throw EExchangeError(fileName, line,
                         common::Args(common::Tr("XmlDocument", "an element holds more than %1 attributes"),
                                      {std::to_string(MaxXmlAttributes)}));
  static std::once_flag initialised;
  // xmlInitParser runs once per process, even when several threads parse at the same time.
  std::call_once(initialised, [] { xmlInitParser(); });
  std::unique_ptr<xmlParserCtxt, TCtxtFree> ctxt(xmlCreateMemoryParserCtxt(data.data(), static_cast<int>(data.size())));
  if (!ctxt) throw EExchangeError(fileName, 0, common::Tr("XmlDocument", "not enough memory to read the file"));
  TParseState state;
  // The callbacks find the state through _private; it lives on this stack frame for the whole
  // parse.
  ctxt->_private = &state;
  // NONET forbids fetching anything over the network, NOERROR and NOWARNING silence the library's
  // own printing, and NOCDATA turns CDATA sections into plain text nodes.
  xmlCtxtUseOptions(ctxt.get(), XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NOCDATA);
  // With dNamingOnly, a DOCTYPE that only names the type is kept; any other setting refuses every
  // DOCTYPE.
  const bool named = doctypes == TDoctypes::dNamingOnly;
  // A named document type gets its node in the document, which holds the comments and processing
  // instructions of an internal subset; its external subset is never loaded.
  ctxt->sax->internalSubset = named ? xmlSAX2InternalSubset : RefuseDoctype;
  ctxt->sax->externalSubset = named ? IgnoreDoctype : RefuseDoctype;
  // The declaration handlers are set whatever doctypes says, so an internal subset that declares
  // anything is always refused.
  ctxt->sax->entityDecl = RefuseEntity;
  ctxt->sax->elementDecl = RefuseElement;
  ctxt->sax->attributeDecl = RefuseAttribute;
  ctxt->sax->notationDecl = RefuseNotation;
  ctxt->sax->unparsedEntityDecl = RefuseUnparsedEntity;
  // serror receives libxml2's structured errors in place of its printing.
  ctxt->sax->serror = KeepFirstError;
  xmlParseDocument(ctxt.get());
  // The tree is taken into doc before any check, and the context's pointer is cleared, so the tree
  // belongs to doc alone on every path out, the throws included.
  TDocument doc(ctxt->myDoc);
  ctxt->myDoc = nullptr;
  // The refusals are checked before well-formedness, because a stopped parse is also not
  // well-formed and would hide the reason. Their line is where the parser stopped.
  if (state.Doctype)
    throw EExchangeError(fileName, static_cast<size_t>(xmlSAX2GetLineNumber(ctxt.get())),
                         common::Tr("XmlDocument", "a document type declaration is not accepted in a question file"));
  if (state.Declaration)
    throw EExchangeError(fileName, static_cast<size_t>(xmlSAX2GetLineNumber(ctxt.get())),
                         common::Tr("XmlDocument",
                                    "a document type declaration that declares entities or elements is "
                                    "not accepted in a question file"));
  if (!ctxt->wellFormed || !doc)
    throw EExchangeError(fileName, state.Line,
                         state.Failed ? state.Reason : common::Tr("XmlDocument", "the XML is not well-formed"));
  return doc;
}


namespace {

// libxml2 reports a failed write with a negative number.
void Check(int result) {
  // Every TWriter call goes through Check, so a failed write throws instead of leaving partial
  // text.
  if (result < 0) throw common::Exception("The XML text could not be built.");
}

}  // namespace

// The writer writes into buffer_. If either allocation fails, writer_ stays null and bad_alloc is
// thrown.
TWriter::TWriter(TLayout layout)
    : buffer_(xmlBufferCreate()), writer_(buffer_ ? xmlNewTextWriterMemory(buffer_, 0) : nullptr) {
  if (!writer_) throw std::bad_alloc();
  // The indented layout uses two spaces per level; otherwise the writer keeps its default, without
  // indentation.
  if (layout == TLayout::lIndented) {
    xmlTextWriterSetIndent(writer_, 1);
    xmlTextWriterSetIndentString(writer_, BAD_CAST "  ");
  }
}

// After Finish, both pointers are null and nothing is freed here. Before it, the writer is freed,
// or the buffer when no writer was made.
TWriter::~TWriter() {
  if (writer_) xmlFreeTextWriter(writer_);
  else if (buffer_) xmlBufferFree(buffer_);
}

void TWriter::StartDocument() { Check(xmlTextWriterStartDocument(writer_, "1.0", "UTF-8", nullptr)); }
// Start and End must pair in nesting order: End closes the element started most recently.
void TWriter::Start(const char* name) { Check(xmlTextWriterStartElement(writer_, BAD_CAST name)); }
void TWriter::End() { Check(xmlTextWriterEndElement(writer_)); }
void TWriter::Attribute(const char* name, const std::string& value) {
  Check(xmlTextWriterWriteAttribute(writer_, BAD_CAST name, BAD_CAST value.c_str()));
}
void TWriter::Element(const char* name, const std::string& text) {
  Check(xmlTextWriterWriteElement(writer_, BAD_CAST name, BAD_CAST text.c_str()));
}
// The text writer escapes markup characters in text and attribute values itself, so callers pass
// plain text.
void TWriter::Text(const std::string& text) { Check(xmlTextWriterWriteString(writer_, BAD_CAST text.c_str())); }
// The bytes are written as Base64 from offset 0, and their length must fit an int.
void TWriter::Base64(const std::string& bytes) {
  Check(xmlTextWriterWriteBase64(writer_, bytes.data(), 0, static_cast<int>(bytes.size())));
}

// Ends every element still open, then the document. The writer is freed first because freeing it
// flushes into the buffer, and only then is the buffer read. After Finish the object holds
// nothing, and no other call may follow.
std::string TWriter::Finish() {
  Check(xmlTextWriterEndDocument(writer_));
  xmlFreeTextWriter(writer_);  // flushes into the buffer
  writer_ = nullptr;
  std::string text(reinterpret_cast<const char*>(xmlBufferContent(buffer_)), static_cast<size_t>(xmlBufferLength(buffer_)));
  xmlBufferFree(buffer_);
  buffer_ = nullptr;
  return text;
}

}  // namespace questions::xml
