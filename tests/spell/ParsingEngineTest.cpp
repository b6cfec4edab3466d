#include "spell/core/ParsingEngine.h"

#include <gtest/gtest.h>

#include "spell/CharByCharParser.h"
#include "spell/core/IgnoreRules.h"
#include "spell/core/LinesParser.h"
#include "spell/core/WordChecker.h"

using namespace spell;
using spelltest::TCharByCharParser;
using spelltest::TWithoutMarking;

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

// A source of lines over a fixed text.
class TTextLines final : public TWithoutMarking<TLinesParser> {
public:
  explicit TTextLines(std::string_view text) { StartText(text); }
};

// Each word with the position after it.
using TCuts = std::vector<std::pair<std::string, TTextPos>>;

TCuts Cuts(TMainParsingEngine& engine, TControlParser& parser, int rangeEnd) {
  engine.Attach(parser, amWholeText);
  if (rangeEnd > 0) parser.SetRangeEnd({rangeEnd, 0});
  TCuts cuts;
  for (std::string word = engine.NextWord(); !word.empty(); word = engine.NextWord())
    cuts.emplace_back(word, parser.Position());
  return cuts;
}

}  // namespace

TEST(ParsingEngine, SourcesThatPassRunsAtOnceCutTheSameWords) {
  const char* const texts[] = {"The cat sat.", "  ...  e.g. end.Next --- don't 'x'", "<b>bold</b> &amp; x",
                               "see http://a.b/c now", "", " ", "x", "two  words  ", "caf\xE9\r\n\r\nline two\n",
                               // runs longer than the 16 bytes that are read at once, letters from 0x80 on
                               "Incomprehensibilities                  na\xEFvet\xE9s\x92 \xA0\xA0 <abbr title=\"x\">R&amp;D</abbr>",
                               // words that end in and after every way within one read of 16 bytes
                               "a b. c.d e' 'f\" g&h l'homme aujourd'hui  i.e. x. y", "  word...next  x.y.  z?'  ",
                               "0123456789abcdefghij. k  &amp;&lt; www.example.com/a?b . .",
                               // words read 64 bytes at a time: words across the end of such a read,
                               // a word and a gap longer than one, a text that ends inside one
                               "A plain sentence of short words runs on well past sixty-four bytes, across the "
                               "next read as well, Antidisestablishmentarianism-antidisestablishmentarianisms-xx "
                               "end.                                                                    last word"};
  // The ignore rules with hooks, and an incomplete last word, which shows where a run stopped;
  // French apostrophes end words of their own.
  struct TSetup {
    TSpellOptions options;
    bool incompleteLastWord, french;
  };
  const TSpellOptions hooks{soHTML, soInternet};
  const TSetup setups[] = {{{}, false, false}, {{}, true, false}, {hooks, false, false}, {hooks, true, false},
                           {{}, false, true}, {hooks, true, true}};
  for (const auto& [options, incompleteLastWord, french] : setups) {
    TWordChecker checker;
    checker.ApplyOptions(options);
    TMainParsingEngine& engine = checker.Engine();
    engine.SetIncompleteLastWord(incompleteLastWord);
    engine.SetFrenchApostrophes(french);
    // The same hooks asked at every character: the rules' own choice of characters skips nothing.
    TMainParsingEngine everyCharacter;
    everyCharacter.TakeHooksFrom(engine);
    std::array<bool, 256> all{};
    all.fill(true);
    everyCharacter.SetCharHookCharacters(all);
    everyCharacter.SetIncompleteLastWord(incompleteLastWord);
    everyCharacter.SetFrenchApostrophes(french);
    for (std::string text : texts) {
      for (int rangeEnd = 0; rangeEnd <= static_cast<int>(text.size()) + 2; ++rangeEnd) {
        SCOPED_TRACE(text + " up to " + std::to_string(rangeEnd));
        TStringParser runs;
        runs.BindSource(text);
        const TCuts expected = Cuts(engine, runs, rangeEnd);
        TStringParser inner;
        inner.BindSource(text);
        TCharByCharParser plain(inner);
        EXPECT_EQ(Cuts(everyCharacter, plain, rangeEnd), expected);
      }
      TStringParser whole;
      whole.BindSource(text);
      TTextLines lines(text);
      TWords expected, fromLines;
      for (const auto& cut : Cuts(engine, whole, 0)) expected.push_back(cut.first);
      for (const auto& cut : Cuts(engine, lines, 0)) fromLines.push_back(cut.first);
      EXPECT_EQ(fromLines, expected) << text;
    }
  }
}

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

// What the word breaker read of a text is not taken for another text bound in its place.
TEST(ParsingEngine, ReadsATextBoundAgainAfresh) {
  std::string text(100, ' ');
  text.replace(0, 5, "first");
  text.replace(60, 6, "second");
  TMainParsingEngine engine;
  TStringParser parser;
  parser.BindSource(text);
  engine.Attach(parser, amWholeText);
  EXPECT_EQ(engine.NextWordView(), "first");
  text.replace(10, 4, "late");  // the same size, in the same place
  text.replace(60, 6, "      ");
  parser.BindSource(text);
  parser.SetPosition({7, 0});
  EXPECT_EQ(engine.NextWordView(), "late");
  EXPECT_EQ(engine.NextWordView(), "");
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

// References are skipped whole, so that no piece of one is taken for a word; a lone ampersand or
// one that starts no reference is text.
TEST(IgnoreRules, CharacterReferencesAreSkippedWhole) {
  std::string text = "a&amp;b &lt;strong&gt; &#160;c&#xA0;d &Agrave; &nbsp &; &#; &#x; &#12a; lt;b&gt &abcdefghijklmnopqrstuvwxyzabcdefghi;";
  TCharacterReferenceIgnore rule;
  TMainParsingEngine engine;
  engine.CharHook = [&](unsigned char ch, TControlParser& parser) { return rule.SkipAtChar(ch, parser); };
  TStringParser parser;
  parser.BindSource(text);
  engine.Attach(parser, amWholeText);
  std::string words;
  for (std::string word = engine.NextWord(); !word.empty(); word = engine.NextWord()) words += word + "|";
  EXPECT_EQ(words, "a|b|strong|c|d|&nbsp|&|&|&|x|&|12a|lt|b|&gt|&abcdefghijklmnopqrstuvwxyzabcdefghi|");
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
  // A word of a text: the text's first character decides, as it is the line.
  for (auto [text, ignored] : {std::pair<std::string, bool>{"> a quoted teh", true}, {"| teh", true},
                                {"not > quoted teh", false}, {"", false}}) {
    TStringParser parser;
    parser.BindSource(text);
    EXPECT_EQ(quoted.IgnoreWord("teh", &parser), ignored) << text;
  }
}
