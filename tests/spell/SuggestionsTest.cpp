#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "spell/SpellTestSupport.h"
#include "spell/core/PhoneticsMap.h"
#include "spell/core/SuggestionRanking.h"
#include "spell/core/SuggestionsGenerator.h"
#include "spell/core/TypingCost.h"
#include "spell/core/WordChecker.h"

using namespace spell;
using testsupport::TTempDir;

namespace {

using TWords = std::vector<std::string>;

// A word typed, the candidates for it in the order the generator found them, and the one that
// ranking by edit distance should put first; all in UTF-8.
struct TRankCase {
  uint32_t language;
  const char* typed;
  TWords candidates;
  const char* first;
};

std::string RankedFirst(const TRankCase& c) {
  const TTypingModel& model = TTypingModel::OfLanguage(c.language);
  const common::TCodePageTables& letters = model.Letters();
  TWords candidates;
  for (const std::string& candidate : c.candidates) candidates.push_back(letters.FromUtf8(candidate));
  return letters.ToUtf8(RankByEditDistance(letters.FromUtf8(c.typed), candidates, {}, model).front());
}

// Runs the generator against a fixed set of accepted words, recording every candidate tried.
struct TGeneratorRun {
  explicit TGeneratorRun(std::set<std::string> words) : accepted(std::move(words)) {}
  std::set<std::string> accepted;
  TWords tried;
  TWords Run(const std::string& word, int max) {
    TSuggestionsGenerator generator;
    TWords list;
    const TAcceptWord accept = [this](const std::string& candidate) {
      tried.push_back(candidate);
      return accepted.count(candidate) > 0;
    };
    generator.GenerateWithCase(word, max, accept, list);
    return list;
  }
};

}  // namespace

TEST(SuggestionsGenerator, TriesEverySingleEditAndRespectsTheMaximum) {
  TGeneratorRun run({"gear", "gaper", "gar", "ger", "gaet", "ga", "er", "bear"});
  const TWords all = run.Run("gaer", -1);
  EXPECT_EQ(std::find(all.begin(), all.end(), "bear"), all.end());
  for (const char* expected : {"gear", "gaper", "gar", "ger", "gaet", "ga er"})
    EXPECT_NE(std::find(all.begin(), all.end(), expected), all.end()) << expected;
  EXPECT_EQ(all.front(), "gear");  // transpositions come first
  EXPECT_TRUE(run.Run("gaer", 0).empty());
  EXPECT_LE(run.Run("gaer", 2).size(), 3u);  // the list may end one over before the run stops
  EXPECT_TRUE(run.Run(std::string(251, 'a'), -1).empty());
}

TEST(SuggestionsGenerator, NeverOffersOneLetterAndNormalisesMixedCase) {
  TGeneratorRun oneLetter({"a", "I", "ab"});
  EXPECT_EQ(oneLetter.Run("b", -1), (TWords{"ab"}));
  EXPECT_TRUE(std::none_of(oneLetter.tried.begin(), oneLetter.tried.end(), [](const std::string& w) { return w.size() < 2; }));

  TGeneratorRun mixed({"Gear"});
  EXPECT_EQ(mixed.Run("GeaR", -1), (TWords{"Gear"}));
  EXPECT_NE(std::find(mixed.tried.begin(), mixed.tried.end(), "Gera"), mixed.tried.end());
  TGeneratorRun upper({"GEAR"});
  upper.Run("GAER", -1);
  const size_t once = upper.tried.size();
  upper.tried.clear();
  upper.Run("GaER", -1);
  EXPECT_GT(upper.tried.size(), once);  // mixed case: a second run on "Gaer"
}

TEST(SuggestionsGenerator, OffersTheLowerCaseFormToALowerCaseWord) {
  TGeneratorRun run({"Paris", "paris", "parts"});
  const TWords list = run.Run("pariss", -1);
  EXPECT_NE(std::find(list.begin(), list.end(), "paris"), list.end());
  EXPECT_EQ(std::find(list.begin(), list.end(), "Paris"), list.end());
}

TEST(EditDistance, CountsEditsWithAdjacentSwapsAsOne) {
  struct TCase {
    const char* a;
    const char* b;
    int distance;
  } cases[] = {{"teh", "the", 1},   {"recieve", "receive", 1}, {"cat", "cat", 0}, {"", "abc", 3},
               {"heighth", "eighth", 1}, {"abcd", "badc", 2}, {"kitten", "sitting", 3}, {"ab", "ba", 1}};
  for (const TCase& c : cases) EXPECT_EQ(EditDistance(c.a, c.b), c.distance) << c.a << " " << c.b;
  EXPECT_EQ(EditDistance(std::string(300, 'a'), "b"), 300);
}

TEST(TypingCost, CommonSlipsCostLess) {
  struct TCase {
    const char* typed;
    const char* likely;
    const char* unlikely;
  } cases[] = {{"wich", "which", "winch"},       {"wierd", "weird", "wired"},   {"grammer", "grammar", "gramme"},
               {"usefull", "useful", "usefully"}, {"heighth", "height", "eighth"}, {"hte", "the", "hate"},
               {"independant", "independent", "in dependant"}};
  for (const TCase& c : cases) EXPECT_LT(TypingCost(c.typed, c.likely), TypingCost(c.typed, c.unlikely)) << c.typed;
}

// Each language is typed on its own keyboard, and a letter typed without its accent is a slip.
TEST(TypingCost, FollowsEachLanguagesKeyboardAndAccents) {
  struct TCase {
    uint32_t language;
    const char* typed;  // UTF-8
    const char* likely;
    const char* unlikely;
  } cases[] = {
      {1031, "Tahnrad", "Zahnrad", "Yahnrad"},   // German keys: z beside t, y far off
      {2057, "Tahnrad", "Yahnrad", "Zahnrad"},   // English keys: y beside t, z far off
      {1036, "qutre", "autre", "outre"},         // French keys: a above q
      {1036, "eleve", "\xC3\xA9l\xC3\xA8ve", "elfe"},  // two accents left out
      {1045, "dzwignia", "d\xC5\xBAwignia", "dziwnia"},
      {1049, "\xD1\x80\xD1\x8B\xD1\x87\xD1\x81\xD0\xB3", "\xD1\x80\xD1\x8B\xD1\x87\xD0\xB0\xD0\xB3",
       "\xD1\x80\xD1\x8B\xD1\x87\xD1\x83\xD0\xB3"},  // рычсг: с lies under а, у far off
  };
  for (const TCase& c : cases) {
    const TTypingModel& model = TTypingModel::OfLanguage(c.language);
    const common::TCodePageTables& letters = model.Letters();
    EXPECT_LT(TypingCost(letters.FromUtf8(c.typed), letters.FromUtf8(c.likely), model),
              TypingCost(letters.FromUtf8(c.typed), letters.FromUtf8(c.unlikely), model))
        << c.language << " " << c.typed;
  }
}

// By edit distance, a word typed without its accents is mended by the accented word before the
// other words as few edits away, and before words one edit closer than its accents are many.
TEST(RankByEditDistance, PutsAWordWithItsAccentsFirst) {
  const TRankCase cases[] = {
      {1040, "daro", {"darlo", "dar", "aro", "dare", "dar\xC3\xB2"}, "dar\xC3\xB2"},
      {1036, "coulat", {"coulait", "coulant", "coula", "coulai", "coulas", "coul\xC3\xA2t"}, "coul\xC3\xA2t"},
      {1036, "eleve", {"elfe", "\xC3\xA9l\xC3\xA8ve"}, "\xC3\xA9l\xC3\xA8ve"},
      {1036, "Eleve", {"Elfe", "\xC3\x89l\xC3\xA8ve"}, "\xC3\x89l\xC3\xA8ve"},
      {2057, "cafe", {"care", "cafes", "caf\xC3\xA9"}, "caf\xC3\xA9"},
      {2057, "paris", {"parts", "Paris"}, "parts"},  // a capital is no accent
  };
  for (const TRankCase& c : cases) EXPECT_EQ(RankedFirst(c), c.first) << c.typed;
}

// Of candidates one edit away, the one that differs in a letter the language says alike comes
// first where spelling follows the sound; English keeps the order of the exchanges.
TEST(RankByEditDistance, PutsALetterSaidAlikeFirstOfEqualScores) {
  const TRankCase cases[] = {
      {1045, "szypko", {"szypo", "sypko", "szybko"}, "szybko"},                          // p for b
      {1045, "gura", {"gra", "guma", "g\xC3\xB3ra"}, "g\xC3\xB3ra"},                       // u for ó
      {1029, "rychly", {"rychle", "rychlo", "rychl\xC3\xBD", "rychli"}, "rychl\xC3\xBD"},       // an accent wins over y for i
      {1029, "mi\xC5\xA1", {"mim", "mi\xC5\xA1" "e", "my\xC5\xA1"}, "my\xC5\xA1"},                   // i for y
      {1049, "\xD0\xB3\xD1\x80\xD1\x83\xD1\x81", {"\xD0\xB3\xD1\x80\xD1\x83\xD0\xB1", "\xD0\xB3\xD1\x80\xD1\x83\xD0\xB7"},
       "\xD0\xB3\xD1\x80\xD1\x83\xD0\xB7"},                                                     // з for с
      {2057, "bet", {"bat", "bed"}, "bat"},  // English says "d" and "t" apart
  };
  for (const TRankCase& c : cases) EXPECT_EQ(RankedFirst(c), c.first) << c.typed;
}

TEST(PhoneticsMap, CodesWordsThatSoundAlikeTheSame) {
  TPhoneticsMap map;
  map.SetLanguage(2057);
  EXPECT_EQ(map.Transcode("seperate"), map.Transcode("separate"));
  EXPECT_EQ(map.Transcode("abbey"), "ab");  // a repeated sound counts once; vowels drop
  EXPECT_EQ(map.Transcode("dodge"), "doj");
  EXPECT_EQ(map.Transcode("thought"), "tht");
  EXPECT_EQ(map.Transcode("Phone"), "phn");
  EXPECT_EQ(map.Transcode("characteristically"), "chrktrst");  // the code stops after its budget
  map.SetLanguage(1036);
  EXPECT_EQ(map.Transcode("bateau"), "bad");
  map.SetLanguage(0);
  EXPECT_EQ(map.Transcode("kasse"), "kak");
  map.SetLanguage(1049);
  EXPECT_EQ(map.Transcode("\xEC\xEE\xEB\xEE\xEA\xEE"), "\xEC\xEE\xEB\xFC\xE0\xE3\xE0");

  EXPECT_TRUE(map.WithinDistance("abcdefgh", 4));
  EXPECT_FALSE(map.WithinDistance("abcdefg", 4));  // 7 / 2 = 3
  map.SetDistanceMax(2);
  EXPECT_FALSE(map.WithinDistance("abcdefgh", 3));
  map.SetDistanceDivisor(0);  // a divisor of 0 counts as 1 rather than dividing by zero
  EXPECT_TRUE(map.WithinDistance("ab", 2));
}

TEST(PhoneticsMap, SearchFindsSoundAlikesUnderTheFirstCharactersOnly) {
  TTempDir dir;
  TMainDictionary dictionary;
  dictionary.Open(spelltest::WriteDictionary(dir, "p.adm", {"separate", "Separate", "seperately", "saparate", "sepia"}));
  TPhoneticsMap map;
  map.SetLanguage(2057);
  TWords list;
  PhoneticSearch(dictionary, map, "seprate", list);
  EXPECT_EQ(list, (TWords{"separate"}));
  PhoneticSearch(dictionary, map, "Seprate", list);
  EXPECT_EQ(list, (TWords{"separate"}));  // "Separate" is the same word in another case
}

class SuggestionsTest : public ::testing::Test {
protected:
  void SetUp() override {
    spelltest::WriteDictionary(dir, "English.adm",
                               {"the", "they", "then", "than", "them", "tie", "toe", "separate", "desperate", "gear",
                                "bear", "hear", "near", "year", "tear", "fear", "wear", "pear", "dear", "sear", "gears"});
    checker.Dictionaries().SetFolders({dir.path()});
    checker.ApplyOptions({});
    checker.Dictionaries().SetLearningName("learn.adl");
    checker.Dictionaries().Load({{"English.adm"}, {"user.adu"}, "user.adu", {}});
  }
  TTempDir dir;
  TWordChecker checker;
};

TEST_F(SuggestionsTest, RanksByDistanceAndHonoursTheMaximum) {
  const TWords list = checker.GetSuggestions("seperate");
  ASSERT_FALSE(list.empty());
  EXPECT_EQ(list.front(), "separate");
  EXPECT_EQ(checker.GetSuggestions("teh").front(), "the");
  EXPECT_GT(checker.GetSuggestions("xear").size(), 5u);
  EXPECT_EQ(checker.GetSuggestions("xear", 3).size(), 3u);
  EXPECT_TRUE(checker.GetSuggestions("xear", 0).empty());
  checker.MaxSuggestions = 2;
  EXPECT_EQ(checker.GetSuggestions("xear").size(), 2u);
}

TEST_F(SuggestionsTest, LearnedChoicesComeFirstAndExcludedWordsNever) {
  EXPECT_NE(checker.GetSuggestions("xear").front(), "near");
  checker.LearnReplacement("xear", "near");
  EXPECT_EQ(checker.GetSuggestions("xear").front(), "near");
  checker.LearnReplacement("xear", "year");  // the latest choice wins; "near" stays a learned word
  // One edit away each: the learned word wins the tie, the others take the order of the exchanges
  // (the generator found "dear" first and "sear" second).
  EXPECT_EQ(checker.GetSuggestions("xear"), (TWords{"year", "near", "fear", "gear", "hear", "bear", "pear", "sear",
                                                    "tear", "wear", "dear"}));
  checker.SuggestionOrder = TSuggestionOrder::sgTypingCloseness;  // equal typing costs keep the generator's order
  EXPECT_EQ(checker.GetSuggestions("xear"), (TWords{"year", "near", "dear", "sear", "bear", "fear", "gear", "hear",
                                                    "pear", "tear", "wear"}));
  checker.SuggestionOrder = TSuggestionOrder::sgEditDistance;
  ASSERT_NE(checker.Dictionaries().LearningDictionary(), nullptr);
  EXPECT_TRUE(checker.Dictionaries().LearningDictionary()->IsAdded("near"));

  checker.Dictionaries().ActiveCustom()->AddExcluded("gear");
  const TWords list = checker.GetSuggestions("xear");
  EXPECT_EQ(std::find(list.begin(), list.end(), "gear"), list.end());
}

TEST_F(SuggestionsTest, TheMappingDictionaryDecidesAlone) {
  TCustomDictionary mapping;
  ASSERT_TRUE(mapping.SetFileName(dir / "map.adu"));
  mapping.AddAutoCorrect("them", "they");
  ASSERT_TRUE(mapping.Save());
  checker.Dictionaries().SetMappingName("map.adu");
  EXPECT_EQ(checker.GetSuggestions("them"), (TWords{"they"}));
  EXPECT_FALSE(checker.IsAcceptable("them"));  // a mapped word counts as excluded
  std::string replacement;
  EXPECT_TRUE(checker.FindAutoCorrect("them", replacement));
  EXPECT_EQ(replacement, "they");
}

// A word typed in lower case is offered a word that is always written with a capital, a German
// noun or a name, one slip away, in either order of suggestions.
TEST(Suggestions, ALowerCaseSlipOfACapitalisedWordGetsItsCapital) {
  TTempDir dir;
  spelltest::WriteDictionary(dir, "German.adm", {"\xDC" "bersetzung", "Zahnrad", "die", "zahm"}, 1031);
  TWordChecker checker;
  checker.Dictionaries().SetFolders({dir.path()});
  checker.ApplyOptions({});
  checker.Dictionaries().Load({{"German.adm"}, {}, "", {}});
  const struct {
    const char* typed;
    const char* offered;
  } cases[] = {
      {"\xFC" "bersetzng", "\xDC" "bersetzung"},  // a letter left out
      {"zahnrda", "Zahnrad"},                     // two letters swapped
      {"zahnrad", "Zahnrad"},                     // only the capital missing
  };
  for (const TSuggestionOrder order : {TSuggestionOrder::sgEditDistance, TSuggestionOrder::sgTypingCloseness}) {
    checker.SuggestionOrder = order;
    for (const auto& c : cases) {
      const TWords list = checker.GetSuggestions(c.typed);
      EXPECT_NE(std::find(list.begin(), list.end(), c.offered), list.end()) << c.typed << " " << static_cast<int>(order);
    }
  }
  // The word typed in lower case is no word of its own: it stays unknown.
  EXPECT_FALSE(checker.IsAcceptable("\xFC" "bersetzung"));
}
