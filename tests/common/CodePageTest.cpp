/*
 * Checks the table-driven code pages. The Windows-1252 table is compared byte by byte with the
 * dedicated 1252 functions, so the two ways of converting cannot drift apart. Sample sentences,
 * one per language id, are then run through the table for that id's code page: encoded, decoded,
 * upper-cased, lower-cased and tested for letters. The last test checks that characters a page
 * lacks come out as '?', both from UTF-8 and from UTF-16.
 */
#include "common/CodePage.h"

#include <gtest/gtest.h>

#include "common/CodePage1252.h"

using common::TCodePage;
using common::TCodePageTables;

TEST(CodePage, WindowsLatinTablesAgreeWithTheLatinFunctions) {
  const TCodePageTables& latin = TCodePageTables::Of(TCodePage::Windows1252);
  // All 256 bytes are checked, and SCOPED_TRACE names the byte behind any failure.
  for (int i = 0; i < 256; ++i) {
    const auto b = static_cast<unsigned char>(i);
    SCOPED_TRACE(i);
    EXPECT_EQ(latin.ToChar16(b), common::Win1252ToChar16(b));
    EXPECT_EQ(latin.Upper(b), common::Win1252Upper(b));
    EXPECT_EQ(latin.Lower(b), common::Win1252Lower(b));
    EXPECT_EQ(latin.IsAlpha(b), common::Win1252IsAlpha(b));
  }
}

TEST(CodePage, LettersOfEachLanguageRoundTripAndChangeCase) {
  struct TCase {
    uint32_t language;
    TCodePage codePage;
    const char* lower;
    const char* upper;
  };
  // Each case ties a language id to the code page CodePageOfLanguage must choose, and gives a
  // sentence in lower and upper case. In the German pair ß stays ß in the upper string.
  const TCase cases[] = {
      {0x0405, TCodePage::Windows1250, "příliš žluťoučký kůň úpěl ďábelské ódy", "PŘÍLIŠ ŽLUŤOUČKÝ KŮŇ ÚPĚL ĎÁBELSKÉ ÓDY"},
      {0x0415, TCodePage::Windows1250, "zażółć gęślą jaźń", "ZAŻÓŁĆ GĘŚLĄ JAŹŃ"},
      {0x0419, TCodePage::Windows1251, "съешь же ещё этих мягких французских булок, да выпей чаю",
       "СЪЕШЬ ЖЕ ЕЩЁ ЭТИХ МЯГКИХ ФРАНЦУЗСКИХ БУЛОК, ДА ВЫПЕЙ ЧАЮ"},
      {0x0407, TCodePage::Windows1252, "größe übung ärger", "GRÖßE ÜBUNG ÄRGER"},
      {0x040C, TCodePage::Windows1252, "œuvre élève où", "ŒUVRE ÉLÈVE OÙ"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.lower);
    EXPECT_EQ(common::CodePageOfLanguage(c.language), c.codePage);
    const TCodePageTables& page = TCodePageTables::Of(c.codePage);
    // ASSERT stops this case here, because the conversions below would only add '?' noise if the
    // page could not hold the text.
    ASSERT_TRUE(page.CanHold(c.lower));
    const std::string bytes = page.FromUtf8(c.lower);
    EXPECT_EQ(page.ToUtf8(bytes), c.lower);
    EXPECT_EQ(page.ToUtf8(page.ToUpper(bytes)), c.upper);
    // Lowering the upper sentence must give back the original bytes, so on these letters the two
    // case tables undo each other.
    EXPECT_EQ(page.ToLower(page.FromUtf8(c.upper)), bytes);
    // Every byte except space and comma must count as a letter; masking with 0xFF prints the byte
    // as 0–255 instead of a negative char.
    for (const char ch : bytes)
      if (ch != ' ' && ch != ',') EXPECT_TRUE(page.IsAlpha(static_cast<unsigned char>(ch))) << int(ch & 0xFF);
  }
}

TEST(CodePage, CharactersACodePageLacksBecomeQuestionMarks) {
  const TCodePageTables& cyrillic = TCodePageTables::Of(TCodePage::Windows1251);
  EXPECT_FALSE(cyrillic.CanHold("café"));
  // é and the four-byte emoji each become a single '?', while the space between them is kept.
  EXPECT_EQ(cyrillic.FromUtf8("caf\xC3\xA9 \xF0\x9F\x98\x80"), "caf? ?");
  // Windows-1250 holds ł and ÷ but not Θ.
  EXPECT_EQ(TCodePageTables::Of(TCodePage::Windows1250).FromUtf16(u"\u0142\u00F7\u0398"), "\xB3\xF7?");
}
