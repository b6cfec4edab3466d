#pragma once
// Builds main dictionary files from word lists, for the build and for tests.
#include <cstdint>
#include <string>
#include <vector>

#include "common/Exception.h"

namespace spell {

class ECompileError : public common::Exception {
public:
  using common::Exception::Exception;
};

struct TCompileOptions {
  std::u16string title;
  uint32_t language = 2057;  // English (United Kingdom)
};

struct TCompiledDictionary {
  std::string bytes;
  uint32_t wordCount = 0;
  uint32_t nodeCount = 0;
  size_t skippedWords = 0;  // too long to store
};

// Compiles Windows-1252 words (in any order, duplicates allowed) into the bytes of an .adm file.
// Throws ECompileError when the list is too large for the format's 20-bit links.
TCompiledDictionary CompileMainDictionary(std::vector<std::string> words, const TCompileOptions& options);

// The words of a plain word list, one per line. UTF-8 text is converted to Windows-1252 and words
// with characters the code page lacks are left out (counted in `unencodable`); text that is not
// UTF-8 is taken as Windows-1252 already.
std::vector<std::string> ParseWordList(const std::string& text, size_t* unencodable = nullptr);

}  // namespace spell
