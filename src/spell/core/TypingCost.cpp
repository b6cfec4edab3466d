/*
 * Prices how a misspelt word could come from a candidate by a weighted edit distance. Extra
 * letters, missing letters, substitutions and adjacent swaps each have their own price, cheaper
 * for common slips, and a wrong first letter adds FirstLetterCost. Both words are lowered and cut
 * to MaxCompared bytes before the table is filled.
 */
#include "spell/core/TypingCost.h"

#include <algorithm>
#include <string>
#include <vector>

namespace spell {
namespace {

constexpr double FullCost = 1.0;
constexpr size_t MaxCompared = 64;

}  // namespace

double SubstitutionCost(unsigned char typed, unsigned char meant, const TTypingModel& model) {
  return model.Substitution(typed, meant);
}

double ExtraLetterCost(std::string_view word, size_t at, const TTypingModel& model) {
  const auto ch = static_cast<unsigned char>(word[at]);
  if (ch == ' ') return 1.1;  // words run together rank after every one-word suggestion
  // A letter beside the same letter is a doubled one: in "lettter" any of the three t's is priced
  // as doubled.
  const bool doubled = (at > 0 && word[at - 1] == word[at]) || (at + 1 < word.size() && word[at + 1] == word[at]);
  if (doubled) return model.IsVowel(ch) ? 0.55 : 0.4;
  // An "h" after c, g, p, s, t or w is priced as the easily forgotten second letter of a pair.
  if (ch == 'h' && at > 0 && std::string_view("cgpstw").find(word[at - 1]) != std::string_view::npos) return 0.6;
  if (ch == '\'') return 0.5;  // "dont", "levers": the apostrophe is the letter most often left out
  if (model.IsPlainVowel(ch)) return 0.65;
  return FullCost;
}

// Fingers leave a letter out a little more often than they add one.
double MissingLetterCost(std::string_view word, size_t at, const TTypingModel& model) {
  return 0.95 * ExtraLetterCost(word, at, model);
}

double SwapCost(unsigned char first, unsigned char second, const TTypingModel& model) {
  return model.IsVowel(first) && model.IsVowel(second) ? 0.5 : 0.6;
}

double TypingCost(std::string_view misspelt, std::string_view candidate, const TTypingModel& model) {
  const std::string a = model.Letters().ToLower(misspelt.substr(0, MaxCompared));
  const std::string b = model.Letters().ToLower(candidate.substr(0, MaxCompared));
  const size_t n = a.size(), m = b.size();
  // d[i][j] is the cheapest way from the first i letters of the misspelt word to the first j
  // letters of the candidate. Row 0 and column 0 add up extra and missing letters alone.
  std::vector<std::vector<double>> d(n + 1, std::vector<double>(m + 1, 0));
  for (size_t i = 1; i <= n; ++i) d[i][0] = d[i - 1][0] + ExtraLetterCost(a, i - 1, model);
  for (size_t j = 1; j <= m; ++j) d[0][j] = d[0][j - 1] + MissingLetterCost(b, j - 1, model);
  for (size_t i = 1; i <= n; ++i) {
    for (size_t j = 1; j <= m; ++j) {
      const auto ai = static_cast<unsigned char>(a[i - 1]), bj = static_cast<unsigned char>(b[j - 1]);
      double best = std::min({d[i - 1][j] + ExtraLetterCost(a, i - 1, model),
                              d[i][j - 1] + MissingLetterCost(b, j - 1, model), d[i - 1][j - 1] + model.Substitution(ai, bj)});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1] && a[i - 1] != a[i - 2])
        best = std::min(best, d[i - 2][j - 2] + SwapCost(ai, static_cast<unsigned char>(a[i - 2]), model));
      d[i][j] = best;
    }
  }
  // The first letter is seldom the wrong one, though it may change places with the second.
  const bool swappedStart = n > 1 && m > 1 && a[0] == b[1] && a[1] == b[0];
  // "hte" against "the" is a swap at the start and pays no surcharge; "xhe" against "the" pays
  // FirstLetterCost on top of the substitution.
  const double firstLetter = (n > 0 && m > 0 && a[0] != b[0] && !swappedStart) ? FirstLetterCost : 0;
  return d[n][m] + firstLetter;
}

}  // namespace spell
