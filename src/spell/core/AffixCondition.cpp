/*
 * Parses an affix condition into one position per letter checked, then matches it against the end
 * or start of a word.
 */
#include "spell/core/AffixCondition.h"

#include "common/Exception.h"

namespace spell {

TAffixCondition TAffixCondition::Parse(std::u16string_view text) {
  TAffixCondition condition;
  // A lone "." gives no positions, so Length is 0 and every word matches.
  if (text == u".") return condition;
  for (size_t at = 0; at < text.size();) {
    if (text[at] == u'^') {
      ++at;
      continue;
    }
    TPosition position;
    if (text[at] == u'[') {
      const size_t close = text.find(u']', at + 1);
      if (close == std::u16string_view::npos) throw common::Exception("a \"[\" of the condition is not closed");
      size_t first = at + 1;
      // "[^" makes the set an exclusion. "[^]" leaves no letters and is rejected like "[]".
      position.except = first < close && text[first] == u'^';
      if (position.except) ++first;
      position.letters = std::u16string(text.substr(first, close - first));
      if (position.letters.empty()) throw common::Exception("the condition has an empty \"[]\"");
      at = close + 1;
    } else {
      // A "." outside brackets leaves the letters empty, which matches any letter.
      if (text[at] != u'.') position.letters = std::u16string(1, text[at]);
      ++at;
    }
    condition.positions_.push_back(std::move(position));
  }
  return condition;
}

bool TAffixCondition::TPosition::Matches(char16_t letter) const {
  if (letters.empty()) return true;
  // Whether the letter is in the set is flipped by except: with "[^aeiou]", "p" matches and "a"
  // does not.
  return (letters.find(letter) != std::u16string::npos) != except;
}

bool TAffixCondition::Matches(std::u16string_view part) const {
  for (size_t i = 0; i < positions_.size(); ++i)
    if (!positions_[i].Matches(part[i])) return false;
  return true;
}

bool TAffixCondition::MatchesEnd(std::u16string_view word) const {
  // The length is checked first because Matches reads one letter per position. "[^aeiou]y" holds
  // at the end of "happy".
  return word.size() >= positions_.size() && Matches(word.substr(word.size() - positions_.size()));
}

bool TAffixCondition::MatchesStart(std::u16string_view word) const {
  return word.size() >= positions_.size() && Matches(word.substr(0, positions_.size()));
}

}  // namespace spell
