// Arbitrary bytes as a custom dictionary file: a damaged one is refused; one that reads must
// answer lookups, take changes without losing entries, and write an image that reads back the same.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "spell/core/CustomDictionary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  spell::TCustomDictionary dictionary;
  if (!dictionary.ReadFileBytes(bytes)) return 0;
  const uint32_t added = dictionary.AddedCount();
  for (uint32_t i = 0; i < added && i < 64; ++i) {
    const std::string word = dictionary.GetAdded(i);
    if (!dictionary.IsAdded(word)) std::abort();
  }
  std::string replacement, word;
  for (uint32_t i = 0; i < dictionary.AutoCorrectCount() && i < 64; ++i) {
    dictionary.GetAutoCorrect(i, replacement, word);
    std::string found;
    if (!dictionary.LookupAutoCorrect(word, found) || found != replacement) std::abort();
  }
  for (int i = 0; i < 40; ++i) {
    const std::string extra = "w" + std::to_string(i);
    std::string pair;
    const bool present = dictionary.IsAdded(extra) || dictionary.IsExcluded(extra) || dictionary.LookupAutoCorrect(extra, pair);
    if (!present && !dictionary.AddWord(extra)) std::abort();
    if (i % 3 == 0) dictionary.RemoveWord(extra);
  }
  if (!dictionary.AddExcluded("fuzzexcluded") && !dictionary.IsExcluded("fuzzexcluded")) {
    // The word may exist as another kind already.
  }
  const std::string image = dictionary.FileBytes();
  spell::TCustomDictionary again;
  if (!again.ReadFileBytes(image)) std::abort();
  if (again.FileBytes() != image) std::abort();
  for (int i = 0; i < 40; ++i) {
    const std::string extra = "w" + std::to_string(i);
    if (dictionary.IsAdded(extra) != again.IsAdded(extra)) std::abort();
  }
  return 0;
}
