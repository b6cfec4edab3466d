#include "spell/core/SuggestionRanking.h"

#include <algorithm>

#include "common/CodePage1252.h"
#include "spell/core/SuggestionsGenerator.h"
#include "spell/core/TypingCost.h"

namespace spell {
namespace {

// A word the user chose before counts as this much closer.
constexpr double LearnedWordBonus = 0.4;
// A capital the user did not type.
constexpr double CaseChangeCost = 0.3;
// An apostrophe before a final "s" that the user did not type: a plural is likelier than a possessive.
constexpr double UntypedPossessiveCost = 0.4;

// Whether the candidate's capitals differ from the word's beyond what the checker's case rules allow.
bool CaseDiffers(std::string_view typed, std::string_view candidate) {
  for (size_t i = 0; i < std::min(typed.size(), candidate.size()); ++i) {
    const auto t = static_cast<unsigned char>(typed[i]), c = static_cast<unsigned char>(candidate[i]);
    if (common::Win1252IsUpper(c) && !common::Win1252IsUpper(t)) return true;
  }
  return false;
}

// Whether the candidate is the word with other accents on some of its letters.
bool DiffersOnlyInAccents(std::string_view typed, std::string_view candidate, const TTypingModel& model) {
  if (typed.size() != candidate.size() || typed == candidate) return false;
  for (size_t i = 0; i < typed.size(); ++i) {
    const auto t = static_cast<unsigned char>(typed[i]), c = static_cast<unsigned char>(candidate[i]);
    if (t != c && !model.DiffersOnlyInAccent(t, c)) return false;
  }
  return true;
}

// Whether the candidate is the word with one letter replaced by one the language says alike
// ("szypko", "szybko"): a slip of the ear, commoner than the other single edits where spelling
// follows the sound.
bool DiffersInOneSaidAlike(std::string_view typed, std::string_view candidate, const TTypingModel& model) {
  if (typed.size() != candidate.size()) return false;
  const auto differs = std::mismatch(typed.begin(), typed.end(), candidate.begin());
  if (differs.first == typed.end()) return false;
  const size_t at = static_cast<size_t>(differs.first - typed.begin());
  if (typed.substr(at + 1) != candidate.substr(at + 1)) return false;
  const common::TCodePageTables& letters = model.Letters();
  return model.SaidAlike(letters.Lower(static_cast<unsigned char>(typed[at])),
                           letters.Lower(static_cast<unsigned char>(candidate[at])));
}

struct TRanked {
  double score;
  std::string word;
};

}  // namespace

double SuggestionScore(std::string_view typed, std::string_view candidate, const TTypingModel& model) {
  double score = TypingCost(typed, candidate, model);
  if (CaseDiffers(typed, candidate)) score += CaseChangeCost;
  if (candidate.ends_with("'s") && typed.find('\'') == std::string_view::npos) score += UntypedPossessiveCost;
  return score;
}

std::vector<std::string> RankSuggestions(std::string_view typed, std::vector<std::string> candidates,
                                         const TLearnedChoices& learned, const TTypingModel& model) {
  std::vector<TRanked> ranked;
  ranked.reserve(candidates.size());
  for (std::string& candidate : candidates) {
    double score = SuggestionScore(typed, candidate, model);
    if (!learned.replacement.empty() && candidate == learned.replacement) score = -1;
    else if (learned.chosen && learned.chosen(candidate)) score -= LearnedWordBonus;
    ranked.push_back({score, std::move(candidate)});
  }
  std::stable_sort(ranked.begin(), ranked.end(), [](const TRanked& a, const TRanked& b) { return a.score < b.score; });
  std::vector<std::string> result;
  result.reserve(ranked.size());
  for (TRanked& candidate : ranked) result.push_back(std::move(candidate.word));
  return result;
}

std::vector<std::string> RankByEditDistance(std::string_view typed, std::vector<std::string> candidates,
                                            const TLearnedChoices& learned, const TTypingModel& model) {
  // Each candidate's score, and whether a letter said alike wins it a tie.
  std::vector<std::pair<int, bool>> keys;
  keys.reserve(candidates.size());
  for (const std::string& candidate : candidates) {
    const bool replacement = !learned.replacement.empty() && candidate == learned.replacement;
    int score = replacement                                     ? 0
                : DiffersOnlyInAccents(typed, candidate, model) ? 1
                                                                : 2 * EditDistance(typed, candidate);
    if (learned.chosen && learned.chosen(candidate)) score -= 1;
    keys.emplace_back(score, !DiffersInOneSaidAlike(typed, candidate, model));
  }
  for (size_t j = 0; j + 1 < candidates.size(); ++j)
    for (size_t k = j + 1; k < candidates.size(); ++k)
      if (keys[k] < keys[j]) {
        std::swap(keys[j], keys[k]);
        std::swap(candidates[j], candidates[k]);
      }
  return candidates;
}

}  // namespace spell
