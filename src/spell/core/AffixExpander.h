#pragma once
// Expands a Hunspell-style dictionary (the stems of a .dic with the affix rules of its .aff) into
// the plain list of every word it accepts: each stem with its suffixes (and the suffixes those
// continue with), its prefixes, and both together where the rules allow, leaving out forms that
// are not words on their own (forbidden words, parts of compounds only, forms that need another
// affix, half of a circumfix). Bounded for files from anywhere.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "spell/core/AffixRules.h"

namespace spell {

struct TExpansionLimits {
  size_t maxFormsPerStem = 20'000;
  uint64_t maxTrialsPerStem = 5'000'000;  // rules tried on one stem
  uint64_t maxListBytes = uint64_t{256} << 20;
};

struct TExpansion {
  std::string words;  // UTF-8, one a line, the forms of each stem together, its stem first
  size_t stemCount = 0;
  size_t wordCount = 0;
};

class TAffixExpander {
public:
  explicit TAffixExpander(const TAffixRules& rules, TExpansionLimits limits = {}) : rules_(rules), limits_(limits) {}

  // The words one stem with these flags gives, without repeats, the stem first when it is a word
  // by itself. Throws EAffixError when the limits are passed.
  std::vector<std::u16string> Forms(const std::u16string& stem, const std::vector<TAffixFlag>& flags) const;

  // Every word of a .dic text. Throws EAffixError naming the line.
  TExpansion ExpandDictionary(std::string_view dicText) const;

private:
  class TForms;
  void AddAffixed(TForms& forms, const std::u16string& word, const std::vector<const TAffixRule*>& suffixes,
                  const std::vector<TAffixFlag>& flags) const;
  bool StandsAlone(const std::vector<const TAffixRule*>& affixes, size_t prefixCount) const;

  const TAffixRules& rules_;
  TExpansionLimits limits_;
};

}  // namespace spell
