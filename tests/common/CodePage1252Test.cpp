/*
 * Tests the Windows-1252 helpers: the byte-to-character mapping in both directions, whole-string
 * round trips through UTF-16 and UTF-8, '?' for text the page cannot hold, and the upper and lower
 * case tables.
 */
#include "common/CodePage1252.h"

#include <gtest/gtest.h>

using namespace common;

TEST(CodePage1252, HighBytesMapAsWindowsDoes) {
  // The cases cover bytes that map to far code points, bytes that keep their own value as the code
  // point, and plain ASCII. Each pair is checked in both directions.
  struct Case { unsigned char byte; char16_t ch; } cases[] = {
      {0x80, 0x20AC}, {0x81, 0x0081}, {0x8D, 0x008D}, {0x8F, 0x008F}, {0x90, 0x0090}, {0x9D, 0x009D},
      {0x92, 0x2019}, {0x9F, 0x0178}, {0xA0, 0x00A0}, {0xE9, 0x00E9}, {0x41, 0x0041}};
  for (const Case& c : cases) {
    EXPECT_EQ(Win1252ToChar16(c.byte), c.ch) << int(c.byte);
    EXPECT_EQ(static_cast<unsigned char>(Char16ToWin1252(c.ch)), c.byte) << int(c.byte);
  }
}

TEST(CodePage1252, EveryByteRoundTripsThroughUtf16AndUtf8) {
  std::string all;
  // All 256 byte values, NUL included, must survive both round trips unchanged.
  for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
  EXPECT_EQ(Utf16ToWin1252(Win1252ToUtf16(all)), all);
  EXPECT_EQ(Utf8ToWin1252(Win1252ToUtf8(all)), all);
  EXPECT_EQ(Win1252ToUtf8("45\xB0"), "45\xC2\xB0");
}

TEST(CodePage1252, CharactersOutsideThePageBecomeQuestionMarks) {
  // A character beyond the page becomes one '?', and so does a four-byte UTF-8 character held as a
  // surrogate pair.
  EXPECT_EQ(Utf16ToWin1252(u"a\u0100b\U0001F600c"), "a?b?c");
  // An invalid byte and a cut-off sequence at the end each become one '?'.
  EXPECT_EQ(Utf8ToWin1252("a\xFF" "b\xE2\x82"), "a?b?");
  // A lone high surrogate turns into the three-byte UTF-8 form of U+FFFD.
  EXPECT_EQ(Utf16ToUtf8(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
  EXPECT_EQ(Utf8ToUtf16("\xF0\x9F\x98\x80"), u"\U0001F600");
}

TEST(CodePage1252, CaseTables) {
  // 0xF7 and 0xDF have no other case in the page, so ToUpper leaves them as they are.
  EXPECT_EQ(Win1252ToUpper("abc\xE9\x9A\x9C\x9E\xFF\xF7\xDF"), "ABC\xC9\x8A\x8C\x8E\x9F\xF7\xDF");
  EXPECT_EQ(Win1252ToLower("ABC\xC9\x8A\x8C\x8E\x9F\xD7"), "abc\xE9\x9A\x9C\x9E\xFF\xD7");
  EXPECT_TRUE(Win1252IsAlpha(0xDF));
  EXPECT_FALSE(Win1252IsAlpha(0xD7));
  EXPECT_FALSE(Win1252IsUpper('1'));
}
