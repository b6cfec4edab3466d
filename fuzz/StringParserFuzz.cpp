// Arbitrary text through the word breaker with every ignore rule: it must end, and every word it
// returns must be the piece of the text just before the cursor.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "spell/core/WordChecker.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::string original = text;
  spell::TWordChecker checker;
  checker.ApplyOptions({spell::soHTML, spell::soInternet, spell::soQuoted, spell::soUpcase, spell::soNumbers,
                        spell::soAbbreviations});
  checker.Engine().SetFrenchApostrophes(data[0] & 1);
  checker.Engine().SetIncompleteLastWord(data[0] & 2);
  spell::TStringParser parser;
  parser.BindSource(text);
  checker.Engine().Attach(parser, spell::amWholeText);
  if (data[0] & 4) parser.SetRangeEnd({static_cast<int>(data[0] >> 3), 0});
  size_t words = 0;
  for (std::string_view word = checker.Engine().NextWordView(); !word.empty(); word = checker.Engine().NextWordView()) {
    // The word is the very piece of the text before the cursor, not a copy.
    const long start = static_cast<long>(parser.Position().x) - 1 - static_cast<long>(word.size());
    if (start < 0 || word.data() != text.data() + start) std::abort();
    checker.IsAcceptable(word, &parser);
    checker.IsRepeatedWord(std::string(word), parser);
    if (++words > text.size()) std::abort();  // every word takes at least one character
  }
  if (text != original) std::abort();
  return 0;
}
