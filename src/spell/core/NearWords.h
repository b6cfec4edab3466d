#pragma once
// Words of a main dictionary that lie within a small typing cost of a misspelt word, two or
// three slips away included: the search walks the dictionary's trie with one row of the cost
// table per character and leaves every branch whose row is already over the bound, so it costs
// a small part of the dictionary instead of every edit of every edit. Letter case is ignored.
#include <string>
#include <string_view>
#include <vector>

#include "spell/core/SuggestionsGenerator.h"

namespace spell {

class TMainDictionary;

struct TNearWord {
  std::string word;  // as the dictionary holds it
  double cost = 0;   // TypingCost
};

// How far a suggestion may lie from a word of this length: short words have many neighbours.
double NearWordBound(size_t length);

// The dictionary's words within `bound` of word and within `spread` of the nearest of them,
// cheapest first. Words longer than 64 characters find nothing.
std::vector<TNearWord> FindNearWords(TMainDictionary& dictionary, std::string_view word, double bound, double spread);

// Adds to list, unless it already holds them, the words near `word` that `accept` passes, in the
// letter case of word (all capitals, or a capital first letter); near words that cost more than
// the nearest word, in the list or found, by over `spread` are left out.
void AddNearWords(TMainDictionary& dictionary, const std::string& word, const TAcceptWord& accept, double spread,
                  std::vector<std::string>& list);

// Adds to list, unless it already holds them, the words that differ from `word` only in their
// accents (any number of them) and that `accept` passes, in the letter case of word: "eleve" finds
// "élève", two edits away. Those with fewer changed letters come first. The words that differ
// from it in letter case alone go to otherCase instead, for the caller to place.
void AddAccentVariants(TMainDictionary& dictionary, const std::string& word, const TAcceptWord& accept,
                       std::vector<std::string>& list, std::vector<std::string>& otherCase);

}  // namespace spell
