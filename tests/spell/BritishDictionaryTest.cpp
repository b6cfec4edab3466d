// The shipped main dictionary, compiled by the build from the British English word list.
#include <gtest/gtest.h>

#include <unordered_set>

#include "common/Files.h"
#include "spell/SpellTestSupport.h"
#include "editor/SpellSettings.h"
#include "spell/core/WordChecker.h"

using namespace spell;
using namespace editor;

namespace {

const char* const WordList = "/usr/share/dict/british-english";

// A word one letter away from `word` that the list does not hold, or "" when every try is taken.
std::string NearMiss(const std::string& word, const std::unordered_set<std::string>& listed) {
  for (size_t at = word.size(); at-- > 0;) {
    std::string miss = word;
    for (const char letter : {'q', 'x', 'j', 'z'}) {
      miss[at] = letter;
      if (miss != word && !listed.count(miss)) return miss;
    }
  }
  return {};
}

}  // namespace

TEST(BritishDictionary, AcceptsEveryListedWordAndRejectsNearMisses) {
  const std::vector<std::string> words = ParseWordList(common::ReadWholeFile(WordList), common::TCodePage::Windows1252);
  ASSERT_GT(words.size(), 90000u);
  const std::unordered_set<std::string> listed(words.begin(), words.end());

  TWordChecker checker;
  ApplyEditorSettings(checker);
  checker.AllowedCases = cmNone;  // exact lookups: "Paris" must not pass as "paris"
  checker.ApplyOptions({});
  checker.Dictionaries().Load({{spelltest::BritishDictionary().string()}, {}, "", {}});
  ASSERT_EQ(checker.Dictionaries().Mains().size(), 1u);

  size_t rejected = 0, accepted = 0, tried = 0;
  for (const std::string& word : words) {
    if (!checker.IsAcceptable(word)) ++rejected;
    if (word.size() < 3) continue;
    const std::string miss = NearMiss(word, listed);
    if (miss.empty()) continue;
    ++tried;
    if (checker.IsAcceptable(miss)) {
      ++accepted;
      ADD_FAILURE() << "near miss accepted: " << miss;
      if (accepted > 10) break;
    }
  }
  EXPECT_EQ(rejected, 0u);
  EXPECT_GT(tried, words.size() / 2);
}
