/*
 * Drives the custom dictionaries dialog as plain state built from the checker's dictionary set and
 * the configuration. Fill rebuilds every text and entry and clears the selection; Rename, Delete
 * and New call it again, so an entry index holds only until the next such call. Commands that can
 * move the dictionary receiving added words read the active name first, change the configuration
 * inside a TSpellConfig::TChangeGroup scope that closes before anything else happens, and then
 * call TellActive.
 */
#include "spell/core/DictionaryListController.h"

#include <algorithm>

#include "common/CodePage1252.h"
#include "common/Translate.h"

namespace spell {

// Example: "D:\work\Draft.txt. " loses its folder, then the trailing space and dot, then its
// extension, giving "Draft.adu". A leading dot is kept, so ".notes" gives ".notes.adu". A name
// left empty, or holding one of :*?"<>|, gives an empty answer.
std::string NewDictionaryFileName(const std::string& text) {
  std::string name = text;
  std::replace(name.begin(), name.end(), '\\', '/');
  const size_t slash = name.rfind('/');
  if (slash != std::string::npos) name.erase(0, slash + 1);
  while (!name.empty() && (name.back() == ' ' || name.back() == '.')) name.pop_back();
  while (!name.empty() && name.front() == ' ') name.erase(0, 1);
  const size_t dot = name.rfind('.');
  if (dot != std::string::npos && dot > 0) name.erase(dot);
  if (name.empty() || name.find_first_of(":*?\"<>|") != std::string::npos) return {};
  return name + ".adu";
}

TDictionaryListController::TDictionaryListController(TWordChecker& checker, TSpellConfig& config)
    : checker_(checker), config_(config) {}

void TDictionaryListController::Fill() {
  Caption = Text(lsDictionaries);
  GroupLabel = Text(lsDlgCustomDictionaries);
  EditButton = Text(lsDlgEdit);
  DeleteButton = Text(lsDlgDelete);
  NewButton = Text(lsDlgNew);
  OKButton = Text(lsDlgOK);
  HelpButton = Text(lsDlgHelp);
  Entries.clear();
  Selected = -1;
  EditEnabled = DeleteEnabled = false;
  // SetFolders also drops the set's cached file lists, so the entries below come from a fresh
  // scan.
  TDictionarySet& set = checker_.Dictionaries();
  set.SetFolders(config_.DictionaryFolders());
  TCustomDictionary& ignoreAll = set.IgnoreAll();
  // The ignore-all entry is shown only when internal editing is offered and this run's list holds
  // a word or a pair. It is always ticked, has no configuration name and cannot be renamed.
  if (CommandsVisible.Has(sdcInternalEdit) && (ignoreAll.AddedCount() > 0 || ignoreAll.AutoCorrectCount() > 0))
    Entries.push_back({Text(lsIgnoreAllChangeAll), "", true, true, false});
  const std::vector<std::string>& used = config_.CustomDictionaries();
  for (const std::string& name : set.AvailableCustom(config_.ActiveCustomDictionary())) {
    const bool checked = std::find(used.begin(), used.end(), name) != used.end();
    // Only a bare file name can be renamed; a name with a folder part is shown by its file name
    // but keeps its full name for the configuration.
    const bool renamable = fs::path(name).parent_path().empty();
    Entries.push_back({common::Win1252ToUtf8(fs::path(name).filename().string()), name, checked, false, renamable});
  }
  // Word-processor entries are listed only when the configuration provides
  // WordProcessorDictionaries; each entry is ticked when its path is among the lists in use.
  if (!config_.WordProcessorDictionaries) return;
  const std::vector<std::string>& lists = config_.WordProcessorLists();
  for (const std::string& path : config_.WordProcessorDictionaries()) {
    const bool checked = std::find(lists.begin(), lists.end(), path) != lists.end();
    Entries.push_back({common::Win1252ToUtf8(fs::path(path).filename().string()), path, checked, false, false, true});
  }
}

// Skips the ignore-all entry and compares names lower-cased in Windows-1252, so "Work.ADU" finds
// "work.adu".
int TDictionaryListController::Find(const std::string& name) const {
  for (size_t i = 0; i < Entries.size(); ++i)
    if (!Entries[i].ignoreAll && common::Win1252ToLower(Entries[i].name) == common::Win1252ToLower(name)) return static_cast<int>(i);
  return -1;
}

void TDictionaryListController::Select(int index) {
  // An index out of range clears the selection. Delete stays off for the ignore-all entry and for
  // word-processor lists, which can still be edited or opened.
  Selected = index >= 0 && index < static_cast<int>(Entries.size()) ? index : -1;
  EditEnabled = Selected >= 0;
  DeleteEnabled = Selected >= 0 && !Entries[Selected].ignoreAll && !Entries[Selected].wordProcessor;
}

// When the dictionary that receives added words changed, the user learns which one it is now.
void TDictionaryListController::TellActive(const std::string& before) {
  const std::string now = config_.ActiveCustomDictionary();
  if (now == before || !OnNotice) return;
  if (now.empty())
    OnNotice(common::Tr("DictionaryListController",
                        "No custom dictionary is in use now: words cannot be added until you create or tick one."));
  else
    OnNotice(common::Args(common::Tr("DictionaryListController", "Added words now go to the custom dictionary \"%1\".",
                                     "%1 is a dictionary's file"),
                          {common::Win1252ToUtf8(now)}));
}

void TDictionaryListController::SetChecked(int index, bool on) {
  if (index < 0 || index >= static_cast<int>(Entries.size())) return;
  TEntry& entry = Entries[index];
  if (entry.ignoreAll || entry.checked == on) return;  // the list of this run is always used
  if (entry.wordProcessor) {
    std::error_code ec;
    if (on && !fs::is_regular_file(entry.name, ec)) return;  // only a list that exists is used
    std::vector<std::string> lists = config_.WordProcessorLists();
    // Erasing before appending keeps a path from being listed twice; a newly ticked list goes to
    // the end.
    std::erase(lists, entry.name);
    if (on) lists.push_back(entry.name);
    config_.SetWordProcessorLists(std::move(lists));
    entry.checked = on;
    return;
  }
  entry.checked = on;
  const std::string before = config_.ActiveCustomDictionary();
  std::vector<std::string> used = config_.CustomDictionaries();
  std::erase(used, entry.name);
  if (on) used.push_back(entry.name);
  {
    TSpellConfig::TChangeGroup change(config_);
    config_.SetCustomDictionaries(used);
    // Example: with "a.adu" active and ["a.adu", "b.adu"] in use, unticking "a.adu" makes "b.adu"
    // active. Unticking the last one leaves none active, and ticking any dictionary while none is
    // active makes that one active.
    if (!on && before == entry.name) config_.SetActiveCustomDictionary(used.empty() ? "" : used.front());
    if (on && before.empty()) config_.SetActiveCustomDictionary(entry.name);
  }
  TellActive(before);
}

bool TDictionaryListController::Rename(int index, const std::string& newName) {
  if (index < 0 || index >= static_cast<int>(Entries.size()) || !Entries[index].renamable) return false;
  const std::string file = NewDictionaryFileName(newName);
  // A name that cannot become a file, or whose file is already listed in any letter case, fails
  // without a notice.
  if (file.empty() || Find(file) >= 0) return false;
  const std::string oldName = Entries[index].name;
  const std::string before = config_.ActiveCustomDictionary();
  {
    // The set writes what it holds of the dictionary first, so no word is lost on the way.
    TSpellConfig::TChangeGroup change(config_);
    if (!checker_.Dictionaries().RenameCustom(config_, oldName, file)) return false;
  }
  TellActive(before);
  // Fill rebuilds the entries, so the renamed dictionary is looked up again by its new file name
  // to reselect it.
  Fill();
  Select(Find(file));
  return true;
}

void TDictionaryListController::Delete(int index) {
  if (index < 0 || index >= static_cast<int>(Entries.size()) || Entries[index].ignoreAll || Entries[index].wordProcessor) return;
  const std::string name = Entries[index].name;
  // Without OnConfirm the deletion goes ahead without asking.
  if (OnConfirm && !OnConfirm(Text(lsConfirmation), Text(lsRemoveCustomDict))) return;
  const std::string before = config_.ActiveCustomDictionary();
  bool deleted = false;
  {
    TSpellConfig::TChangeGroup change(config_);
    deleted = checker_.Dictionaries().DeleteCustom(config_, name);
  }
  // DeleteCustom takes the name out of the configuration before removing the file, so a failed
  // removal still leaves the dictionary out of use, as the notice says.
  if (!deleted && OnNotice)
    OnNotice(common::Args(common::Tr("DictionaryListController",
                                     "The file of the custom dictionary \"%1\" could not be deleted. It is no longer used.",
                                     "%1 is a dictionary's file"),
                          {common::Win1252ToUtf8(name)}));
  TellActive(before);
  Fill();
}

bool TDictionaryListController::New(const std::string& name) {
  const std::string file = NewDictionaryFileName(name);
  if (file.empty()) {
    if (OnNotice)
      OnNotice(common::Args(
          common::Tr("DictionaryListController", "\"%1\" cannot be the name of a dictionary.", "%1 is the name typed"),
          {common::Win1252ToUtf8(name)}));
    return false;
  }
  // A name whose file is already listed, in any letter case, is selected instead of created and
  // counts as success.
  if (const int existing = Find(file); existing >= 0) {
    Select(existing);
    return true;
  }
  const std::string before = config_.ActiveCustomDictionary();
  {
    TSpellConfig::TChangeGroup change(config_);
    if (!checker_.Dictionaries().NewCustom(config_, file)) {
      if (OnNotice)
        OnNotice(common::Args(common::Tr("DictionaryListController", "The custom dictionary \"%1\" could not be created.",
                                         "%1 is a dictionary's file"),
                              {common::Win1252ToUtf8(file)}));
      return false;
    }
    // The first dictionary created while none is active becomes the one that receives added words.
    if (before.empty()) config_.SetActiveCustomDictionary(file);
  }
  TellActive(before);
  Fill();
  Select(Find(file));
  return true;
}

void TDictionaryListController::Edit(int index) {
  if (index < 0 || index >= static_cast<int>(Entries.size())) return;
  if (Entries[index].wordProcessor) {
    if (OnOpenFile) OnOpenFile(Entries[index].name);
    return;
  }
  if (!OnEdit) return;
  TDictionarySet& set = checker_.Dictionaries();
  // The ignore-all list is edited in place, inside the set itself.
  if (Entries[index].ignoreAll) {
    OnEdit(set.IgnoreAll(), true);
  } else {
    // The dialog edits its own copy, written at every change; the set merges it when it reopens.
    std::unique_ptr<TCustomDictionary> dictionary = set.OpenCustom(Entries[index].name);
    // The opened copy is destroyed when Edit returns, so OnEdit must finish with it before it
    // returns.
    if (!dictionary) {
      if (OnNotice)
        OnNotice(common::Args(common::Tr("DictionaryListController", "The custom dictionary \"%1\" cannot be opened.",
                                         "%1 is a dictionary's file"),
                              {Entries[index].caption}));
      return;
    }
    OnEdit(*dictionary, false);
  }
  // Reached only after OnEdit has run, on either kind of dictionary.
  config_.DictionaryWordsChanged();
}

}  // namespace spell
