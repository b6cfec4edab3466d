/*
 * Tests the parser's vocabulary tables, which are built as X-macros, together with the lookups
 * over them. These cover elements and attributes, named character references, colour strings,
 * charsets with their code pages, and alignment words. Table sizes and name order are checked
 * first, then each lookup on known, odd and unknown input.
 */
#include "htmlviewer/parse/Vocabulary.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace htmlviewer;

TEST(Vocabulary, TablesHaveTheirEntries) {
  int elements = 0, paired = 0, attributes = 0;
// Each table macro is expanded with a counting macro. Paired elements are expanded twice, so they
// count both as elements and as paired.
#define DUZ_ELEMENT(name, text) ++elements;
#define DUZ_PAIRED(name, text) ++paired;
#define DUZ_ATTRIBUTE(name, text) ++attributes;
  DUZ_PAIRED_ELEMENTS(DUZ_ELEMENT) DUZ_SINGLE_ELEMENTS(DUZ_ELEMENT) DUZ_PAIRED_ELEMENTS(DUZ_PAIRED)
  DUZ_ATTRIBUTES(DUZ_ATTRIBUTE)
#undef DUZ_ELEMENT
#undef DUZ_PAIRED
#undef DUZ_ATTRIBUTE
  EXPECT_EQ(elements, 73);
  EXPECT_EQ(paired, 52);
  EXPECT_EQ(attributes, 79);
  EXPECT_EQ(ColorNames.size(), 169u);
  EXPECT_EQ(NamedReferences.size(), 252u);
  // Tables must be in plain byte order of their names, as std::string_view's operator< compares
  // them.
  auto byName = [](const auto& a, const auto& b) { return std::string_view(a.name) < b.name; };
  EXPECT_TRUE(std::is_sorted(NamedReferences.begin(), NamedReferences.end(), byName));
  EXPECT_TRUE(std::is_sorted(ColorNames.begin(), ColorNames.end(), byName));
}

TEST(Vocabulary, ElementsAndAttributes) {
  // Element names are looked up in upper case.
  EXPECT_EQ(FindElement("P")->start, PSym);
  EXPECT_EQ(FindElement("P")->end, PEndSym);
  EXPECT_EQ(FindElement("COLGROUP")->end, ColgroupEndSym);
  EXPECT_EQ(FindElement("BR")->end, UnknownTagSym);  // no end symbol
  EXPECT_EQ(FindElement("COL")->start, ColSym);
  // An unknown element gives null.
  EXPECT_FALSE(FindElement("BLINK"));
  // The name comes back in lower case, even when reached through the end symbol.
  EXPECT_EQ(ElementName(BlockquoteEndSym), "blockquote");
  EXPECT_EQ(FindAttribute("HTTP-EQUIV"), HttpEquivAttrSym);
  EXPECT_EQ(FindAttribute("VALUE"), ValueAttrSym);  // the first of the two
  // Any unknown attribute maps to OtherAttrSym rather than failing.
  EXPECT_EQ(FindAttribute("DATA-X"), OtherAttrSym);
}

TEST(Vocabulary, NamedReferences) {
  // Lookup is case-sensitive and returns the Unicode code point, so Aacute and aacute differ and
  // "AMP" is not found.
  EXPECT_EQ(FindNamedReference("Aacute"), 193);
  EXPECT_EQ(FindNamedReference("aacute"), 225);
  EXPECT_EQ(FindNamedReference("nbsp"), 160);
  EXPECT_EQ(FindNamedReference("euro"), 8364);
  EXPECT_EQ(FindNamedReference("quot"), 34);
  EXPECT_FALSE(FindNamedReference("AMP"));
  EXPECT_FALSE(FindNamedReference("apos"));  // not one of the 252
}

TEST(Vocabulary, Colours) {
  // Named colours are trimmed and matched in any case. Hex colours are stored with their bytes
  // reversed and flagged PaletteRelative, and three digits double each digit. With hash set, a
  // bare "fff" is refused. rgb() clamps 300 to 255 and -5 to 0, and 50% becomes 0x80.
  struct Case { const char* text; bool hash; std::optional<TColor> expected; } cases[] = {
      {"red", false, 0x0000FF}, {"  Red ", false, 0x0000FF}, {"RED", false, 0x0000FF},
      {"#FF0000", false, 0x0000FF | PaletteRelative}, {"#E0E8F4", false, 0xF4E8E0 | PaletteRelative},
      {"#fff", false, 0xFFFFFF | PaletteRelative}, {"fff", false, 0xFFFFFF | PaletteRelative},
      {"fff", true, std::nullopt}, {"grey", false, std::nullopt}, {"lightgrey", false, 0xD3D3D3},
      {"face", false, 0xCEFA00 | PaletteRelative},  // bare hexadecimal when no hash is required
      {"rgb(300,-5,10)", false, 0x0A00FF | PaletteRelative},
      {"rgb(100%, 50%, 0)", false, 0x0080FF | PaletteRelative},
      {"transparent", false, NoColor}, {"buttonface", false, 0xFF00000F}, {"threedlightshadow", false, 0xFF000014},
      {"#ff0000ff", false, std::nullopt},  // too many digits: never into the flag bits
      {"#12345678901234567890", false, std::nullopt}, {"", false, std::nullopt}, {"#", false, std::nullopt},
  };
  // The input text is printed with any failure.
  for (const Case& c : cases) EXPECT_EQ(ColorFromString(c.text, c.hash), c.expected) << c.text;
}

TEST(Vocabulary, CharsetsCodePagesAndAlignment) {
  // The charset name is taken from after "charset=" when present, otherwise from the whole string.
  EXPECT_EQ(CharsetFromString("text/html; charset=windows-1251"), 204);
  EXPECT_EQ(CharsetFromString("charset=EUC-JP"), EucJpMarker);
  EXPECT_EQ(CharsetFromString("iso-8859-15"), 0);
  EXPECT_EQ(CharsetFromString("shift_jis"), 128);
  EXPECT_FALSE(CharsetFromString("utf-8"));
  // An unknown charset number has no code page.
  EXPECT_EQ(CodePageOfCharset(204), 1251u);
  EXPECT_EQ(CodePageOfCharset(130), 1361u);
  EXPECT_FALSE(CodePageOfCharset(99));
  // Alignment words match in any case; absmiddle and center both mean middle, and unknown words
  // give aNone.
  EXPECT_EQ(AlignmentOf("AbsMiddle"), aMiddle);
  EXPECT_EQ(AlignmentOf("center"), aMiddle);
  EXPECT_EQ(AlignmentOf("justify"), aJustify);
  EXPECT_EQ(AlignmentOf("sideways"), aNone);
}
