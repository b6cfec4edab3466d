#include "htmlviewer/parse/CodePages.h"

#include <gtest/gtest.h>

#include "htmlviewer/parse/Vocabulary.h"

using namespace htmlviewer;

namespace {
struct TDecoded {
  std::u16string chars;
  std::vector<int32_t> indices;
};
TDecoded Decode(std::string_view bytes, uint32_t codePage) {
  std::vector<int32_t> at(bytes.size());
  for (size_t i = 0; i < at.size(); ++i) at[i] = static_cast<int32_t>(100 + i);
  TDecoded d;
  DecodeAppend(bytes, at.data(), codePage, d.chars, d.indices);
  return d;
}
}  // namespace

TEST(CodePages, SingleBytePages) {
  EXPECT_EQ(DecodeText("caf\xE9 \x80", 1252), u"caf\u00E9 \u20AC");
  EXPECT_EQ(DecodeText("\xC0\xFF", 1251), u"\u0410\u044F");
  EXPECT_EQ(DecodeText("\xE1", 1253), u"\u03B1");
  EXPECT_EQ(DecodeText("\xC1", 20866), u"\u0430");  // KOI8-R
  EXPECT_EQ(EncodeText(u"\u0410x\u4E00", 1251), "\xC0x?");
}

TEST(CodePages, Utf8KeepsIndicesAndReplacesBadBytes) {
  const TDecoded d = Decode("a\xC3\xA9\xFF\xF0\x9F\x98\x80z", Utf8CodePage);
  EXPECT_EQ(d.chars, u"a\u00E9\uFFFD\U0001F600z");
  EXPECT_EQ(d.indices, (std::vector<int32_t>{100, 101, 103, 104, 104, 108}));
  EXPECT_EQ(DecodeText("\xE2\x82", Utf8CodePage), u"\uFFFD");         // a sequence cut short is one character
  EXPECT_EQ(DecodeText("\xE2\x82z", Utf8CodePage), u"\uFFFDz");      // and decoding goes on after it
  EXPECT_EQ(DecodeText("\xED\xA0\x80", Utf8CodePage), u"\uFFFD");   // an encoded surrogate is no character
}

TEST(CodePages, MultiBytePagesStepByCharacter) {
  const TDecoded d = Decode("a\x82\xA0" "b\x93\xFA", ShiftJisCodePage);  // a, hiragana a, b, "day"
  EXPECT_EQ(d.chars, u"a\u3042b\u65E5");
  EXPECT_EQ(d.indices, (std::vector<int32_t>{100, 101, 103, 104}));
  EXPECT_EQ(DecodeText("\xB0\xA1", 936), u"\u554A");
  EXPECT_EQ(DecodeText("\xB0\xA1", 949), u"\uAC00");
  EXPECT_EQ(DecodeText("\xA4\x40", 950), u"\u4E00");
  EXPECT_EQ(DecodeText("x\x82", ShiftJisCodePage), u"x\uFFFD");  // a lead byte at the end
}

TEST(CodePages, JapaneseConversionsGiveShiftJis) {
  // "nichi" (day) is JIS 0x46 0x7C: ESC $ B, the pair, ESC ( B.
  EXPECT_TRUE(LooksLikeIso2022Jp("x\x1B$B\x46\x7C\x1B(By"));
  EXPECT_EQ(Iso2022JpToShiftJis("x\x1B$B\x46\x7C\x1B(By"), "x\x93\xFAy");
  EXPECT_EQ(DecodeText("x\x1B$B\x46\x7C\x1B(By", Iso2022JpCodePage), u"x\u65E5y");
  // The same character in EUC-JP is C6 FC; every byte keeps its offset.
  EXPECT_EQ(EucJpToShiftJis("a\xC6\xFC" "b"), "a\x93\xFA" "b");
}
