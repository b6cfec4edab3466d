#include "questions/exchange/WebMarkup.h"

#include <algorithm>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "common/CodePage1252.h"
#include "htmlviewer/parse/CharacterReference.h"
#include "questions/exchange/ExchangeQuestion.h"

namespace questions {
namespace {

using TNames = std::span<const std::string_view>;

enum class TElementKind {
  ekInline,     // b, font, sub...: kept
  ekBlock,      // p, table, li...: kept, and an open paragraph ends before it as browsers end it
  ekVoid,       // br, wbr: kept, nothing inside
  ekVoidBlock,  // hr: kept, nothing inside, and an open paragraph ends before it
  ekRaw,        // script, style...: left out with everything up to its end tag
};

constexpr std::string_view Paragraph[] = {"p"}, ListItem[] = {"li"}, Lists[] = {"ul", "ol"},
                           Definitions[] = {"dt", "dd"}, DefinitionList[] = {"dl"},
                           TableParts[] = {"thead", "tbody", "tfoot"}, Table[] = {"table"}, Row[] = {"tr"},
                           RowParents[] = {"table", "thead", "tbody", "tfoot"}, Cells[] = {"td", "th"};
// An open paragraph ends before a block, unless a table or a cell lies between.
constexpr std::string_view ParagraphScope[] = {"table", "td", "th", "caption"};

struct TElementRule {
  std::string_view Name;
  TElementKind Kind;
  TNames Ends = {};   // the open elements that this one's start ends, as a new li ends the last one
  TNames Scope = {};  // ...when one of them is open inside the innermost of these
};

// The elements kept, and those left out with their content. Any other element is left out and its
// content kept.
constexpr TElementRule Rules[] = {
    {"b", TElementKind::ekInline}, {"i", TElementKind::ekInline}, {"u", TElementKind::ekInline},
    {"s", TElementKind::ekInline}, {"strike", TElementKind::ekInline}, {"em", TElementKind::ekInline},
    {"strong", TElementKind::ekInline}, {"sub", TElementKind::ekInline}, {"sup", TElementKind::ekInline},
    {"small", TElementKind::ekInline}, {"big", TElementKind::ekInline}, {"tt", TElementKind::ekInline},
    {"code", TElementKind::ekInline}, {"kbd", TElementKind::ekInline}, {"samp", TElementKind::ekInline},
    {"var", TElementKind::ekInline}, {"cite", TElementKind::ekInline}, {"span", TElementKind::ekInline},
    {"font", TElementKind::ekInline}, {"br", TElementKind::ekVoid}, {"wbr", TElementKind::ekVoid},
    {"hr", TElementKind::ekVoidBlock}, {"p", TElementKind::ekBlock}, {"div", TElementKind::ekBlock},
    {"center", TElementKind::ekBlock}, {"blockquote", TElementKind::ekBlock}, {"pre", TElementKind::ekBlock},
    {"address", TElementKind::ekBlock}, {"h1", TElementKind::ekBlock}, {"h2", TElementKind::ekBlock},
    {"h3", TElementKind::ekBlock}, {"h4", TElementKind::ekBlock}, {"h5", TElementKind::ekBlock},
    {"h6", TElementKind::ekBlock}, {"ul", TElementKind::ekBlock}, {"ol", TElementKind::ekBlock},
    {"li", TElementKind::ekBlock, ListItem, Lists},
    {"dl", TElementKind::ekBlock},
    {"dt", TElementKind::ekBlock, Definitions, DefinitionList},
    {"dd", TElementKind::ekBlock, Definitions, DefinitionList},
    {"table", TElementKind::ekBlock},
    {"caption", TElementKind::ekBlock},
    {"thead", TElementKind::ekBlock, TableParts, Table},
    {"tbody", TElementKind::ekBlock, TableParts, Table},
    {"tfoot", TElementKind::ekBlock, TableParts, Table},
    {"tr", TElementKind::ekBlock, Row, RowParents},
    {"td", TElementKind::ekBlock, Cells, Row},
    {"th", TElementKind::ekBlock, Cells, Row},
    {"script", TElementKind::ekRaw}, {"style", TElementKind::ekRaw}, {"textarea", TElementKind::ekRaw},
    {"title", TElementKind::ekRaw}, {"xmp", TElementKind::ekRaw}, {"iframe", TElementKind::ekRaw},
    {"noembed", TElementKind::ekRaw}, {"noframes", TElementKind::ekRaw}, {"noscript", TElementKind::ekRaw},
    {"template", TElementKind::ekRaw},
};

// Attributes that only change how the kept elements look.
constexpr std::string_view KeptAttributes[] = {"align",       "valign",  "width",   "height",  "border", "cellpadding",
                                               "cellspacing", "colspan", "rowspan", "bgcolor", "color",  "face",
                                               "size",        "type",    "start",   "nowrap"};

const TElementRule* RuleOf(std::string_view name) {
  for (const TElementRule& rule : Rules)
    if (rule.Name == name) return &rule;
  return nullptr;
}

bool IsAsciiLetter(char ch) { return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'); }
bool IsAsciiDigit(char ch) { return ch >= '0' && ch <= '9'; }
char AsciiLower(char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch | 0x20) : ch; }

std::string LowerName(std::string_view name) {
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(), AsciiLower);
  return lower;
}

// Where text goes: quotation marks are references only inside an attribute's value.
enum class TPlace { plContent, plAttribute };

void AppendEscapedChar(std::string& out, char ch, TPlace place) {
  switch (ch) {
    case '&': out += "&amp;"; break;
    case '<': out += "&lt;"; break;
    case '>': out += "&gt;"; break;
    case '"': out += place == TPlace::plAttribute ? "&quot;" : "\""; break;
    default: out += ch;
  }
}

// The character of the reference at text[pos] ('&') as the viewer reads it, appended to out
// (escaped when markup would read it); the position after it, or pos when it is no reference.
size_t AppendReference(std::string_view text, size_t pos, std::string& out, TPlace place) {
  const auto reference = htmlviewer::ReadCharacterReference(text, pos);
  if (!reference) return pos;
  char32_t code = reference->Code;
  const size_t at = reference->End;
  if (code == '\t' || code == '\n' || code == '\r') code = ' ';
  else if (code < 0x20) code = '?';
  const std::string utf8 = Utf8Of(code);
  if (utf8.size() == 1) AppendEscapedChar(out, utf8[0], place);
  else out += utf8;
  return at;
}

// Text with its references resolved and the characters markup would read escaped. Line breaks
// become LF.
void AppendText(std::string& out, std::string_view text, TPlace place) {
  for (size_t pos = 0; pos < text.size();) {
    const char ch = text[pos];
    if (ch == '&') {
      const size_t after = AppendReference(text, pos, out, place);
      if (after != pos) {
        pos = after;
        continue;
      }
    }
    if (ch == '\r') {
      out += '\n';
      pos += pos + 1 < text.size() && text[pos + 1] == '\n' ? 2 : 1;
      continue;
    }
    AppendEscapedChar(out, ch, place);
    ++pos;
  }
}

// Writes the kept elements, keeping track of those open.
class TMarkupWriter {
public:
  void Text(std::string_view text) { AppendText(out_, text, TPlace::plContent); }

  void Start(const TElementRule& rule, std::string_view html, size_t attributes) {
    if (rule.Kind != TElementKind::ekInline && rule.Kind != TElementKind::ekVoid) EndInnermost(Paragraph, ParagraphScope);
    if (!rule.Ends.empty()) EndInnermost(rule.Ends, rule.Scope);
    out_ += '<';
    out_ += rule.Name;
    std::vector<std::string> written;
    ReadTagAttributes(html, attributes, [&](std::string_view rawName, std::string_view value) {
      const std::string name = LowerName(rawName);
      if (std::find(std::begin(KeptAttributes), std::end(KeptAttributes), name) == std::end(KeptAttributes) ||
          std::find(written.begin(), written.end(), name) != written.end())
        return;
      written.push_back(name);
      out_ += ' ' + name;
      if (name == "nowrap") return;
      out_ += "=\"";
      AppendText(out_, value, TPlace::plAttribute);
      out_ += '"';
    });
    out_ += '>';
    if (rule.Kind == TElementKind::ekInline || rule.Kind == TElementKind::ekBlock) Open(rule.Name);
  }

  // An end tag ends its element and those opened inside it; one that ends nothing open is dropped.
  void End(std::string_view name) {
    const auto found = depths_.find(name);
    if (found != depths_.end() && !found->second.empty()) EndFrom(found->second.back());
  }

  std::string Finish() {
    EndFrom(0);
    return std::move(out_);
  }

private:
  // The depth of the innermost open element of one of names, or nothing.
  std::optional<size_t> Innermost(TNames names) const {
    std::optional<size_t> innermost;
    for (const std::string_view name : names)
      if (const auto found = depths_.find(name); found != depths_.end() && !found->second.empty())
        innermost = std::max(innermost.value_or(0), found->second.back());
    return innermost;
  }

  // Looked up by name, not by walking the open elements: deep nesting stays linear.
  void EndInnermost(TNames names, TNames scope) {
    const std::optional<size_t> found = Innermost(names), fence = Innermost(scope);
    if (found && (!fence || *found > *fence)) EndFrom(*found);
  }

  void Open(std::string_view name) {
    depths_[name].push_back(open_.size());
    open_.push_back(name);
  }

  void EndFrom(size_t depth) {
    while (open_.size() > depth) {
      out_ += "</";
      out_ += open_.back();
      out_ += '>';
      depths_[open_.back()].pop_back();
      open_.pop_back();
    }
  }

  std::string out_;
  std::vector<std::string_view> open_;
  // Where each name is open, outermost first.
  std::map<std::string_view, std::vector<size_t>> depths_;
};

// The position after the end tag of the raw element name that starts its content at pos, or the
// end of html when it has none.
size_t SkipRawContent(std::string_view html, size_t pos, std::string_view name) {
  for (size_t at = html.find("</", pos); at != std::string_view::npos; at = html.find("</", at + 2)) {
    const size_t end = at + 2 + name.size();
    if (end > html.size() || LowerName(html.substr(at + 2, name.size())) != name) continue;
    if (end < html.size() && (IsAsciiLetter(html[end]) || IsAsciiDigit(html[end]))) continue;
    const size_t close = html.find('>', end);
    return close == std::string_view::npos ? html.size() : close + 1;
  }
  return html.size();
}

size_t NameEnd(std::string_view html, size_t pos) {
  while (pos < html.size() && (IsAsciiLetter(html[pos]) || IsAsciiDigit(html[pos]))) ++pos;
  return pos;
}

size_t After(std::string_view html, size_t found, size_t length) {
  return found == std::string_view::npos ? html.size() : found + length;
}

}  // namespace

void AppendEscapedHtml(std::string& out, std::string_view text) {
  for (const char ch : text) AppendEscapedChar(out, ch, TPlace::plAttribute);
}

std::string BrowserMarkup(std::string_view html) {
  TMarkupWriter writer;
  size_t textStart = 0, pos = 0;
  while ((pos = html.find('<', pos)) != std::string_view::npos) {
    const char next = pos + 1 < html.size() ? html[pos + 1] : '\0';
    const bool endTag = next == '/' && pos + 2 < html.size() && IsAsciiLetter(html[pos + 2]);
    if (!IsAsciiLetter(next) && !endTag && next != '!' && next != '/' && next != '?') {
      ++pos;  // a '<' that starts no tag is text
      continue;
    }
    writer.Text(html.substr(textStart, pos - textStart));
    if (html.substr(pos).starts_with("<!--")) {
      pos = After(html, html.find("-->", pos + 4), 3);
    } else if (endTag) {
      const size_t nameEnd = NameEnd(html, pos + 2);
      writer.End(LowerName(html.substr(pos + 2, nameEnd - pos - 2)));
      pos = After(html, html.find('>', nameEnd), 1);
    } else if (!IsAsciiLetter(next)) {
      pos = After(html, html.find('>', pos), 1);  // a declaration or processing instruction
    } else {
      const size_t nameEnd = NameEnd(html, pos + 1);
      const TElementRule* rule = RuleOf(LowerName(html.substr(pos + 1, nameEnd - pos - 1)));
      // A tag that does not close is left out, as browsers leave it out.
      const size_t tagEnd = ReadTagAttributes(html, nameEnd, [](std::string_view, std::string_view) {});
      if (tagEnd == std::string_view::npos) {
        pos = html.size();
      } else if (rule && rule->Kind == TElementKind::ekRaw) {
        pos = SkipRawContent(html, tagEnd, rule->Name);
      } else {
        if (rule) writer.Start(*rule, html, nameEnd);
        pos = tagEnd;
      }
    }
    textStart = pos;
  }
  writer.Text(html.substr(textStart));
  return writer.Finish();
}

}  // namespace questions
