#pragma once
// Whether a word is spelt correctly, which automatic correction applies to it, and which
// replacements to offer, over the checker's set of open dictionaries (TDictionarySet). It also
// holds the word breaker and the ignore rules that the options choose.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "spell/core/DictionarySet.h"
#include "spell/core/IgnoreRules.h"
#include "spell/core/ParsingEngine.h"
#include "spell/core/PhoneticsMap.h"
#include "spell/core/TypingModel.h"
#include "spell/core/SuggestionRanking.h"
#include "spell/core/SpellConfig.h"
#include "spell/core/SpellListeners.h"
#include "spell/core/SpellOptions.h"
#include "spell/core/SuggestionsGenerator.h"

namespace spell {

namespace fs = std::filesystem;

enum TCaseModification { cmNone, cmInitialCaps, cmInitialCapsOrUpcase, cmAnyCase, cmCustom };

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
  TSuggestionOrder SuggestionOrder = TSuggestionOrder::sgEditDistance;
  std::string QuoteChars = ">";
  std::function<void(std::string& word)> OnCaseModification;
  std::function<void()> OnAdjustPhoneticsMap;
  std::function<void()> OnAddCustomIgnore;

  // Told once each time the dictionaries are opened, when the settings name some that lead to no
  // dictionary file (see LeftOutMessage); those are left out.
  std::function<void(const std::string& text)> OnDictionariesLeftOut;

  TDictionarySet& Dictionaries() { return dictionaries_; }
  // The code page of the words checked: that of the first main dictionary, Windows-1252 without one.
  const common::TCodePageTables& Letters() const;
  // How fingers slip in that dictionary's language, for ordering suggestions by typing closeness.
  const TTypingModel& TypingModel() const;
  // Folders, options and dictionaries as the configuration gives them; the answer lists the
  // dictionaries that could not be opened.
  const std::vector<TDictionaryFailure>& Configure(TSpellConfig& config);
  // Configure, unless the dictionaries are open and the settings have not asked for them again
  // since. Live spelling and the checks share the checker: one change opens them once.
  const std::vector<TDictionaryFailure>& Prepare(TSpellConfig& config);
  // The settings changed: with reload the dictionaries are opened again at the next Prepare;
  // without, only the options are taken again.
  void SettingsChanged(TSpellConfig& config, bool reload);
  // The next Prepare opens the dictionaries again (a missing file may be back by then).
  void MarkDictionariesStale() { dictionariesStale_ = true; }
  // Whether the dictionaries are open as the settings ask, so that Prepare would not open them.
  bool DictionariesOpen() const { return !dictionariesStale_ && dictionaries_.Loaded(); }

  // Options: the ignore rules and the flags that follow from them.
  void ApplyOptions(TSpellOptions options);
  TSpellOptions Options() const { return options_; }
  void AddIgnoreRule(std::unique_ptr<TParserIgnore> rule);

  // Acceptance.
  bool IsAcceptable(std::string_view word, TControlParser* parser = nullptr);
  bool InAnyDictionary(std::string_view word);
  bool InMainDictionaries(std::string_view word);
  bool IsExcludedWord(const std::string& word);
  std::string ApplyCaseRule(std::string_view word);
  bool IsRepeatedWord(const std::string& word, TControlParser& parser);
  // Whether the word, which the parser has just read, is part of a compound written with hyphens
  // that a dictionary holds whole ("Graaff-Reinet"): words are cut at hyphens.
  bool InListedCompound(const std::string& word, TControlParser& parser);
  bool IsPossessive(const std::string& word);
  bool IgnoredByRules(const std::string& word, TControlParser* parser);
  // Whether a rule keeps the whole line out of the check (a quoted line of a reply).
  bool IgnoredLine(const std::string& line);
  bool FindAutoCorrect(const std::string& word, std::string& replacement);

  // Suggestions, best first; max -1 = MaxSuggestions.
  std::vector<std::string> GetSuggestions(const std::string& word, int max = -2);
  // Remembers that the user replaced `misspelt` by `chosen`.
  void LearnReplacement(const std::string& misspelt, const std::string& chosen);

  // The primary main dictionary is the one that matched most words.
  void PromotePrimaryDictionary();
  // Counts a checked word; after the first 100 of a check the primary dictionary is chosen again.
  void NoteCheckedWord();

  // Everything that follows this checker: the live-spelling boxes, the host's windows.
  TSpellListeners& Listeners() { return listeners_; }

  TMainParsingEngine& Engine() { return engine_; }
  TSuggestionsGenerator& Generator() { return generator_; }
  TPhoneticsMap& Phonetics() { return phonetics_; }

private:
  bool InDictionaries(std::string_view word, bool mainOnly, bool countHits);
  bool InMains(std::string_view word, bool countHits);
  // The user's words: custom dictionaries, word lists and "Ignore All".
  bool InUserLists(std::string_view word);
  bool AcceptCandidate(const std::string& word);
  // The word as the case rule allows it too, into variant; false when that is the word itself.
  bool CaseVariant(std::string_view word, std::string& variant);
  // Whether a word found in the dictionaries is excluded after all. Without custom and mapping
  // dictionaries none can be, and most words are found: they need no call.
  bool ExcludesFound(std::string_view word) {
    const TDictionarySet& set = dictionaries_;
    const bool mayExclude = set.ActiveCustom() || !set.OtherCustoms().empty() || set.Mapping();
    return UseExcludeWords && mayExclude && IsExcludedWord(std::string(word));
  }
  bool InEnglishMain(const std::string& word);
  void ConnectParseHooks();
  void SetPhoneticsLanguage(int64_t language);
  // The word breaker, the generator and the sound-alikes follow the primary dictionary's language.
  void FollowPrimaryLanguage();

  TDictionarySet dictionaries_;
  TSpellOptions options_;
  bool optionsApplied_ = false;
  bool dictionariesStale_ = true;
  TIgnoreRules rules_;
  std::vector<TParserIgnore*> charHookRules_, wordHookRules_;
  TMainParsingEngine engine_;
  TSuggestionsGenerator generator_;
  TPhoneticsMap phonetics_;
  TSpellListeners listeners_;
};

// Whether the word reads as a decimal floating-point number ("314", "-2.5", "1e6").
bool IsFloatNumber(std::string_view word);

}  // namespace spell
