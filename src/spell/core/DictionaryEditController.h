#pragma once
// The dialog that edits the words of one custom dictionary, without widgets: its added words,
// its auto-correct pairs and its excluded words, each page with an edit, a sorted list and Add and
// Delete buttons that follow what is typed. Every change is written to the file at once (an
// atomic save; a failed save keeps the change and says so). Texts are UTF-8.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "spell/core/CustomDictionary.h"
#include "spell/core/SpellDialogController.h"
#include "spell/core/SpellLanguage.h"

namespace spell {

enum TWordPage { wpAdded, wpAutoCorrect, wpExcluded };

class TDictionaryEditController {
public:
  // ignoreAll: the words ignored or changed in this run, which have no file.
  TDictionaryEditController(TCustomDictionary& dictionary, bool ignoreAll, bool useExcludeWords);

  TSpellLanguageType UILanguage = ltEnglish;
  TGetStringHook OnGetString;  // the host may change any text
  TSpellDialogCommands CommandsVisible = TSpellDialogCommands::All();
  TSpellDialogCommands CommandsEnabled = TSpellDialogCommands::All();  // its Help button
  std::function<void(const std::string& text)> OnError;

  struct TWordList {
    std::vector<std::string> words;  // sorted without regard to case
    int selected = -1;
    std::string edit;
    bool addEnabled = false, deleteEnabled = false;
  };
  struct TPairList {
    std::vector<std::pair<std::string, std::string>> pairs;  // word, replacement; sorted by word
    int selected = -1;
    std::string replace, with;
    bool addEnabled = false, deleteEnabled = false;
  };

  std::string Caption, AddedPage, AutoCorrectPage, ExcludedPage, AddedExplanation, AutoCorrectExplanation,
      ExcludedExplanation, AddedEditLabel, ReplaceLabel, WithLabel, ExcludedEditLabel, AddButton, DeleteButton, OKButton,
      HelpButton;
  TDialogHelp Help;
  bool AddedVisible = true, AutoCorrectVisible = true, ExcludedVisible = true;
  TWordList Added, Excluded;
  TPairList AutoCorrect;

  void Fill();
  void EditWord(TWordPage page, const std::string& text);
  void SelectWord(TWordPage page, int index);
  void AddWord(TWordPage page);
  void DeleteWord(TWordPage page);
  void EditReplace(const std::string& text);
  // With a pair selected, typing a new replacement changes that pair.
  void EditWith(const std::string& text);
  void SelectPair(int index);
  void AddPair();
  void DeletePair();

  std::string Text(TSpellLanguageString id) const { return SpellUiText(id, UILanguage, OnGetString); }

private:
  TWordList& ListOf(TWordPage page) { return page == wpExcluded ? Excluded : Added; }
  void EvaluateWord(TWordPage page);
  void EvaluatePair();
  void Save();

  TCustomDictionary& dictionary_;
  bool ignoreAll_;
  bool useExcludeWords_;
};

}  // namespace spell
