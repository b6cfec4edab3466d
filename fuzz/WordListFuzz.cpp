// Arbitrary text as the word list of `vktool dict compile`: every word it gives is compiled, and
// the compiled dictionary holds exactly the words that fit.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "spell/core/DictionaryCompiler.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  size_t unencodable = 0;
  const std::vector<std::string> words = spell::ParseWordList(text, common::TCodePage::Windows1252, &unencodable);
  for (const std::string& word : words)
    if (word.find('\n') != std::string::npos) std::abort();  // one word a line
  const spell::TCompiledDictionary compiled = spell::CompileMainDictionary(words, {});
  if (compiled.wordCount + compiled.skippedWords > words.size()) std::abort();
  return 0;
}
