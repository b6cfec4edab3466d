// Arbitrary text through the word breaker with every ignore rule: it must end, every word it
// returns must be the piece of the text just before the cursor, and it must cut the same words as
// a source that only moves a character at a time.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "spell/CharByCharParser.h"
#include "spell/core/WordChecker.h"

namespace {

void Configure(spell::TWordChecker& checker, uint8_t flags) {
  checker.ApplyOptions({spell::soHTML, spell::soInternet, spell::soQuoted, spell::soUpcase, spell::soNumbers,
                        spell::soAbbreviations});
  checker.Engine().SetFrenchApostrophes(flags & 1);
  checker.Engine().SetIncompleteLastWord(flags & 2);
}

void Attach(spell::TWordChecker& checker, spell::TControlParser& parser, uint8_t flags) {
  checker.Engine().Attach(parser, spell::amWholeText);
  if (flags & 4) parser.SetRangeEnd({static_cast<int>(flags >> 3), 0});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::string original = text;
  spell::TWordChecker checker;
  Configure(checker, data[0]);
  spell::TStringParser parser;
  parser.BindSource(text);
  Attach(checker, parser, data[0]);
  std::vector<std::string> words;
  for (std::string_view word = checker.Engine().NextWordView(); !word.empty(); word = checker.Engine().NextWordView()) {
    // The word is the very piece of the text before the cursor, not a copy.
    const long start = static_cast<long>(parser.Position().x) - 1 - static_cast<long>(word.size());
    if (start < 0 || word.data() != text.data() + start) std::abort();
    words.emplace_back(word);
    checker.IsAcceptable(word, &parser);
    checker.IsRepeatedWord(std::string(word), parser);
    if (words.size() > text.size()) std::abort();  // every word takes at least one character
  }
  if (text != original) std::abort();

  spell::TWordChecker plainChecker;
  Configure(plainChecker, data[0]);
  spell::TStringParser inner;
  inner.BindSource(text);
  spelltest::TCharByCharParser charByChar(inner);
  Attach(plainChecker, charByChar, data[0]);
  size_t i = 0;
  for (std::string word = plainChecker.Engine().NextWord(); !word.empty(); word = plainChecker.Engine().NextWord(), ++i)
    if (i >= words.size() || words[i] != word) std::abort();
  if (i != words.size()) std::abort();
  return 0;
}
