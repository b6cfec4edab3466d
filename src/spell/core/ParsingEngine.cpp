#include "spell/core/ParsingEngine.h"

#include "common/CodePage1252.h"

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
  frenchApostrophes_ = on;
  forbidMidWord_ = on ? "&'" : "&";
  BuildTables();
}

void TMainParsingEngine::BuildTables() {
  mayBeInWord_.fill(false);
  mayContinue_.fill(false);
  strippedAtEnd_.fill(false);
  for (const char ch : wordCharacters_) {
    mayBeInWord_[static_cast<unsigned char>(ch)] = true;
    mayContinue_[static_cast<unsigned char>(ch)] = true;
  }
  for (const char ch : forbidMidWord_) mayContinue_[static_cast<unsigned char>(ch)] = false;
  for (const char ch : forbidEnd_) strippedAtEnd_[static_cast<unsigned char>(ch)] = true;
}

void TMainParsingEngine::Attach(TControlParser& parser, TAttachMode mode) {
  parser_ = &parser;
  int startX = 0, startY = 0, endY = 0, endX = 0;
  switch (mode) {
    case amSelection:
      parser.GetSelection(startX, startY, endY, endX);
      StartAt(startX, startY);
      parser.SetPosition(endX, endY, 1);
      break;
    case amFromCaret:
      parser.GetSelection(startX, startY, endY, endX);
      StartAt(startX, startY);
      break;
    case amWholeText:
      parser.SetPosition(0, 0, 0);
      break;
  }
}

void TMainParsingEngine::StartAt(int x, int y) {
  if (!parser_) return;
  parser_->SetPosition(x, y, 0);
  // Start at the beginning of the word that holds the caret.
  while (mayContinue_[parser_->GetChar()] && parser_->MovePrevious()) {
  }
}

bool TMainParsingEngine::FindWordStart() {
  for (;;) {
    const unsigned char ch = parser_->GetChar();
    int x = 0, y = 0;
    parser_->GetPosition(x, y);
    if (CharHook && CharHook(ch, *parser_)) {
      int newX = 0, newY = 0;
      parser_->GetPosition(newX, newY);
      if (newX != x || newY != y) continue;  // a hook that does not move cannot hold us up
    }
    if (mayBeInWord_[ch] && forbidStart_.find(static_cast<char>(ch)) == std::string::npos) return true;
    if (!parser_->MoveNext()) return false;
  }
}

// A full stop stays inside a word that already has one, or when a word character follows it.
bool TMainParsingEngine::TakesFullStop(const std::string& word) {
  if (word.find('.') != std::string::npos) return true;
  int x = 0, y = 0;
  parser_->GetPosition(x, y);
  const bool continues = parser_->MoveNext() && mayContinue_[parser_->GetChar()];
  parser_->SetPosition(x, y, 0);
  return continues;
}

bool TMainParsingEngine::CutWord(std::string& word) {
  word.assign(1, static_cast<char>(parser_->GetChar()));
  for (;;) {
    if (!parser_->MoveNext()) {
      if (!incompleteLastWord_) word.clear();
      return !word.empty();
    }
    const unsigned char ch = parser_->GetChar();
    if (mayContinue_[ch]) {
      word.push_back(static_cast<char>(ch));
    } else if (ch == '.' && fullStopInWord_ && TakesFullStop(word)) {
      word.push_back('.');
    } else if (ch == '\'' && frenchApostrophes_ &&
               (common::Win1252ToLower(word) == "aujourd" || common::Win1252ToLower(word) == "entr")) {
      word.push_back('\'');
    } else {
      return true;
    }
  }
}

void TMainParsingEngine::StripEnd(std::string& word) {
  while (!word.empty() && strippedAtEnd_[static_cast<unsigned char>(word.back())]) {
    // Abbreviations keep their last full stop.
    if (word.back() == '.' && word.find('.') < word.size() - 1) break;
    word.pop_back();
    parser_->MovePrevious();
  }
}

std::string TMainParsingEngine::NextWord() {
  lastWord_.clear();
  if (!parser_) return lastWord_;
  std::string word;
  for (;;) {
    if (!FindWordStart()) return lastWord_;
    if (!CutWord(word)) return lastWord_;
    StripEnd(word);
    if (word.empty()) continue;
    if (WordHook && WordHook(word, *parser_)) continue;
    lastWord_ = word;
    return lastWord_;
  }
}

}  // namespace spell
