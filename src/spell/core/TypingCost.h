#pragma once
// How likely a slip of the fingers or of memory turns one word into another: an edit distance in
// which the common slips (a doubled letter, vowels confused, neighbouring keys, a forgotten "h",
// swapped letters) cost less than arbitrary edits, which cost 1. The prices of single slips are
// shared with the search for near words, which walks a dictionary with the same table.
#include <string_view>

namespace spell {

// One letter typed in place of another (both lower case).
double SubstitutionCost(unsigned char typed, unsigned char meant);
// The letter of `word` at `at` is missing from the other word. Only the neighbours inside `word`
// are looked at, so a prefix of a word can be priced before the rest is known.
double ExtraLetterCost(std::string_view word, size_t at);
// The surcharge for a wrong first letter, which is seldom the wrong one.
constexpr double FirstLetterCost = 0.4;
// The letter of `word` at `at` was left out of the other word.
double MissingLetterCost(std::string_view word, size_t at);
// Two neighbouring letters typed the other way round.
double SwapCost(unsigned char first, unsigned char second);

double TypingCost(std::string_view misspelt, std::string_view candidate);

}  // namespace spell
