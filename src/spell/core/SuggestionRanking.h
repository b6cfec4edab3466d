#pragma once
// The order of suggestions. By default each candidate scores its edit distance to the misspelt
// word; the user may choose typing closeness instead: the typing cost of the slips that turn the
// candidate into the misspelt word (vowels confused, a doubled letter, neighbouring keys...), made
// higher for capitals or a possessive's apostrophe that the user did not type. Lower scores come
// first.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "spell/core/TypingModel.h"

namespace spell {

enum class TSuggestionOrder : uint8_t {
  sgEditDistance,     // fewest edits first
  sgTypingCloseness,  // likeliest slips of the fingers first (with more candidates two or three slips away)
};

double SuggestionScore(std::string_view typed, std::string_view candidate, const TTypingModel& model);

struct TLearnedChoices {
  std::string replacement;                          // what the user chose for this word before, if anything
  std::function<bool(const std::string&)> chosen;  // whether the user chose a word before
};

// Best first by typing closeness: the replacement learned for this very word, then by score, a word
// the user chose before counting as slightly closer; equal scores keep the order of the candidates.
std::vector<std::string> RankSuggestions(std::string_view typed, std::vector<std::string> candidates,
                                         const TLearnedChoices& learned, const TTypingModel& model);

// Best first by edit distance: twice the distance, the replacement learned for this very word at
// 0, one less for a word the user chose before (so that it wins a tie). A candidate that differs
// from the word only in accents, on one letter or on several, scores 1: typing without accents is
// the commonest slip where words carry them, and one habit however many letters it touches. Of
// equal scores, a candidate that differs from the word in one letter that the language says alike
// ("szybko" for the Polish "szypko") comes first. Candidates are ordered by exchanges: each
// position in turn takes any later candidate that ranks before it, which decides the order of
// candidates that tie.
std::vector<std::string> RankByEditDistance(std::string_view typed, std::vector<std::string> candidates,
                                            const TLearnedChoices& learned, const TTypingModel& model);

}  // namespace spell
