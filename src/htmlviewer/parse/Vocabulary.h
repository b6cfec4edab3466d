#pragma once
// The viewer's vocabulary: element and attribute names, named character references, colour names
// and notations, character-set names and their code pages, and alignment keywords.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace htmlviewer {

// Elements with a start and an end symbol, in table order.
#define DUZ_PAIRED_ELEMENTS(X)                                                                             \
  X(Html, "HTML") X(Title, "TITLE") X(Body, "BODY") X(Head, "HEAD") X(B, "B") X(I, "I") X(H, "H")         \
  X(Em, "EM") X(Strong, "STRONG") X(U, "U") X(Cite, "CITE") X(Var, "VAR") X(TT, "TT") X(Code, "CODE")     \
  X(Kbd, "KBD") X(Samp, "SAMP") X(OL, "OL") X(UL, "UL") X(Dir, "DIR") X(Menu, "MENU") X(DL, "DL")        \
  X(A, "A") X(Address, "ADDRESS") X(Blockquote, "BLOCKQUOTE") X(Pre, "PRE") X(Center, "CENTER")           \
  X(Table, "TABLE") X(TD, "TD") X(TH, "TH") X(Caption, "CAPTION") X(Form, "FORM") X(Textarea, "TEXTAREA") \
  X(Select, "SELECT") X(Option, "OPTION") X(Font, "FONT") X(Sub, "SUB") X(Sup, "SUP") X(Big, "BIG")       \
  X(Small, "SMALL") X(P, "P") X(Map, "MAP") X(Frameset, "FRAMESET") X(Noframes, "NOFRAMES")               \
  X(Script, "SCRIPT") X(Div, "DIV") X(S, "S") X(Strike, "STRIKE") X(TR, "TR") X(Nobr, "NOBR")             \
  X(Style, "STYLE") X(Span, "SPAN") X(Colgroup, "COLGROUP")

// Elements with a start symbol only, in table order.
#define DUZ_SINGLE_ELEMENTS(X)                                                                             \
  X(LI, "LI") X(BR, "BR") X(HR, "HR") X(DD, "DD") X(DT, "DT") X(Img, "IMG") X(Base, "BASE")               \
  X(Button, "BUTTON") X(Input, "INPUT") X(Selected, "SELECTED") X(Basefont, "BASEFONT") X(Area, "AREA")   \
  X(Frame, "FRAME") X(Page, "PAGE") X(Bgsound, "BGSOUND") X(Wrap, "WRAP") X(Meta, "META")                 \
  X(Panel, "PANEL") X(Wbr, "WBR") X(Link, "LINK") X(Col, "COL")

// Attribute names, in table order; VALUE appears twice and the second is never found.
#define DUZ_ATTRIBUTES(X)                                                                                  \
  X(Href, "HREF") X(Name, "NAME") X(Src, "SRC") X(Alt, "ALT") X(Align, "ALIGN") X(Text, "TEXT")           \
  X(Bgcolor, "BGCOLOR") X(Link, "LINK") X(Background, "BACKGROUND") X(Colspan, "COLSPAN")                 \
  X(Rowspan, "ROWSPAN") X(Border, "BORDER") X(Cellpadding, "CELLPADDING") X(Cellspacing, "CELLSPACING")   \
  X(Valign, "VALIGN") X(Width, "WIDTH") X(Start, "START") X(Value, "VALUE") X(Type, "TYPE")               \
  X(Checkbox, "CHECKBOX") X(Radio, "RADIO") X(Method, "METHOD") X(Action, "ACTION") X(Checked, "CHECKED") \
  X(Size, "SIZE") X(Maxlength, "MAXLENGTH") X(Cols, "COLS") X(Rows, "ROWS") X(Multiple, "MULTIPLE")       \
  X(Value2, "VALUE") X(Selected, "SELECTED") X(Face, "FACE") X(Color, "COLOR") X(Transp, "TRANSP")        \
  X(Clear, "CLEAR") X(Ismap, "ISMAP") X(Bordercolor, "BORDERCOLOR") X(Usemap, "USEMAP") X(Shape, "SHAPE") \
  X(Coords, "COORDS") X(Nohref, "NOHREF") X(Height, "HEIGHT") X(Plain, "PLAIN") X(Target, "TARGET")       \
  X(Noresize, "NORESIZE") X(Scrolling, "SCROLLING") X(Hspace, "HSPACE") X(Language, "LANGUAGE")           \
  X(Frameborder, "FRAMEBORDER") X(Marginwidth, "MARGINWIDTH") X(Marginheight, "MARGINHEIGHT")             \
  X(Loop, "LOOP") X(Onclick, "ONCLICK") X(Wrap, "WRAP") X(Noshade, "NOSHADE") X(HttpEquiv, "HTTP-EQUIV")  \
  X(Content, "CONTENT") X(Enctype, "ENCTYPE") X(Vlink, "VLINK") X(Olink, "OLINK") X(Active, "ACTIVE")     \
  X(Vspace, "VSPACE") X(Class, "CLASS") X(Id, "ID") X(Style, "STYLE") X(Rel, "REL") X(Rev, "REV")         \
  X(Nowrap, "NOWRAP") X(Bordercolorlight, "BORDERCOLORLIGHT") X(Bordercolordark, "BORDERCOLORDARK")       \
  X(Charset, "CHARSET") X(Ratio, "RATIO") X(Title, "TITLE") X(Onfocus, "ONFOCUS") X(Onblur, "ONBLUR")     \
  X(Onchange, "ONCHANGE") X(Span, "SPAN") X(Tabindex, "TABINDEX") X(Bgproperties, "BGPROPERTIES")

// Everything the scanner can report: specials, element start symbols (ASym, PSym...), end symbols
// (AEndSym...), and attribute symbols (HrefAttrSym...). H stands for H1..H6.
enum HtmlSymbol : uint16_t {
  NoSym, TextSym, UnknownTagSym, EofSym, EolSym, OtherAttrSym,
#define DUZ_START(name, text) name##Sym,
  DUZ_PAIRED_ELEMENTS(DUZ_START) DUZ_SINGLE_ELEMENTS(DUZ_START)
#undef DUZ_START
#define DUZ_END(name, text) name##EndSym,
  DUZ_PAIRED_ELEMENTS(DUZ_END)
#undef DUZ_END
#define DUZ_ATTR(name, text) name##AttrSym,
  DUZ_ATTRIBUTES(DUZ_ATTR)
#undef DUZ_ATTR
  SymbolCount
};

constexpr int ElementCount = 73;
constexpr int PairedElementCount = 52;
constexpr int AttributeCount = 79;
constexpr int NamedReferenceCount = 252;
constexpr int ColorNameCount = 169;
constexpr int CharsetNameCount = 46;
constexpr int CharsetCodePageCount = 19;

struct TElementSymbols {
  HtmlSymbol start = UnknownTagSym;
  HtmlSymbol end = UnknownTagSym;  // UnknownTagSym for elements without an end symbol
};

// Looks up an upper-cased element name.
std::optional<TElementSymbols> FindElement(std::string_view upperName);
// The lower-case name of a start or end symbol ("p" for PSym and PEndSym); empty for others.
std::string_view ElementName(HtmlSymbol symbol);
bool IsEndSymbol(HtmlSymbol symbol);
// The end symbol matching a start symbol, or UnknownTagSym.
HtmlSymbol EndSymbolOf(HtmlSymbol start);
// Looks up an upper-cased attribute name; OtherAttrSym for names not in the table.
HtmlSymbol FindAttribute(std::string_view upperName);
std::string_view AttributeName(HtmlSymbol symbol);  // upper case, as in the table
std::string_view SymbolName(HtmlSymbol symbol);      // for diagnostics: "P", "/P", "HREF=", "Text"...

// Named character references, case-sensitive: "Aacute" 193, "aacute" 225.
std::optional<char16_t> FindNamedReference(std::string_view name);

// Colours: 0x00BBGGRR; PaletteRelative added marks the palette-relative form; 0xFF0000nn system colour nn.
using TColor = uint32_t;
constexpr TColor NoColor = 0x1FFFFFFF;
constexpr TColor PaletteRelative = 0x02000000;
constexpr bool IsSystemColor(TColor c) { return (c & 0xFF000000u) == 0xFF000000u; }
// A colour without its palette-relative flag; system colours and NoColor stay as they are.
constexpr TColor PlainColor(TColor c) { return IsSystemColor(c) || c == NoColor ? c : c & 0xFFFFFF; }
constexpr TColor SysButtonShadow = 0xFF000010, SysButtonHighlight = 0xFF000014;

// A colour name, "#rrggbb"/"#rgb" or rgb() notation; hashRequired refuses bare hexadecimal.
std::optional<TColor> ColorFromString(std::string_view text, bool hashRequired = false);

// The platform character-set code of a charset declaration (substring match in table order).
std::optional<uint8_t> CharsetFromString(std::string_view text);
constexpr uint8_t EucJpMarker = 30;  // not a character set: asks for the EUC-JP conversion
// The code page of a character set, or nothing when the set is not in the table.
std::optional<uint32_t> CodePageOfCharset(uint8_t charset);
constexpr uint32_t Utf8CodePage = 65001;

enum TAlignment : uint8_t { aNone, aTop, aMiddle, aBaseline, aBottom, aLeft, aRight, aJustify, aSub, aSuper };
// The sides a clear keeps free of floats, one bit each.
enum TClearSides : uint8_t { clNone = 0, clLeft = 1, clRight = 2, clBoth = 3 };
enum TPositioning : uint8_t { poStatic, poAbsolute, poRelative };
TAlignment AlignmentOf(std::string_view text);

// The generated tables (VocabularyTables.cpp).
struct TNamedColor {
  const char* name;
  TColor color;
};
struct TNamedReference {
  const char* name;
  uint16_t code;
};
extern const std::array<TNamedColor, ColorNameCount> ColorNames;
extern const std::array<TNamedReference, NamedReferenceCount> NamedReferences;

}  // namespace htmlviewer
