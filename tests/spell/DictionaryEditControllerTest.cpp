/*
 * Drives the dictionary edit controller the way its dialog would. Typing, selecting, adding and
 * deleting update the lists and button states it exposes. Each change is written to the
 * dictionary's file at once, as fresh dictionaries opened on the same file confirm.
 */
#include "spell/core/DictionaryEditController.h"

#include <gtest/gtest.h>

#include "support/TestSupport.h"

namespace {

using spell::TDictionaryEditController;

TEST(DictionaryEditController, ButtonsFollowWhatIsTypedAndEveryChangeIsWritten) {
  testsupport::TTempDir dir;
  spell::TCustomDictionary dictionary;
  ASSERT_TRUE(dictionary.SetFileName(dir / "user.adu"));
  dictionary.AddWord("gear");
  dictionary.AddExcluded("teh");
  dictionary.AddAutoCorrect("cma", "cam");
  TDictionaryEditController edit(dictionary, false, true);
  edit.Fill();
  EXPECT_EQ(edit.Caption, "user.adu");
  EXPECT_TRUE(edit.ExcludedVisible);

  edit.EditWord(spell::wpAdded, "gear");
  EXPECT_EQ(edit.Added.selected, 0);
  EXPECT_FALSE(edit.Added.addEnabled);
  EXPECT_TRUE(edit.Added.deleteEnabled);
  // Add stays off for empty text and for words the dictionary already holds as an excluded word or
  // an auto-correct pair.
  for (const char* blocked : {"", "teh", "cma"}) {
    edit.EditWord(spell::wpAdded, blocked);
    EXPECT_FALSE(edit.Added.addEnabled) << blocked;
  }
  edit.EditWord(spell::wpAdded, "Cam");
  edit.AddWord(spell::wpAdded);
  EXPECT_EQ(edit.Added.words, (std::vector<std::string>{"Cam", "gear"}));
  spell::TCustomDictionary onDisk;
  ASSERT_TRUE(onDisk.SetFileName(dir / "user.adu"));
  EXPECT_TRUE(onDisk.IsAdded("Cam"));

  // Deleting the last word leaves nothing selected and Delete disabled.
  edit.SelectWord(spell::wpAdded, 1);
  edit.DeleteWord(spell::wpAdded);
  EXPECT_EQ(edit.Added.selected, 0);
  edit.DeleteWord(spell::wpAdded);
  EXPECT_TRUE(edit.Added.words.empty());
  EXPECT_EQ(edit.Added.selected, -1);
  EXPECT_FALSE(edit.Added.deleteEnabled);

  // Pairs: a new one, and a new replacement typed for a selected one.
  edit.EditReplace("lvr");
  EXPECT_FALSE(edit.AutoCorrect.addEnabled);  // no replacement yet
  edit.EditWith("lever");
  edit.AddPair();
  ASSERT_EQ(edit.AutoCorrect.pairs.size(), 2u);
  edit.SelectPair(0);
  EXPECT_EQ(edit.AutoCorrect.replace, "cma");
  // Typing a new replacement for the selected pair rewrites it in the file without AddPair.
  edit.EditWith("cams");
  std::string replacement;
  spell::TCustomDictionary again;
  ASSERT_TRUE(again.SetFileName(dir / "user.adu"));
  EXPECT_TRUE(again.LookupAutoCorrect("cma", replacement));
  EXPECT_EQ(replacement, "cams");
  EXPECT_TRUE(again.LookupAutoCorrect("lvr", replacement));
}

TEST(DictionaryEditController, TheIgnoreAllListHasNoExcludedWords) {
  spell::TCustomDictionary list;
  // With the first flag set, the excluded list is hidden and the caption is the ignore-all title
  // in the chosen language.
  TDictionaryEditController edit(list, true, true);
  edit.UILanguage = spell::ltFrench;
  edit.Fill();
  EXPECT_FALSE(edit.ExcludedVisible);
  EXPECT_EQ(edit.Caption, spell::SpellLanguageText(spell::lsIgnoreAllChangeAllTitle, spell::ltFrench));
}

}  // namespace
