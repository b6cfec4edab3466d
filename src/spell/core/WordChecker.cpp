#include "spell/core/WordChecker.h"

#include <algorithm>

#include "common/CodePage1252.h"
#include "common/Exception.h"
#include "common/Files.h"
#include "common/IniFile.h"
#include "spell/core/TypingCost.h"

namespace spell {
namespace {

bool HasFolder(const std::string& name) { return name.find('/') != std::string::npos || name.find('\\') != std::string::npos; }

fs::path NameToPath(const std::string& name) {
  std::string path = name;
  std::replace(path.begin(), path.end(), '\\', '/');
  return fs::path(path);
}

bool IsEnglish(uint32_t language) { return (language & 0xFF) == 9; }

struct TRanked {
  int score;
  double typingCost;
  std::string word;
};

}  // namespace

bool IsFloatNumber(std::string_view word) {
  size_t i = 0;
  if (i < word.size() && (word[i] == '+' || word[i] == '-')) ++i;
  size_t digits = 0;
  while (i < word.size() && word[i] >= '0' && word[i] <= '9') ++i, ++digits;
  if (i < word.size() && word[i] == '.') {
    ++i;
    while (i < word.size() && word[i] >= '0' && word[i] <= '9') ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < word.size() && (word[i] == 'e' || word[i] == 'E')) {
    ++i;
    if (i < word.size() && (word[i] == '+' || word[i] == '-')) ++i;
    size_t exponent = 0;
    while (i < word.size() && word[i] >= '0' && word[i] <= '9') ++i, ++exponent;
    if (exponent == 0) return false;
  }
  return i == word.size();
}

TWordChecker::TWordChecker() = default;

TWordChecker::~TWordChecker() { CloseDictionaries(); }

void TWordChecker::SetDictionaryFolders(std::vector<fs::path> folders) {
  folders_ = std::move(folders);
  availableMain_.reset();
  availableCustom_.reset();
}

std::vector<std::string> TWordChecker::FilesWithExtension(std::string_view extension) const {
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

const std::vector<std::string>& TWordChecker::AvailableMainDictionaries() {
  if (!availableMain_) availableMain_ = FilesWithExtension(".adm");
  return *availableMain_;
}

std::vector<std::string> TWordChecker::AvailableCustomDictionaries(const std::string& activeCustom) {
  if (!availableCustom_) availableCustom_ = FilesWithExtension(".adu");
  std::vector<std::string> names = *availableCustom_;
  const std::string active = NameToPath(activeCustom).filename().string();
  if (!active.empty() && std::find(names.begin(), names.end(), active) == names.end()) names.insert(names.begin(), active);
  return names;
}

bool TWordChecker::RenameCustomDictionary(TSpellConfig& config, const std::string& oldName, const std::string& newName) {
  const std::vector<std::string> available = AvailableCustomDictionaries(config.ActiveCustomDictionary());
  if (ReadOnlyDictionaries || std::find(available.begin(), available.end(), oldName) == available.end()) return false;
  std::unique_ptr<TCustomDictionary> dictionary = OpenCustomDictionary(oldName);
  if (!dictionary) return false;
  const fs::path oldPath = dictionary->FileName();
  const fs::path newPath = common::ChangeFileExt(oldPath.parent_path() / NameToPath(newName).filename(), ".adu");
  std::error_code ec;
  if (fs::exists(newPath, ec) || !dictionary->Save()) return false;
  dictionary.reset();
  // Whatever holds the old file writes its changes before the file moves.
  for (TCustomDictionary* open : {activeCustom_.get(), mapping_.get(), learning_.get()})
    if (open && open->FileName() == oldPath) open->Save();
  for (const auto& open : customs_)
    if (open->FileName() == oldPath) open->Save();
  fs::rename(oldPath, newPath, ec);
  if (ec) return false;
  const std::string renamed = newPath.filename().string();
  std::vector<std::string> custom = config.CustomDictionaries();
  std::erase(custom, oldName);
  custom.push_back(renamed);
  config.SetCustomDictionaries(custom);
  if (config.ActiveCustomDictionary() == oldName) config.SetActiveCustomDictionary(renamed);
  availableCustom_.reset();
  return true;
}

void TWordChecker::PrepareCustom(TCustomDictionary& dictionary) const { dictionary.SetReadOnly(ReadOnlyDictionaries); }

std::unique_ptr<TMainDictionary> TWordChecker::OpenMainDictionary(const std::string& name) {
  std::vector<fs::path> candidates;
  if (HasFolder(name)) {
    candidates.push_back(common::ResolvePathNoCase(NameToPath(name)));
  } else {
    for (const fs::path& folder : folders_) candidates.push_back(common::ResolvePathNoCase(folder / name));
  }
  for (const fs::path& path : candidates) {
    auto dictionary = std::make_unique<TMainDictionary>();
    dictionary->Open(path);
    if (dictionary->FileName() == path) return dictionary;
  }
  return nullptr;
}

fs::path TWordChecker::CustomDictionaryPath(const std::string& name) {
  std::error_code ec;
  if (HasFolder(name)) {
    const fs::path path = common::ResolvePathNoCase(NameToPath(name));
    if (!ReadOnlyDictionaries && path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    return path;
  }
  for (const fs::path& folder : folders_) {
    const fs::path path = common::ResolvePathNoCase(folder / name);
    if (fs::exists(path, ec)) return path;
  }
  if (folders_.empty()) return name;
  if (!ReadOnlyDictionaries) fs::create_directories(folders_.front(), ec);
  return folders_.front() / name;
}

std::unique_ptr<TCustomDictionary> TWordChecker::OpenCustomDictionary(const std::string& name) {
  if (name.empty()) return nullptr;
  const fs::path path = CustomDictionaryPath(name);
  std::error_code ec;
  if (ReadOnlyDictionaries && !fs::exists(path, ec)) return nullptr;
  // Another open instance of the same file writes its changes first, so that we read them.
  for (TCustomDictionary* open : {activeCustom_.get(), mapping_.get(), learning_.get()})
    if (open && open->FileName() == path) open->Save();
  for (const auto& open : customs_)
    if (open->FileName() == path) open->Save();
  auto dictionary = std::make_unique<TCustomDictionary>();
  PrepareCustom(*dictionary);
  if (!dictionary->SetFileName(path)) return nullptr;
  return dictionary;
}

void TWordChecker::CloseDictionaries() {
  mains_.clear();
  englishOpen_ = false;
  customs_.clear();
  wordProcessor_.clear();
  activeCustom_.reset();
}

void TWordChecker::LoadDictionaries(const TDictionaryNames& names) {
  CloseDictionaries();
  names_ = names;
  namesLoaded_ = true;
  for (const std::string& name : names.main) {
    if (auto dictionary = OpenMainDictionary(name)) {
      englishOpen_ = englishOpen_ || IsEnglish(dictionary->Language());
      mains_.push_back(std::move(dictionary));
    }
  }
  for (const std::string& name : names.custom) {
    if (name == names.activeCustom) continue;
    if (auto dictionary = OpenCustomDictionary(name)) customs_.push_back(std::move(dictionary));
  }
  for (const std::string& name : names.wordProcessor) {
    try {
      const std::string text = common::ReadWholeFile(NameToPath(name));
      auto dictionary = std::make_unique<TCustomDictionary>();
      dictionary->AddWordList(text);
      wordProcessor_.push_back(std::move(dictionary));
    } catch (const common::Exception&) {
      // A word list that cannot be read is left out, like any dictionary that cannot be opened.
    }
  }
  activeCustom_ = OpenCustomDictionary(names.activeCustom);
  if (!mappingName_.empty() && !mapping_) mapping_ = OpenCustomDictionary(mappingName_);
  if (learningOn_ && !learningName_.empty() && !learning_) learning_ = OpenCustomDictionary(learningName_);
  promotionCountdown_ = 100;
  if (OnDictionariesChanged) OnDictionariesChanged();
}

void TWordChecker::Configure(TSpellConfig& config) {
  SetDictionaryFolders(config.DictionaryFolders());
  ApplyOptions(config.Options());
  LoadDictionaries({config.MainDictionaries(), config.CustomDictionaries(), config.ActiveCustomDictionary(),
                    config.WordProcessorLists()});
}

void TWordChecker::ReleaseDictionaries() {
  for (const auto& dictionary : mains_) dictionary->SetActive(false);
  for (TCustomDictionary* dictionary : {activeCustom_.get(), learning_.get(), mapping_.get()})
    if (dictionary) dictionary->SetLoaded(false);
  for (const auto& dictionary : customs_) dictionary->SetLoaded(false);
}

void TWordChecker::SetMappingDictionaryName(const std::string& name) {
  if (name == mappingName_) return;
  mappingName_ = name;
  mapping_.reset();
  if (!mains_.empty() && namesLoaded_) LoadDictionaries(TDictionaryNames(names_));
}

void TWordChecker::SetSuggestionsLearning(bool on) {
  if (on == learningOn_) return;
  learningOn_ = on;
  learning_.reset();
  if (on && namesLoaded_) LoadDictionaries(TDictionaryNames(names_));
}

void TWordChecker::SetSuggestionsLearningDict(const std::string& name) {
  if (name == learningName_) return;
  learningName_ = name;
  if (learning_ && learningOn_) {
    learning_.reset();
    if (namesLoaded_) LoadDictionaries(TDictionaryNames(names_));
  }
}

void TWordChecker::ApplyOptions(TSpellOptions options) {
  if (optionsApplied_ && options == options_) return;
  options_ = options;
  optionsApplied_ = true;
  rules_ = MakeIgnoreRules(options, QuoteChars);
  ConnectParseHooks();
  if (OnAddCustomIgnore) OnAddCustomIgnore();
}

void TWordChecker::AddIgnoreRule(std::unique_ptr<TParserIgnore> rule) {
  rules_.push_back(std::move(rule));
  ConnectParseHooks();
}

// The word breaker asks the rules that want it; without such rules it runs without hooks.
void TWordChecker::ConnectParseHooks() {
  charHookRules_.clear();
  wordHookRules_.clear();
  for (const auto& rule : rules_) {
    if (!rule->HasParseHooks()) continue;
    wordHookRules_.push_back(rule.get());
    if (rule->HasCharHook()) charHookRules_.push_back(rule.get());
  }
  engine_.CharHook = nullptr;
  engine_.WordHook = nullptr;
  if (!charHookRules_.empty()) {
    engine_.CharHook = [this](unsigned char ch, TControlParser& parser) {
      for (TParserIgnore* rule : charHookRules_)
        if (rule->SkipAtChar(ch, parser)) return true;
      return false;
    };
  }
  if (!wordHookRules_.empty()) {
    engine_.WordHook = [this](const std::string& word, TControlParser& parser) {
      for (TParserIgnore* rule : wordHookRules_)
        if (rule->SkipAfterWord(word, parser)) return true;
      return false;
    };
  }
}

bool TWordChecker::InDictionaries(const std::string& word, bool mainOnly, bool countHits) {
  for (const auto& dictionary : mains_) {
    if (dictionary->IsWord(word)) {
      if (countHits) dictionary->IncrementHits();
      return true;
    }
  }
  if (mainOnly) return false;
  if (activeCustom_ && activeCustom_->IsAdded(word)) return true;
  for (const auto& dictionary : customs_)
    if (dictionary->IsAdded(word)) return true;
  for (const auto& dictionary : wordProcessor_)
    if (dictionary->IsAdded(word)) return true;
  return ignoreAll_.IsAdded(word);
}

bool TWordChecker::InAnyDictionary(const std::string& word) { return InDictionaries(word, false, true); }
bool TWordChecker::InMainDictionaries(const std::string& word) { return InDictionaries(word, true, true); }

bool TWordChecker::IsExcludedWord(const std::string& word) {
  if (activeCustom_ && activeCustom_->IsExcluded(word)) return true;
  for (const auto& dictionary : customs_)
    if (dictionary->IsExcluded(word)) return true;
  if (!mapping_) return false;
  std::string replacement;
  return mapping_->LookupAutoCorrect(word, replacement);
}

std::string TWordChecker::ApplyCaseRule(const std::string& word) {
  std::string result = word;
  switch (AllowedCases) {
    case cmNone:
      break;
    case cmInitialCaps:
      if (!result.empty()) result[0] = static_cast<char>(common::Win1252Lower(static_cast<unsigned char>(result[0])));
      break;
    case cmInitialCapsOrUpcase:
      if (IsAllUpper(result)) return common::Win1252ToLower(result);
      if (!result.empty()) result[0] = static_cast<char>(common::Win1252Lower(static_cast<unsigned char>(result[0])));
      break;
    case cmAnyCase:
      return common::Win1252ToLower(result);
    case cmCustom:
      if (OnCaseModification) OnCaseModification(result);
      break;
  }
  return result;
}

bool TWordChecker::IgnoredByRules(const std::string& word, TControlParser* parser) {
  for (const auto& rule : rules_)
    if (rule->IgnoreWord(word, parser)) return true;
  return false;
}

bool TWordChecker::IsAcceptable(const std::string& word, TControlParser* parser) {
  if (InAnyDictionary(word)) return !(UseExcludeWords && IsExcludedWord(word));
  const std::string variant = ApplyCaseRule(word);
  if (variant != word && InAnyDictionary(variant)) return !(UseExcludeWords && IsExcludedWord(variant));
  return (englishOpen_ && IsPossessive(word)) || IsFloatNumber(word) || word.size() == 1 ||
         IgnoredByRules(word, parser);
}

bool TWordChecker::InEnglishMain(const std::string& word) {
  for (const auto& dictionary : mains_)
    if (IsEnglish(dictionary->Language()) && dictionary->IsWord(word)) return true;
  return false;
}

bool TWordChecker::IsPossessive(const std::string& word) {
  // The first "'s" (plain or typographic apostrophe, either case of s) must end the word.
  size_t first = std::string::npos;
  for (size_t i = 0; i + 1 < word.size() && first == std::string::npos; ++i)
    if ((word[i] == '\'' || word[i] == '\x92') && (word[i + 1] == 's' || word[i + 1] == 'S')) first = i;
  if (first == std::string::npos || first + 2 != word.size()) return false;
  const std::string stem = word.substr(0, first);
  return InEnglishMain(stem) || InEnglishMain(ApplyCaseRule(stem));
}

bool TWordChecker::IsRepeatedWord(const std::string& word, TControlParser& parser) {
  int x = 0, y = 0;
  parser.GetPosition(x, y);
  const auto answer = [&](bool repeated) {
    parser.SetPosition(x, y, 0);
    return repeated;
  };
  for (size_t i = 0; i <= word.size(); ++i)
    if (!parser.MovePrevious()) return answer(false);
  if (parser.GetChar() != ' ') return answer(false);
  for (size_t i = word.size(); i-- > 0;)
    if (!parser.MovePrevious() || parser.GetChar() != static_cast<unsigned char>(word[i])) return answer(false);
  // The earlier word must be the whole word, not the end of a longer one ("bathe the").
  if (parser.MovePrevious() && engine_.MayContinueWord(parser.GetChar())) return answer(false);
  return answer(true);
}

bool TWordChecker::FindAutoCorrect(const std::string& word, std::string& replacement) {
  if (activeCustom_ && activeCustom_->LookupAutoCorrect(word, replacement)) return true;
  if (ignoreAll_.LookupAutoCorrect(word, replacement)) return true;
  for (const auto& dictionary : customs_)
    if (dictionary->LookupAutoCorrect(word, replacement)) return true;
  if (MappingAutoReplace && mapping_ && mapping_->LookupAutoCorrect(word, replacement)) return true;
  if (SuggestionsAutoReplace && learning_ && learning_->LookupAutoCorrect(word, replacement) &&
      IsAcceptable(replacement))
    return true;
  if (options_.Has(soDUalCaps) && word.size() > 2) {
    const auto ch = [&](size_t i) { return static_cast<unsigned char>(word[i]); };
    bool restLower = true;
    for (size_t i = 2; i < word.size(); ++i) restLower = restLower && common::Win1252IsLower(ch(i));
    if (restLower && common::Win1252IsUpper(ch(0)) && common::Win1252IsUpper(ch(1))) {
      std::string fixed = word;
      fixed[1] = static_cast<char>(common::Win1252Lower(ch(1)));
      if (IsAcceptable(fixed)) {
        replacement = fixed;
        return true;
      }
    }
  }
  return false;
}

bool TWordChecker::AcceptCandidate(const std::string& word) {
  const bool mainOnly = options_.Has(soPrimaryOnly);
  std::string found = word;
  if (!InDictionaries(word, mainOnly, false)) {
    found = ApplyCaseRule(word);
    if (found == word || !InDictionaries(found, mainOnly, false)) return englishOpen_ && IsPossessive(word);
  }
  // A word the user excluded is never offered.
  return !(UseExcludeWords && IsExcludedWord(found));
}

void TWordChecker::SetPhoneticsLanguage(int64_t language) {
  if (phonetics_.Language() == language) return;
  phonetics_.SetLanguage(language);
  if (OnAdjustPhoneticsMap) OnAdjustPhoneticsMap();
}

std::vector<std::string> TWordChecker::GetSuggestions(const std::string& word, int max) {
  if (max == -2) max = MaxSuggestions;
  std::string mapped;
  if (mapping_ && mapping_->LookupAutoCorrect(word, mapped)) return {mapped};

  std::vector<std::string> list;
  const TAcceptWord accept = [this](const std::string& candidate) { return AcceptCandidate(candidate); };
  generator_.GenerateWithCase(word, max, accept, list);
  const size_t edits = list.size();
  if (PhoneticSuggestions && !mains_.empty()) {
    TMainDictionary& primary = *mains_.front();
    SetPhoneticsLanguage(primary.Language());
    PhoneticSearch(primary, phonetics_, word, list);
    if (IsEnglish(static_cast<uint32_t>(phonetics_.Language())) && list.size() < 20) {
      SetPhoneticsLanguage(0);
      PhoneticSearch(primary, phonetics_, word, list);
    }
  }

  std::vector<int> scores;
  std::vector<std::string> kept;
  for (size_t i = 0; i < list.size(); ++i) {
    const int score = EditDistance(word, list[i]);
    if (i >= edits && !phonetics_.WithinDistance(word, score)) continue;
    kept.push_back(std::move(list[i]));
    scores.push_back(score);
  }

  if (learningOn_ && learning_) {
    std::string learned;
    if (learning_->LookupAutoCorrect(word, learned)) {
      const auto it = std::find(kept.begin(), kept.end(), learned);
      if (it != kept.end()) {
        scores[static_cast<size_t>(it - kept.begin())] = 0;
      } else if (IsAcceptable(learned)) {
        kept.insert(kept.begin(), learned);
        scores.insert(scores.begin(), 0);
      }
    }
    for (size_t i = 0; i < kept.size(); ++i) scores[i] = 2 * scores[i] - (learning_->IsAdded(kept[i]) ? 1 : 0);
  }

  // Best score first; among equal scores the likelier slip of the fingers, then the order found.
  std::vector<TRanked> ranked;
  for (size_t i = 0; i < kept.size(); ++i) ranked.push_back({scores[i], TypingCost(word, kept[i]), std::move(kept[i])});
  std::stable_sort(ranked.begin(), ranked.end(), [](const TRanked& x, const TRanked& y) {
    return x.score != y.score ? x.score < y.score : x.typingCost < y.typingCost;
  });
  if (max >= 0 && ranked.size() > static_cast<size_t>(max)) ranked.resize(static_cast<size_t>(max));
  std::vector<std::string> result;
  for (TRanked& candidate : ranked) result.push_back(std::move(candidate.word));
  return result;
}

void TWordChecker::LearnReplacement(const std::string& misspelt, const std::string& chosen) {
  if (!learningOn_ || !learning_) return;
  // The latest choice wins over one learned before.
  learning_->RemoveAutoCorrect(misspelt);
  learning_->AddAutoCorrect(misspelt, chosen);
  learning_->AddWord(chosen);
}

void TWordChecker::PromotePrimaryDictionary() {
  if (mains_.empty()) return;
  size_t best = 0;
  for (size_t i = 1; i < mains_.size(); ++i)
    if (mains_[i]->HitCount() > mains_[best]->HitCount()) best = i;
  std::rotate(mains_.begin(), mains_.begin() + static_cast<long>(best), mains_.begin() + static_cast<long>(best) + 1);
  const uint32_t language = mains_.front()->Language();
  generator_.SetLanguage(language);
  SetPhoneticsLanguage(language);
  engine_.SetFrenchApostrophes((language & 0xFF) == 12);
}

void TWordChecker::NoteCheckedWord() {
  if (promotionCountdown_ > 0 && --promotionCountdown_ == 0) PromotePrimaryDictionary();
}

}  // namespace spell
