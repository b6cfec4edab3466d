#include "spell/core/IgnoreRules.h"

#include <algorithm>
#include <array>

#include "common/CodePage1252.h"
#include "htmlviewer/parse/ReferenceReader.h"

namespace spell {
namespace {

// Moves on until the cursor stands on the last character of `closing`, or at the end of the text.
void SkipPast(TControlParser& parser, std::string_view closing) {
  std::string recent;
  for (;;) {
    recent.push_back(static_cast<char>(parser.GetChar()));
    if (recent.size() > closing.size()) recent.erase(0, 1);
    if (recent == closing) return;
    if (!parser.MoveNext()) return;
  }
}

// Whether the word starts with the prefix (lower-case ASCII), in any letter case. No byte outside
// ASCII has an ASCII letter as its lower-case form, so ASCII folding is exact here.
bool StartsWithNoCase(const std::string& word, std::string_view prefix) {
  if (word.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    const char ch = word[i];
    const char folded = ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch + ('a' - 'A')) : ch;
    if (folded != prefix[i]) return false;
  }
  return true;
}

}  // namespace

bool THTMLIgnore::SkipAtChar(unsigned char ch, TControlParser& parser) {
  if (ch != '<') return false;
  if (!parser.MoveNext()) return true;
  const unsigned char next = parser.GetChar();
  if (next == '!') {
    const TTextPos bang = parser.Position();
    const bool comment = parser.MoveNext() && parser.GetChar() == '-' && parser.MoveNext() && parser.GetChar() == '-';
    if (comment) {
      if (parser.MoveNext()) SkipPast(parser, "-->");
      return true;
    }
    parser.SetPosition(bang);
  }
  if (next == '%' || next == '?') {
    if (parser.MoveNext()) SkipPast(parser, std::string{static_cast<char>(next), '>'});
    return true;
  }
  SkipPast(parser, ">");
  return true;
}

bool THTMLIgnore::IgnoreWord(const std::string& word, TControlParser*) { return !word.empty() && word[0] == '&'; }

// A reference counts when it ends with its ";": the cursor is left on the ";". Anything else puts
// it back on the "&".
bool TCharacterReferenceIgnore::SkipAtChar(unsigned char ch, TControlParser& parser) {
  if (ch != '&') return false;
  // The parser as the reference reader's cursor, remembering where the last step started.
  struct TCursor {
    TControlParser& parser;
    TTextPos last;
    bool atEnd = false;
    unsigned char Current() const { return atEnd ? 0 : parser.GetChar(); }
    void Step() {
      last = parser.Position();
      atEnd = atEnd || !parser.MoveNext();
    }
  };
  const TTextPos start = parser.Position();
  TCursor cursor{parser, start};
  const htmlviewer::TReferenceRead read = htmlviewer::ReadReference(cursor);
  if (read.Kind == htmlviewer::TReferenceKind::None || !read.Closed) {
    parser.SetPosition(start);
    return false;
  }
  parser.SetPosition(cursor.last);
  return true;
}

bool TURLIgnore::SkipAfterWord(const std::string& word, TControlParser& parser) {
  static const std::array<std::string_view, 9> schemes = {"http", "ftp",   "news",   "mailto", "nntp",
                                                          "file", "https", "telnet", "wais"};
  const unsigned char behind = parser.GetChar();
  bool address = false;
  if (behind == ':') {
    const std::string lower = common::Win1252ToLower(word);
    address = std::find(schemes.begin(), schemes.end(), lower) != schemes.end();
  } else if (behind == '@') {
    address = true;
  } else if (behind == '\\' || behind == '/') {
    address = StartsWithNoCase(word, "www.");
  }
  if (!address) return false;
  static const std::string_view ends = "\r\n\t \"()[]{},<>'";
  while (parser.GetChar() != 0 && ends.find(static_cast<char>(parser.GetChar())) == std::string_view::npos) {
    if (!parser.MoveNext()) break;
  }
  return true;
}

bool TURLIgnore::IgnoreWord(const std::string& word, TControlParser*) { return StartsWithNoCase(word, "www."); }

bool TQuotedLineIgnore::IgnoreLine(const std::string& line) {
  return !line.empty() && quoteChars_.find(line[0]) != std::string::npos;
}

bool TQuotedLineIgnore::IgnoreWord(const std::string&, TControlParser* parser) {
  const unsigned char first = parser ? parser->LineStart() : 0;
  return first != 0 && quoteChars_.find(static_cast<char>(first)) != std::string::npos;
}

bool TUppercaseWordIgnore::IgnoreWord(const std::string& word, TControlParser*) {
  // The word as it would be in capitals: none of its characters is a lower-case letter.
  return std::none_of(word.begin(), word.end(),
                      [](char ch) { return common::Win1252IsLower(static_cast<unsigned char>(ch)); });
}

bool TNumbersIgnore::IgnoreWord(const std::string& word, TControlParser*) {
  return std::any_of(word.begin(), word.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

bool TAbbreviationsIgnore::IgnoreWord(const std::string& word, TControlParser*) {
  if (std::find(word.begin(), word.end(), '.') == word.end()) return false;
  std::string_view rest = word;
  while (rest.size() >= 3 && rest[1] == '.') rest.remove_prefix(2);
  return rest.size() < 3;
}

TIgnoreRules MakeIgnoreRules(TSpellOptions options, const std::string& quoteChars) {
  TIgnoreRules rules;
  if (options.Has(soHTML)) rules.push_back(std::make_unique<THTMLIgnore>());
  if (options.Has(soInternet)) rules.push_back(std::make_unique<TURLIgnore>());
  if (options.Has(soQuoted)) rules.push_back(std::make_unique<TQuotedLineIgnore>(quoteChars));
  if (options.Has(soUpcase)) rules.push_back(std::make_unique<TUppercaseWordIgnore>());
  if (options.Has(soNumbers)) rules.push_back(std::make_unique<TNumbersIgnore>());
  if (options.Has(soAbbreviations)) rules.push_back(std::make_unique<TAbbreviationsIgnore>());
  return rules;
}

}  // namespace spell
