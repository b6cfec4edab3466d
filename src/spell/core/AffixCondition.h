#pragma once
// The condition of an affix rule: which letters the end of a word (for a suffix) or its start
// (for a prefix) must have for the rule to apply. Written as in affix files: letters, "." for
// any letter, "[abc]" for one of them and "[^abc]" for any other letter; "." alone always holds.
// A "^" outside brackets, which some files write as if conditions were anchored, is no letter.
#include <string>
#include <string_view>
#include <vector>

namespace spell {

class TAffixCondition {
public:
  TAffixCondition() = default;
  // Throws common::Exception for an unclosed or empty "[".
  static TAffixCondition Parse(std::u16string_view text);

  // How many letters the condition looks at.
  size_t Length() const { return positions_.size(); }
  bool MatchesEnd(std::u16string_view word) const;
  bool MatchesStart(std::u16string_view word) const;

private:
  struct TPosition {
    std::u16string letters;  // empty: any letter
    bool except = false;     // any letter but these
    bool Matches(char16_t letter) const;
  };
  bool Matches(std::u16string_view part) const;

  std::vector<TPosition> positions_;
};

}  // namespace spell
