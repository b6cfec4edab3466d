#include <gtest/gtest.h>

#include <algorithm>

#include "common/CodePage1252.h"
#include "spell/SpellTestSupport.h"
#include "spell/core/NearWords.h"
#include "spell/core/TypingCost.h"
#include "spell/core/WordChecker.h"

using namespace spell;
using testsupport::TTempDir;

namespace {

using TWords = std::vector<std::string>;

// Collects the words of a walk; declines to go below the prefixes it is told to skip.
class TCollectingWalker : public TMainDictionary::TWalker {
public:
  explicit TCollectingWalker(TWords skipBelow = {}) : skipBelow_(std::move(skipBelow)) {}
  bool Enter(unsigned char ch, bool endsWord) override {
    path_.push_back(static_cast<char>(ch));
    if (endsWord) words.push_back(path_);
    return std::find(skipBelow_.begin(), skipBelow_.end(), path_) == skipBelow_.end();
  }
  void Leave() override { path_.pop_back(); }
  TWords words;

private:
  TWords skipBelow_;
  std::string path_;
};

bool Has(const TWords& list, const std::string& word) { return std::find(list.begin(), list.end(), word) != list.end(); }

TWords WordsOf(const std::vector<TNearWord>& near) {
  TWords words;
  for (const TNearWord& w : near) words.push_back(w.word);
  return words;
}

}  // namespace

TEST(NearWords, TheWalkMeetsEveryWordOnceAndSkipsWhatTheWalkerDeclines) {
  TTempDir dir;
  // Long unbranched tails become runs; "gear" ends inside what would be one.
  const TWords words = {"a", "cam", "cams", "gear", "gearbox", "gearboxes", "geared", "lever", "levers", "leverage"};
  TMainDictionary dictionary;
  dictionary.Open(spelltest::WriteDictionary(dir, "w.adm", words));
  TCollectingWalker all;
  dictionary.Walk(all);
  TWords found = all.words, expected(words.begin() + 1, words.end());  // one-letter words are not walked
  std::sort(found.begin(), found.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(found, expected);

  TCollectingWalker pruned({"gearb", "le"});
  dictionary.Walk(pruned);
  std::sort(pruned.words.begin(), pruned.words.end());
  EXPECT_EQ(pruned.words, (TWords{"cam", "cams", "gear", "geared"}));
}

TEST(NearWords, FindsWordsSeveralSlipsAwayAtTheirTypingCost) {
  TTempDir dir;
  TMainDictionary dictionary;
  dictionary.Open(spelltest::WriteDictionary(
      dir, "n.adm", {"accommodation", "achievable", "Britain", "believe", "definitely", "defiantly", "desperate",
                     "receive", "separate", "gear", "bear", "pear"}));
  const struct {
    const char* typed;
    const char* meant;
  } cases[] = {{"acomodation", "accommodation"}, {"acheiveable", "achievable"}, {"britian", "Britain"},
               {"definately", "definitely"},     {"seperate", "separate"},     {"recieve", "receive"},
               {"BELEIVE", "believe"}};
  for (const auto& c : cases) {
    const std::vector<TNearWord> near = FindNearWords(dictionary, c.typed, 2.5, 10);
    ASSERT_FALSE(near.empty()) << c.typed;
    EXPECT_EQ(near.front().word, c.meant) << c.typed;
    // The walk prices each word exactly as the ranking does, in order.
    for (size_t i = 0; i < near.size(); ++i) {
      EXPECT_NEAR(near[i].cost, TypingCost(c.typed, near[i].word), 1e-9) << c.typed << " " << near[i].word;
      if (i > 0) EXPECT_LE(near[i - 1].cost, near[i].cost);
    }
  }
  EXPECT_TRUE(FindNearWords(dictionary, "xyzzyq", 2.5, 10).empty());
  EXPECT_TRUE(FindNearWords(dictionary, std::string(65, 'a'), 2.5, 10).empty());

  // The bound and the spread both cut the list: "bear" and "pear" are one letter from "gear".
  EXPECT_EQ(WordsOf(FindNearWords(dictionary, "gear", 1.5, 10)), (TWords{"gear", "bear", "pear"}));
  EXPECT_EQ(WordsOf(FindNearWords(dictionary, "gear", 1.5, 0.5)), (TWords{"gear"}));
  EXPECT_EQ(WordsOf(FindNearWords(dictionary, "geat", 0.5, 10)), (TWords{}));
}

TEST(NearWords, OffersThemInTheCaseOfTheWordAndOnlyWhatTheCheckerAccepts) {
  TTempDir dir;
  TMainDictionary dictionary;
  const TWords words = {"separate", "Bath", "bath", "Britain", "desperate"};
  dictionary.Open(spelltest::WriteDictionary(dir, "c.adm", words));
  // The checker's own test accepts other letter cases as well; the exact words will do here.
  const TAcceptWord acceptKnown = [&](const std::string& w) { return Has(words, w) || Has(words, common::Win1252ToLower(w)); };
  const auto near = [&](const std::string& word, const TAcceptWord& accept) {
    TWords list;
    AddNearWords(dictionary, word, accept, 10, list);
    return list;
  };
  EXPECT_EQ(near("Seperate", acceptKnown), (TWords{"Separate", "Desperate"}));
  EXPECT_EQ(near("SEPERATE", acceptKnown), (TWords{"SEPARATE", "DESPERATE"}));
  EXPECT_EQ(near("britian", acceptKnown), (TWords{"Britain"}));
  // A name that is also an ordinary word is offered in lower case to a word in lower case.
  const TWords bath = near("bathh", acceptKnown);
  EXPECT_TRUE(Has(bath, "bath"));
  EXPECT_FALSE(Has(bath, "Bath"));
  const TWords refused = near("seperate", [](const std::string& w) { return w != "separate"; });
  EXPECT_FALSE(Has(refused, "separate"));
  EXPECT_TRUE(Has(refused, "desperate"));
  // Words already in the list stay where they are, once.
  TWords list = {"desperate"};
  AddNearWords(dictionary, "seperate", acceptKnown, 10, list);
  EXPECT_EQ(std::count(list.begin(), list.end(), "desperate"), 1);
  EXPECT_EQ(list.front(), "desperate");
}

// Misspellings by sound and by memory, two or more slips away, on the British dictionary.
TEST(NearWords, OrderedByTypingClosenessTheMeantWordComesFirstForMisspellingsBySound) {
  TWordChecker checker;
  checker.SuggestionOrder = spell::TSuggestionOrder::sgTypingCloseness;
  checker.ApplyOptions({});
  checker.Dictionaries().Load({{spelltest::BritishDictionary().string()}, {}, "", {}});
  const struct {
    const char* typed;
    const char* meant;
  } cases[] = {{"definately", "definitely"}, {"seperate", "separate"}, {"accomodation", "accommodation"},
               {"neccessary", "necessary"},  {"tommorow", "tomorrow"},  {"britian", "Britain"},
               {"goverment", "government"},  {"occurence", "occurrence"}, {"Recieve", "Receive"},
               // A word in capitals is looked up in lower case and answered in capitals.
               {"LEVR", "LEVER"},            {"SEPERATE", "SEPARATE"},   {"BRITIAN", "BRITAIN"}};
  for (const auto& c : cases) {
    const TWords list = checker.GetSuggestions(c.typed);
    EXPECT_EQ(list.empty() ? "" : list.front(), c.meant) << c.typed;
  }
}
