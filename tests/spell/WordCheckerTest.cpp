/*
 * Checks TWordChecker and its dictionary set against small dictionaries written into a fresh
 * temporary folder for each test. The fixture writes an English main dictionary with language 2057
 * and a French one with 1036, points the dictionary set at that folder and applies options. Most
 * tests then load the main dictionaries they need through Load, which always names user.adu as the
 * only custom and active custom dictionary. The DictionaryFiles tests skip the fixture and build
 * their own folder and a TSpellConfig with csNone storage.
 */
#include "spell/core/WordChecker.h"

#include <gtest/gtest.h>

#include "spell/SpellTestSupport.h"
#include "spell/core/SpellConfig.h"

using namespace spell;
using testsupport::TTempDir;

namespace {

// Holds lower and capitalised forms of some words, plus "gear" and "lever" for the promotion test;
// the French dictionary also has "cat", so that word is found with either main dictionary loaded.
const std::vector<std::string> English = {"cat", "the", "The", "paris", "Paris", "colour", "receive", "bathe",
                                          "mechanism", "gear", "gears", "lever", "London", "teh"};

class WordCheckerTest : public ::testing::Test {
protected:
  void SetUp() override {
    checker.Dictionaries().SetFolders({dir.path()});
    // The last argument is the dictionary's language code, which the promotion test reads back
    // through Language().
    spelltest::WriteDictionary(dir, "English.adm", English, 2057);
    spelltest::WriteDictionary(dir, "French.adm", {"chat", "le", "cat"}, 1036);
    checker.ApplyOptions({soDUalCaps});
  }
  // The four parts are, in order, main file names, custom file names, the active custom name and
  // word lists. user.adu does not exist yet, but ActiveCustom still comes back non-null where
  // tests assert it.
  void Load(std::vector<std::string> mains) { checker.Dictionaries().Load({mains, {"user.adu"}, "user.adu", {}}); }

  TTempDir dir;
  TWordChecker checker;
};

}  // namespace

TEST_F(WordCheckerTest, AcceptsByDictionaryCaseRuleAndSimpleRules) {
  Load({"English.adm"});
  // cmInitialCapsOrUpcase accepts a dictionary word in lower case, with a capital first letter or
  // in all capitals, so "cAT" fails. "cat's" passes by the possessive rule but "cat's's" does not.
  // Numbers such as "-2.5e3" and "3." pass without a dictionary, while "1e" fails.
  checker.AllowedCases = cmInitialCapsOrUpcase;
  struct TCase {
    const char* word;
    bool accepted;
  } cases[] = {
      {"cat", true},    {"Cat", true},     {"CAT", true},      {"cAT", false},  {"caat", false},
      {"cat's", true},  {"Cat's", true},   {"cat's's", false}, {"dog's", false}, {"cat\x92s", true},
      {"314", true},    {"-2.5e3", true},  {"3.", true},       {"1e", false},   {"x", true},
      {"colour", true}, {"color", false},
  };
  for (const TCase& c : cases) EXPECT_EQ(checker.IsAcceptable(c.word), c.accepted) << c.word;

  checker.AllowedCases = cmNone;
  EXPECT_FALSE(checker.IsAcceptable("CAT"));
  checker.AllowedCases = cmInitialCaps;
  EXPECT_FALSE(checker.IsAcceptable("CAT"));
  EXPECT_TRUE(checker.IsAcceptable("Cat"));
  // cmAnyCase ignores case but still needs the letters of a dictionary word, so "cAAT" fails.
  checker.AllowedCases = cmAnyCase;
  EXPECT_TRUE(checker.IsAcceptable("cAT"));
  EXPECT_FALSE(checker.IsAcceptable("cAAT"));
  // With cmCustom the hook rewrites the word before lookup; here every word becomes "cat" and so
  // is accepted.
  checker.AllowedCases = cmCustom;
  checker.OnCaseModification = [](std::string& word) { word = "cat"; };
  EXPECT_TRUE(checker.IsAcceptable("anything"));
}

TEST_F(WordCheckerTest, PossessivesNeedAnEnglishDictionary) {
  // The French list holds "cat" too, so only the possessive ending makes the difference.
  Load({"French.adm"});
  EXPECT_TRUE(checker.IsAcceptable("cat"));
  EXPECT_FALSE(checker.IsAcceptable("cat's"));
}

TEST_F(WordCheckerTest, ExcludedWordsAndAutoCorrections) {
  Load({"English.adm"});
  ASSERT_NE(checker.Dictionaries().ActiveCustom(), nullptr);
  // An excluded word is rejected although the main dictionary has it, until UseExcludeWords is
  // turned off.
  checker.Dictionaries().ActiveCustom()->AddExcluded("colour");
  checker.Dictionaries().ActiveCustom()->AddWord("Duzoruvuro");
  checker.Dictionaries().ActiveCustom()->AddAutoCorrect("teh", "the");
  EXPECT_FALSE(checker.IsAcceptable("colour"));
  EXPECT_TRUE(checker.IsAcceptable("Duzoruvuro"));
  checker.UseExcludeWords = false;
  EXPECT_TRUE(checker.IsAcceptable("colour"));

  std::string replacement;
  EXPECT_TRUE(checker.FindAutoCorrect("teh", replacement));
  EXPECT_EQ(replacement, "the");
  // Two leading capitals are fixed only when the fixed word is acceptable.
  EXPECT_TRUE(checker.FindAutoCorrect("THe", replacement));
  EXPECT_EQ(replacement, "The");
  // Under cmNone "Cat" is not an acceptable form, so "CAt" gets no fix. "QQx" has no acceptable
  // fixed form, and the test expects no fix for the two-letter "TH" or the all-capital "THE".
  checker.AllowedCases = cmNone;
  EXPECT_FALSE(checker.FindAutoCorrect("CAt", replacement));  // "Cat" is not acceptable without case rules
  EXPECT_FALSE(checker.FindAutoCorrect("QQx", replacement));
  EXPECT_FALSE(checker.FindAutoCorrect("TH", replacement));
  EXPECT_FALSE(checker.FindAutoCorrect("THE", replacement));

  // Auto-corrections in the ignore-all list are found as well as those of the custom dictionary.
  checker.Dictionaries().IgnoreAll().AddAutoCorrect("gaer", "gear");
  EXPECT_TRUE(checker.FindAutoCorrect("gaer", replacement));
  EXPECT_EQ(replacement, "gear");
}

TEST_F(WordCheckerTest, PromotesTheDictionaryThatMatchedMostWords) {
  Load({"French.adm", "English.adm"});
  ASSERT_EQ(checker.Dictionaries().Mains().size(), 2u);
  checker.PromotePrimaryDictionary();  // equal counts: the first stays first
  EXPECT_EQ(checker.Dictionaries().Mains()[0]->Language(), 1036u);
  // French as the primary dictionary turns on French apostrophe handling in the engine.
  EXPECT_TRUE(checker.Engine().FrenchApostrophes());
  // i % 4 is zero for 25 of the 100 words, so "gear" (English) is checked 75 times against 25 for
  // "chat" (French). NoteCheckedWord alone leads to the promotion; PromotePrimaryDictionary is not
  // called again.
  for (int i = 0; i < 100; ++i) {
    checker.IsAcceptable(i % 4 ? "gear" : "chat");
    checker.NoteCheckedWord();
  }
  EXPECT_EQ(checker.Dictionaries().Mains()[0]->Language(), 2057u);
  EXPECT_FALSE(checker.Engine().FrenchApostrophes());
  // The suggestion generator follows the new primary language.
  EXPECT_EQ(checker.Generator().Language(), 2057u);
}

TEST_F(WordCheckerTest, RepeatedWordsAreWholeWords) {
  Load({"English.adm"});
  struct TCase {
    const char* text;
    bool repeated;
  } cases[] = {{"the the", true}, {"bathe the", false}, {"the  the", false}, {"he the", false}, {"the", false}};
  for (const TCase& c : cases) {
    std::string text = c.text;
    TStringParser parser;
    parser.BindSource(text);
    // The parser stands one column past the text's length. Only the same whole word, one space
    // before, counts as repeated: "bathe", two spaces, another word or no word before all give
    // false.
    parser.SetPosition({static_cast<int>(text.size()) + 1, 0});
    EXPECT_EQ(checker.IsRepeatedWord("the", parser), c.repeated) << c.text;
    // IsRepeatedWord must leave the parser where it found it.
    EXPECT_EQ(parser.Position().x, static_cast<int>(text.size()) + 1);
  }
}

TEST_F(WordCheckerTest, DictionariesThatCannotBeOpenedAreLeftOutAndReported) {
  testsupport::WriteFile(dir / "bad.adm", "not a dictionary");
  testsupport::WriteFile(dir / "bad.adu", "not a dictionary either");
  // Parts as in Load: three mains (missing, valid, not a dictionary), an unreadable custom,
  // user.adu as active and a word list at a path that does not exist. The four failures come back
  // in that order, each with its role, name and a reason text.
  const std::vector<TDictionaryFailure> failures =
      checker.Dictionaries().Load({{"missing.adm", "English.adm", "bad.adm"}, {"bad.adu"}, "user.adu", {"/no/list.dic"}});
  EXPECT_EQ(checker.Dictionaries().Mains().size(), 1u);
  ASSERT_EQ(failures.size(), 4u);
  EXPECT_EQ(failures[0].role, TDictionaryRole::Main);
  EXPECT_EQ(failures[0].name, "missing.adm");
  EXPECT_NE(failures[0].reason.find("no such file"), std::string::npos);
  EXPECT_EQ(failures[1].name, "bad.adm");
  EXPECT_NE(failures[1].reason.find("not a main dictionary"), std::string::npos);
  EXPECT_EQ(failures[2].role, TDictionaryRole::Custom);
  EXPECT_EQ(failures[3].role, TDictionaryRole::WordList);
  // The active custom is still set up although bad.adu failed.
  EXPECT_NE(checker.Dictionaries().ActiveCustom(), nullptr);
  // With no main dictionary no word is found, but numbers are still accepted.
  Load({});
  EXPECT_FALSE(checker.IsAcceptable("cat"));
  EXPECT_TRUE(checker.IsAcceptable("7"));
}

TEST_F(WordCheckerTest, SettingsThatNameNoDictionaryFileLeaveItOutAndSayOnce) {
  // Dictionaries of every kind once waited for ever on a pipe or filled memory from /dev/zero.
  TTempDir specials;
  // uint64_t{300} << 20 is 314,572,800 bytes for the oversized file. Each special file is named as
  // a second main, a custom and a word-processor list, so three failures are expected beside the
  // English main and user.adu.
  for (const testsupport::TSpecialFile& special : testsupport::MakeSpecialFiles(specials, uint64_t{300} << 20)) {
    const std::string name = special.path.string();
    TSpellConfig config;
    TConfigProperties properties;
    properties.ConfigStorage = csNone;
    properties.ConfigDictionaryDir = {dir.path().string()};
    properties.ConfigDefaultMain = {"English.adm", name};
    properties.ConfigDefaultCustom = {name};
    properties.ConfigDefaultActiveCustom = "user.adu";
    config.SetProperties(properties);
    config.SetWordProcessorLists({name});
    std::vector<std::string> told;
    TWordChecker fresh;
    fresh.OnDictionariesLeftOut = [&](const std::string& text) { told.push_back(text); };
    const std::vector<TDictionaryFailure> failures = fresh.Prepare(config);
    EXPECT_EQ(fresh.Dictionaries().Mains().size(), 1u) << special.label;
    EXPECT_NE(fresh.Dictionaries().ActiveCustom(), nullptr) << special.label;
    EXPECT_TRUE(fresh.Dictionaries().OtherCustoms().empty()) << special.label;
    EXPECT_TRUE(fresh.Dictionaries().WordLists().empty()) << special.label;
    ASSERT_EQ(failures.size(), 3u) << special.label;
    fresh.Prepare(config);  // the same dictionaries: nothing more is said
    if (special.label == "a dangling link") {  // a missing file, reported by a check that needs it
      EXPECT_TRUE(told.empty());
      continue;
    }
    // All three roles are reported in one message with the same wording.
    ASSERT_EQ(told.size(), 1u) << special.label;
    for (const char* role : {"The main dictionary \"", "The custom dictionary \"", "The word-processor dictionary \""})
      EXPECT_NE(told[0].find(role + name + "\" named in the spelling settings is left out: "), std::string::npos)
          << told[0];
  }
}

TEST(DictionaryFiles, ListsAndRenamesTheDictionariesOfTheFolders) {
  TTempDir dir;
  fs::create_directories(dir / "a");
  fs::create_directories(dir / "b");
  spelltest::WriteDictionary(dir, "a/British.adm", {"cat"});
  // Differs from a/British.adm only in case, so it is listed once, under the first folder's
  // spelling.
  spelltest::WriteDictionary(dir, "b/british.ADM", {"dog"});
  spelltest::WriteDictionary(dir, "b/Extra.adm", {"cow"});
  // The listings below expect a file for each name; b/USER.adu is hidden behind a/user.adu in the
  // same way.
  for (const char* name : {"a/user.adu", "a/taken.adu", "b/USER.adu", "b/other.adu"}) {
    TCustomDictionary dictionary;
    ASSERT_TRUE(dictionary.SetFileName(dir / name));
    dictionary.AddWord("x");
  }
  TWordChecker checker;
  checker.Dictionaries().SetFolders({dir / "a", dir / "b"});
  EXPECT_EQ(checker.Dictionaries().AvailableMain(), (std::vector<std::string>{"British.adm", "Extra.adm"}));
  // The name passed in comes first, then the other custom dictionaries of folder a, then of folder
  // b.
  EXPECT_EQ(checker.Dictionaries().AvailableCustom("mine.adu"),
            (std::vector<std::string>{"mine.adu", "taken.adu", "user.adu", "other.adu"}));

  TSpellConfig config;
  TConfigProperties properties;
  properties.ConfigStorage = csNone;
  properties.ConfigDefaultCustom = {"user.adu"};
  properties.ConfigDefaultActiveCustom = "user.adu";
  config.SetProperties(properties);
  EXPECT_FALSE(checker.Dictionaries().RenameCustom(config, "user.adu", "taken"));  // a file of that name is there
  // The new name gets the .adu extension; the file is renamed in its own folder, and the config's
  // list and active name follow.
  ASSERT_TRUE(checker.Dictionaries().RenameCustom(config, "user.adu", "project"));
  EXPECT_TRUE(fs::exists(dir / "a" / "project.adu"));
  EXPECT_FALSE(fs::exists(dir / "a" / "user.adu"));
  EXPECT_EQ(config.CustomDictionaries(), (std::vector<std::string>{"project.adu"}));
  EXPECT_EQ(config.ActiveCustomDictionary(), "project.adu");
  // With a/user.adu gone, b/USER.adu is no longer hidden and appears.
  EXPECT_EQ(checker.Dictionaries().AvailableCustom("project.adu"),
            (std::vector<std::string>{"project.adu", "taken.adu", "USER.adu", "other.adu"}));
  EXPECT_FALSE(checker.Dictionaries().RenameCustom(config, "missing.adu", "x"));

  // The dictionary in use may have no file yet, as long as no word was added: only its name changes.
  config.SetCustomDictionaries({"project.adu", "fresh.adu"});
  config.SetActiveCustomDictionary("fresh.adu");
  ASSERT_TRUE(checker.Dictionaries().RenameCustom(config, "fresh.adu", "later"));
  EXPECT_EQ(config.ActiveCustomDictionary(), "later.adu");
  EXPECT_EQ(config.CustomDictionaries(), (std::vector<std::string>{"project.adu", "later.adu"}));
  EXPECT_FALSE(fs::exists(dir / "a" / "later.adu"));
}

TEST_F(WordCheckerTest, AWordWhoseSaveFailsIsKeptAndReported) {
  Load({"English.adm"});
  ASSERT_NE(checker.Dictionaries().ActiveCustom(), nullptr);
  checker.Dictionaries().ActiveCustom()->AddWord("Duzoruvuro");
  // A folder in the file's place cannot be written over.
  fs::create_directories(dir / "user.adu" / "x");
  // Release returns the paths it could not write; the word stays in memory and is still accepted.
  const std::vector<fs::path> unsaved = checker.Dictionaries().Release();
  fs::remove_all(dir / "user.adu");
  ASSERT_EQ(unsaved, std::vector<fs::path>{dir / "user.adu"});
  EXPECT_TRUE(checker.IsAcceptable("Duzoruvuro"));
  EXPECT_TRUE(checker.Dictionaries().Release().empty());  // the next release writes it
  TCustomDictionary reread;
  // Reading the file back shows the word reached disk on the second Release.
  ASSERT_TRUE(reread.SetFileName(dir / "user.adu"));
  EXPECT_TRUE(reread.IsAdded("Duzoruvuro"));
}

TEST(DictionaryFiles, NewAndDeletedCustomDictionaries) {
  TTempDir dir;
  TSpellConfig config;
  TConfigProperties properties;
  properties.ConfigStorage = csNone;
  properties.ConfigDictionaryDir = {dir.path().string()};
  properties.ConfigDefaultCustom = {"user.adu"};
  properties.ConfigDefaultActiveCustom = "user.adu";
  config.SetProperties(properties);
  TWordChecker checker;
  TDictionarySet& set = checker.Dictionaries();
  set.SetFolders({dir.path()});
  // The given extension is replaced by .adu.
  ASSERT_TRUE(set.NewCustom(config, "Project words.txt"));
  EXPECT_TRUE(fs::exists(dir / "Project words.adu"));  // written at once, empty
  EXPECT_EQ(config.CustomDictionaries(), (std::vector<std::string>{"user.adu", "Project words.adu"}));
  EXPECT_EQ(set.AvailableCustom("user.adu"), (std::vector<std::string>{"user.adu", "Project words.adu"}));

  checker.Configure(config);
  ASSERT_NE(set.ActiveCustom(), nullptr);
  // An unsaved word in the dictionary about to be deleted.
  set.ActiveCustom()->AddWord("pending");
  ASSERT_TRUE(set.DeleteCustom(config, "user.adu"));
  // Deleting the active dictionary makes the remaining custom dictionary active.
  EXPECT_EQ(config.ActiveCustomDictionary(), "Project words.adu");
  EXPECT_EQ(config.CustomDictionaries(), (std::vector<std::string>{"Project words.adu"}));
  set.Release();
  EXPECT_FALSE(fs::exists(dir / "user.adu"));  // not written again by the open instance
}
