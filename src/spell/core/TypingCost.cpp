#include "spell/core/TypingCost.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "common/CodePage1252.h"

namespace spell {
namespace {

constexpr double FullCost = 1.0;
constexpr size_t MaxCompared = 64;

// "y" sounds like a vowel when it stands for one, but is seldom typed once too often like one.
bool IsVowel(unsigned char ch) { return std::string_view("aeiouy").find(static_cast<char>(ch)) != std::string_view::npos; }
bool IsPlainVowel(unsigned char ch) { return ch != 'y' && IsVowel(ch); }

// Neighbouring keys on a QWERTY keyboard.
bool AdjacentKeys(char a, char b) {
  static const std::array<std::string_view, 3> rows = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
  for (size_t row = 0; row < rows.size(); ++row) {
    const size_t at = rows[row].find(a);
    if (at == std::string_view::npos) continue;
    const auto near = [&](size_t r, size_t col) {
      return r < rows.size() && col < rows[r].size() && rows[r][col] == b;
    };
    // Same row either side; the row below sits half a key to the right, the row above half to the left.
    return near(row, at - 1) || near(row, at + 1) || near(row + 1, at - 1) || near(row + 1, at) ||
           (row > 0 && (near(row - 1, at) || near(row - 1, at + 1)));
  }
  return false;
}

// Consonants that stand for the same or a similar sound.
bool SoundAlike(unsigned char a, unsigned char b) {
  static const std::array<std::string_view, 9> pairs = {"ck", "cs", "sz", "kq", "gj", "dt", "mn", "bp", "fv"};
  for (std::string_view pair : pairs)
    if ((pair[0] == a && pair[1] == b) || (pair[0] == b && pair[1] == a)) return true;
  return false;
}

double PriceSubstitution(unsigned char from, unsigned char to) {
  if (from == to) return 0;
  if (SoundAlike(from, to)) return 0.6;
  if (IsVowel(from) && IsVowel(to)) return 0.7;
  if (AdjacentKeys(static_cast<char>(from), static_cast<char>(to))) return 0.7;
  return FullCost;
}

// Every pair priced once: the near-word search asks for millions of them.
struct TSubstitutionTable {
  TSubstitutionTable() {
    for (int a = 0; a < 256; ++a)
      for (int b = 0; b < 256; ++b)
        cost[a][b] = static_cast<float>(PriceSubstitution(static_cast<unsigned char>(a), static_cast<unsigned char>(b)));
  }
  float cost[256][256];
};

}  // namespace

double SubstitutionCost(unsigned char typed, unsigned char meant) {
  static const TSubstitutionTable table;
  return table.cost[typed][meant];
}

double ExtraLetterCost(std::string_view word, size_t at) {
  const auto ch = static_cast<unsigned char>(word[at]);
  if (ch == ' ') return 1.1;  // words run together rank after every one-word suggestion
  const bool doubled = (at > 0 && word[at - 1] == word[at]) || (at + 1 < word.size() && word[at + 1] == word[at]);
  if (doubled) return IsVowel(ch) ? 0.55 : 0.4;
  if (ch == 'h' && at > 0 && std::string_view("cgpstw").find(word[at - 1]) != std::string_view::npos) return 0.6;
  if (ch == '\'') return 0.5;  // "dont", "levers": the apostrophe is the letter most often left out
  if (IsPlainVowel(ch)) return 0.65;
  return FullCost;
}

// Fingers leave a letter out a little more often than they add one.
double MissingLetterCost(std::string_view word, size_t at) { return 0.95 * ExtraLetterCost(word, at); }

double SwapCost(unsigned char first, unsigned char second) { return IsVowel(first) && IsVowel(second) ? 0.5 : 0.6; }

double TypingCost(std::string_view misspelt, std::string_view candidate) {
  const std::string a = common::Win1252ToLower(misspelt.substr(0, MaxCompared));
  const std::string b = common::Win1252ToLower(candidate.substr(0, MaxCompared));
  const size_t n = a.size(), m = b.size();
  std::vector<std::vector<double>> d(n + 1, std::vector<double>(m + 1, 0));
  for (size_t i = 1; i <= n; ++i) d[i][0] = d[i - 1][0] + ExtraLetterCost(a, i - 1);
  for (size_t j = 1; j <= m; ++j) d[0][j] = d[0][j - 1] + MissingLetterCost(b, j - 1);
  for (size_t i = 1; i <= n; ++i) {
    for (size_t j = 1; j <= m; ++j) {
      const auto ai = static_cast<unsigned char>(a[i - 1]), bj = static_cast<unsigned char>(b[j - 1]);
      double best = std::min({d[i - 1][j] + ExtraLetterCost(a, i - 1), d[i][j - 1] + MissingLetterCost(b, j - 1),
                              d[i - 1][j - 1] + SubstitutionCost(ai, bj)});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1] && a[i - 1] != a[i - 2])
        best = std::min(best, d[i - 2][j - 2] + SwapCost(ai, static_cast<unsigned char>(a[i - 2])));
      d[i][j] = best;
    }
  }
  // The first letter is seldom the wrong one, though it may change places with the second.
  const bool swappedStart = n > 1 && m > 1 && a[0] == b[1] && a[1] == b[0];
  const double firstLetter = (n > 0 && m > 0 && a[0] != b[0] && !swappedStart) ? FirstLetterCost : 0;
  return d[n][m] + firstLetter;
}

}  // namespace spell
