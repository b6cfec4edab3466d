#include "spell/core/ParsingEngine.h"

#include <algorithm>
#include <type_traits>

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

void TMainParsingEngine::SetCharHookCharacters(const std::array<bool, 256>& characters) {
  TParsingEngine::SetCharHookCharacters(characters);
  BuildTables();
}

void TMainParsingEngine::BuildTables() {
  window_ = {};
  std::array<bool, 256> mayStart{}, mayContinue{}, startOrHook{};
  strippedAtEnd_.fill(false);
  for (const char ch : wordCharacters_) mayStart[static_cast<unsigned char>(ch)] = true;
  mayContinue = mayStart;
  for (const char ch : forbidStart_) mayStart[static_cast<unsigned char>(ch)] = false;
  for (const char ch : forbidMidWord_) mayContinue[static_cast<unsigned char>(ch)] = false;
  for (const char ch : forbidEnd_) strippedAtEnd_[static_cast<unsigned char>(ch)] = true;
  for (size_t ch = 0; ch < startOrHook.size(); ++ch) startOrHook[ch] = mayStart[ch] || charHookAt_[ch];
  mayStartWord_ = TByteSet(mayStart);
  mayContinue_ = TByteSet(mayContinue);
  startOrHook_ = TByteSet(startOrHook);
}

void TMainParsingEngine::Attach(TControlParser& parser, TAttachMode mode) {
  parser_ = &parser;
  stringParser_ = parser.AsStringParser();
  window_ = {};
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

namespace {

// The word being cut from a source that holds its text in one piece: the piece of that text. Its
// characters follow one another in the text, so adding one only makes the piece longer.
class TTextPiece {
public:
  bool empty() const { return size_ == 0; }
  char back() const { return data_[size_ - 1]; }
  void clear() { size_ = 0; }
  // The character at the reader's cursor, right behind the piece.
  void push_back(char) { ++size_; }
  void pop_back() { --size_; }
  void Extend(std::string_view run) {
    if (size_ == 0) data_ = run.data();
    size_ += run.size();
  }
  operator std::string_view() const { return {data_, size_}; }

private:
  const char* data_ = nullptr;
  size_t size_ = 0;
};

// Reads a string parser through a copy of its cursor and cuts its words as pieces of its text,
// copied out once. Hooks get the parser itself: the position is given back before and taken
// again after.
class TStringReading : public TStringCursor {
public:
  explicit TStringReading(TStringParser& parser) : TStringCursor(parser.Cursor()), parser_(parser) {}
  bool AppendWhile(const TByteSet& take, TTextPiece& word, bool withCurrent) {
    std::string_view run;
    const bool moved = TakeWhile(take, withCurrent, run);
    word.Extend(run);
    return moved;
  }
  TControlParser& GiveBack() {
    parser_.TakePosition(*this);
    return parser_;
  }
  void TakeBack() { static_cast<TStringCursor&>(*this) = parser_.Cursor(); }

private:
  TStringParser& parser_;
};

// The source a hook sees, and going on after it: sources read directly are that source already.
TControlParser& GiveBack(TControlParser& parser) { return parser; }
void TakeBack(TControlParser&) {}
TControlParser& GiveBack(TStringReading& reading) { return reading.GiveBack(); }
void TakeBack(TStringReading& reading) { reading.TakeBack(); }

}  // namespace

// The word breaking below is written once for any source; for the string and line parsers, whose
// character access is inline, the compiler builds copies without virtual calls.
template <class TReader>
bool TMainParsingEngine::FindWordStart(TReader& reader) {
  // The source passes the characters between words at once, up to a word start or a character
  // that the hook is asked about.
  if (!CharHook) return reader.SkipUntil(mayStartWord_);
  for (;;) {
    if (!reader.SkipUntil(startOrHook_)) return false;
    const unsigned char ch = reader.GetChar();
    if (charHookAt_[ch]) {
      const TTextPos before = reader.Position();
      const bool skip = CharHook(ch, GiveBack(reader));
      TakeBack(reader);
      if (skip && reader.Position() != before) continue;  // a hook that does not move cannot hold us up
    }
    if (mayStartWord_[ch]) return true;
    if (!reader.MoveNext()) return false;
  }
}

// A full stop stays inside a word that already has one, or when a word character follows it.
template <class TReader>
bool TMainParsingEngine::TakesFullStop(TReader& reader, std::string_view word) {
  if (word.find('.') != std::string_view::npos) return true;
  const TTextPos stop = reader.Position();
  const bool continues = reader.MoveNext() && mayContinue_[reader.GetChar()];
  reader.SetPosition(stop);
  return continues;
}

// The French words whose elision stays inside the word ("aujourd'hui", "entr'ouvert"). Kept out of
// line: it is rarely asked, and the word breaker's loop stays small without it.
bool TMainParsingEngine::KeepsElision(std::string_view word) {
  const std::string lower = common::Win1252ToLower(word);
  return lower == "aujourd" || lower == "entr";
}

// Appends the characters that may continue a word, moving past them (after the character at the
// cursor on the first run); a failed move (the end of the text or of the range) ends the word.
template <class TReader, class TWord>
bool TMainParsingEngine::CutWord(TReader& reader, TWord& word) {
  word.clear();
  for (bool first = true;; first = false) {
    if (!reader.AppendWhile(mayContinue_, word, first)) {
      if (!incompleteLastWord_) word.clear();
      return !word.empty();
    }
    const unsigned char ch = reader.GetChar();
    if (ch == '.' && fullStopInWord_ && TakesFullStop(reader, word)) {
      word.push_back('.');
    } else if (ch == '\'' && frenchApostrophes_ && KeepsElision(word)) {
      word.push_back('\'');
    } else {
      return true;
    }
  }
}

template <class TReader, class TWord>
void TMainParsingEngine::StripEnd(TReader& reader, TWord& word) {
  while (!word.empty() && strippedAtEnd_[static_cast<unsigned char>(word.back())]) {
    // Abbreviations keep their last full stop.
    const std::string_view text = word;
    if (text.back() == '.' && text.find('.') < text.size() - 1) break;
    word.pop_back();
    reader.MovePrevious();
  }
}

// Cuts the next word into `word`; false at the end of the text.
template <class TReader, class TWord>
bool TMainParsingEngine::NextWordIn(TReader& reader, TWord& word) {
  for (;;) {
    if (!FindWordStart(reader) || !CutWord(reader, word)) return false;
    StripEnd(reader, word);
    if (word.empty()) continue;
    if (!(WordHook && wordHookAt_[reader.GetChar()])) return true;
    bool skip = false;
    if constexpr (std::is_same_v<TWord, std::string>) {
      skip = WordHook(word, GiveBack(reader));
    } else {
      hookWord_.assign(std::string_view(word));
      skip = WordHook(hookWord_, GiveBack(reader));
    }
    TakeBack(reader);
    if (!skip) return true;
  }
}

const std::string& TMainParsingEngine::NextWord() {
  CutNextWord(lastWord_);
  return lastWord_;
}

void TMainParsingEngine::CutNextWord(std::string& word) {
  if (stringParser_) {
    word.assign(NextWordView());
    return;
  }
  word.clear();
  if (linesParser_) {
    if (!NextWordIn(*linesParser_, word)) word.clear();
  } else if (parser_) {
    if (!NextWordIn(*parser_, word)) word.clear();
  }
}

// Reads the 64 bytes of text from `at` (before its end) into the window.
void TMainParsingEngine::FillWindow(std::string_view text, size_t at) {
  constexpr size_t Size = 64;
  const TByteSet& starts = CharHook ? startOrHook_ : mayStartWord_;
  const size_t inText = std::min(text.size() - at, Size);
  const char* bytes = text.data() + at;
  std::array<char, Size> tail;  // the last bytes of the text, zero-padded
  if (inText < Size) {
    tail.fill(0);
    std::copy_n(bytes, inText, tail.begin());
    bytes = tail.data();
  }
  uint64_t startBits = 0, continueBits = 0;
  for (size_t i = 0; i < Size; i += 16) {
    startBits |= uint64_t{starts.MembersOf16(bytes + i)} << i;
    continueBits |= uint64_t{mayContinue_.MembersOf16(bytes + i)} << i;
  }
  if (inText < Size) {
    const uint64_t inTextBits = (uint64_t{1} << inText) - 1;
    startBits &= inTextBits;
    continueBits &= inTextBits;
  }
  window_ = {stringParser_->TextVersion(), text, CharHook != nullptr, at, startBits, ~continueBits};
}

// The index of the first byte from `at` on whose bit is set, or npos when there is none up to the
// end of the window (or `at` lies outside it).
size_t TMainParsingEngine::FirstInWindow(uint64_t bits, size_t at) const {
  const size_t shift = at - window_.at;
  if (shift >= 64) return std::string_view::npos;
  const uint64_t rest = bits >> shift;
  return rest != 0 ? at + static_cast<size_t>(__builtin_ctzll(rest)) : std::string_view::npos;
}

// Most words of a text are plain: letters between spaces. Such a word is found in the window and
// taken when nothing the general way heeds touches it (a hook, a full stop or apostrophe after it,
// a character stripped from its end, the end of the text or range); otherwise nothing moved, and
// the general way cuts it.
bool TMainParsingEngine::CutPlainWord(TStringCursor& cursor, std::string_view& word) {
  const std::string_view text = cursor.Reachable();
  const size_t from = cursor.Index();
  if (from >= text.size()) return false;
  if (window_.textVersion != stringParser_->TextVersion() || window_.text.data() != text.data() ||
      window_.text.size() != text.size() || window_.hooked != (CharHook != nullptr))
    FillWindow(text, from);
  size_t first = FirstInWindow(window_.starts, from);
  if (first == std::string_view::npos) {
    FillWindow(text, from);
    first = FirstInWindow(window_.starts, from);
    if (first == std::string_view::npos) return false;
  }
  size_t end = FirstInWindow(window_.stops, first + 1);
  if (end == std::string_view::npos) {
    FillWindow(text, first);
    end = FirstInWindow(window_.stops, first + 1);
    if (end == std::string_view::npos) return false;
  }
  if (end >= text.size() || (CharHook && charHookAt_[static_cast<unsigned char>(text[first])])) return false;
  const auto at = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char after = at(end);
  if (strippedAtEnd_[at(end - 1)] || (WordHook && wordHookAt_[after])) return false;
  if (after == '.' && fullStopInWord_ && (end + 1 >= text.size() || mayContinue_[at(end + 1)])) return false;
  if (after == '\'' && frenchApostrophes_) return false;
  word = text.substr(first, end - first);
  cursor.MoveOnto(end);
  return true;
}

std::string_view TMainParsingEngine::NextWordView() {
  if (stringParser_) {
    TStringCursor cursor = stringParser_->Cursor();
    if (std::string_view word; CutPlainWord(cursor, word)) {
      stringParser_->TakePosition(cursor);
      return word;
    }
  }
  return NextWordViewInGeneral();
}

std::string_view TMainParsingEngine::NextWordViewInGeneral() {
  if (!stringParser_) {
    CutNextWord(lastWord_);
    return lastWord_;
  }
  TStringReading reading(*stringParser_);
  TTextPiece piece;
  const bool found = NextWordIn(reading, piece);
  reading.GiveBack();
  return found ? std::string_view(piece) : std::string_view();
}

}  // namespace spell
