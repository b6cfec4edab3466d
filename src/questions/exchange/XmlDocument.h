#pragma once
// XML as the exchange formats read and write it, through libxml2. The parser is set up for
// untrusted files: no network, no DTD loaded, and a document type declaration stops the parse (or,
// where a format allows it, is passed over when it only names a document type), as does any
// declaration in it: no entity can be declared, expanded or fetched. libxml2's default limits on
// nesting depth (256) and text node size (10 MB) stay in force. Elements are found by their local names: the readers
// accept a format's elements in any namespace, or in none.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <libxml/tree.h>
#include <libxml/xmlwriter.h>

namespace questions::xml {

struct TDocFree {
  void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};
using TDocument = std::unique_ptr<xmlDoc, TDocFree>;

// What a document type declaration may be: none at all, or one that only names a document type
// (as older QTI files name theirs), which is never loaded, and declares nothing itself.
enum class TDoctypes { dRefused, dNamingOnly };

// No element of a question file holds more attributes than this; one that does is refused.
constexpr size_t MaxXmlAttributes = 256;

// The parsed document. Throws EExchangeError naming fileName and the line of the first error.
TDocument Parse(std::string_view data, std::string_view fileName, TDoctypes doctypes = TDoctypes::dRefused);

// The local name of the root element of an XML text, from its first 64 KB: past the byte order
// mark, the declaration, comments and processing instructions. Empty when there is none.
std::string RootElementName(std::string_view data);

std::string_view NameOf(const xmlNode* node);
bool IsElement(const xmlNode* node, std::string_view name);
// The first child element of that name, or null (also for a null parent).
const xmlNode* Child(const xmlNode* parent, std::string_view name);
// Every element of that name below parent (null for none), in document order, not looking inside
// those found.
std::vector<const xmlNode*> Descendants(const xmlNode* parent, std::string_view name);
// The text of an element: its text and CDATA children, joined.
std::string ContentOf(const xmlNode* element);
// The text of an element and of everything inside it.
std::string AllTextOf(const xmlNode* element);
// An attribute's value, without its namespace; empty when it is not there.
std::string Attribute(const xmlNode* element, const char* name);
std::string_view Trim(std::string_view s);

// Writes an XML document into memory. Indented output suits data; a document holding text with
// markup (XHTML) is written without indentation, which would add spaces to its texts.
class TWriter {
public:
  enum class TLayout { lIndented, lAsWritten };
  explicit TWriter(TLayout layout = TLayout::lIndented);
  ~TWriter();
  TWriter(const TWriter&) = delete;
  TWriter& operator=(const TWriter&) = delete;

  void StartDocument();
  void Start(const char* name);
  void End();
  void Attribute(const char* name, const std::string& value);
  void Element(const char* name, const std::string& text);
  void Text(const std::string& text);
  void Base64(const std::string& bytes);
  std::string Finish();

private:
  xmlBuffer* buffer_;
  xmlTextWriter* writer_;
};

}  // namespace questions::xml
