#pragma once
// The spelling options dialog without widgets: the option switches the program offers with their
// captions, the main dictionaries found in the dictionary folders (ticked when used), the custom
// dictionary that receives added words, and what each control does. Every change goes to the
// configuration at once; the Qt dialog only shows this state and forwards the user's clicks.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "spell/core/SpellConfig.h"
#include "spell/core/SpellDialogController.h"
#include "spell/core/SpellLanguage.h"
#include "spell/core/WordChecker.h"

namespace spell {

class TSpellOptionsController {
public:
  static constexpr int MaxOptionBoxes = 10;
  static constexpr int OptionBoxSpacing = 16;  // pixels between two option boxes

  TSpellOptionsController(TWordChecker& checker, TSpellConfig& config);

  TSpellLanguageType UILanguage = ltEnglish;
  TGetStringHook OnGetString;  // the host may change any text
  TSpellDialogCommands CommandsVisible = TSpellDialogCommands::All();
  TSpellDialogCommands CommandsEnabled = TSpellDialogCommands::All();
  // A folder to search for main dictionaries, chosen by the user (none: cancelled).
  std::function<std::optional<std::string>()> OnBrowseFolder;
  // The custom dictionaries dialog.
  std::function<void()> OnShowDictionaries;
  TDialogHelp Help;

  struct TOptionBox {
    TSpellOption option;
    std::string caption;  // UTF-8
    bool checked = false;
  };
  struct TMainItem {
    std::string title;     // UTF-8, "???" when the file cannot be opened
    std::string fileName;  // Windows-1252
    bool checked = false;
    bool browse = false;   // the "browse for a folder" item at the end
  };
  // Texts (UTF-8).
  std::string Caption, OptionsLabel, DictionariesLabel, NameColumn, FileColumn, CustomLabel, DictionariesButton,
      ResetButton, OKButton, CancelButton, HelpButton;
  bool OKVisible() const { return CommandsVisible.Has(sdcConfigOK); }
  // Where the controls go, in the dialog's own pixels: unused option boxes make the dialog shorter,
  // and hidden controls give their room to the dictionary list or the dictionaries group.
  struct TLayout {
    int dialogHeight, groupTop, groupHeight, mainListHeight, buttonTop;
  };
  TLayout Layout() const;
  bool HelpVisible() const { return HelpButtonVisible(CommandsVisible, Help); }
  std::vector<TOptionBox> Options;
  std::vector<TMainItem> MainDictionaries;
  std::vector<std::string> CustomDictionaries;  // Windows-1252 names
  int ActiveCustom = -1;
  // How much shorter than its full height the dialog is: the unused option boxes.
  int HeightReduction() const { return OptionBoxSpacing * (MaxOptionBoxes - static_cast<int>(Options.size())); }

  // Reads everything from the configuration.
  void Fill();
  void SetOption(int index, bool on);
  // Ticks or unticks a main dictionary; the browse item asks for a folder instead.
  void SetMainDictionary(int index, bool on);
  void SelectCustom(int index);
  void ShowDictionaries();
  void ResetDefaults();
  // Cancel: the options, the main dictionaries and the dictionary for added words go back to what
  // they were when the dialog was first filled. Folders added and dictionaries edited stay.
  void Cancel();

  std::string Text(TSpellLanguageString id) const { return SpellUiText(id, UILanguage, OnGetString); }

private:
  void FillOptions();
  void FillMainDictionaries();
  void FillCustom();

  struct TOpened {
    TSpellOptions options;
    std::vector<std::string> mainDictionaries;
    std::string activeCustom;  // its file name, as the custom list names it
  };
  std::optional<TOpened> opened_;

  TWordChecker& checker_;
  TSpellConfig& config_;
};

}  // namespace spell
