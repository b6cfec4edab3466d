#pragma once
// Builds main dictionary files from word lists, for the build and for tests.
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "common/CodePage.h"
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
  size_t leftOver = 0;      // the last words of a list that did not fit
};

// Compiles words (bytes of the language's code page) (in any order, duplicates allowed) into the bytes of an .adm file.
// Throws ECompileError when the list is too large for the format's 20-bit links.
TCompiledDictionary CompileMainDictionary(std::vector<std::string> words, const TCompileOptions& options);
// Compiles as many of the words, taken in their order (the most wanted first), as the format
// holds; `leftOver` counts the rest. Exact to a thousandth of the list.
TCompiledDictionary FitMainDictionary(const std::vector<std::string>& words, const TCompileOptions& options);

// The words reordered so that the stems come first, then the first word of every family of forms
// (the forms built on one stem, which word lists and expanded dictionaries keep together), then
// the second forms of every family, and so on: the order FitMainDictionary keeps the most of a
// language in.
std::vector<std::string> StemsFirst(std::vector<std::string> words, const std::unordered_set<std::string>& stems = {});
// The stems of a Hunspell-style dictionary (a count, then "word/FLAGS" lines), in the code page.
std::unordered_set<std::string> ParseStemList(const std::string& text, common::TCodePage codePage);

// The words of a plain word list, one per line, in their order. UTF-8 text is converted to the
// code page and words with characters it lacks are left out (counted in `unencodable`); text that
// is not UTF-8 is taken as being in the code page already.
std::vector<std::string> ParseWordList(const std::string& text, common::TCodePage codePage,
                                       size_t* unencodable = nullptr);

}  // namespace spell
