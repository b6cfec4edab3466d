#pragma once
// Whether a word is spelt correctly, which automatic correction applies to it, and which
// replacements to offer, over the checker's set of open dictionaries: the main dictionaries
// (primary first), the active and other custom dictionaries, word-processor word lists, the
// mapping and learning dictionaries and the in-memory "Ignore All" / "Change All" list.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "spell/core/CustomDictionary.h"
#include "spell/core/IgnoreRules.h"
#include "spell/core/MainDictionary.h"
#include "spell/core/ParsingEngine.h"
#include "spell/core/PhoneticsMap.h"
#include "spell/core/SpellConfig.h"
#include "spell/core/SpellOptions.h"
#include "spell/core/SuggestionsGenerator.h"

namespace spell {

namespace fs = std::filesystem;

enum TCaseModification { cmNone, cmInitialCaps, cmInitialCapsOrUpcase, cmAnyCase, cmCustom };

// The dictionaries a configuration names.
struct TDictionaryNames {
  std::vector<std::string> main;           // file names (searched in the dictionary folders) or paths
  std::vector<std::string> custom;         // custom dictionaries, possibly including the active one
  std::string activeCustom;                // where "Add" writes
  std::vector<std::string> wordProcessor;  // plain word lists, read only
};

class TWordChecker {
public:
  TWordChecker();
  ~TWordChecker();
  TWordChecker(const TWordChecker&) = delete;
  TWordChecker& operator=(const TWordChecker&) = delete;

  // Properties that steer acceptance and suggestions.
  TCaseModification AllowedCases = cmInitialCapsOrUpcase;
  bool UseExcludeWords = true;
  bool MappingAutoReplace = true;
  bool SuggestionsAutoReplace = false;
  bool PhoneticSuggestions = true;
  int MaxSuggestions = -1;
  std::string QuoteChars = ">";
  // Use the user's dictionary files without ever writing or creating them.
  bool ReadOnlyDictionaries = false;

  std::function<void(std::string& word)> OnCaseModification;
  std::function<void()> OnAdjustPhoneticsMap;
  std::function<void()> OnDictionariesChanged;
  std::function<void()> OnAddCustomIgnore;

  // The dictionary set.
  void SetDictionaryFolders(std::vector<fs::path> folders);
  const std::vector<fs::path>& DictionaryFolders() const { return folders_; }
  void SetMappingDictionaryName(const std::string& name);
  void SetSuggestionsLearning(bool on);
  void SetSuggestionsLearningDict(const std::string& name);
  bool SuggestionsLearning() const { return learningOn_; }
  void LoadDictionaries(const TDictionaryNames& names);
  // Folders, options and dictionaries as the configuration gives them.
  void Configure(TSpellConfig& config);
  // After a check: unmaps the main dictionaries, saves and unloads the custom ones.
  void ReleaseDictionaries();
  std::unique_ptr<TMainDictionary> OpenMainDictionary(const std::string& name);
  std::unique_ptr<TCustomDictionary> OpenCustomDictionary(const std::string& name);

  // The dictionary files in the dictionary folders, for the options dialogs: names of main (".adm")
  // and custom (".adu") dictionaries; a name met again in a later folder is left out. Built once,
  // and again after the folders change.
  const std::vector<std::string>& AvailableMainDictionaries();
  std::vector<std::string> AvailableCustomDictionaries(const std::string& activeCustom);
  // Renames a custom dictionary file and follows the change in the configuration. Answers whether
  // the file was renamed.
  bool RenameCustomDictionary(TSpellConfig& config, const std::string& oldName, const std::string& newName);

  // Options: the ignore rules and the flags that follow from them.
  void ApplyOptions(TSpellOptions options);
  TSpellOptions Options() const { return options_; }
  void AddIgnoreRule(std::unique_ptr<TParserIgnore> rule);

  // Acceptance.
  bool IsAcceptable(const std::string& word, TControlParser* parser = nullptr);
  bool InAnyDictionary(const std::string& word);
  bool InMainDictionaries(const std::string& word);
  bool IsExcludedWord(const std::string& word);
  std::string ApplyCaseRule(const std::string& word);
  bool IsRepeatedWord(const std::string& word, TControlParser& parser);
  bool IsPossessive(const std::string& word);
  bool IgnoredByRules(const std::string& word, TControlParser* parser);
  bool FindAutoCorrect(const std::string& word, std::string& replacement);

  // Suggestions, best first; max -1 = MaxSuggestions.
  std::vector<std::string> GetSuggestions(const std::string& word, int max = -2);
  // Remembers that the user replaced `misspelt` by `chosen`.
  void LearnReplacement(const std::string& misspelt, const std::string& chosen);

  // The primary main dictionary is the one that matched most words.
  void PromotePrimaryDictionary();
  // Counts a checked word; after the first 100 of a check the primary dictionary is chosen again.
  void NoteCheckedWord();

  TMainParsingEngine& Engine() { return engine_; }
  TSuggestionsGenerator& Generator() { return generator_; }
  TPhoneticsMap& Phonetics() { return phonetics_; }
  TCustomDictionary& IgnoreAllList() { return ignoreAll_; }
  TCustomDictionary* ActiveCustom() { return activeCustom_.get(); }
  TCustomDictionary* LearningDictionary() { return learning_.get(); }
  TCustomDictionary* MappingDictionary() { return mapping_.get(); }
  const std::vector<std::unique_ptr<TMainDictionary>>& MainDictionaries() const { return mains_; }
  const std::vector<std::unique_ptr<TCustomDictionary>>& OtherCustomDictionaries() const { return customs_; }
  bool EnglishOpen() const { return englishOpen_; }

private:
  bool InDictionaries(const std::string& word, bool mainOnly, bool countHits);
  bool AcceptCandidate(const std::string& word);
  bool InEnglishMain(const std::string& word);
  void CloseDictionaries();
  void ConnectParseHooks();
  void SetPhoneticsLanguage(int64_t language);
  fs::path CustomDictionaryPath(const std::string& name);
  void PrepareCustom(TCustomDictionary& dictionary) const;

  std::vector<std::string> FilesWithExtension(std::string_view extension) const;

  std::vector<fs::path> folders_;
  std::optional<std::vector<std::string>> availableMain_, availableCustom_;
  TDictionaryNames names_;
  bool namesLoaded_ = false;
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

  TSpellOptions options_;
  bool optionsApplied_ = false;
  TIgnoreRules rules_;
  std::vector<TParserIgnore*> charHookRules_, wordHookRules_;
  TMainParsingEngine engine_;
  TSuggestionsGenerator generator_;
  TPhoneticsMap phonetics_;
};

// Whether the word reads as a decimal floating-point number ("314", "-2.5", "1e6").
bool IsFloatNumber(std::string_view word);

}  // namespace spell
