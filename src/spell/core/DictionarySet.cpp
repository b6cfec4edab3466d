/*
 * Owns the dictionaries a check uses and opens them by name. Load first closes the previous set,
 * then opens, in this order, the main dictionaries, the other custom dictionaries, the word lists,
 * the active custom dictionary and finally the mapping and learning dictionaries, recording every
 * failure. Custom files are located through CustomPath. Before another instance of a file is
 * opened or renamed, SaveOpenInstances makes the open instances write first. Folder scans for the
 * options dialogs are cached until the folders change or a custom file is created, renamed or
 * deleted.
 */
#include "spell/core/DictionarySet.h"

#include <algorithm>

#include "common/CodePage1252.h"
#include "common/Exception.h"
#include "common/Files.h"
#include "common/IniFile.h"
#include "spell/core/SpellConfig.h"

namespace spell {
namespace {

bool HasFolder(const std::string& name) { return name.find('/') != std::string::npos || name.find('\\') != std::string::npos; }

// Backslashes become '/', so a Windows-style name splits into folder and file part in fs::path.
fs::path NameToPath(const std::string& name) {
  std::string path = name;
  std::replace(path.begin(), path.end(), '\\', '/');
  return fs::path(path);
}

}  // namespace

std::string DictionaryRoleName(TDictionaryRole role) {
  switch (role) {
    case TDictionaryRole::Main: return "main dictionary";
    case TDictionaryRole::ActiveCustom:
    case TDictionaryRole::Custom: return "custom dictionary";
    case TDictionaryRole::WordList: return "word-processor dictionary";
    case TDictionaryRole::Mapping: return "mapping dictionary";
    case TDictionaryRole::Learning: return "learning dictionary";
  }
  return "dictionary";
}

std::string LeftOutMessage(const std::vector<TDictionaryFailure>& failures) {
  std::string text;
  // Only dfNotAFile failures are included, and each line ends in CRLF.
  for (const TDictionaryFailure& failure : failures)
    if (failure.fault == TDictionaryFault::dfNotAFile)
      text += "The " + DictionaryRoleName(failure.role) + " \"" + common::Win1252ToUtf8(failure.name) +
              "\" named in the spelling settings is left out: " + failure.reason + ".\r\n";
  return text;
}

bool IsEnglishLanguage(uint32_t language) { return (language & 0xFF) == 9; }

TDictionarySet::~TDictionarySet() { Close(); }

void TDictionarySet::SetFolders(std::vector<fs::path> folders) {
  folders_ = std::move(folders);
  availableMain_.reset();
  availableCustom_.reset();
}

// Folders are scanned in order and each folder's names are sorted on their own. A name already
// taken from an earlier folder, in any letter case, is skipped: folders A {b.adu, A.ADU} and B
// {a.adu} give A.ADU, b.adu. A file named only ".adu" is not longer than the extension and is left
// out. A folder that cannot be read adds nothing.
std::vector<std::string> TDictionarySet::FilesWithExtension(std::string_view extension) const {
  std::vector<std::string> names;
  for (const fs::path& folder : folders_) {
    std::vector<std::string> here;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
      const std::string name = it->path().filename().string();
      if (it->is_regular_file(ec) && name.size() > extension.size() &&
          common::SameTextNoCase(std::string_view(name).substr(name.size() - extension.size()), extension))
        here.push_back(name);
    }
    std::sort(here.begin(), here.end());
    for (const std::string& name : here)
      if (std::none_of(names.begin(), names.end(), [&](const std::string& known) { return common::SameTextNoCase(known, name); }))
        names.push_back(name);
  }
  return names;
}

const std::vector<std::string>& TDictionarySet::AvailableMain() {
  if (!availableMain_) availableMain_ = FilesWithExtension(".adm");
  return *availableMain_;
}

std::vector<std::string> TDictionarySet::AvailableCustom(const std::string& activeCustom) {
  // The cache is copied so the active name can be put first when no folder holds it. Its file name
  // is compared case-sensitively, so "D:/own/Mine.adu" comes first as "Mine.adu" unless that exact
  // name was found.
  if (!availableCustom_) availableCustom_ = FilesWithExtension(".adu");
  std::vector<std::string> names = *availableCustom_;
  const std::string active = NameToPath(activeCustom).filename().string();
  if (!active.empty() && std::find(names.begin(), names.end(), active) == names.end()) names.insert(names.begin(), active);
  return names;
}

// Whatever holds the file writes its changes first, so that they are neither lost nor overwritten.
void TDictionarySet::SaveOpenInstances(const fs::path& path) {
  for (TCustomDictionary* open : {activeCustom_.get(), mapping_.get(), learning_.get()})
    if (open && open->FileName() == path) open->Save();
  for (const auto& open : customs_)
    if (open->FileName() == path) open->Save();
}

bool TDictionarySet::RenameCustom(TSpellConfig& config, const std::string& oldName, const std::string& newName) {
  const std::vector<std::string> available = AvailableCustom(config.ActiveCustomDictionary());
  if (ReadOnly || std::find(available.begin(), available.end(), oldName) == available.end()) return false;
  std::unique_ptr<TCustomDictionary> dictionary = OpenCustom(oldName);
  if (!dictionary) return false;
  const fs::path oldPath = dictionary->FileName();
  // The new file takes only the file-name part of newName and stays in the old file's folder.
  const fs::path newPath = common::ChangeFileExt(oldPath.parent_path() / NameToPath(newName).filename(), ".adu");
  std::error_code ec;
  // An existing target file, or a failed save of this instance, stops the rename before anything
  // is moved.
  if (fs::exists(newPath, ec) || !dictionary->Save()) return false;
  dictionary.reset();
  // Other open instances of the old file write their changes now, before the file moves.
  SaveOpenInstances(oldPath);
  // A dictionary no word was added to has no file yet: only its name changes.
  if (fs::exists(oldPath, ec)) fs::rename(oldPath, newPath, ec);
  if (ec) return false;
  const std::string renamed = newPath.filename().string();
  std::vector<std::string> custom = config.CustomDictionaries();
  std::erase(custom, oldName);
  // The new name goes to the end of the configuration's list, and the active name follows if it
  // was the old one.
  custom.push_back(renamed);
  config.SetCustomDictionaries(custom);
  if (config.ActiveCustomDictionary() == oldName) config.SetActiveCustomDictionary(renamed);
  availableCustom_.reset();
  return true;
}

bool TDictionarySet::NewCustom(TSpellConfig& config, const std::string& name) {
  const std::string file = common::ChangeFileExt(NameToPath(name).filename(), ".adu").string();
  if (ReadOnly || file == ".adu") return false;
  std::unique_ptr<TCustomDictionary> dictionary = OpenCustom(file);
  if (!dictionary) return false;
  dictionary->SetLoaded(true);  // a new file is written at the save
  if (!dictionary->Save()) return false;
  std::vector<std::string> custom = config.CustomDictionaries();
  if (std::find(custom.begin(), custom.end(), file) == custom.end()) custom.push_back(file);
  config.SetCustomDictionaries(custom);
  availableCustom_.reset();
  return true;
}

bool TDictionarySet::DeleteCustom(TSpellConfig& config, const std::string& name) {
  if (ReadOnly) return false;
  const fs::path path = CustomPath(name);
  // The configuration drops the name first, so the dictionary is out of use even when its file
  // cannot be removed. The first remaining dictionary becomes active if this one was active.
  std::vector<std::string> custom = config.CustomDictionaries();
  std::erase(custom, name);
  config.SetCustomDictionaries(custom);
  if (config.ActiveCustomDictionary() == name) config.SetActiveCustomDictionary(custom.empty() ? "" : custom.front());
  // Open instances go without writing: their file is about to go.
  const auto same = [&](const std::unique_ptr<TCustomDictionary>& d) { return d && d->FileName() == path; };
  if (same(activeCustom_)) {
    activeCustom_->Forget();
    activeCustom_.reset();
  }
  for (const auto& open : customs_)
    if (same(open)) open->Forget();
  std::erase_if(customs_, same);
  std::error_code ec;
  fs::remove(path, ec);
  availableCustom_.reset();
  // Also true when no file ever existed, as for a dictionary that was never written.
  return !fs::exists(path, ec);
}

std::unique_ptr<TMainDictionary> TDictionarySet::OpenMain(const std::string& name, TDictionaryFailure* failure) {
  std::vector<fs::path> candidates;
  // A name with a folder part is tried as that one path; a bare name is tried in each dictionary
  // folder in order.
  if (HasFolder(name)) {
    candidates.push_back(common::ResolvePathNoCase(NameToPath(name)));
  } else {
    for (const fs::path& folder : folders_) candidates.push_back(common::ResolvePathNoCase(folder / name));
  }
  bool seen = false;
  std::string notAFile;
  for (const fs::path& path : candidates) {
    std::error_code ec;
    seen = seen || fs::exists(path, ec);
    if (notAFile.empty()) notAFile = common::RegularFileProblem(path, MaxMainDictionaryBytes);
    auto dictionary = std::make_unique<TMainDictionary>();
    dictionary->Open(path);
    // A path is accepted when the opened dictionary reports it as its file name, and the first
    // such candidate wins.
    if (dictionary->FileName() == path) return dictionary;
  }
  // The reason given prefers the first file-kind problem found. Otherwise it says "damaged" when
  // some candidate exists. Otherwise it lists every folder tried, for example "no such file in A
  // B".
  if (failure) {
    *failure = {TDictionaryRole::Main, name, "", TDictionaryFault::dfUnusable};
    if (!notAFile.empty()) {
      failure->reason = notAFile;
      failure->fault = TDictionaryFault::dfNotAFile;
    } else if (seen) {
      failure->reason = "it is not a main dictionary, or it is damaged";
    } else {
      failure->reason = "no such file in";
      for (const fs::path& path : candidates) failure->reason += " " + path.parent_path().string();
    }
  }
  return nullptr;
}

// A name with a folder is resolved without regard to letter case. A bare name takes the first
// folder that holds it, or else the first folder. Either way the folder is created unless
// read-only, so even a lookup can create folders; with no folders the bare name is used as a
// relative path.
fs::path TDictionarySet::CustomPath(const std::string& name) {
  std::error_code ec;
  if (HasFolder(name)) {
    const fs::path path = common::ResolvePathNoCase(NameToPath(name));
    if (!ReadOnly && path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    return path;
  }
  for (const fs::path& folder : folders_) {
    const fs::path path = common::ResolvePathNoCase(folder / name);
    if (fs::exists(path, ec)) return path;
  }
  if (folders_.empty()) return name;
  if (!ReadOnly) fs::create_directories(folders_.front(), ec);
  return folders_.front() / name;
}

std::unique_ptr<TCustomDictionary> TDictionarySet::OpenCustom(const std::string& name) {
  if (name.empty()) return nullptr;
  const fs::path path = CustomPath(name);
  std::error_code ec;
  if (ReadOnly && !fs::exists(path, ec)) return nullptr;
  // Open instances of the same file write first, so the file holds their changes before this new
  // instance uses it.
  SaveOpenInstances(path);
  std::unique_ptr<TCustomDictionary> dictionary;
  if (OnCreateCustomDictionary) dictionary = OnCreateCustomDictionary();
  if (!dictionary) dictionary = std::make_unique<TCustomDictionary>();
  dictionary->SetReadOnly(ReadOnly);
  // A failed SetFileName gives nullptr, never a dictionary without a file.
  if (!dictionary->SetFileName(path)) return nullptr;
  return dictionary;
}

// The mapping and learning dictionaries and the ignore-all list survive this, which is why Load
// opens those two only when they are not already open.
void TDictionarySet::Close() {
  mains_.clear();
  englishOpen_ = false;
  customs_.clear();
  wordProcessor_.clear();
  activeCustom_.reset();
}

const std::vector<TDictionaryFailure>& TDictionarySet::Load(const TDictionaryNames& names) {
  Close();
  names_ = names;
  namesLoaded_ = true;
  failures_.clear();
  const auto fail = [&](TDictionaryRole role, const std::string& name, std::string reason) {
    failures_.push_back({role, name, std::move(reason)});
  };
  // A name that leads to a pipe, a device, a folder or a file too large is left out unopened.
  const auto notAFile = [&](TDictionaryRole role, const std::string& name, const fs::path& path, uint64_t maxBytes) {
    std::string why = common::RegularFileProblem(path, maxBytes);
    if (why.empty()) return false;
    failures_.push_back({role, name, std::move(why), TDictionaryFault::dfNotAFile});
    return true;
  };
  const auto openCustom = [&](TDictionaryRole role, const std::string& name) -> std::unique_ptr<TCustomDictionary> {
    if (name.empty() || notAFile(role, name, CustomPath(name), MaxCustomDictionaryBytes)) return nullptr;
    auto dictionary = OpenCustom(name);
    // In read-only mode OpenCustom returns nothing for a missing file, and that case is not
    // reported.
    if (!dictionary && !ReadOnly) fail(role, name, "it is not a custom dictionary, or it cannot be created");
    return dictionary;
  };
  for (const std::string& name : names.main) {
    TDictionaryFailure failure;
    if (auto dictionary = OpenMain(Expanded(name), &failure)) {
      englishOpen_ = englishOpen_ || IsEnglishLanguage(dictionary->Language());
      mains_.push_back(std::move(dictionary));
    } else {
      failures_.push_back(std::move(failure));
    }
  }
  const std::string activeCustom = Expanded(names.activeCustom);
  for (const std::string& named : names.custom) {
    const std::string name = Expanded(named);
    // The active dictionary is compared by expanded name and skipped here, so it is not opened
    // twice; it is opened on its own after the word lists.
    if (name == activeCustom) continue;
    if (auto dictionary = openCustom(TDictionaryRole::Custom, name)) customs_.push_back(std::move(dictionary));
  }
  for (const std::string& named : names.wordProcessor) {
    const std::string name = Expanded(named);
    if (notAFile(TDictionaryRole::WordList, name, NameToPath(name), MaxCustomDictionaryBytes)) continue;
    try {
      // A word list is read whole into a new dictionary. A read error is recorded with its
      // message, and that list is skipped.
      const std::string text = common::ReadRegularFile(NameToPath(name), MaxCustomDictionaryBytes);
      auto dictionary = std::make_unique<TCustomDictionary>();
      dictionary->AddWordList(text);
      wordProcessor_.push_back(std::move(dictionary));
    } catch (const common::Exception& error) {
      fail(TDictionaryRole::WordList, name, error.what());
    }
  }
  activeCustom_ = openCustom(TDictionaryRole::ActiveCustom, activeCustom);
  const std::string mapping = Expanded(mappingName_);
  const std::string learning = !learningName_.empty() ? Expanded(learningName_)
                               : ExpandName              ? ExpandName(DefaultLearningName)
                                                         : std::string();
  if (!mapping.empty() && !mapping_) mapping_ = openCustom(TDictionaryRole::Mapping, mapping);
  if (learningOn_ && !learning.empty() && !learning_) learning_ = openCustom(TDictionaryRole::Learning, learning);
  // Each Load starts a fresh countdown of 100 checked words for CountdownToPromotion.
  promotionCountdown_ = 100;
  if (OnChanged) OnChanged();
  return failures_;
}

std::vector<fs::path> TDictionarySet::Release() {
  std::vector<fs::path> unsaved;
  for (const auto& dictionary : mains_) dictionary->SetActive(false);
  const auto unload = [&](TCustomDictionary& dictionary) {
    // Modified is read after the unload, so only dictionaries whose changes are still unwritten
    // are reported. Word lists and the ignore-all list are not touched.
    dictionary.SetLoaded(false);
    // A dictionary whose save failed stays loaded with its changes.
    if (!ReadOnly && dictionary.Modified()) unsaved.push_back(dictionary.FileName());
  };
  for (TCustomDictionary* dictionary : {activeCustom_.get(), learning_.get(), mapping_.get()})
    if (dictionary) unload(*dictionary);
  for (const auto& dictionary : customs_) unload(*dictionary);
  return unsaved;
}

void TDictionarySet::SetMappingName(const std::string& name) {
  if (name == mappingName_) return;
  mappingName_ = name;
  mapping_.reset();
  // Without an opened, loaded set the new name waits for the next Load.
  if (!mains_.empty() && namesLoaded_) Reload();
}

void TDictionarySet::SetLearning(bool on) {
  if (on == learningOn_) return;
  learningOn_ = on;
  // Turning learning off only drops the dictionary; turning it on reloads the whole set if Load
  // has run.
  learning_.reset();
  if (on && namesLoaded_) Reload();
}

void TDictionarySet::SetLearningName(const std::string& name) {
  if (name == learningName_) return;
  learningName_ = name;
  // A new name takes effect at once only while a learning dictionary is open; otherwise the next
  // Load uses it.
  if (learning_ && learningOn_) {
    learning_.reset();
    if (namesLoaded_) Reload();
  }
}

void TDictionarySet::PromotePrimary() {
  if (mains_.empty()) return;
  size_t best = 0;
  // The strict > keeps the first of equal hit counts. With hits [5, 9, 9, 2] the second dictionary
  // moves to the front and the rest keep their order: [9, 5, 9, 2].
  for (size_t i = 1; i < mains_.size(); ++i)
    if (mains_[i]->HitCount() > mains_[best]->HitCount()) best = i;
  std::rotate(mains_.begin(), mains_.begin() + static_cast<long>(best), mains_.begin() + static_cast<long>(best) + 1);
}

}  // namespace spell
