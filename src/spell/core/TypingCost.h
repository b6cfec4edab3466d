#pragma once
// How likely a slip of the fingers or of memory turns one word into another: an edit distance in
// which the common slips (a doubled letter, vowels confused, neighbouring keys, a forgotten "h",
// swapped letters) cost less than arbitrary edits, which cost 1. The prices of single slips are
// shared with the search for near words, which walks a dictionary with the same table.
#include <string_view>

#include "spell/core/TypingModel.h"

namespace spell {

// Each price is that of the language's model; English unless one is given.
// One letter typed in place of another (both lower case).
double SubstitutionCost(unsigned char typed, unsigned char meant, const TTypingModel& model = TTypingModel::English());
// The letter of `word` at `at` is missing from the other word. Only the neighbours inside `word`
// are looked at, so a prefix of a word can be priced before the rest is known.
double ExtraLetterCost(std::string_view word, size_t at, const TTypingModel& model = TTypingModel::English());
// The surcharge for a wrong first letter, which is seldom the wrong one.
constexpr double FirstLetterCost = 0.4;
// The letter of `word` at `at` was left out of the other word.
double MissingLetterCost(std::string_view word, size_t at, const TTypingModel& model = TTypingModel::English());
// Two neighbouring letters typed the other way round.
double SwapCost(unsigned char first, unsigned char second, const TTypingModel& model = TTypingModel::English());

double TypingCost(std::string_view misspelt, std::string_view candidate,
                  const TTypingModel& model = TTypingModel::English());

}  // namespace spell
