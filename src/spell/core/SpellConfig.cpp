/*
 * Loads and saves a spell checker's settings (dictionary lists, the active custom dictionary,
 * option flags, a dialog position, extra dictionary folders and named user values) through a store
 * picked by ConfigStorage: a section of an ini file, a key of a registry store, or caller
 * callbacks. Names and paths are expanded from macros taken from the system at construction and
 * from environment variables. Getters and setters load on first use; setters mark the settings
 * modified and report through OnChanged, which TChangeGroup holds back and merges while groups are
 * open. Save writes everything only when modified, and the destructor saves.
 */
#include "spell/core/SpellConfig.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "common/Exception.h"
#include "common/Files.h"
#include "common/IniFile.h"
#include "common/RegistryStore.h"

namespace spell {
namespace {

// Bounds on the user name put into %UserName% and on the length of an environment expansion.
constexpr size_t MaxUserName = 256;
constexpr size_t MaxExpandedLength = 4096;

// The stored names of the options, in option order.
constexpr const char* OptionKeys[SpellOptionCount] = {
    "_soLiveSpelling", "_soLiveCorrect", "_soUpcase",     "_soNumbers", "_soHTML",
    "_soInternet",     "_soQuoted",      "_soAbbreviations", "_soPrimaryOnly", "_soRepeated",
    "_soDUalCaps",     "_soUser1",       "_soUser2",      "_soUser3",   "_soUser4"};

// Only the first occurrence is replaced: "%AppName%/%AppName%" keeps its second macro.
void ReplaceFirst(std::string& text, std::string_view macro, std::string_view value) {
  const size_t at = text.find(macro);
  if (at != std::string::npos) text.replace(at, macro.size(), value);
}

// "%NAME%" for each variable of the environment, as the platform's expansion does it.
std::string ExpandEnvironment(const std::string& text) {
  std::string out;
  size_t at = 0;
  // Each pair of '%' names a variable. With X unset, "a%X%b" keeps the first '%', resumes at "X",
  // finds no further pair and appends the rest, giving "a%X%b" unchanged. "%%" names nothing and
  // is kept. Anything over MaxExpandedLength is cut off.
  while (at < text.size()) {
    const size_t open = text.find('%', at);
    const size_t close = open == std::string::npos ? std::string::npos : text.find('%', open + 1);
    if (close == std::string::npos) break;
    const std::string name = text.substr(open + 1, close - open - 1);
    const char* value = name.empty() ? nullptr : std::getenv(name.c_str());
    out += text.substr(at, open - at);
    if (value) {
      out += value;
      at = close + 1;
    } else {
      out += '%';
      at = open + 1;
    }
  }
  out += text.substr(std::min(at, text.size()));
  return out.size() > MaxExpandedLength ? out.substr(0, MaxExpandedLength) : out;
}

// An unset variable reads as an empty string.
std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// Backslashes become forward slashes, so names stored with '\' separators still form paths.
fs::path ToPath(const std::string& name) {
  std::string path = name;
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

// The whole text must be a decimal int: "12x", "", "-" or a value out of int range give the
// fallback.
int ParseInt(const std::string& text, int fallback) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

// Whether writing went through; a failed write leaves the settings to be written again later.
template <class F>
bool Succeeds(F&& write) {
  // Only common::Exception is caught; any other exception leaves this function.
  try {
    write();
    return true;
  } catch (const common::Exception&) {
    return false;
  }
}

}  // namespace

// appName is the stem of the running executable found through /proc/self/exe, empty if that link
// cannot be read. The user name comes from the password entry of the effective user, else USER.
// appData is XDG_CONFIG_HOME, else HOME plus "/.config", else empty.
TMacroValues TMacroValues::FromSystem() {
  TMacroValues values;
  const fs::path program = common::ProgramFolder();
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  values.appName = ec ? "" : exe.stem().string();
  values.appDir = program.string();
  if (const passwd* user = ::getpwuid(::geteuid()); user && user->pw_name) values.userName = user->pw_name;
  if (values.userName.empty()) values.userName = Env("USER");
  const std::string home = Env("HOME");
  values.appData = !Env("XDG_CONFIG_HOME").empty() ? Env("XDG_CONFIG_HOME") : home.empty() ? "" : home + "/.config";
  values.myDocuments = home.empty() ? "" : home + "/Documents";
  return values;
}

// Where the values are read and written during one load or save.
class TSpellConfig::TStore {
public:
  // One store is opened by OpenStore for each load or save and dropped afterwards.
  virtual ~TStore() = default;
  virtual std::string Read(const std::string& key, const std::string& defaultValue) = 0;
  virtual void Write(const std::string& key, const std::string& value) = 0;
  // Makes the writes permanent; false when that failed.
  virtual bool Close() { return true; }
};

// Values live in the ini section named by the expanded config id; Close writes the file and
// reports a failed write as false.
class TSpellConfig::TIniStore : public TStore {
public:
  TIniStore(const fs::path& file, std::string section) : ini_(file), section_(std::move(section)) {}
  std::string Read(const std::string& key, const std::string& defaultValue) override {
    return ini_.ReadString(section_, key, defaultValue);
  }
  void Write(const std::string& key, const std::string& value) override { ini_.WriteString(section_, key, value); }
  bool Close() override { return Succeeds([&] { ini_.UpdateFile(); }); }

private:
  common::TIniFile ini_;
  std::string section_;
};

// A value the store lacks reads as the default; Close flushes the store.
class TSpellConfig::TRegistryKeyStore : public TStore {
public:
  TRegistryKeyStore(const fs::path& file, std::string key) : store_(file), key_(std::move(key)) {}
  std::string Read(const std::string& name, const std::string& defaultValue) override {
    std::string value;
    return store_.ReadString(key_, name, value) ? value : defaultValue;
  }
  void Write(const std::string& name, const std::string& value) override { store_.WriteString(key_, name, value); }
  bool Close() override { return Succeeds([&] { store_.Flush(); }); }

private:
  common::TRegistryStore store_;
  std::string key_;
};

// Without OnConfigReadString every read gives its default, so "_FirstRun" reads "-" and Load
// always takes defaults. Without OnConfigWriteString writes are dropped. Close is not overridden,
// so a save through callbacks always counts as succeeded.
class TSpellConfig::TCallbackStore : public TStore {
public:
  TCallbackStore(TSpellConfig& config, std::string id) : config_(config), id_(std::move(id)) {}
  std::string Read(const std::string& key, const std::string& defaultValue) override {
    std::string value = defaultValue;
    if (config_.OnConfigReadString) config_.OnConfigReadString(id_, key, defaultValue, value);
    return value;
  }
  void Write(const std::string& key, const std::string& value) override {
    if (config_.OnConfigWriteString) config_.OnConfigWriteString(id_, key, value);
  }

private:
  TSpellConfig& config_;
  std::string id_;
};

TSpellConfig::TSpellConfig() : macros_(TMacroValues::FromSystem()), registryFile_(common::TRegistryStore::DefaultFile()) {}

// The result of the final save is ignored; settings never loaded are not written.
TSpellConfig::~TSpellConfig() { Save(); }

// Named macros are replaced first, one occurrence each, then environment variables, then
// %ConfigID%. For %ConfigID% the ConfigID property is expanded itself after one %ConfigID% is
// removed from it. Example: "%AppData%/spell.ini" becomes appData plus "/spell.ini", or appDir
// plus it when appData is empty.
std::string TSpellConfig::ExpandMacros(const std::string& path) const {
  std::string text = path;
  ReplaceFirst(text, "%AppName%", macros_.appName);
  const std::string user = macros_.userName.substr(0, MaxUserName);
  ReplaceFirst(text, "%UserName%", user.empty() ? "default" : user);
  ReplaceFirst(text, "%AppDir%", macros_.appDir);
  ReplaceFirst(text, "%AppData%", macros_.appData.empty() ? macros_.appDir : macros_.appData);
  ReplaceFirst(text, "%MyDocuments%", macros_.myDocuments);
  text = ExpandEnvironment(text);
  if (text.find("%ConfigID%") != std::string::npos) {
    std::string id = properties_.ConfigID;
    ReplaceFirst(id, "%ConfigID%", "");
    ReplaceFirst(text, "%ConfigID%", ExpandMacros(id));
  }
  return text;
}

// When the store moves while settings are loaded, pending changes go to the old store first and
// the new store is then loaded, which announces a reload. Unloaded settings just take the new
// properties. A changed dictionary folder list is announced without marking anything modified,
// since it is not stored.
void TSpellConfig::SetProperties(const TConfigProperties& properties) {
  const TConfigProperties old = properties_;
  const bool storageMoved = old.ConfigStorage != properties.ConfigStorage || old.ConfigID != properties.ConfigID ||
                            (properties.ConfigStorage == csFile && old.ConfigFilename != properties.ConfigFilename) ||
                            (properties.ConfigStorage == csRegistry && old.ConfigRegistryKey != properties.ConfigRegistryKey);
  if (storageMoved && loaded_) {
    Save();
    properties_ = properties;
    Load();
    return;
  }
  properties_ = properties;
  if (old.ConfigDictionaryDir != properties.ConfigDictionaryDir) Announce(true);
}

// Parent folders of the ini file are created and a failure there is ignored. The registry key is
// the expanded key, a backslash and the expanded id. csNone gives no store, so Load takes defaults
// and Save returns false.
std::unique_ptr<TSpellConfig::TStore> TSpellConfig::OpenStore() {
  switch (properties_.ConfigStorage) {
    case csFile: {
      const fs::path file = ToPath(ExpandMacros(properties_.ConfigFilename));
      std::error_code ec;
      if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
      return std::make_unique<TIniStore>(file, expandedId_);
    }
    case csRegistry:
      return std::make_unique<TRegistryKeyStore>(registryFile_, ExpandMacros(properties_.ConfigRegistryKey) + "\\" + expandedId_);
    case csCallback:
      return std::make_unique<TCallbackStore>(*this, expandedId_);
    case csNone:
      break;
  }
  return nullptr;
}

// Uses the id Load already expanded and only three macros; the other macros stay and are expanded
// when ActiveCustomDictionary reads the name.
std::string TSpellConfig::ExpandDefaultActiveCustom() const {
  std::string name = properties_.ConfigDefaultActiveCustom;
  if (name.find("%ConfigID%") != std::string::npos) ReplaceFirst(name, "%ConfigID%", expandedId_);
  ReplaceFirst(name, "%AppName%", macros_.appName);
  const std::string user = macros_.userName.substr(0, MaxUserName);
  ReplaceFirst(name, "%UserName%", user.empty() ? "default" : user);
  return name;
}

// Word processor lists come only when both properties ask for them and WordProcessorDictionaries
// is set. The active custom dictionary is added to the custom list if it is not there yet.
void TSpellConfig::LoadDefaults() {
  main_ = properties_.ConfigDefaultMain;
  custom_ = properties_.ConfigDefaultCustom;
  wordProcessor_.clear();
  if (properties_.ConfigUseMSWordCustom && properties_.ConfigDefaultUseMSWordCustom && WordProcessorDictionaries)
    wordProcessor_ = WordProcessorDictionaries();
  options_ = properties_.ConfigDefaultOptions;
  dialogX_ = dialogY_ = -1;
  newFolders_.clear();
  activeCustom_ = ExpandDefaultActiveCustom();
  if (std::find(custom_.begin(), custom_.end(), activeCustom_) == custom_.end()) custom_.push_back(activeCustom_);
}

// A missing count reads as "-" and so as 0; counts are clamped to [0, MaxConfigListCount]. Empty
// entries are skipped, so a count of 3 with entry 1 empty gives two entries, which the next save
// writes as 0 and 1.
std::vector<std::string> TSpellConfig::ReadList(TStore& store, const std::string& name) {
  const int count = std::clamp(ParseInt(store.Read(name + "_count", "-"), 0), 0, MaxConfigListCount);
  std::vector<std::string> list;
  for (int i = 0; i < count; ++i) {
    std::string entry = store.Read(name + "_" + std::to_string(i), "");
    if (!entry.empty()) list.push_back(std::move(entry));
  }
  return list;
}

// Entries past the new count from a longer earlier list stay in the store, but ReadList never
// reads beyond the count.
void TSpellConfig::WriteList(TStore& store, const std::string& name, const std::vector<std::string>& list) {
  store.Write(name + "_count", std::to_string(list.size()));
  for (size_t i = 0; i < list.size(); ++i) store.Write(name + "_" + std::to_string(i), list[i]);
}

// A missing option falls back to its default in ConfigDefaultOptions; only "+" turns an option on.
// Stored folders pass through AddNewDictionaryFolder, which sorts them and drops duplicates.
// userValues_ is kept index-aligned with userNames_, a missing value reading as "".
void TSpellConfig::ReadStored(TStore& store) {
  main_ = ReadList(store, "_Main");
  custom_ = ReadList(store, "_Custom");
  wordProcessor_ = ReadList(store, "_MSWordCustom");
  activeCustom_ = store.Read("_ActiveCustom", ExpandDefaultActiveCustom());
  for (int option = 0; option < SpellOptionCount; ++option) {
    const auto which = static_cast<TSpellOption>(option);
    const std::string fallback = properties_.ConfigDefaultOptions.Has(which) ? "+" : "-";
    options_.Set(which, store.Read(OptionKeys[option], fallback) == "+");
  }
  dialogX_ = ParseInt(store.Read("_DialogX", "-1"), -1);
  dialogY_ = ParseInt(store.Read("_DialogY", "-1"), -1);
  newFolders_.clear();
  for (const std::string& folder : ReadList(store, "_NewPaths")) AddNewDictionaryFolder(folder);
  userNames_ = ReadList(store, "_UserData");
  userValues_.clear();
  for (const std::string& name : userNames_) userValues_.push_back(store.Read("User_" + name, ""));
}

// expandedId_ is set first because OpenStore and ExpandDefaultActiveCustom use it. Defaults are
// taken when there is no store, the store holds no "_FirstRun" marker, or a reset was asked.
void TSpellConfig::Load() {
  expandedId_ = ExpandMacros(properties_.ConfigID);
  std::unique_ptr<TStore> store = OpenStore();
  const bool useDefaults = !store || store->Read("_FirstRun", "-") == "-" || resetRequested_;
  if (useDefaults)
    LoadDefaults();
  else
    ReadStored(*store);
  loaded_ = true;
  // Defaults (a first run, or a reset) are written at the next save, so that they stay.
  modified_ = useDefaults && store != nullptr;
  resetRequested_ = false;
  if (OnConfigLoaded) OnConfigLoaded();
  Announce(true);
}

void TSpellConfig::LoadIfNeeded() {
  if (!loaded_) Load();
}

// Returns true when nothing needs writing and false when changes are pending but the settings are
// not loaded. "_FirstRun" is written so that the next Load reads the stored values instead of
// defaults. Empty user values are not written; they read back as "" anyway.
bool TSpellConfig::Save() {
  if (!modified_ || !loaded_) return !modified_;
  std::unique_ptr<TStore> store = OpenStore();
  if (!store) return false;
  store->Write("_FirstRun", "+");
  WriteList(*store, "_Main", main_);
  WriteList(*store, "_Custom", custom_);
  WriteList(*store, "_MSWordCustom", wordProcessor_);
  store->Write("_ActiveCustom", activeCustom_);
  for (int option = 0; option < SpellOptionCount; ++option)
    store->Write(OptionKeys[option], options_.Has(static_cast<TSpellOption>(option)) ? "+" : "-");
  store->Write("_DialogX", std::to_string(dialogX_));
  store->Write("_DialogY", std::to_string(dialogY_));
  WriteList(*store, "_NewPaths", newFolders_);
  WriteList(*store, "_UserData", userNames_);
  for (size_t i = 0; i < userNames_.size(); ++i)
    if (!userValues_[i].empty()) store->Write("User_" + userNames_[i], userValues_[i]);
  if (!store->Close()) return false;
  modified_ = false;
  if (OnConfigSaved) OnConfigSaved();
  return true;
}

// Saving first keeps pending changes from being overwritten by the load.
void TSpellConfig::Reload() {
  Save();
  Load();
}

// The flag makes Load take defaults and mark them modified, so the next save writes them over the
// stored values.
void TSpellConfig::ResetToDefaults() {
  resetRequested_ = true;
  Reload();
}

// The next getter or setter loads again.
void TSpellConfig::Unload() {
  Save();
  loaded_ = false;
}

void TSpellConfig::Changed(bool reload) {
  modified_ = true;
  Announce(reload);
}

// Inside a group the change is only recorded; reload requests are combined, so one reload request
// in a group makes the final announcement a reload.
void TSpellConfig::Announce(bool reload) {
  if (groupDepth_ > 0) {
    groupChanged_ = true;
    groupReload_ = groupReload_ || reload;
    return;
  }
  if (OnChanged) OnChanged(reload);
}

TSpellConfig::TChangeGroup::TChangeGroup(TSpellConfig& config) : config_(config) { ++config_.groupDepth_; }

// Only the outermost group announces, once. Example: SetOptions (no reload) and
// SetMainDictionaries (reload) inside one group produce a single OnChanged(true).
TSpellConfig::TChangeGroup::~TChangeGroup() {
  if (--config_.groupDepth_ > 0 || !config_.groupChanged_) return;
  const bool reload = config_.groupReload_;
  config_.groupChanged_ = config_.groupReload_ = false;
  config_.Announce(reload);
}

const std::vector<std::string>& TSpellConfig::MainDictionaries() {
  LoadIfNeeded();
  return main_;
}

const std::vector<std::string>& TSpellConfig::CustomDictionaries() {
  LoadIfNeeded();
  return custom_;
}

const std::vector<std::string>& TSpellConfig::WordProcessorLists() {
  LoadIfNeeded();
  return wordProcessor_;
}

// The stored name keeps its macros; they are expanded on each read.
std::string TSpellConfig::ActiveCustomDictionary() {
  LoadIfNeeded();
  return ExpandMacros(activeCustom_);
}

TSpellOptions TSpellConfig::Options() {
  LoadIfNeeded();
  return options_;
}

int TSpellConfig::DialogX() {
  LoadIfNeeded();
  return dialogX_;
}

int TSpellConfig::DialogY() {
  LoadIfNeeded();
  return dialogY_;
}

const std::vector<std::string>& TSpellConfig::NewDictionaryFolders() {
  LoadIfNeeded();
  return newFolders_;
}

// Configured folders come first, then added ones, each expanded and turned into a path; reading
// the added folders loads the settings if needed.
std::vector<fs::path> TSpellConfig::DictionaryFolders() {
  std::vector<fs::path> folders;
  for (const std::string& folder : properties_.ConfigDictionaryDir) folders.push_back(ToPath(ExpandMacros(folder)));
  for (const std::string& folder : NewDictionaryFolders()) folders.push_back(ToPath(ExpandMacros(folder)));
  return folders;
}

void TSpellConfig::SetMainDictionaries(std::vector<std::string> names) {
  LoadIfNeeded();
  main_ = std::move(names);
  Changed(true);
}

void TSpellConfig::SetCustomDictionaries(std::vector<std::string> names) {
  LoadIfNeeded();
  custom_ = std::move(names);
  Changed(true);
}

void TSpellConfig::SetWordProcessorLists(std::vector<std::string> paths) {
  LoadIfNeeded();
  wordProcessor_ = std::move(paths);
  Changed(true);
}

// A new active name is also added to the custom list, so the active dictionary is always among the
// custom ones.
void TSpellConfig::SetActiveCustomDictionary(const std::string& name) {
  LoadIfNeeded();
  if (name == activeCustom_) return;
  activeCustom_ = name;
  if (std::find(custom_.begin(), custom_.end(), name) == custom_.end()) custom_.push_back(name);
  Changed(true);
}

void TSpellConfig::SetOptions(TSpellOptions options) {
  LoadIfNeeded();
  if (options == options_) return;
  options_ = options;
  Changed(false);
}

void TSpellConfig::SetDialogPosition(int x, int y) {
  LoadIfNeeded();
  if (x == dialogX_ && y == dialogY_) return;
  dialogX_ = x;
  dialogY_ = y;
  Changed(false);
}

// lower_bound keeps newFolders_ sorted and free of duplicates: adding "b" to ["a", "c"] gives
// ["a", "b", "c"], and adding "c" again changes nothing. It does not load the settings itself and
// only marks a change once they are loaded.
void TSpellConfig::AddNewDictionaryFolder(const std::string& folder) {
  const auto at = std::lower_bound(newFolders_.begin(), newFolders_.end(), folder);
  if (at != newFolders_.end() && *at == folder) return;
  newFolders_.insert(at, folder);
  if (loaded_) Changed(true);
}

// An unknown name gives an empty string.
std::string TSpellConfig::GetUserValue(const std::string& name) {
  LoadIfNeeded();
  const auto at = std::find(userNames_.begin(), userNames_.end(), name);
  return at == userNames_.end() ? std::string() : userValues_[static_cast<size_t>(at - userNames_.begin())];
}

// The change is announced even when the value equals the stored one.
void TSpellConfig::SetUserValue(const std::string& name, const std::string& value) {
  LoadIfNeeded();
  const auto at = std::find(userNames_.begin(), userNames_.end(), name);
  if (at == userNames_.end()) {
    userNames_.push_back(name);
    userValues_.push_back(value);
  } else {
    userValues_[static_cast<size_t>(at - userNames_.begin())] = value;
  }
  Changed(false);
}

}  // namespace spell
