// Two ways in for arbitrary bytes. As a dictionary file, the reader must answer lookups,
// enumerations and walks without crashing, hanging or building over-long words. As a word list, the
// compiled dictionary must hold exactly its words.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

#include "ScratchFile.h"
#include "spell/core/DictionaryCompiler.h"
#include "spell/core/MainDictionary.h"
#include "spell/core/NearWords.h"

namespace {

void ReadAsDictionary(const fuzz::TScratchFile& scratch, std::string_view bytes) {
  scratch.Write(bytes);
  spell::TMainDictionary dictionary;
  dictionary.Open(scratch.Path());
  for (const char* word : {"a", "an", "and", "the", "cat", "catalogue", "zzzzzzzz"}) dictionary.IsWord(word);
  dictionary.IsWord(std::string(bytes.substr(bytes.size() / 2, 12)));
  size_t visits = 0;
  for (const char* prefix : {"a", "ca", "th", "x"}) {
    dictionary.EnumerateUnder(prefix, [&](std::string_view word) {
      if (word.size() > spell::MaxWordLength) std::abort();
      return ++visits % 7 == 0;
    });
  }
  // The near-word search walks the whole trie.
  for (const char* word : {"teh", "catalouge"}) spell::FindNearWords(dictionary, word, 2.5, 1.0);
}

void CompileAsWordList(const fuzz::TScratchFile& scratch, std::string_view bytes) {
  std::vector<std::string> words;
  std::string word;
  for (const char ch : bytes) {
    if (ch == '\n') {
      words.push_back(word);
      word.clear();
    } else if (ch != '\0') {
      word.push_back(ch);
    }
  }
  words.push_back(word);
  const std::string image = spell::CompileMainDictionary(words, {}).bytes;
  scratch.Write(image);
  spell::TMainDictionary dictionary;
  dictionary.Open(scratch.Path());
  std::set<std::string> listed;
  for (const std::string& w : words)
    if (!w.empty() && w.size() <= spell::MaxWordLength) listed.insert(w);
  for (const std::string& w : listed) {
    if (!dictionary.IsWord(w)) std::abort();
    if (!listed.count(w + "q") && dictionary.IsWord(w + "q")) std::abort();
    if (w.size() > 1 && !listed.count(w.substr(0, w.size() - 1)) && dictionary.IsWord(w.substr(0, w.size() - 1))) std::abort();
  }
  // Every word under a two-letter prefix comes back, in byte order.
  const std::string prefix = listed.empty() ? "ab" : listed.begin()->substr(0, 2);
  std::vector<std::string> expected, found;
  for (const std::string& w : listed)
    if (w.starts_with(prefix)) expected.push_back(w);
  dictionary.EnumerateUnder(prefix, [&](std::string_view w) {
    found.emplace_back(w);
    return false;
  });
  if (found != expected) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::TScratchFile scratch("fuzz-main", ".adm");
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  ReadAsDictionary(scratch, bytes);
  if (size < 4096) CompileAsWordList(scratch, bytes);
  return 0;
}
