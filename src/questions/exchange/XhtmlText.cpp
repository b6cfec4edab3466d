#include "questions/exchange/XhtmlText.h"

#include <algorithm>
#include <array>
#include <memory>

#include <libxml/HTMLparser.h>

#include "common/CodePage1252.h"

#include "questions/exchange/WebMarkup.h"

namespace questions {
namespace {

struct TElementRule {
  std::string_view Name;
  bool Block;  // a block of the body: not inside a line of text
  bool Inline; // holds a line of text only
  std::array<std::string_view, 6> Attributes;
};

// The XHTML elements of QTI 2.1 and the attributes kept on each (class is kept on all).
constexpr TElementRule Rules[] = {
    {"a", false, true, {"href", "type"}},      {"abbr", false, true, {}},      {"acronym", false, true, {}},
    {"address", true, true, {}},               {"b", false, true, {}},         {"big", false, true, {}},
    {"blockquote", true, false, {"cite"}},     {"br", false, true, {}},        {"caption", false, true, {}},
    {"cite", false, true, {}},                 {"code", false, true, {}},      {"col", false, false, {"span"}},
    {"colgroup", false, false, {"span"}},      {"dd", false, false, {}},       {"dfn", false, true, {}},
    {"div", true, false, {}},                  {"dl", true, false, {}},        {"dt", false, true, {}},
    {"em", false, true, {}},                   {"h1", true, true, {}},         {"h2", true, true, {}},
    {"h3", true, true, {}},                    {"h4", true, true, {}},         {"h5", true, true, {}},
    {"h6", true, true, {}},                    {"hr", true, false, {}},        {"i", false, true, {}},
    {"img", false, true, {"src", "alt", "longdesc", "height", "width"}},       {"kbd", false, true, {}},
    {"li", false, false, {}},                  {"ol", true, false, {}},        {"p", true, true, {}},
    {"pre", true, true, {}},                   {"q", false, true, {"cite"}},   {"samp", false, true, {}},
    {"small", false, true, {}},                {"span", false, true, {}},      {"strong", false, true, {}},
    {"sub", false, true, {}},                  {"sup", false, true, {}},       {"table", true, false, {"summary"}},
    {"tbody", false, false, {}},               {"td", false, false, {"headers", "scope", "abbr", "axis", "rowspan", "colspan"}},
    {"tfoot", false, false, {}},               {"th", false, false, {"headers", "scope", "abbr", "axis", "rowspan", "colspan"}},
    {"thead", false, false, {}},               {"tr", false, false, {}},       {"tt", false, true, {}},
    {"ul", true, false, {}},                   {"var", false, true, {}},
};

const TElementRule* RuleOf(std::string_view name) {
  for (const TElementRule& rule : Rules)
    if (rule.Name == name) return &rule;
  return nullptr;
}

struct TDocFree {
  void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};

class TXhtmlWriter {
public:
  explicit TXhtmlWriter(xml::TWriter& xml) : xml_(xml) {}
  bool LeftOut() const { return leftOut_; }

  void Children(const xmlNode* parent, bool inLine) {
    for (const xmlNode* node = parent->children; node; node = node->next) Node(node, inLine);
  }

private:
  void Node(const xmlNode* node, bool inLine) {
    if (node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE) {
      if (node->content) xml_.Text(reinterpret_cast<const char*>(node->content));
      return;
    }
    if (node->type != XML_ELEMENT_NODE) return;  // comments, processing instructions
    const std::string_view name = xml::NameOf(node);
    const TElementRule* rule = RuleOf(name);
    if (!rule || (rule->Block && inLine)) {
      leftOut_ = true;
      if (name != "script" && name != "style" && name != "hr") Children(node, inLine);
      return;
    }
    if (name == "img" && xml::Attribute(node, "src").empty()) {
      leftOut_ = true;
      return;
    }
    xml_.Start(std::string(name).c_str());
    for (const xmlAttr* attr = node->properties; attr; attr = attr->next) {
      const std::string_view attribute = reinterpret_cast<const char*>(attr->name);
      const bool kept = attribute == "class" ||
                        std::find(rule->Attributes.begin(), rule->Attributes.end(), attribute) != rule->Attributes.end();
      if (!kept) {
        leftOut_ = true;
        continue;
      }
      xml_.Attribute(std::string(attribute).c_str(), xml::Attribute(node, std::string(attribute).c_str()));
    }
    if (name == "img" && !xmlHasProp(node, BAD_CAST "alt")) xml_.Attribute("alt", "");
    if (name == "table") Table(node);
    else Children(node, inLine || rule->Inline);
    xml_.End();
  }

  // QTI tables hold their rows in a tbody, which HTML lets a page leave out.
  void Table(const xmlNode* table) {
    bool inBody = false;
    for (const xmlNode* node = table->children; node; node = node->next) {
      if (node->type != XML_ELEMENT_NODE) continue;  // the white space between rows
      const bool row = xml::IsElement(node, "tr");
      if (row && !inBody) xml_.Start("tbody");
      if (!row && inBody) xml_.End();
      inBody = row;
      Node(node, false);
    }
    if (inBody) xml_.End();
  }

  xml::TWriter& xml_;
  bool leftOut_ = false;
};

bool IsVoid(std::string_view name) {
  return name == "br" || name == "img" || name == "hr" || name == "col" || name == "input" || name == "area" ||
         name == "param" || name == "meta" || name == "link" || name == "base";
}

}  // namespace

bool WriteXhtml(xml::TWriter& xml, std::string_view html) {
  // The HTML parser builds the tree that browsers would: unclosed and misnested tags mended,
  // entities resolved. The text is its body's content.
  const std::string page = "<html><body>" + std::string(html) + "</body></html>";
  const std::unique_ptr<xmlDoc, TDocFree> doc(
      htmlReadMemory(page.data(), static_cast<int>(page.size()), nullptr, "UTF-8",
                     HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET));
  const xmlNode* root = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
  const xmlNode* body = root ? xml::Child(root, "body") : nullptr;
  if (!body) return !html.empty();
  TXhtmlWriter writer(xml);
  writer.Children(body, false);
  return writer.LeftOut();
}

void AppendHtml(std::string& out, const xmlNode* node) {
  if (node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE) {
    // Quotes stay as they are in a text: only what would start markup is escaped. A character
    // that Western European text lacks is written as HTML writes it in such text, a character
    // reference, as the bank holds it: the text comes back as it went out.
    const std::string_view text = node->content ? reinterpret_cast<const char*>(node->content) : "";
    for (size_t pos = 0; pos < text.size();) {
      const size_t start = pos;
      const char32_t ch = common::NextUtf8(text, pos);
      if (ch == '&') out += "&amp;";
      else if (ch == '<') out += "&lt;";
      else if (ch == '>') out += "&gt;";
      else if (ch >= 0x80 && (ch > 0xFFFF || common::Char16ToWin1252(static_cast<char16_t>(ch)) == '?'))
        out += "&#" + std::to_string(static_cast<uint32_t>(ch)) + ";";
      else out.append(text.substr(start, pos - start));
    }
    return;
  }
  if (node->type != XML_ELEMENT_NODE) return;
  const std::string_view name = xml::NameOf(node);
  if (name.ends_with("Interaction")) return;  // what is asked, not text; a platform may wrap it in a div
  out += '<';
  out += name;
  for (const xmlAttr* attr = node->properties; attr; attr = attr->next) {
    const char* attribute = reinterpret_cast<const char*>(attr->name);
    out += ' ';
    out += attribute;
    out += "=\"";
    AppendEscapedHtml(out, xml::Attribute(node, attribute));
    out += '"';
  }
  out += '>';
  if (IsVoid(name)) return;
  for (const xmlNode* child = node->children; child; child = child->next) AppendHtml(out, child);
  out += "</";
  out += name;
  out += '>';
}

}  // namespace questions
