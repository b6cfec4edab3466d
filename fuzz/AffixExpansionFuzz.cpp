// Arbitrary text as the affix file and the stems of `vktool dict expand` (the two parts split at
// the first NUL byte): the expansion either stops with an error or lists each stem's forms, every
// one a line of valid UTF-8, within the limits.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/CodePage1252.h"
#include "spell/core/AffixExpander.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const size_t split = std::min(input.find('\0'), input.size());
  const spell::TExpansionLimits limits{.maxFormsPerStem = 500, .maxTrialsPerStem = 20'000, .maxListBytes = 1 << 20};
  try {
    const spell::TAffixRules rules = spell::TAffixRules::Parse(input.substr(0, split));
    const spell::TExpansion expansion =
        spell::TAffixExpander(rules, limits).ExpandDictionary(split < input.size() ? input.substr(split + 1) : "");
    if (common::Utf16ToUtf8(common::Utf8ToUtf16(expansion.words)) != expansion.words) std::abort();
    if (expansion.words.size() > limits.maxListBytes + limits.maxFormsPerStem * 3 * 8192) std::abort();
  } catch (const spell::EAffixError&) {
  }
  return 0;
}
