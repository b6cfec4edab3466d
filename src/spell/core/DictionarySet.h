#pragma once
// The checker's open dictionaries: the main dictionaries (primary first), the active custom
// dictionary where "Add" writes, the other custom dictionaries, word-processor word lists, the
// mapping and learning dictionaries and the in-memory "Ignore All" / "Change All" list. The set
// opens them from their names, reports those it could not open, promotes the primary dictionary
// and releases (saves and unloads) them after a check.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "spell/core/CustomDictionary.h"
#include "spell/core/MainDictionary.h"

namespace spell {

namespace fs = std::filesystem;

class TSpellConfig;

// The dictionaries a configuration names.
struct TDictionaryNames {
  std::vector<std::string> main;           // file names (searched in the dictionary folders) or paths
  std::vector<std::string> custom;         // custom dictionaries, possibly including the active one
  std::string activeCustom;                // where "Add" writes
  std::vector<std::string> wordProcessor;  // plain word lists, read only
};

enum class TDictionaryRole { Main, Custom, ActiveCustom, WordList, Mapping, Learning };

// Why a named dictionary is not used: it is missing, damaged or cannot be created (the check
// says so when it needs it), or the name leads to no dictionary file at all (a pipe, a device, a
// folder, a file too large to be one), which is left out and told as soon as the settings are read.
enum class TDictionaryFault { dfUnusable, dfNotAFile };

// A dictionary that was named but could not be opened, and why, in words for the user.
struct TDictionaryFailure {
  TDictionaryRole role;
  std::string name;
  std::string reason;
  TDictionaryFault fault = TDictionaryFault::dfUnusable;
  bool operator==(const TDictionaryFailure&) const = default;
};

// What the user calls a dictionary of that role: "custom dictionary".
std::string DictionaryRoleName(TDictionaryRole role);

// One message for the dictionaries of the settings that lead to no dictionary file, each with its
// role and name; empty when there are none.
std::string LeftOutMessage(const std::vector<TDictionaryFailure>& failures);

class TDictionarySet {
public:
  TDictionarySet() = default;
  ~TDictionarySet();
  TDictionarySet(const TDictionarySet&) = delete;
  TDictionarySet& operator=(const TDictionarySet&) = delete;

  // Use the user's dictionary files without ever writing or creating them.
  bool ReadOnly = false;
  // After the dictionaries were opened again.
  std::function<void()> OnChanged;
  // Expands the macros of a dictionary's name ("%AppDir%", "%UserName%", ...) before it is opened;
  // without it names are taken as they stand.
  std::function<std::string(const std::string& name)> ExpandName;
  // Supplies the object of each custom dictionary opened by name (a host's own kind of custom
  // dictionary); without it, or when it answers none, a plain one is made.
  std::function<std::unique_ptr<TCustomDictionary>()> OnCreateCustomDictionary;

  void SetFolders(std::vector<fs::path> folders);
  const std::vector<fs::path>& Folders() const { return folders_; }
  void SetMappingName(const std::string& name);
  void SetLearning(bool on);
  // A host that names no learning dictionary still learns, in the user's own file (the name
  // needs ExpandName).
  static constexpr const char* DefaultLearningName = "%AppDir%\\%UserName%_sp.adl";
  void SetLearningName(const std::string& name);
  bool Learning() const { return learningOn_; }

  // Opens every named dictionary afresh. The answer (also kept in Failures) lists those that
  // could not be opened; the others are used.
  const std::vector<TDictionaryFailure>& Load(const TDictionaryNames& names);
  const std::vector<TDictionaryFailure>& Failures() const { return failures_; }
  // Whether Load has run.
  bool Loaded() const { return namesLoaded_; }
  // After a check: unmaps the main dictionaries, saves and unloads the custom ones. Answers the
  // files whose changes could not be written; those dictionaries keep their changes in memory
  // and try again at the next release.
  std::vector<fs::path> Release();

  // Opens a main dictionary by name; when it cannot, failure (if given) says why.
  std::unique_ptr<TMainDictionary> OpenMain(const std::string& name, TDictionaryFailure* failure = nullptr);
  std::unique_ptr<TCustomDictionary> OpenCustom(const std::string& name);

  // The dictionary files in the dictionary folders, for the options dialogs: names of main (".adm")
  // and custom (".adu") dictionaries; a name met again in a later folder is left out. Built once,
  // and again after the folders change.
  const std::vector<std::string>& AvailableMain();
  std::vector<std::string> AvailableCustom(const std::string& activeCustom);
  // Renames a custom dictionary file and follows the change in the configuration. Answers whether
  // the file was renamed.
  bool RenameCustom(TSpellConfig& config, const std::string& oldName, const std::string& newName);

  // Creates a custom dictionary of that name (".adu", in the first dictionary folder), writes the
  // empty file at once and adds it to the configuration's list; an existing file is only added.
  bool NewCustom(TSpellConfig& config, const std::string& name);
  // Takes a custom dictionary out of the configuration (another one becomes active when it was
  // the active one) and deletes its file. Answers whether the file is gone.
  bool DeleteCustom(TSpellConfig& config, const std::string& name);

  // Moves the main dictionary that matched most words to the front (the first of equals stays).
  void PromotePrimary();
  // Counts a checked word; true when the 100th word of a check asks for a new primary dictionary.
  bool CountdownToPromotion() { return promotionCountdown_ > 0 && --promotionCountdown_ == 0; }
  void ResetPromotionCountdown() { promotionCountdown_ = 100; }

  const std::vector<std::unique_ptr<TMainDictionary>>& Mains() const { return mains_; }
  TMainDictionary* Primary() const { return mains_.empty() ? nullptr : mains_.front().get(); }
  bool EnglishOpen() const { return englishOpen_; }
  TCustomDictionary* ActiveCustom() const { return activeCustom_.get(); }
  const std::vector<std::unique_ptr<TCustomDictionary>>& OtherCustoms() const { return customs_; }
  const std::vector<std::unique_ptr<TCustomDictionary>>& WordLists() const { return wordProcessor_; }
  TCustomDictionary* Mapping() const { return mapping_.get(); }
  TCustomDictionary* LearningDictionary() const { return learning_.get(); }
  TCustomDictionary& IgnoreAll() { return ignoreAll_; }

private:
  void Close();
  fs::path CustomPath(const std::string& name);
  void SaveOpenInstances(const fs::path& path);
  std::vector<std::string> FilesWithExtension(std::string_view extension) const;
  void Reload() { Load(TDictionaryNames(names_)); }
  std::string Expanded(const std::string& name) const { return ExpandName ? ExpandName(name) : name; }

  std::vector<fs::path> folders_;
  std::optional<std::vector<std::string>> availableMain_, availableCustom_;
  TDictionaryNames names_;
  bool namesLoaded_ = false;
  std::vector<TDictionaryFailure> failures_;
  std::vector<std::unique_ptr<TMainDictionary>> mains_;
  bool englishOpen_ = false;
  std::unique_ptr<TCustomDictionary> activeCustom_;
  std::vector<std::unique_ptr<TCustomDictionary>> customs_;
  std::vector<std::unique_ptr<TCustomDictionary>> wordProcessor_;
  std::string mappingName_;
  std::unique_ptr<TCustomDictionary> mapping_;
  bool learningOn_ = true;
  std::string learningName_;
  std::unique_ptr<TCustomDictionary> learning_;
  TCustomDictionary ignoreAll_;
  int promotionCountdown_ = 100;
};

bool IsEnglishLanguage(uint32_t language);

}  // namespace spell
