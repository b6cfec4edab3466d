#pragma once
// The custom dictionaries dialog without widgets: the user's dictionaries (ticked when used) and
// the words ignored in this run, with New, Rename, Delete and Edit. The dictionary that receives
// added words may be renamed or deleted too: the configuration follows, the user is told which
// dictionary receives added words now, and no word list is lost on the way.
#include <functional>
#include <string>
#include <vector>

#include "spell/core/SpellConfig.h"
#include "spell/core/SpellDialogController.h"
#include "spell/core/SpellFont.h"
#include "spell/core/SpellLanguage.h"
#include "spell/core/WordChecker.h"

namespace spell {

class TDictionaryListController {
public:
  TDictionaryListController(TWordChecker& checker, TSpellConfig& config);

  TSpellLanguageType UILanguage = ltEnglish;
  TGetStringHook OnGetString;  // the host may change any text
  TDialogFonts Fonts;          // for the dialogs it opens
  TSpellDialogCommands CommandsVisible = TSpellDialogCommands::All();
  TSpellDialogCommands CommandsEnabled = TSpellDialogCommands::All();  // its Help button
  // A Yes/No question and a notice to the user (UTF-8).
  std::function<bool(const std::string& title, const std::string& text)> OnConfirm;
  std::function<void(const std::string& text)> OnNotice;
  // Opens the word editing dialog on a dictionary (ignoreAll: the list of this run).
  std::function<void(TCustomDictionary& dictionary, bool ignoreAll)> OnEdit;
  // Opens a word processor's dictionary file with the program the desktop gives it.
  std::function<void(const fs::path& file)> OnOpenFile;

  struct TEntry {
    std::string caption;  // UTF-8
    std::string name;     // the configuration's name, Windows-1252
    bool checked = false;
    bool ignoreAll = false;
    bool renamable = false;
    bool wordProcessor = false;  // a word processor's own list: used read-only, never deleted
  };
  std::string Caption, GroupLabel, EditButton, DeleteButton, NewButton, OKButton, HelpButton;
  TDialogHelp Help;
  std::vector<TEntry> Entries;
  int Selected = -1;
  bool EditEnabled = false, DeleteEnabled = false;

  void Fill();
  void Select(int index);
  void SetChecked(int index, bool on);
  // Renames a dictionary file; false (and the old caption stays) when it cannot be done.
  bool Rename(int index, const std::string& newName);
  // Asks, then takes the dictionary out of use and deletes its file.
  void Delete(int index);
  // Creates a dictionary (or selects the one of that name).
  bool New(const std::string& name);
  void Edit(int index);

  std::string Text(TSpellLanguageString id) const { return SpellUiText(id, UILanguage, OnGetString); }

private:
  int Find(const std::string& name) const;
  void TellActive(const std::string& before);

  TWordChecker& checker_;
  TSpellConfig& config_;
};

// The file name a user's text gives to a new custom dictionary: its file-name part with ".adu";
// empty when nothing usable remains.
std::string NewDictionaryFileName(const std::string& text);

}  // namespace spell
