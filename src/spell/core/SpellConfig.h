#pragma once
// The user's spelling settings: which main dictionaries are used, which custom dictionaries exist
// and which one receives added words, word-processor word lists, the option switches and the last
// position of the spelling dialog. They are kept per user in the registry store, an INI file,
// through the host's callbacks, or nowhere.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "spell/core/SpellOptions.h"

namespace spell {

namespace fs = std::filesystem;

enum TConfigStorage { csFile, csRegistry, csCallback, csNone };

// What the path macros stand for; the defaults come from the running program and its user.
struct TMacroValues {
  std::string appName;      // the program's name without folder and extension
  std::string userName;     // "" when it cannot be read
  std::string appDir;       // the program's folder, without a trailing separator
  std::string appData;      // the per-user application-data folder
  std::string myDocuments;  // the user's documents folder
  static TMacroValues FromSystem();
};

// The component's configuration properties, with the component's defaults.
struct TConfigProperties {
  TConfigStorage ConfigStorage = csRegistry;
  std::string ConfigID = "%UserName%";
  std::string ConfigFilename = "%AppDir%\\Spell.cfg";
  std::string ConfigRegistryKey = "Software\\Lexorra\\%AppName%";
  std::vector<std::string> ConfigDictionaryDir = {"%AppDir%"};
  TSpellOptions ConfigAvailableOptions{soUpcase, soNumbers, soPrimaryOnly, soRepeated, soDUalCaps};
  std::string ConfigUserOption1, ConfigUserOption2, ConfigUserOption3, ConfigUserOption4;
  bool ConfigUseMSWordCustom = true;
  std::vector<std::string> ConfigDefaultMain = {"American.adm"};
  std::vector<std::string> ConfigDefaultCustom;
  std::string ConfigDefaultActiveCustom = "%ConfigID%.adu";
  TSpellOptions ConfigDefaultOptions{soLiveSpelling, soLiveCorrect, soInternet, soAbbreviations, soRepeated, soDUalCaps};
  bool ConfigDefaultUseMSWordCustom = false;
};

// The most entries a stored list may claim; a damaged count cannot make loading hang.
constexpr int MaxConfigListCount = 4096;

class TSpellConfig {
public:
  TSpellConfig();
  ~TSpellConfig();  // saves pending changes
  TSpellConfig(const TSpellConfig&) = delete;
  TSpellConfig& operator=(const TSpellConfig&) = delete;

  // Where and how the settings are kept. Changing the storage settings saves and reloads.
  const TConfigProperties& Properties() const { return properties_; }
  void SetProperties(const TConfigProperties& properties);
  void SetMacroValues(TMacroValues values) { macros_ = std::move(values); }
  // The registry store's file (tests point it elsewhere).
  void SetRegistryFile(fs::path file) { registryFile_ = std::move(file); }
  // The word processor's custom dictionaries, as its own settings list them (none on this platform).
  std::function<std::vector<std::string>()> WordProcessorDictionaries;

  std::function<bool(const std::string& id, const std::string& key, const std::string& defaultValue, std::string& value)>
      OnConfigReadString;
  std::function<bool(const std::string& id, const std::string& key, const std::string& value)> OnConfigWriteString;
  std::function<void()> OnConfigLoaded;
  std::function<void()> OnConfigSaved;
  // Tells the checker that the settings changed; `reload` when the dictionaries must be reopened.
  // Each change is told once: the setters and loading tell it themselves.
  std::function<void(bool reload)> OnChanged;

  // Several changes made as one (a dictionary renamed, and the one in use with it) are told once,
  // when the last group of them ends.
  class TChangeGroup {
  public:
    explicit TChangeGroup(TSpellConfig& config);
    ~TChangeGroup();
    TChangeGroup(const TChangeGroup&) = delete;
    TChangeGroup& operator=(const TChangeGroup&) = delete;

  private:
    TSpellConfig& config_;
  };

  std::string ExpandMacros(const std::string& path) const;

  // The settings; every getter loads them first.
  const std::vector<std::string>& MainDictionaries();
  const std::vector<std::string>& CustomDictionaries();
  const std::vector<std::string>& WordProcessorLists();
  std::string ActiveCustomDictionary();  // expanded
  TSpellOptions Options();
  int DialogX();
  int DialogY();
  const std::vector<std::string>& NewDictionaryFolders();
  // The folders searched for dictionaries: ConfigDictionaryDir and the user's new folders, expanded.
  std::vector<fs::path> DictionaryFolders();

  void SetMainDictionaries(std::vector<std::string> names);
  void SetCustomDictionaries(std::vector<std::string> names);
  void SetWordProcessorLists(std::vector<std::string> paths);
  void SetActiveCustomDictionary(const std::string& name);
  void SetOptions(TSpellOptions options);
  void SetDialogPosition(int x, int y);
  void AddNewDictionaryFolder(const std::string& folder);

  std::string GetUserValue(const std::string& name);
  void SetUserValue(const std::string& name, const std::string& value);
  // The user edited the words of a custom dictionary (or of the ignore list): told like a change of
  // the lists, so that the dictionaries are opened again and the marks follow; no setting changes.
  void DictionaryWordsChanged() { Announce(true); }

  bool Loaded() const { return loaded_; }
  bool Modified() const { return modified_; }
  void Load();
  void LoadIfNeeded();
  // Writes the settings when they changed. Answers false when they could not be written; they
  // stay modified and are written at the next save.
  bool Save();
  // Saves, then loads again.
  void Reload();
  // The default lists and options, even for a user who saved settings before.
  void ResetToDefaults();
  void Unload();

private:
  class TStore;
  class TIniStore;
  class TRegistryKeyStore;
  class TCallbackStore;

  std::unique_ptr<TStore> OpenStore();
  void LoadDefaults();
  void ReadStored(TStore& store);
  std::vector<std::string> ReadList(TStore& store, const std::string& name);
  void WriteList(TStore& store, const std::string& name, const std::vector<std::string>& list);
  void Changed(bool reload);
  void Announce(bool reload);
  std::string ExpandDefaultActiveCustom() const;

  TConfigProperties properties_;
  TMacroValues macros_;
  fs::path registryFile_;
  bool loaded_ = false;
  bool modified_ = false;
  bool resetRequested_ = false;
  int groupDepth_ = 0;
  bool groupChanged_ = false, groupReload_ = false;
  std::string expandedId_;

  std::vector<std::string> main_, custom_, wordProcessor_;
  std::string activeCustom_;
  TSpellOptions options_;
  int dialogX_ = -1, dialogY_ = -1;
  std::vector<std::string> newFolders_;  // sorted, no duplicates
  std::vector<std::string> userNames_, userValues_;
};

}  // namespace spell
