#include "spell/core/WordChecker.h"

#include <algorithm>

#include "spell/core/NearWords.h"
#include "spell/core/SuggestionRanking.h"

namespace spell {
namespace {

// How much further than the nearest word a near word may lie and still be offered.
constexpr double NearWordSpread = 1.0;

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

namespace {

// Two letters or more, none of them in lower case.
bool IsInCapitals(const std::string& word, const common::TCodePageTables& letters) {
  int capitals = 0;
  for (const char ch : word) {
    if (letters.IsLower(static_cast<unsigned char>(ch))) return false;
    if (letters.IsUpper(static_cast<unsigned char>(ch))) ++capitals;
  }
  return capitals >= 2;
}

}  // namespace

TWordChecker::TWordChecker() = default;

TWordChecker::~TWordChecker() = default;

const std::vector<TDictionaryFailure>& TWordChecker::Configure(TSpellConfig& config) {
  dictionaries_.SetFolders(config.DictionaryFolders());
  dictionaries_.ExpandName = [&config](const std::string& name) { return config.ExpandMacros(name); };
  ApplyOptions(config.Options());
  const std::vector<TDictionaryFailure>& failures = dictionaries_.Load(
      {config.MainDictionaries(), config.CustomDictionaries(), config.ActiveCustomDictionary(), config.WordProcessorLists()});
  // Words are cut and suggested the primary language's way from the first word on, also where no
  // check runs to promote a dictionary (live spelling, its menu).
  FollowPrimaryLanguage();
  return failures;
}

const std::vector<TDictionaryFailure>& TWordChecker::Prepare(TSpellConfig& config) {
  if (dictionariesStale_ || !dictionaries_.Loaded()) {
    Configure(config);
    // Only now: the settings, read for the first time during Configure, announce themselves.
    dictionariesStale_ = false;
    const std::string leftOut = LeftOutMessage(dictionaries_.Failures());
    if (!leftOut.empty() && OnDictionariesLeftOut) OnDictionariesLeftOut(leftOut);
  }
  return dictionaries_.Failures();
}

void TWordChecker::SettingsChanged(TSpellConfig& config, bool reload) {
  if (reload) MarkDictionariesStale();
  else ApplyOptions(config.Options());
  listeners_.ConfigChanged.Notify();
}

void TWordChecker::ApplyOptions(TSpellOptions options) {
  if (optionsApplied_ && options == options_) return;
  options_ = options;
  optionsApplied_ = true;
  rules_ = MakeIgnoreRules(options, QuoteChars);
  ConnectParseHooks();
  if (OnAddCustomIgnore) OnAddCustomIgnore();
  listeners_.OptionsApplied.Notify();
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
  std::array<bool, 256> atChar{}, afterWord{};
  for (int ch = 0; ch < 256; ++ch) {
    for (const TParserIgnore* rule : charHookRules_)
      atChar[ch] = atChar[ch] || rule->SkipsAtChar(static_cast<unsigned char>(ch));
    for (const TParserIgnore* rule : wordHookRules_)
      afterWord[ch] = afterWord[ch] || rule->SkipsAfterWordAt(static_cast<unsigned char>(ch));
  }
  engine_.SetCharHookCharacters(atChar);
  engine_.SetWordHookCharacters(afterWord);
  if (!wordHookRules_.empty()) {
    engine_.WordHook = [this](const std::string& word, TControlParser& parser) {
      for (TParserIgnore* rule : wordHookRules_)
        if (rule->SkipAfterWord(word, parser)) return true;
      return false;
    };
  }
}

bool TWordChecker::InDictionaries(std::string_view word, bool mainOnly, bool countHits) {
  return InMains(word, countHits) || (!mainOnly && InUserLists(word));
}

bool TWordChecker::InMains(std::string_view word, bool countHits) {
  for (const auto& dictionary : dictionaries_.Mains()) {
    if (dictionary->IsWord(word)) {
      if (countHits) dictionary->IncrementHits();
      return true;
    }
  }
  return false;
}

bool TWordChecker::InUserLists(std::string_view word) {
  const TDictionarySet& set = dictionaries_;
  if (set.ActiveCustom() && set.ActiveCustom()->IsAdded(word)) return true;
  for (const auto& dictionary : set.OtherCustoms())
    if (dictionary->IsAdded(word)) return true;
  for (const auto& dictionary : set.WordLists())
    if (dictionary->IsAdded(word)) return true;
  TCustomDictionary& ignoreAll = dictionaries_.IgnoreAll();
  return !ignoreAll.HoldsNothing() && ignoreAll.IsAdded(word);
}

bool TWordChecker::InAnyDictionary(std::string_view word) { return InDictionaries(word, false, true); }
bool TWordChecker::InMainDictionaries(std::string_view word) { return InDictionaries(word, true, true); }

bool TWordChecker::IsExcludedWord(const std::string& word) {
  const TDictionarySet& set = dictionaries_;
  if (set.ActiveCustom() && set.ActiveCustom()->IsExcluded(word)) return true;
  for (const auto& dictionary : set.OtherCustoms())
    if (dictionary->IsExcluded(word)) return true;
  if (!set.Mapping()) return false;
  std::string replacement;
  return set.Mapping()->LookupAutoCorrect(word, replacement);
}

const common::TCodePageTables& TWordChecker::Letters() const {
  const TMainDictionary* primary = dictionaries_.Primary();
  return primary ? primary->Letters() : common::TCodePageTables::Of(common::TCodePage::Windows1252);
}

const TTypingModel& TWordChecker::TypingModel() const {
  const TMainDictionary* primary = dictionaries_.Primary();
  return TTypingModel::OfLanguage(primary ? primary->Language() : 2057);
}

std::string TWordChecker::ApplyCaseRule(std::string_view word) {
  std::string variant;
  if (!CaseVariant(word, variant)) variant = word;
  return variant;
}

bool TWordChecker::CaseVariant(std::string_view word, std::string& variant) {
  if (AllowedCases == cmCustom) {
    variant = word;
    if (OnCaseModification) OnCaseModification(variant);
    return variant != word;
  }
  const common::TCodePageTables& letters = Letters();
  const bool lowerAll = AllowedCases == cmAnyCase || (AllowedCases == cmInitialCapsOrUpcase && IsAllUpper(word, letters));
  const size_t lowered = AllowedCases == cmNone ? 0 : lowerAll ? word.size() : std::min<size_t>(word.size(), 1);
  // Built a byte at a time: the words are short, and a copy through the library costs more.
  variant.resize(word.size());
  bool changed = false;
  for (size_t i = 0; i < word.size(); ++i) {
    const auto ch = static_cast<unsigned char>(word[i]);
    const unsigned char to = i < lowered ? letters.Lower(ch) : ch;
    variant[i] = static_cast<char>(to);
    changed = changed || to != ch;
  }
  return changed;
}

bool TWordChecker::IgnoredByRules(const std::string& word, TControlParser* parser) {
  for (const auto& rule : rules_)
    if (rule->IgnoreWord(word, parser)) return true;
  return false;
}

bool TWordChecker::IgnoredLine(const std::string& line) {
  for (const auto& rule : rules_)
    if (rule->HasLineHook() && rule->IgnoreLine(line)) return true;
  return false;
}

bool TWordChecker::IsAcceptable(std::string_view word, TControlParser* parser) {
  // Most words of a text stand in a dictionary as they are, and most others in the case the rule
  // allows: those are judged without a copy of their own.
  if (InAnyDictionary(word)) return !ExcludesFound(word);
  std::string variant;
  if (CaseVariant(word, variant) && InAnyDictionary(variant)) return !ExcludesFound(variant);
  const std::string unknown(word);
  return (dictionaries_.EnglishOpen() && IsPossessive(unknown)) || IsFloatNumber(unknown) || unknown.size() == 1 ||
         IgnoredByRules(unknown, parser) || (parser && InListedCompound(unknown, *parser));
}

bool TWordChecker::InEnglishMain(const std::string& word) {
  for (const auto& dictionary : dictionaries_.Mains())
    if (IsEnglishLanguage(dictionary->Language()) && dictionary->IsWord(word)) return true;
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
  const TTextPos after = parser.Position();
  const auto answer = [&](bool repeated) {
    parser.SetPosition(after);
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

namespace {

constexpr size_t MaxCompound = 64;

// The parts joined by hyphens to the word that ends where the parser stands ("-Noord-Kaap").
std::string PartsAfter(TControlParser& parser, const TMainParsingEngine& engine) {
  std::string parts;
  while (parts.size() < MaxCompound && parser.GetChar() == '-' && parser.MoveNext() && engine.MayContinueWord(parser.GetChar())) {
    parts += '-';
    do parts += static_cast<char>(parser.GetChar());
    while (parts.size() < MaxCompound && parser.MoveNext() && engine.MayContinueWord(parser.GetChar()));
  }
  return parts;
}

// The parts joined by hyphens to the word that starts where the parser stands ("Aliwal-").
std::string PartsBefore(TControlParser& parser, const TMainParsingEngine& engine) {
  std::string reversed;
  while (reversed.size() < MaxCompound && parser.MovePrevious() && parser.GetChar() == '-' && parser.MovePrevious() &&
         engine.MayContinueWord(parser.GetChar())) {
    reversed += '-';
    do reversed += static_cast<char>(parser.GetChar());
    while (reversed.size() < MaxCompound && parser.MovePrevious() && engine.MayContinueWord(parser.GetChar()));
    if (engine.MayContinueWord(parser.GetChar())) break;  // the start of the text
    parser.MoveNext();  // onto the part's first letter again, to look for another hyphen
  }
  return {reversed.rbegin(), reversed.rend()};
}

}  // namespace

bool TWordChecker::InListedCompound(const std::string& word, TControlParser& parser) {
  // Most unknown words have no hyphen beside them: the two characters around the word tell.
  const TTextPos after = parser.Position(), start{after.x - static_cast<int>(word.size()), after.y};
  const bool hyphenAfter = parser.GetChar() == '-';
  bool hyphenBefore = false;
  if (start.x > 0) {
    parser.SetPosition({start.x - 1, start.y});
    hyphenBefore = parser.GetChar() == '-';
  }
  parser.SetPosition(after);
  if (!hyphenAfter && !hyphenBefore) return false;
  const std::string following = PartsAfter(parser, engine_);
  parser.SetPosition(start);
  const std::string preceding = hyphenBefore ? PartsBefore(parser, engine_) : std::string();
  parser.SetPosition(after);

  std::string variant;
  const auto listed = [&](std::string_view compound) {
    return InAnyDictionary(compound) || (CaseVariant(compound, variant) && InAnyDictionary(variant));
  };
  // A first part that the list holds with its hyphen, to join any word ("anti-", "adjunk-").
  if (hyphenAfter && listed(word + "-")) return true;
  // Every run of the parts that holds the word: "Aliwal-Noord" in "Aliwal-Noord-Kaap" too.
  const std::string whole = preceding + word + following;
  std::vector<size_t> starts{preceding.size()}, ends{preceding.size() + word.size()};
  for (size_t i = 0; i < preceding.size(); ++i)
    if (whole[i] == '-') starts.push_back(i + 1);
  starts.push_back(0);
  for (size_t i = ends.front(); i < whole.size(); ++i)
    if (whole[i] == '-') ends.push_back(i);
  ends.push_back(whole.size());
  for (const size_t first : starts)
    for (const size_t last : ends)
      if ((first != starts.front() || last != ends.front()) && listed(std::string_view(whole).substr(first, last - first)))
        return true;
  return false;
}

bool TWordChecker::FindAutoCorrect(const std::string& word, std::string& replacement) {
  TDictionarySet& set = dictionaries_;
  if (set.ActiveCustom() && set.ActiveCustom()->LookupAutoCorrect(word, replacement)) return true;
  if (set.IgnoreAll().LookupAutoCorrect(word, replacement)) return true;
  for (const auto& dictionary : set.OtherCustoms())
    if (dictionary->LookupAutoCorrect(word, replacement)) return true;
  TCustomDictionary* mapping = set.Mapping();
  if (MappingAutoReplace && mapping && mapping->LookupAutoCorrect(word, replacement)) return true;
  TCustomDictionary* learning = set.LearningDictionary();
  if (SuggestionsAutoReplace && learning && learning->LookupAutoCorrect(word, replacement) &&
      IsAcceptable(replacement))
    return true;
  if (options_.Has(soDUalCaps) && word.size() > 2) {
    const auto ch = [&](size_t i) { return static_cast<unsigned char>(word[i]); };
    bool restLower = true;
    const common::TCodePageTables& letters = Letters();
    for (size_t i = 2; i < word.size(); ++i) restLower = restLower && letters.IsLower(ch(i));
    if (restLower && letters.IsUpper(ch(0)) && letters.IsUpper(ch(1))) {
      std::string fixed = word;
      fixed[1] = static_cast<char>(letters.Lower(ch(1)));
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
    if (found == word || !InDictionaries(found, mainOnly, false)) return dictionaries_.EnglishOpen() && IsPossessive(word);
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
  TCustomDictionary* mapping = dictionaries_.Mapping();
  if (mapping && mapping->LookupAutoCorrect(word, mapped)) return {mapped};
  // Ordered by typing closeness, a word in capitals is looked up in lower case (where the names
  // with their capital are found too) and its suggestions are given back in capitals.
  const common::TCodePageTables& letters = Letters();
  if (SuggestionOrder == TSuggestionOrder::sgTypingCloseness && IsInCapitals(word, letters)) {
    std::vector<std::string> result;
    for (const std::string& suggestion : GetSuggestions(letters.ToLower(word), max)) {
      std::string upper = letters.ToUpper(suggestion);
      if (upper != word && std::find(result.begin(), result.end(), upper) == result.end()) result.push_back(std::move(upper));
    }
    return result;
  }

  std::vector<std::string> list;
  const TAcceptWord accept = [this](const std::string& candidate) { return AcceptCandidate(candidate); };
  // The word with other accents comes first: such words score lowest, and placed ahead of the
  // generator's candidates they leave those in the order the ranking's exchanges give them; joining
  // at the end, each would swap the first candidate far down the list. The walk also finds words
  // typed without several of their accents, beyond the generator's single edits.
  std::vector<std::string> otherCase;
  for (const auto& dictionary : dictionaries_.Mains()) AddAccentVariants(*dictionary, word, accept, list, otherCase);
  generator_.GenerateWithCase(word, max, accept, list);
  // The word in another letter case scores as the edits it takes, so it follows the generated
  // candidates, which hold it already when only the first letter differs.
  for (std::string& variant : otherCase)
    if (std::find(list.begin(), list.end(), variant) == list.end()) list.push_back(std::move(variant));
  // Words two or three slips away, and one slip away in another letter case, come from a walk
  // through each main dictionary: misspellings made by ear or from memory are seldom one edit away.
  for (const auto& dictionary : dictionaries_.Mains()) AddNearWords(*dictionary, word, accept, NearWordSpread, list);
  const size_t edits = list.size();
  if (PhoneticSuggestions && dictionaries_.Primary()) {
    TMainDictionary& primary = *dictionaries_.Primary();
    SetPhoneticsLanguage(primary.Language());
    PhoneticSearch(primary, phonetics_, word, list);
    if (IsEnglishLanguage(static_cast<uint32_t>(phonetics_.Language())) && list.size() < 20) {
      SetPhoneticsLanguage(0);
      PhoneticSearch(primary, phonetics_, word, list);
    }
  }
  // Sound-alikes too far from the word in plain edits are dropped.
  std::vector<std::string> kept(std::make_move_iterator(list.begin()), std::make_move_iterator(list.begin() + edits));
  for (size_t i = edits; i < list.size(); ++i)
    if (phonetics_.WithinDistance(word, EditDistance(word, list[i]))) kept.push_back(std::move(list[i]));

  TLearnedChoices learned;
  TCustomDictionary* learning = dictionaries_.Learning() ? dictionaries_.LearningDictionary() : nullptr;
  if (learning) {
    std::string replacement;
    if (learning->LookupAutoCorrect(word, replacement) &&
        (std::find(kept.begin(), kept.end(), replacement) != kept.end() || IsAcceptable(replacement))) {
      if (std::find(kept.begin(), kept.end(), replacement) == kept.end()) kept.insert(kept.begin(), replacement);
      learned.replacement = replacement;
    }
    learned.chosen = [learning](const std::string& candidate) { return learning->IsAdded(candidate); };
  }
  std::vector<std::string> result = SuggestionOrder == TSuggestionOrder::sgTypingCloseness
                                        ? RankSuggestions(word, std::move(kept), learned, TypingModel())
                                        : RankByEditDistance(word, std::move(kept), learned, TypingModel());
  if (max >= 0 && result.size() > static_cast<size_t>(max)) result.resize(static_cast<size_t>(max));
  return result;
}

void TWordChecker::LearnReplacement(const std::string& misspelt, const std::string& chosen) {
  TCustomDictionary* learning = dictionaries_.LearningDictionary();
  if (!dictionaries_.Learning() || !learning) return;
  // The latest choice wins over one learned before.
  learning->RemoveAutoCorrect(misspelt);
  learning->AddAutoCorrect(misspelt, chosen);
  learning->AddWord(chosen);
}

void TWordChecker::PromotePrimaryDictionary() {
  dictionaries_.PromotePrimary();
  FollowPrimaryLanguage();
}

void TWordChecker::FollowPrimaryLanguage() {
  if (!dictionaries_.Primary()) return;
  const uint32_t language = dictionaries_.Primary()->Language();
  generator_.SetLanguage(language);
  SetPhoneticsLanguage(language);
  engine_.SetFrenchApostrophes((language & 0xFF) == 12);
}

void TWordChecker::NoteCheckedWord() {
  if (dictionaries_.CountdownToPromotion()) PromotePrimaryDictionary();
}

}  // namespace spell
