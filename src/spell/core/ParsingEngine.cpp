#include "spell/core/ParsingEngine.h"

#include "common/CodePage1252.h"
#include "spell/core/LinesParser.h"

namespace spell {

std::string DefaultWordCharacters() {
  std::string chars = "\x92" "0123456789&'abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  for (int ch = 0xC0; ch <= 0xFF; ++ch) chars.push_back(static_cast<char>(ch));
  chars += "\x8A\x8C\x8D\x8E\x8F\x9A\x9C\x9D\x9E\x9F\xA1\xA2\xA3\xA5\xA6\xA8\xAC\xAF\xB1\xB2\xB3\xB6\xB8\xB9\xBC\xBF";
  return chars;
}

TMainParsingEngine::TMainParsingEngine() : wordCharacters_(DefaultWordCharacters()) { BuildTables(); }

void TMainParsingEngine::SetWordCharacters(std::string_view characters) {
  wordCharacters_ = characters;
  BuildTables();
}

void TMainParsingEngine::SetFrenchApostrophes(bool on) {
  if (on == frenchApostrophes_) return;  // every check asks; the tables stay as they are
  frenchApostrophes_ = on;
  forbidMidWord_ = on ? "&'" : "&";
  BuildTables();
}

void TMainParsingEngine::BuildTables() {
  mayBeInWord_.fill(false);
  mayStartWord_.fill(false);
  mayContinue_.fill(false);
  strippedAtEnd_.fill(false);
  for (const char ch : wordCharacters_) {
    mayBeInWord_[static_cast<unsigned char>(ch)] = true;
    mayContinue_[static_cast<unsigned char>(ch)] = true;
  }
  mayStartWord_ = mayBeInWord_;
  for (const char ch : forbidStart_) mayStartWord_[static_cast<unsigned char>(ch)] = false;
  for (const char ch : forbidMidWord_) mayContinue_[static_cast<unsigned char>(ch)] = false;
  for (const char ch : forbidEnd_) strippedAtEnd_[static_cast<unsigned char>(ch)] = true;
}

void TMainParsingEngine::Attach(TControlParser& parser, TAttachMode mode) {
  parser_ = &parser;
  stringParser_ = parser.AsStringParser();
  linesParser_ = parser.AsLinesParser();
  switch (mode) {
    case amSelection: {
      const TTextRange selection = parser.Selection();
      StartAt(selection.start);
      parser.SetRangeEnd(selection.end);
      break;
    }
    case amFromCaret:
      StartAt(parser.Selection().start);
      break;
    case amWholeText:
      parser.SetPosition({0, 0});
      break;
  }
}

void TMainParsingEngine::StartAt(TTextPos position) {
  if (!parser_) return;
  parser_->SetPosition(position);
  // Start at the beginning of the word that holds the caret.
  while (mayContinue_[parser_->GetChar()] && parser_->MovePrevious()) {
  }
}

// The word breaking below is written once for any parser; for the string and line parsers, whose
// character access is inline, the compiler builds copies without virtual calls.
template <class TParser>
bool TMainParsingEngine::FindWordStart(TParser& parser) {
  // Without a hook to ask at each character, the source passes the characters between words at once.
  if (!CharHook) return parser.SkipUntil(mayStartWord_);
  for (;;) {
    const unsigned char ch = parser.GetChar();
    if (CharHook) {
      const TTextPos before = parser.Position();
      if (CharHook(ch, parser)) {
        if (parser.Position() != before) continue;  // a hook that does not move cannot hold us up
      }
    }
    if (mayStartWord_[ch]) return true;
    if (!parser.MoveNext()) return false;
  }
}

// A full stop stays inside a word that already has one, or when a word character follows it.
template <class TParser>
bool TMainParsingEngine::TakesFullStop(TParser& parser, const std::string& word) {
  if (word.find('.') != std::string::npos) return true;
  const TTextPos stop = parser.Position();
  const bool continues = parser.MoveNext() && mayContinue_[parser.GetChar()];
  parser.SetPosition(stop);
  return continues;
}

// Appends the characters that may continue a word, moving past them (after the character at the
// cursor when `withCurrent`); false when a move fails (the end of the text or of the range), as
// MoveNext does.
template <class TParser>
bool TMainParsingEngine::ReadRun(TParser& parser, std::string& word, bool withCurrent) {
  return parser.AppendWhile(mayContinue_, word, withCurrent);
}

// The French words whose elision stays inside the word ("aujourd'hui", "entr'ouvert"). Kept out of
// line: it is rarely asked, and the word breaker's loop stays small without it.
bool TMainParsingEngine::KeepsElision(const std::string& word) {
  const std::string lower = common::Win1252ToLower(word);
  return lower == "aujourd" || lower == "entr";
}

template <class TParser>
bool TMainParsingEngine::CutWord(TParser& parser, std::string& word) {
  word.clear();
  for (bool first = true;; first = false) {
    if (!ReadRun(parser, word, first)) {
      if (!incompleteLastWord_) word.clear();
      return !word.empty();
    }
    const unsigned char ch = parser.GetChar();
    if (ch == '.' && fullStopInWord_ && TakesFullStop(parser, word)) {
      word.push_back('.');
    } else if (ch == '\'' && frenchApostrophes_ && KeepsElision(word)) {
      word.push_back('\'');
    } else {
      return true;
    }
  }
}

template <class TParser>
void TMainParsingEngine::StripEnd(TParser& parser, std::string& word) {
  while (!word.empty() && strippedAtEnd_[static_cast<unsigned char>(word.back())]) {
    // Abbreviations keep their last full stop.
    if (word.back() == '.' && word.find('.') < word.size() - 1) break;
    word.pop_back();
    parser.MovePrevious();
  }
}

template <class TParser>
void TMainParsingEngine::NextWordIn(TParser& parser, std::string& word) {
  for (;;) {
    if (!FindWordStart(parser) || !CutWord(parser, word)) {
      word.clear();
      return;
    }
    StripEnd(parser, word);
    if (!word.empty() && !(WordHook && wordHookAt_[parser.GetChar()] && WordHook(word, parser))) return;
  }
}

const std::string& TMainParsingEngine::NextWord() {
  CutNextWord(lastWord_);
  return lastWord_;
}

void TMainParsingEngine::CutNextWord(std::string& word) {
  word.clear();
  if (stringParser_) NextWordIn(*stringParser_, word);
  else if (linesParser_) NextWordIn(*linesParser_, word);
  else if (parser_) NextWordIn(*parser_, word);
}

}  // namespace spell
