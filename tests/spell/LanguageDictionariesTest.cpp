// The shipped main dictionaries, one for each language, compiled by the build from Debian's word
// lists (or Hunspell dictionaries expanded into lists).
#include <gtest/gtest.h>

#include <unordered_set>

#include "common/Files.h"
#include "editor/SpellSettings.h"
#include "spell/SpellTestSupport.h"
#include "spell/core/DictionaryLanguages.h"
#include "spell/core/WordChecker.h"

using namespace spell;
using namespace editor;

namespace {

struct TLanguageCase {
  const char* code;
  const char* list;    // the word list the dictionary was compiled from
  const char* word;    // a common word of the language, UTF-8
  const char* slip;    // a slip of it, which is flagged and mended
};

const std::string WordLists = DUZ_WORDLISTS;

const TLanguageCase Cases[] = {
    {"en-GB", "/usr/share/dict/british-english", "lever", "levr"},
    {"sv", "/usr/share/dict/swedish", "h\xC3\xA4vst\xC3\xA5ng", "h\xC3\xA4vst\xC3\xA4ng"},
    {"pt-BR", "/usr/share/dict/brazilian", "alavanca", "alavamca"},
    {"af", "Afrikaans.txt", "hefboom", "hefbom"},
    {"de", "/usr/share/dict/ngerman", "Zahnrad", "Zahnrat"},
    {"es", "/usr/share/dict/spanish", "palanca", "palamca"},
    {"ru", "Russian.txt", "\xD1\x80\xD1\x8B\xD1\x87\xD0\xB0\xD0\xB3", "\xD1\x80\xD1\x8B\xD1\x8F\xD1\x87\xD0\xB3"},
    {"cs", "Czech.txt", "p\xC3\xA1ka", "p\xC3\xA1kaa"},
    {"nl", "/usr/share/dict/dutch", "hefboom", "hefbom"},
    {"da", "/usr/share/dict/danish", "v\xC3\xA6gtstang", "v\xC3\xA6gtstnag"},
    {"pl", "/usr/share/dict/polish", "d\xC5\xBAwignia", "d\xC5\xBAwigna"},
    {"nb", "/usr/share/dict/bokmaal", "tannhjul", "tanhjul"},
    {"fr", "/usr/share/dict/french", "engrenage", "engrenaje"},
    {"it", "/usr/share/dict/italian", "leva", "lvea"},
};

std::string ListPath(const TLanguageCase& c) { return c.list[0] == '/' ? c.list : WordLists + "/" + c.list; }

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

// Whether the checker offers `meant` among its first `within` suggestions for `typed` (UTF-8);
// when not, the message names the first suggestion it offers instead.
testing::AssertionResult OffersWithin(TWordChecker& checker, const std::string& typed, const std::string& meant,
                                      size_t within = 5) {
  const common::TCodePageTables& letters = checker.Letters();
  std::vector<std::string> suggestions = checker.GetSuggestions(letters.FromUtf8(typed));
  if (suggestions.size() > within) suggestions.resize(within);
  if (std::find(suggestions.begin(), suggestions.end(), letters.FromUtf8(meant)) != suggestions.end())
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << typed << " -> " << (suggestions.empty() ? "nothing" : letters.ToUtf8(suggestions.front()));
}

// A checker with the editor's settings and the shipped dictionary of the language, learning nothing.
void LoadLanguage(TWordChecker& checker, const TDictionaryLanguage& language) {
  ApplyEditorSettings(checker);
  checker.Dictionaries().SetLearning(false);  // nothing is written beside the test
  checker.ApplyOptions({});
  checker.Dictionaries().Load(
      {{testsupport::BuiltProgram("Spell/" + std::string(language.fileStem) + ".adm").string()}, {}, "", {}});
}

class LanguageDictionary : public ::testing::TestWithParam<TLanguageCase> {
protected:
  void SetUp() override {
    language = FindDictionaryLanguage(GetParam().code);
    ASSERT_NE(language, nullptr);
    LoadLanguage(checker, *language);
    checker.AllowedCases = cmNone;  // exact lookups: "Paris" must not pass as "paris"
    ASSERT_EQ(checker.Dictionaries().Mains().size(), 1u);
  }

  const TDictionaryLanguage* language = nullptr;
  TWordChecker checker;
};

}  // namespace

TEST_P(LanguageDictionary, HoldsItsListAndRejectsNearMisses) {
  const TLanguageCase& c = GetParam();
  EXPECT_EQ(checker.Dictionaries().Primary()->Language(), language->languageId);
  EXPECT_EQ(checker.Letters().CodePage(), CodePageOf(*language));
  const std::vector<std::string> words = ParseWordList(common::ReadWholeFile(ListPath(c)), CodePageOf(*language));
  ASSERT_GT(words.size(), 50000u);
  const std::unordered_set<std::string> listed(words.begin(), words.end());

  // Long lists are sampled: every word of a short one, one in ten of one of millions.
  const size_t step = words.size() > 1'000'000 ? 10 : 1;
  size_t accepted = 0, tried = 0, missesAccepted = 0;
  for (size_t i = 0; i < words.size(); i += step) {
    const std::string& word = words[i];
    if (!checker.IsAcceptable(word)) continue;
    ++accepted;
    if (word.size() < 3) continue;
    const std::string miss = NearMiss(word, listed);
    if (miss.empty()) continue;
    ++tried;
    if (checker.IsAcceptable(miss) && ++missesAccepted <= 10) ADD_FAILURE() << "near miss accepted: " << miss;
  }
  EXPECT_EQ(accepted, (words.size() + step - 1) / step);
  EXPECT_EQ(missesAccepted, 0u);
  EXPECT_GT(tried, accepted / 2);
}

TEST_P(LanguageDictionary, FlagsASlipAndSuggestsTheWord) {
  const TLanguageCase& c = GetParam();
  const common::TCodePageTables& letters = checker.Letters();
  checker.AllowedCases = cmInitialCaps;
  for (const TSuggestionOrder order : {TSuggestionOrder::sgEditDistance, TSuggestionOrder::sgTypingCloseness}) {
    checker.SuggestionOrder = order;
    EXPECT_TRUE(checker.IsAcceptable(letters.FromUtf8(c.word))) << c.word;
    EXPECT_FALSE(checker.IsAcceptable(letters.FromUtf8(c.slip))) << c.slip;
    EXPECT_TRUE(OffersWithin(checker, c.slip, c.word));
  }
}

// Words typed without their accents, one or several, are offered with them among the first five.
TEST(LanguageDictionaries, MendWordsTypedWithoutTheirAccents) {
  const struct {
    const char* code;
    const char* typed;  // UTF-8
    const char* meant;
  } cases[] = {
      {"fr", "eleve", "\xC3\xA9l\xC3\xA8ve"},           {"fr", "Eleve", "\xC3\x89l\xC3\xA8ve"},
      {"fr", "deja", "d\xC3\xA9j\xC3\xA0"},             {"es", "cancion", "canci\xC3\xB3n"},
      {"pt-BR", "acao", "a\xC3\xA7\xC3\xA3o"},          {"cs", "paka", "p\xC3\xA1ka"},
      {"de", "Ubersetzung", "\xC3\x9C" "bersetzung"},
  };
  for (const auto& c : cases) {
    const TDictionaryLanguage* language = FindDictionaryLanguage(c.code);
    ASSERT_NE(language, nullptr);
    TWordChecker checker;
    LoadLanguage(checker, *language);
    for (const TSuggestionOrder order : {TSuggestionOrder::sgEditDistance, TSuggestionOrder::sgTypingCloseness}) {
      checker.SuggestionOrder = order;
      EXPECT_TRUE(OffersWithin(checker, c.typed, c.meant)) << "in order " << static_cast<int>(order);
    }
  }
}

// Words that differ from the slip only in accents come first in the default order, the one with
// fewer changed letters before the other, without pushing the best of the other candidates down
// the list; a word that differs in letter case alone keeps the place of its edits.
TEST(LanguageDictionaries, WordsWithOtherAccentsLeadAndLeaveTheRestInOrder) {
  const struct {
    const char* code;
    const char* typed;  // UTF-8
    const char* first;
    const char* second;
  } cases[] = {
      {"fr", "niat", "ni\xC3\xA2t", "niait"},
      {"fr", "forcee", "forc\xC3\xA9" "e", "force"},
      {"fr", "so\xC3\xBBs", "sous", "so\xC3\xBBls"},
      {"fr", "el\xC3\xA8ve", "\xC3\xA9l\xC3\xA8ve", "\xC3\xA9lev\xC3\xA9"},
      {"en-GB", "paris", "pairs", "parish"},  // not "Paris" first
  };
  for (const auto& c : cases) {
    TWordChecker checker;
    LoadLanguage(checker, *FindDictionaryLanguage(c.code));
    const common::TCodePageTables& letters = checker.Letters();
    const std::vector<std::string> suggestions = checker.GetSuggestions(letters.FromUtf8(c.typed));
    ASSERT_GE(suggestions.size(), 2u) << c.typed;
    EXPECT_EQ(letters.ToUtf8(suggestions[0]), c.first) << c.typed;
    EXPECT_EQ(letters.ToUtf8(suggestions[1]), c.second) << c.typed;
  }
}

// The languages whose lists once did not fit a dictionary file whole: their late forms, which a
// teacher types in any sentence, are known, and a slip of one is mended with it.
TEST(LanguageDictionaries, HoldTheWholeLanguage) {
  const struct {
    const char* code;
    const char* words;  // UTF-8, each accepted
    const char* typed;
    const char* meant;  // among the first five suggestions for `typed`
  } cases[] = {
      {"cs", "Ozuben\xC3\xA9 kolo se ot\xC3\xA1\xC4\x8D\xC3\xAD rychle podle Newtonova z\xC3\xA1kona", "rychel", "rychle"},
      {"pl", "z\xC4\x99" "bata wolniej szybko", "szypko", "szybko"},
      {"ru", "\xD1\x80\xD1\x8B\xD1\x87\xD0\xB0\xD0\xB3\xD0\xB8 \xD0\xB2\xD1\x80\xD0\xB0\xD1\x89\xD0\xB0\xD0\xB5\xD1\x82\xD1\x81\xD1\x8F",
       "\xD1\x80\xD1\x8B\xD1\x87\xD0\xB0\xD0\xB3\xD1\x8B", "\xD1\x80\xD1\x8B\xD1\x87\xD0\xB0\xD0\xB3\xD0\xB8"},
      {"nb", "tannhjulene vektstengene", "tannhjulen", "tannhjulene"},
      {"nl", "tandwielen hefbomen", "tandwielem", "tandwielen"},
      {"fr", "engrenages leviers", "engrenges", "engrenages"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    TWordChecker checker;
    LoadLanguage(checker, *FindDictionaryLanguage(c.code));
    const common::TCodePageTables& letters = checker.Letters();
    const std::string words = c.words;
    for (size_t start = 0; start < words.size();) {
      const size_t end = std::min(words.find(' ', start), words.size());
      const std::string word = words.substr(start, end - start);
      EXPECT_TRUE(checker.IsAcceptable(letters.FromUtf8(word))) << word;
      start = end + 1;
    }
    EXPECT_FALSE(checker.IsAcceptable(letters.FromUtf8(c.typed))) << c.typed;
    EXPECT_TRUE(OffersWithin(checker, c.typed, c.meant));
  }
}

// In the default order, a teacher's slip is mended by the right word first, a letter said alike
// ("szypko") or left in by ear ("вращаеться") included; and misspellings made from memory, two
// or three edits away, are offered among the first five.
TEST(LanguageDictionaries, OfferTheMeantWordFirst) {
  const struct {
    const char* code;
    const char* typed;  // UTF-8
    const char* meant;
    size_t within;  // the place it must reach
  } cases[] = {
      {"pl", "szypko", "szybko", 1},
      {"pl", "przekladnia", "przek\xC5\x82" "adnia", 1},
      {"cs", "rychel", "rychle", 1},
      {"cs", "richle", "rychle", 1},
      {"ru", "\xD0\xB2\xD1\x80\xD0\xB0\xD1\x89\xD0\xB0\xD0\xB5\xD1\x82\xD1\x8C\xD1\x81\xD1\x8F",
       "\xD0\xB2\xD1\x80\xD0\xB0\xD1\x89\xD0\xB0\xD0\xB5\xD1\x82\xD1\x81\xD1\x8F", 1},  // вращаеться
      {"ru", "\xD1\x80\xD1\x8B\xD1\x87\xD0\xB5\xD0\xB3\xD0\xB8", "\xD1\x80\xD1\x8B\xD1\x87\xD0\xB0\xD0\xB3\xD0\xB8", 1},  // рычеги
      {"en-GB", "catapillar", "caterpillar", 5},
      {"en-GB", "tempature", "temperature", 5},
      {"en-GB", "ciriculum", "curriculum", 5},
  };
  for (const auto& c : cases) {
    TWordChecker checker;
    LoadLanguage(checker, *FindDictionaryLanguage(c.code));
    const common::TCodePageTables& letters = checker.Letters();
    ASSERT_TRUE(checker.IsAcceptable(letters.FromUtf8(c.meant))) << c.meant;
    EXPECT_TRUE(OffersWithin(checker, c.typed, c.meant, c.within));
  }
}

// Words are cut at hyphens, so a compound that the list holds with its hyphens, whose parts are
// no words alone, passes part by part in running text; a part of a compound the list lacks, or a
// slip in one, is flagged.
TEST(LanguageDictionaries, AcceptCompoundsListedWithTheirHyphens) {
  const struct {
    const char* code;
    const char* text;     // UTF-8
    const char* flagged;  // the words flagged, each followed by a space
  } cases[] = {
      {"af", "Ons ry van Graaff-Reinet na Aliwal-Noord.", ""},
      {"af", "Aliwal-Noord-Kaap, Noord-Kaap en adjunk-hoof", ""},
      {"af", "Graaff-Reineth en Aliwal alleen", "Graaff Reineth Aliwal "},
      {"en-GB", "a well-knwn lever-arm", "knwn "},
  };
  for (const auto& c : cases) {
    TWordChecker checker;
    LoadLanguage(checker, *FindDictionaryLanguage(c.code));
    const common::TCodePageTables& letters = checker.Letters();
    std::string text = letters.FromUtf8(c.text), flagged;
    TStringParser parser;
    parser.BindSource(text);
    checker.Engine().Attach(parser, amWholeText);
    for (std::string word = checker.Engine().NextWord(); !word.empty(); word = checker.Engine().NextWord())
      if (!checker.IsAcceptable(word, &parser)) flagged += letters.ToUtf8(word) + " ";
    EXPECT_EQ(flagged, c.flagged) << c.text;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, LanguageDictionary, ::testing::ValuesIn(Cases),
                         [](const auto& info) {
                           std::string name = info.param.code;
                           std::erase(name, '-');
                           return name;
                         });
