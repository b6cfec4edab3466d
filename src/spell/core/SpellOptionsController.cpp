/*
 * TSpellOptionsController backs the spelling-options dialog: Fill loads the captions, the option
 * boxes, the main-dictionary list and the custom-dictionary choices from TSpellConfig and the
 * checker's dictionaries. The Set and Select calls index those filled lists, so Fill must come
 * first. Each change is written to the config at once. The first Fill records the opening state,
 * and Cancel writes that state back.
 */
#include "spell/core/SpellOptionsController.h"

#include <algorithm>

#include "common/CodePage1252.h"

namespace spell {

TSpellOptionsController::TSpellOptionsController(TWordChecker& checker, TSpellConfig& config)
    : checker_(checker), config_(config) {}

void TSpellOptionsController::Fill() {
  Caption = Text(lsSpellingOptions);
  OptionsLabel = Text(lsDlgOptionsLabel);
  DictionariesLabel = Text(lsDlgDictionariesLabel);
  NameColumn = Text(lsDlgName);
  FileColumn = Text(lsDlgFilename);
  CustomLabel = Text(lsDlgCustomDictionary);
  DictionariesButton = Text(lsDlgDictionaries);
  ResetButton = Text(lsDlgResetDefaults);
  OKButton = Text(lsDlgOK);
  CancelButton = Text(lsDlgCancel);
  HelpButton = Text(lsDlgHelp);
  // The folders are set before FillMainDictionaries so that the list of available main
  // dictionaries comes from the configured folders.
  checker_.Dictionaries().SetFolders(config_.DictionaryFolders());
  FillOptions();
  FillMainDictionaries();
  FillCustom();
  // The snapshot is taken only once, so the refill done by ResetDefaults keeps the state from when
  // the dialog opened. The custom dictionary is kept as a bare file name.
  if (!opened_)
    opened_ = TOpened{config_.Options(), config_.MainDictionaries(),
                      fs::path(config_.ActiveCustomDictionary()).filename().string()};
}

void TSpellOptionsController::FillOptions() {
  const TConfigProperties& properties = config_.Properties();
  const std::string* userCaptions[] = {&properties.ConfigUserOption1, &properties.ConfigUserOption2,
                                       &properties.ConfigUserOption3, &properties.ConfigUserOption4};
  const TSpellOptions chosen = config_.Options();
  Options.clear();
  // Options past MaxOptionBoxes boxes are dropped even when they are available.
  for (int n = 0; n < SpellOptionCount && static_cast<int>(Options.size()) < MaxOptionBoxes; ++n) {
    const auto option = static_cast<TSpellOption>(n);
    if (!properties.ConfigAvailableOptions.Has(option)) continue;
    // Options up to soDUalCaps use consecutive strings, so soHTML (4) gets lsLiveSpelling + 4,
    // which is lsHTML. The user options use config captions, so soUser2 (12) reads
    // userCaptions[1].
    const std::string caption = n <= soDUalCaps ? Text(static_cast<TSpellLanguageString>(lsLiveSpelling + n))
                                                : *userCaptions[n - soUser1];
    Options.push_back({option, caption, chosen.Has(option)});
  }
}

void TSpellOptionsController::FillMainDictionaries() {
  const std::vector<std::string>& used = config_.MainDictionaries();
  MainDictionaries.clear();
  for (const std::string& file : checker_.Dictionaries().AvailableMain()) {
    TMainItem item;
    item.fileName = file;
    std::unique_ptr<TMainDictionary> dictionary = checker_.Dictionaries().OpenMain(file);
    item.title = dictionary ? dictionary->Title() : "???";
    item.checked = std::find(used.begin(), used.end(), file) != used.end();
    MainDictionaries.push_back(std::move(item));
  }
  // The browse row goes last and is marked by its browse flag, not by a file name.
  if (CommandsVisible.Has(sdcMainDictFolderBrowse)) MainDictionaries.push_back({Text(lsDlgBrowseForMain), "", false, true});
}

void TSpellOptionsController::FillCustom() {
  const std::string active = config_.ActiveCustomDictionary();
  CustomDictionaries = checker_.Dictionaries().AvailableCustom(active);
  const auto at = std::find(CustomDictionaries.begin(), CustomDictionaries.end(), fs::path(active).filename().string());
  // The match is by file name alone; ActiveCustom is -1 when the active dictionary is not among
  // the available ones.
  ActiveCustom = at == CustomDictionaries.end() ? -1 : static_cast<int>(at - CustomDictionaries.begin());
}

void TSpellOptionsController::SetOption(int index, bool on) {
  // An index out of range, or an unchanged state, writes nothing to the config.
  if (index < 0 || index >= static_cast<int>(Options.size()) || Options[index].checked == on) return;
  Options[index].checked = on;
  TSpellOptions options = config_.Options();
  options.Set(Options[index].option, on);
  config_.SetOptions(options);
}

void TSpellOptionsController::SetMainDictionary(int index, bool on) {
  if (index < 0 || index >= static_cast<int>(MainDictionaries.size())) return;
  TMainItem& item = MainDictionaries[index];
  // The browse row never stays checked. A chosen folder refills the list, which moves the indices
  // of later rows.
  if (item.browse) {
    item.checked = false;
    if (!OnBrowseFolder) return;
    if (const std::optional<std::string> folder = OnBrowseFolder()) {
      config_.AddNewDictionaryFolder(*folder);
      checker_.Dictionaries().SetFolders(config_.DictionaryFolders());
      FillMainDictionaries();
    }
    return;
  }
  if (item.checked == on) return;
  item.checked = on;
  std::vector<std::string> used = config_.MainDictionaries();
  // Unchecking removes every copy of the file. Checking it again appends it, so it moves to the
  // end of the order.
  std::erase(used, item.fileName);
  if (on) used.push_back(item.fileName);
  config_.SetMainDictionaries(used);
}

void TSpellOptionsController::SelectCustom(int index) {
  if (index < 0 || index >= static_cast<int>(CustomDictionaries.size()) || index == ActiveCustom) return;
  ActiveCustom = index;
  config_.SetActiveCustomDictionary(CustomDictionaries[index]);
}

void TSpellOptionsController::ShowDictionaries() {
  if (OnShowDictionaries) OnShowDictionaries();
  // The custom list is read again so that ActiveCustom matches what the dictionaries dialog left
  // behind.
  FillCustom();
}

void TSpellOptionsController::ResetDefaults() {
  config_.ResetToDefaults();
  Fill();
}

void TSpellOptionsController::Cancel() {
  if (!opened_) return;
  // The options are always restored; the dictionaries are written only when they differ from the
  // snapshot.
  TSpellConfig::TChangeGroup group(config_);
  config_.SetOptions(opened_->options);
  if (config_.MainDictionaries() != opened_->mainDictionaries) config_.SetMainDictionaries(opened_->mainDictionaries);
  if (fs::path(config_.ActiveCustomDictionary()).filename().string() != opened_->activeCustom)
    config_.SetActiveCustomDictionary(opened_->activeCustom);
}

TSpellOptionsController::TLayout TSpellOptionsController::Layout() const {
  constexpr int DialogHeight = 397, GroupTop = 200, GroupHeight = 161, ButtonTop = 368, ButtonHeight = 23;
  constexpr int ListTop = 16, ListHeight = 97, ComboBottom = 132 + 23;  // inside the group
  const int shorter = HeightReduction();
  // With a height reduction of 30, the dialog is 367 high, the group starts at 170 and the buttons
  // at 338.
  TLayout layout{DialogHeight - shorter, GroupTop - shorter, GroupHeight, ListHeight, ButtonTop - shorter};
  if (!CommandsVisible.Has(sdcCustomDictionaries) && !CommandsVisible.Has(sdcCustomDictionary))
    layout.mainListHeight = ComboBottom - ListTop;
  // Without OK and Help, the group stretches to the bottom of the buttons: 368 + 23 - 200 = 191.
  if (!OKVisible() && !HelpVisible()) layout.groupHeight = ButtonTop + ButtonHeight - GroupTop;
  return layout;
}

}  // namespace spell
