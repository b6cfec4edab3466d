/*
 * WriteDictionary compiles the words into a main dictionary titled "Test", with the given language
 * number, and writes it under the temporary folder. BritishDictionary points at the built British
 * dictionary.
 */
#pragma once
// Small main dictionaries written on the fly for the spelling tests.
#include <string>
#include <vector>

#include "spell/core/DictionaryCompiler.h"
#include "spell/core/MainDictionary.h"
#include "support/TestSupport.h"

namespace spelltest {

inline std::filesystem::path WriteDictionary(const testsupport::TTempDir& dir, const std::string& name,
                                             const std::vector<std::string>& words, uint32_t language = 2057) {
  spell::TCompileOptions options;
  options.title = u"Test";
  options.language = language;
  const std::filesystem::path path = dir / name;
  testsupport::WriteFile(path, spell::CompileMainDictionary(words, options).bytes);
  return path;
}

inline std::filesystem::path BritishDictionary() { return testsupport::BuiltProgram("Spell/British.adm"); }

}  // namespace spelltest
