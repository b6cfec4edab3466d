#pragma once
// How fingers slip on one language's keyboard: which letters are vowels, which keys lie side by
// side on the keyboard that language is typed on, which letters sound alike, and that a letter
// typed without its accent (or with another) is a slip of its own. Letters are bytes of the
// language's code page.
#include <array>
#include <cstdint>

#include "common/CodePage.h"

namespace spell {

class TTypingModel {
public:
  // The model of a language by its language id; the English one for a language without its own.
  static const TTypingModel& OfLanguage(uint32_t languageId);
  static const TTypingModel& English() { return OfLanguage(2057); }

  // The price of typing one small letter where another was meant (1 for an arbitrary slip).
  double Substitution(unsigned char typed, unsigned char meant) const { return substitution_[typed][meant]; }
  // Whether two letters are one letter with different accents (or one with and one without).
  bool DiffersOnlyInAccent(unsigned char a, unsigned char b) const { return accentOnly_[a][b]; }
  // Whether the language's spelling confuses two letters because it says them alike (Polish "b" and
  // "p" at the end of a syllable, Czech "i" and "y").
  bool SaidAlike(unsigned char a, unsigned char b) const { return saidAlike_[a][b]; }
  bool IsVowel(unsigned char ch) const { return vowel_[ch]; }
  bool IsPlainVowel(unsigned char ch) const { return vowel_[ch] && ch != 'y'; }
  const common::TCodePageTables& Letters() const { return letters_; }

  TTypingModel(const TTypingModel&) = delete;
  TTypingModel& operator=(const TTypingModel&) = delete;

private:
  explicit TTypingModel(uint32_t languageId);

  const common::TCodePageTables& letters_;
  std::array<bool, 256> vowel_{};
  std::array<std::array<float, 256>, 256> substitution_{};
  std::array<std::array<bool, 256>, 256> accentOnly_{};
  std::array<std::array<bool, 256>, 256> saidAlike_{};
};

}  // namespace spell
