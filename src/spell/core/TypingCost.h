#pragma once
// How likely a slip of the fingers or of memory turns one word into another: an edit distance in
// which the common slips (a doubled letter, vowels confused, neighbouring keys, a forgotten "h",
// swapped letters) cost less than arbitrary edits. It orders suggestions of equal edit distance.
#include <string_view>

namespace spell {

double TypingCost(std::string_view misspelt, std::string_view candidate);

}  // namespace spell
