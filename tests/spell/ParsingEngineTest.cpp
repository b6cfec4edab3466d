#include "spell/core/ParsingEngine.h"

#include <gtest/gtest.h>

#include "spell/core/IgnoreRules.h"
#include "spell/core/WordChecker.h"

using namespace spell;

namespace {

using TWords = std::vector<std::string>;

// The words cut from text with the parse hooks of the rules that the options create.
TWords Words(std::string text, TSpellOptions options = {}, bool french = false) {
  TWordChecker checker;
  checker.ApplyOptions(options);
  checker.Engine().SetFrenchApostrophes(french);
  TStringParser parser;
  parser.BindSource(text);
  checker.Engine().Attach(parser, amWholeText);
  TWords words;
  for (std::string word = checker.Engine().NextWord(); !word.empty(); word = checker.Engine().NextWord())
    words.push_back(word);
  return words;
}

}  // namespace

TEST(ParsingEngine, CutsWords) {
  struct TCase {
    const char* text;
    TWords words;
  } cases[] = {
      {"The cat sat.", {"The", "cat", "sat"}},
      {"e.g. the end.", {"e.g.", "the", "end"}},
      {"'quoted' and \"double\"", {"quoted", "and", "double"}},
      {"don't stop", {"don't", "stop"}},
      {"U.S.A. and www.example.com!", {"U.S.A.", "and", "www.example.com"}},
      {"R&D &amp; more", {"R", "&D", "&amp", "more"}},
      {"caf\xE9 na\xEFve\r\nline", {"caf\xE9", "na\xEFve", "line"}},
      {"end.Next", {"end.Next"}},
      {"  \r\n ", {}},
      {"", {}},
      {"last", {"last"}},
  };
  for (const TCase& c : cases) EXPECT_EQ(Words(c.text), c.words) << c.text;
}

TEST(ParsingEngine, FrenchElisionsSplitExceptFixedWords) {
  EXPECT_EQ(Words("l'homme aujourd'hui entr'ouvert", {}, true), (TWords{"l", "homme", "aujourd'hui", "entr'ouvert"}));
  EXPECT_EQ(Words("l'homme", {}, false), (TWords{"l'homme"}));
}

TEST(ParsingEngine, SkipsMarkupAndAddresses) {
  const TSpellOptions html{soHTML}, internet{soInternet};
  EXPECT_EQ(Words("<p class=\"x\">Hello</p> <!-- a > b --> world", html), (TWords{"Hello", "world"}));
  EXPECT_EQ(Words("a <% if (x > 1) %> b <?php echo ?> c <unclosed", html), (TWords{"a", "b", "c"}));
  EXPECT_EQ(Words("<p>Hello</p>"), (TWords{"p", "Hello", "p"}));
  EXPECT_EQ(Words("see http://example.com/a_b?c=d now", internet), (TWords{"see", "now"}));
  EXPECT_EQ(Words("mail john.smith@example.com (soon)", internet), (TWords{"mail", "soon"}));
  EXPECT_EQ(Words("www.example.com/path x", internet), (TWords{"x"}));
  EXPECT_EQ(Words("http://x y"), (TWords{"http", "x", "y"}));
}

TEST(ParsingEngine, RangeEndDropsAnIncompleteLastWord) {
  std::string text = "one two three";
  TMainParsingEngine engine;
  TStringParser parser;
  parser.BindSource(text);
  engine.Attach(parser, amWholeText);
  parser.SetRangeEnd({6, 0});  // the range ends inside "two"
  EXPECT_EQ(engine.NextWord(), "one");
  EXPECT_EQ(engine.NextWord(), "");
}

TEST(ParsingEngine, StartsAtTheBeginningOfTheWordThatHoldsTheCaret) {
  std::string text = "alpha beta";
  TMainParsingEngine engine;
  TStringParser parser;
  parser.BindSource(text);
  engine.Attach(parser, amWholeText);
  engine.StartAt({9, 0});
  EXPECT_EQ(engine.NextWord(), "beta");
}

TEST(StringParser, ReplacesTheMarkedWordInTheCallersString) {
  std::string text = "a teh b c";
  TStringParser parser;
  parser.BindSource(text);
  parser.SetPosition({6, 0});
  parser.SetRangeEnd({8, 0});
  parser.SelectBack(3);
  parser.ReplaceSelection("there");
  EXPECT_EQ(text, "a there b c");
  EXPECT_EQ(parser.Position(), (TTextPos{8, 0}));
  EXPECT_EQ(parser.GetChar(), ' ');
  EXPECT_TRUE(parser.MoveNext());
  EXPECT_TRUE(parser.MoveNext());  // the range end moved with the longer text...
  EXPECT_FALSE(parser.MoveNext());  // ...and still stops before "c"
}

TEST(IgnoreRules, IgnoreWords) {
  struct TCase {
    TSpellOptions options;
    const char* word;
    bool ignored;
  } cases[] = {
      {{soUpcase}, "NASA", true},      {{soUpcase}, "Nasa", false},        {{soUpcase}, "123", true},
      {{soNumbers}, "MP3", true},      {{soNumbers}, "mp", false},         {{soHTML}, "&nbsp", true},
      {{soHTML}, "a&b", false},        {{soInternet}, "WWW.x.org", true},  {{soInternet}, "wwwx", false},
      {{soAbbreviations}, "e.g.", true}, {{soAbbreviations}, "U.S.A.", true}, {{soAbbreviations}, "etc.", false},
      {{soAbbreviations}, "end", false}, {{}, "NASA", false},
  };
  for (const TCase& c : cases) {
    bool ignored = false;
    for (const auto& rule : MakeIgnoreRules(c.options, ">")) ignored = ignored || rule->IgnoreWord(c.word, nullptr);
    EXPECT_EQ(ignored, c.ignored) << c.word;
  }
  TQuotedLineIgnore quoted(">|");
  EXPECT_TRUE(quoted.IgnoreLine("> quoted"));
  EXPECT_TRUE(quoted.IgnoreLine("| quoted"));
  EXPECT_FALSE(quoted.IgnoreLine(" > not"));
  EXPECT_FALSE(quoted.IgnoreLine(""));
}
