#pragma once
// The order of suggestions: each candidate gets a score, the typing cost of the slips that turn it
// into the misspelt word (vowels confused, a doubled letter, neighbouring keys...), made higher
// for capitals or a possessive's apostrophe that the user did not type; lower scores come first.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace spell {

double SuggestionScore(std::string_view typed, std::string_view candidate);

struct TLearnedChoices {
  std::string replacement;                          // what the user chose for this word before, if anything
  std::function<bool(const std::string&)> chosen;  // whether the user chose a word before
};

// Best first: the replacement learned for this very word, then by score, a word the user chose
// before counting as slightly closer; equal scores keep the order of the candidates.
std::vector<std::string> RankSuggestions(std::string_view typed, std::vector<std::string> candidates,
                                         const TLearnedChoices& learned);

}  // namespace spell
