/*
 * Builds the lookup tables behind the vocabulary functions and answers the colour, charset and
 * alignment questions. Element and attribute rows are generated from the header's X-macro lists,
 * so their order matches the HtmlSymbol enum. A single TLookups, built on first use, loads them
 * and the named references into open-addressed TNameTable instances and fills the per-symbol
 * lower-case and display names. Colour text goes through a sorted name search, then rgb()
 * notation, then hexadecimal; charset names and code pages are found by scanning small constant
 * arrays in order.
 */
#include "htmlviewer/parse/Vocabulary.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "htmlviewer/parse/TextUtil.h"

namespace htmlviewer {
namespace {

// One row per element: its upper-case name, its start symbol, and its end symbol or UnknownTagSym.
struct TElementEntry {
  const char* upper;
  HtmlSymbol start, end;
};

const std::array<TElementEntry, ElementCount>& Elements() {
  // Paired rows come first, then single ones, so ElementCount rows are 52 plus 21.
  static const std::array<TElementEntry, ElementCount> table = {{
#define DUZ_PAIRED(name, text) {text, name##Sym, name##EndSym},
      DUZ_PAIRED_ELEMENTS(DUZ_PAIRED)
#undef DUZ_PAIRED
#define DUZ_SINGLE(name, text) {text, name##Sym, UnknownTagSym},
      DUZ_SINGLE_ELEMENTS(DUZ_SINGLE)
#undef DUZ_SINGLE
  }};
  return table;
}

struct TAttributeEntry {
  const char* upper;
  HtmlSymbol symbol;
};

const std::array<TAttributeEntry, AttributeCount>& Attributes() {
  static const std::array<TAttributeEntry, AttributeCount> table = {{
#define DUZ_ATTR(name, text) {text, name##AttrSym},
      DUZ_ATTRIBUTES(DUZ_ATTR)
#undef DUZ_ATTR
  }};
  return table;
}

// A fixed set of names and their values, looked up for every tag and attribute the scanner reads:
// open addressing over a power of two of slots, with a hash of a few multiplications, which
// spares the general map its division and the walk along a chain of nodes.
template <class Value>
class TNameTable {
public:
  explicit TNameTable(size_t names) {
    while (slots_.size() < 2 * names) slots_.resize(slots_.empty() ? 16 : 2 * slots_.size());
  }
  // The first value given for a name stays.
  void Add(std::string_view name, Value value) {
    // Linear probing: each collision moves to the next slot, wrapping through the mask.
    for (size_t i = Hash(name);; ++i) {
      TSlot& slot = slots_[i & (slots_.size() - 1)];
      // An empty slot is recognised by a null data pointer, which only a default string_view has;
      // names added here are string literals.
      if (slot.name.data() == nullptr) {
        slot = {name, value};
        return;
      }
      // A duplicate name is dropped, which is why the second VALUE row never becomes findable.
      if (slot.name == name) return;
    }
  }
  const Value* Find(std::string_view name) const {
    for (size_t i = Hash(name);; ++i) {
      const TSlot& slot = slots_[i & (slots_.size() - 1)];
      // Reaching an empty slot ends the probe; the free slots guaranteed by the constructor make
      // this loop terminate.
      if (slot.name.data() == nullptr) return nullptr;
      if (slot.name.size() == name.size() && std::memcmp(slot.name.data(), name.data(), name.size()) == 0)
        return &slot.value;
    }
  }

private:
  struct TSlot {
    std::string_view name;
    Value value{};
  };
  static size_t Hash(std::string_view name) {
    // The length seeds the hash, then each byte is mixed in by XOR and multiplication; the final
    // shift folds high bits into the low bits the mask keeps.
    uint64_t hash = name.size() * 0x9E3779B97F4A7C15ull;
    for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
    return static_cast<size_t>(hash ^ (hash >> 29));
  }
  std::vector<TSlot> slots_;
};

// Lower-case names indexed by symbol, and the tables used by the scanner for every tag it reads.
struct TLookups {
  // Indexed by HtmlSymbol; only element start and end symbols get a name, others stay empty.
  std::array<std::string, SymbolCount> lowerNames;
  std::array<std::string, SymbolCount> displayNames;
  TNameTable<TElementSymbols> elements{ElementCount};
  TNameTable<HtmlSymbol> attributes{AttributeCount};
  // Names are stored exactly as given, so "Aacute" and "aacute" are separate keys.
  TNameTable<char16_t> references{NamedReferenceCount};  // letter case counts
  TLookups() {
    for (const TNamedReference& r : NamedReferences) references.Add(r.name, static_cast<char16_t>(r.code));
    for (const TElementEntry& e : Elements()) {
      elements.Add(e.upper, TElementSymbols{e.start, e.end});
      lowerNames[e.start] = LowerCase(e.upper);
      displayNames[e.start] = e.upper;
      // An end symbol shares its start's lower-case name and gets a "/" display prefix.
      if (e.end != UnknownTagSym) {
        lowerNames[e.end] = lowerNames[e.start];
        displayNames[e.end] = std::string("/") + e.upper;
      }
    }
    for (const TAttributeEntry& a : Attributes()) {
      attributes.Add(a.upper, a.symbol);  // the second VALUE is not inserted: never found
      displayNames[a.symbol] = std::string(a.upper) + "=";
    }
    // The special symbols are named last; none of them is an element or attribute symbol, so
    // nothing is overwritten.
    displayNames[NoSym] = "None";
    displayNames[TextSym] = "Text";
    displayNames[UnknownTagSym] = "UnknownTag";
    displayNames[EofSym] = "Eof";
    displayNames[EolSym] = "Eol";
    displayNames[OtherAttrSym] = "OTHER=";
  }
};

const TLookups& Lookups() {
  // A function-local static is initialised once, on first use, and that initialisation is
  // thread-safe.
  static const TLookups lookups;
  return lookups;
}

struct TCharsetFragment {
  const char* fragment;
  uint8_t charset;
};

// Matching takes the first fragment contained in the name, so order decides: "iso-8859-2" skips
// "1252" and "8859-1" and matches "8859-2" (238).
constexpr std::array<TCharsetFragment, CharsetNameCount> CharsetFragments = {{
    {"1252", 0},      {"8859-1", 0},     {"1253", 161},     {"8859-7", 161},     {"1250", 238},
    {"8859-2", 238},  {"1251", 204},     {"8859-5", 204},   {"koi", 204},        {"866", 204},
    {"1254", 162},    {"8859-3", 162},   {"8859-9", 162},   {"1257", 186},       {"8859-4", 186},
    {"932", 128},     {"949", 129},      {"936", 134},      {"950", 136},        {"1255", 177},
    {"1256", 178},    {"1258", 163},     {"874", 222},      {"ansi", 0},         {"default", 1},
    {"symbol", 2},    {"shiftjis", 128}, {"shift_jis", 128}, {"x-sjis", 128},    {"hangeul", 129},
    {"gb2312", 134},  {"big5", 136},     {"oem", 255},      {"johab", 130},      {"hebrew", 177},
    {"arabic", 178},  {"greek", 161},    {"turkish", 162},  {"vietnamese", 163}, {"thai", 222},
    {"easteurope", 238}, {"russian", 204}, {"euc-kr", 129}, {"5601", 129},      {"euc-jp", 30},
    {"8859-15", 0},
}};

struct TCharsetCodePage {
  uint8_t charset;
  uint32_t codePage;
};

// Looked up by the charset byte; a charset that is not listed gives no code page.
constexpr std::array<TCharsetCodePage, CharsetCodePageCount> CharsetCodePages = {{
    {0, 1252},   {1, 0},      {2, 0},      {77, 2},     {128, 932},  {129, 949},  {130, 1361},
    {134, 936},  {136, 950},  {161, 1253}, {162, 1254}, {163, 1258}, {177, 1255}, {178, 1256},
    {186, 1257}, {204, 1251}, {222, 874},  {238, 1250}, {255, 1},
}};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// One component of rgb(): "50%" of 255 or a plain integer, clamped to 0..255.
int32_t RgbComponent(std::string_view text) {
  text = Trim(text);
  double value;
  // The '%' is cut out wherever it stands, then the number is scaled: "50%" is 127.5, rounded to
  // even 128.
  if (const size_t percent = text.find('%'); percent != std::string_view::npos) {
    std::string number(text.substr(0, percent));
    number += text.substr(percent + 1);
    value = RoundToInt(ParseDecimal(Trim(number)).value_or(0) * 255 / 100);  // exact halves round to even
  } else {
    // A plain component must be an integer: "12.5" or empty text give 0.
    value = ParseInteger(text).value_or(0);
  }
  // "300" gives 255 and "-5" gives 0.
  return static_cast<int32_t>(std::clamp(value, 0.0, 255.0));
}

std::optional<TColor> RgbNotation(std::string_view text) {
  // The only caller passes text containing "rgb", so the find result is a real position.
  const std::string_view after = text.substr(text.find("rgb") + 3);
  const size_t open = after.find('('), close = after.find(')');
  if (open == std::string_view::npos || close == std::string_view::npos || close < open) return std::nullopt;
  std::string_view inside = after.substr(open + 1, close - open - 1);
  int32_t parts[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i) {
    // Only the first two commas split; the third component takes the rest, and missing components
    // read as empty and become 0.
    const size_t comma = i < 2 ? inside.find(',') : std::string_view::npos;
    parts[i] = RgbComponent(inside.substr(0, comma));
    inside = comma == std::string_view::npos ? std::string_view() : inside.substr(comma + 1);
  }
  // Red goes to the low byte: rgb(255,0,0) gives 0x000000FF with PaletteRelative added.
  return static_cast<TColor>(parts[0] | parts[1] << 8 | parts[2] << 16) | PaletteRelative;
}

std::optional<TColor> HexNotation(std::string_view text, bool hashRequired) {
  if (hashRequired && !Contains(text, "#")) return std::nullopt;
  std::string digits;
  for (char c : text)
    if (c != '#') digits += c;
  digits = std::string(Trim(digits));
  // Short forms double each digit, so "abc" becomes "aabbcc".
  if (digits.size() >= 1 && digits.size() <= 3) {
    std::string doubled;
    for (char c : digits) doubled += {c, c};
    digits = doubled;
  }
  // More than six digits cannot be a colour; reading them would spill into the flag bits.
  if (digits.empty() || digits.size() > 6) return std::nullopt;
  uint32_t value = 0;
  for (char c : digits) {
    const int d = HexDigit(c);
    if (d < 0) return std::nullopt;
    value = value << 4 | static_cast<uint32_t>(d);
  }
  // The digits are read as RRGGBB and reordered into 0x00BBGGRR: "ff8000" gives 0x000080FF with
  // PaletteRelative added.
  const uint32_t red = value >> 16 & 0xFF, green = value >> 8 & 0xFF, blue = value & 0xFF;
  return (red | green << 8 | blue << 16) | PaletteRelative;
}

}  // namespace

std::optional<TElementSymbols> FindElement(std::string_view upperName) {
  const TElementSymbols* found = Lookups().elements.Find(upperName);
  return found ? std::optional<TElementSymbols>(*found) : std::nullopt;
}

std::string_view ElementName(HtmlSymbol symbol) {
  // Attribute symbols fall in range but have empty names, so they give an empty view too.
  return symbol < SymbolCount ? std::string_view(Lookups().lowerNames[symbol]) : std::string_view();
}

// End symbols are generated consecutively in paired-element order, from Html to Colgroup.
bool IsEndSymbol(HtmlSymbol symbol) { return symbol >= HtmlEndSym && symbol <= ColgroupEndSym; }

HtmlSymbol EndSymbolOf(HtmlSymbol start) {
  // Start and end symbols share the same paired order, so the offset carries over: ASym is 21
  // after HtmlSym, and so is AEndSym after HtmlEndSym.
  if (start >= HtmlSym && start <= ColgroupSym) return static_cast<HtmlSymbol>(start - HtmlSym + HtmlEndSym);
  return UnknownTagSym;
}

HtmlSymbol FindAttribute(std::string_view upperName) {
  const HtmlSymbol* found = Lookups().attributes.Find(upperName);
  return found ? *found : OtherAttrSym;
}

std::string_view AttributeName(HtmlSymbol symbol) {
  // A linear scan in table order; for the second VALUE symbol it still returns "VALUE".
  for (const TAttributeEntry& a : Attributes())
    if (a.symbol == symbol) return a.upper;
  return {};
}

std::string_view SymbolName(HtmlSymbol symbol) {
  // Out-of-range values give "?" so diagnostics never index past the table.
  return symbol < SymbolCount ? std::string_view(Lookups().displayNames[symbol]) : std::string_view("?");
}

std::optional<char16_t> FindNamedReference(std::string_view name) {
  const char16_t* found = Lookups().references.Find(name);
  return found ? std::optional<char16_t>(*found) : std::nullopt;
}

std::optional<TColor> ColorFromString(std::string_view text, bool hashRequired) {
  const std::string lower = LowerCase(Trim(text));
  // Names are skipped for "#" text and rgb() text, which cannot name a colour.
  if (!lower.empty() && lower.front() != '#' && !Contains(lower, "rgb(")) {
    // lower_bound needs ColorNames sorted ascending by name; the comparison is lexicographic on
    // the lower-cased input.
    const auto it = std::lower_bound(ColorNames.begin(), ColorNames.end(), lower,
                                     [](const TNamedColor& c, const std::string& n) { return c.name < n; });
    if (it != ColorNames.end() && it->name == lower) return it->color;
  }
  // Any "rgb" at all, with or without "(", is read as rgb() notation.
  if (Contains(lower, "rgb")) return RgbNotation(lower);
  return HexNotation(lower, hashRequired);
}

std::optional<uint8_t> CharsetFromString(std::string_view text) {
  const std::string lower = LowerCase(text);
  // Case is folded first, so "ISO-8859-1" and "iso-8859-1" match alike.
  for (const TCharsetFragment& f : CharsetFragments)
    if (Contains(lower, f.fragment)) return f.charset;
  return std::nullopt;
}

std::optional<uint32_t> CodePageOfCharset(uint8_t charset) {
  for (const TCharsetCodePage& pair : CharsetCodePages)
    if (pair.charset == charset) return pair.codePage;
  return std::nullopt;
}

TAlignment AlignmentOf(std::string_view text) {
  // Keywords match regardless of case; "center" and "absmiddle" both mean aMiddle, and aSub and
  // aSuper are never returned here.
  const std::string lower = LowerCase(text);
  if (lower == "top") return aTop;
  if (lower == "middle" || lower == "absmiddle" || lower == "center") return aMiddle;
  if (lower == "baseline") return aBaseline;
  if (lower == "bottom") return aBottom;
  if (lower == "left") return aLeft;
  if (lower == "right") return aRight;
  if (lower == "justify") return aJustify;
  return aNone;
}

}  // namespace htmlviewer
