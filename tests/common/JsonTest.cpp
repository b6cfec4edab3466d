// The bounded JSON reader behind the program's own small files.
#include "common/Json.h"

#include <gtest/gtest.h>

namespace {

using common::EJsonError;
using common::ParseJson;

TEST(JsonTest, ReadsValuesAndKeepsWholeNumbersExact) {
  const auto doc = ParseJson(R"( {"a": [1, -2.5e1, true, false, null], "s": "x\"\u00e9\ud83d\ude00\n", "big": 18446744073709551615} )");
  const auto& a = doc.Member("a").Array("a");
  ASSERT_EQ(a.size(), 5u);
  // The first argument of each typed read is the name used in its error message; Integer also
  // takes the allowed range, here 0 to 9.
  EXPECT_EQ(a[0].Integer("a", 0, 9), 1);
  EXPECT_EQ(a[1].Number("a"), -25.0);
  EXPECT_TRUE(a[2].Bool("a"));
  EXPECT_TRUE(a[4].IsNull());
  EXPECT_EQ(doc.Member("s").String("s"), "x\"\xC3\xA9\xF0\x9F\x98\x80\n");
  EXPECT_EQ(doc.Member("big").Unsigned("big"), 18446744073709551615ull);
  EXPECT_EQ(doc.Find("missing"), nullptr);
  // Text written by JsonString must read back unchanged, tab and the control byte 0x01 included.
  EXPECT_EQ(ParseJson(common::JsonString("tab\there \x01")).String("s"), "tab\there \x01");
}

TEST(JsonTest, RefusesWhatIsNotJsonWithTheLine) {
  // Each text breaks one rule: empty input, unclosed object, trailing comma, missing colon,
  // unterminated string, a malformed number, a second top-level value, a lone high surrogate, a
  // raw control byte in a string, a cut-off literal, a number beyond double range, and a member
  // with no value.
  const char* bad[] = {"", "{", "[1,]", "{\"a\" 1}", "\"open", "01x", "[1] 2", "\"\\ud800\"", "\"a\x01\"", "nul", "1e999",
                       "{\"a\":}"};
  for (const char* text : bad) EXPECT_THROW(ParseJson(text), EJsonError) << text;
  try {
    ParseJson("{\n\"a\": [1,\n2,,]}");
    FAIL();
  } catch (const EJsonError& error) {
    // rfind at position 0 tests that the message begins with the line of the fault; the doubled
    // comma is on the third line.
    EXPECT_EQ(std::string(error.what()).rfind("line 3:", 0), 0u) << error.what();
  }
}

TEST(JsonTest, BoundsNestingAndSize) {
  const std::string deep = std::string(100, '[') + std::string(100, ']');
  EXPECT_THROW(ParseJson(deep), EJsonError);
  // The options are a depth limit, then a size limit: 100 levels pass under a limit of 200, while
  // the 9-character text at 42 exceeds a size limit of 4.
  EXPECT_NO_THROW(ParseJson(deep, {200, 1000}));
  EXPECT_THROW(ParseJson("[1,2,3,4]", {64, 4}), EJsonError);
}

TEST(JsonTest, TypedReadsNameTheMember) {
  const auto doc = ParseJson(R"({"n": 2.5, "t": "x"})");
  try {
    doc.Member("n").Integer("n", 0, 10);
    FAIL();
  } catch (const EJsonError& error) {
    EXPECT_STREQ(error.what(), "\"n\" should be a whole number from 0 to 10.");
  }
  EXPECT_THROW(doc.Member("t").Array("t"), EJsonError);
  EXPECT_THROW(doc.Member("none"), EJsonError);
}

}  // namespace
