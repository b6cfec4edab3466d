#pragma once
// Text sources for the word breaker: a character cursor over some text, with a marked word that
// can be replaced. The string parser reads a caller's string; the editor's text box has its own.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "spell/core/ByteSet.h"

namespace spell {

struct TRect {
  int left = -1, top = -1, right = -1, bottom = -1;
};

// A place in a text source: column x of line y. Lines and the columns of text boxes count from 0;
// the string parser holds its whole text as line 0 with columns from 1.
struct TTextPos {
  int x = 0;
  int y = 0;
  friend constexpr bool operator==(const TTextPos&, const TTextPos&) = default;
  friend constexpr bool operator<(const TTextPos& a, const TTextPos& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; }
};

// From start up to (not including) end.
struct TTextRange {
  TTextPos start, end;
  constexpr bool Empty() const { return start == end; }
};

class TStringParser;
class TLinesParser;

// Moves the parser on until the character at the cursor is one that `stop` accepts (at once when
// it already is); false when a move fails first, as MoveNext does. Sources that pass runs of
// characters at once finish with this, through their own inline moves.
template <class TParser>
bool MoveUntil(TParser& parser, const TByteSet& stop) {
  while (!stop[parser.GetChar()])
    if (!parser.MoveNext()) return false;
  return true;
}

class TControlParser {
public:
  virtual ~TControlParser() = default;
  // The same source when it reads a string or lines of its own, so that the word breaker can
  // read it without virtual calls; none otherwise.
  virtual TStringParser* AsStringParser() { return nullptr; }
  virtual TLinesParser* AsLinesParser() { return nullptr; }
  // The character at the cursor; 0 when the cursor is outside the text.
  virtual unsigned char GetChar() const = 0;
  // The line that holds the cursor.
  virtual std::string GetLine() const = 0;
  // The first character of that line, 0 when it is empty; sources whose line is long give it
  // without copying the line.
  virtual unsigned char LineStart() const {
    const std::string line = GetLine();
    return line.empty() ? 0 : static_cast<unsigned char>(line[0]);
  }
  virtual bool MoveNext() = 0;
  virtual bool MovePrevious() = 0;
  // MoveNext over every character that `take` accepts, appending them to `out` (after the
  // character at the cursor itself when `withCurrent`); the answer is that of the last move,
  // taken onto the first character not accepted. Sources override it to take a run at once.
  virtual bool AppendWhile(const TByteSet& take, std::string& out, bool withCurrent) {
    if (withCurrent) out.push_back(static_cast<char>(GetChar()));
    for (;;) {
      if (!MoveNext()) return false;
      const unsigned char ch = GetChar();
      if (!take[ch]) return true;
      out.push_back(static_cast<char>(ch));
    }
  }
  // MoveUntil; sources override it to pass a run of characters at once.
  virtual bool SkipUntil(const TByteSet& stop) { return MoveUntil(*this, stop); }
  virtual void SetPosition(TTextPos position) = 0;
  // The end of the range to check: moves do not go past it. Replacements before it move it.
  virtual void SetRangeEnd(TTextPos end) = 0;
  // Where the range ends now; the end of the text without one.
  virtual TTextPos RangeEnd() const = 0;
  virtual TTextPos Position() const = 0;
  // Marks the `length` characters that end at the cursor as the current word; the cursor moves to its start.
  virtual void SelectBack(int length) = 0;
  // The marked word as the source holds it now: the user may have edited it meanwhile.
  virtual std::string SelectedText() const = 0;
  virtual void ReplaceSelection(std::string_view text) = 0;
  virtual void SkipSelection() = 0;
  virtual void ScrollToSelection() = 0;
  // The source's own caret (the start of its selection) and selection.
  virtual TTextPos Caret() const = 0;
  virtual TTextRange Selection() const = 0;
  // Puts the source's caret there, with nothing selected.
  virtual void PlaceCaret(TTextPos position) = 0;
  // Screen rectangles of the control and of the marked word; all -1 when there is no screen.
  virtual TRect GetControlRect() const = 0;
  virtual TRect GetWordRect() const = 0;
};

// A string parser's text and position as plain values, with the string parser's moves. The parser
// makes every move through one, and the word breaker reads a whole word through a copy of its own:
// its loops then keep the text and the position in registers, where the parser's fields would be
// read again after every character it stores.
class TStringCursor {
public:
  TStringCursor(std::string_view text, int x, bool hasEnd, int endColumn)
      : text_(text.data()),
        size_(text.size()),
        x_(x),
        limit_(hasEnd ? std::min(static_cast<size_t>(std::max(endColumn, 0)), text.size()) : text.size()),
        moveEnd_(hasEnd ? std::min<int64_t>(endColumn, static_cast<int64_t>(text.size()) + 1)
                        : static_cast<int64_t>(text.size()) + 1) {}

  unsigned char GetChar() const { return OnText() ? static_cast<unsigned char>(text_[x_ - 1]) : 0; }
  // From a character of the text, and not past the end of the range; the step onto the position
  // just past the last character succeeds, so the last word ends normally.
  bool MoveNext() {
    const bool moves = x_ >= 1 && x_ < moveEnd_;
    ++x_;
    return moves;
  }
  bool MovePrevious() {
    if (x_ <= 1) return false;
    --x_;
    return true;
  }
  // AppendWhile of the parser: `run` gets the characters taken, in place in the text.
  bool TakeWhile(const TByteSet& take, bool withCurrent, std::string_view& run) {
    if (!OnText()) {
      run = {};
      return MoveNext();
    }
    const size_t first = static_cast<size_t>(x_) - (withCurrent ? 1 : 0);
    size_t next = static_cast<size_t>(x_);  // index of the character after the cursor
    next = take.FindNotIn(text_, next, limit_);
    run = std::string_view(text_ + first, next - first);
    x_ = static_cast<int>(next);  // on the last character taken (or the first character itself)
    return MoveNext();
  }
  bool SkipUntil(const TByteSet& stop) {
    if (OnText()) {
      // Passes the characters that `stop` refuses up to the limit of moves at once, staying on
      // the last character that may be reached; the plain loop decides from there.
      size_t at = static_cast<size_t>(x_) - 1;  // index of the character at the cursor
      if (at + 1 < limit_) at = stop.FindIn(text_, at, limit_ - 1);
      x_ = static_cast<int>(at) + 1;
    }
    return MoveUntil(*this, stop);
  }
  TTextPos Position() const { return {x_, 0}; }
  void SetPosition(TTextPos position) { x_ = position.x < 1 ? 1 : position.x; }
  // The characters that moves may reach, the index among them of the one at the cursor (at or
  // past their end when the cursor is off them), and a move onto one of them.
  std::string_view Reachable() const { return {text_, limit_}; }
  size_t Index() const { return static_cast<size_t>(x_) - 1; }
  void MoveOnto(size_t index) { x_ = static_cast<int>(index) + 1; }

private:
  // Columns from 1 to the size of the text; below 1 the unsigned difference is out of range too.
  bool OnText() const { return static_cast<size_t>(x_) - 1 < size_; }

  const char* text_;
  size_t size_;
  int x_;
  // How many characters from the start moves may reach (up to the position after the text, and
  // no further than the end of the range), and the column from which no move succeeds.
  size_t limit_;
  int64_t moveEnd_;
};

// Reads a string owned by the caller; replacements change that string in place. Columns count
// from 1 and the whole text is line 0. While it is bound, the string changes through the parser
// only: the word breaker keeps what it read of the text from one word to the next.
class TStringParser final : public TControlParser {
public:
  void BindSource(std::string& text);
  // Tells one text apart from another: a new number at every binding and every replacement, never
  // given twice in a process.
  uint64_t TextVersion() const { return textVersion_; }
  TStringParser* AsStringParser() override { return this; }
  // The cursor over the text as it is now; TakePosition moves this parser to where it went.
  TStringCursor Cursor() const {
    return {text_ ? std::string_view(*text_) : std::string_view(), x_, hasEnd_, endColumn_};
  }
  void TakePosition(const TStringCursor& cursor) { x_ = cursor.Position().x; }

  unsigned char GetChar() const override { return Cursor().GetChar(); }
  std::string GetLine() const override { return text_ ? *text_ : std::string(); }
  // The whole text is the line: asked at every unknown word, it is not copied.
  unsigned char LineStart() const override {
    return text_ && !text_->empty() ? static_cast<unsigned char>(text_->front()) : 0;
  }
  bool MoveNext() override {
    return Move([](TStringCursor& cursor) { return cursor.MoveNext(); });
  }
  bool AppendWhile(const TByteSet& take, std::string& out, bool withCurrent) override {
    return Move([&](TStringCursor& cursor) {
      std::string_view run;
      const bool moved = cursor.TakeWhile(take, withCurrent, run);
      out.append(run);
      return moved;
    });
  }
  bool SkipUntil(const TByteSet& stop) override {
    return Move([&](TStringCursor& cursor) { return cursor.SkipUntil(stop); });
  }
  bool MovePrevious() override {
    return Move([](TStringCursor& cursor) { return cursor.MovePrevious(); });
  }
  void SetPosition(TTextPos position) override {
    Move([&](TStringCursor& cursor) {
      cursor.SetPosition(position);
      return true;
    });
  }
  void SetRangeEnd(TTextPos end) override {
    hasEnd_ = true;
    endColumn_ = end.x;
  }
  TTextPos Position() const override { return {x_, 0}; }
  TTextPos RangeEnd() const override {
    const int textEnd = text_ ? static_cast<int>(text_->size()) + 1 : 1;
    return {hasEnd_ ? std::min(endColumn_, textEnd) : textEnd, 0};
  }
  void SelectBack(int length) override;
  std::string SelectedText() const override;
  void ReplaceSelection(std::string_view text) override;
  void SkipSelection() override;
  void ScrollToSelection() override {}
  // The caret and the (empty) selection are at the cursor.
  TTextPos Caret() const override { return Position(); }
  TTextRange Selection() const override { return {Position(), Position()}; }
  void PlaceCaret(TTextPos) override {}
  TRect GetControlRect() const override { return {}; }
  TRect GetWordRect() const override { return {}; }

private:
  template <class F>
  bool Move(F&& move) {
    TStringCursor cursor = Cursor();
    const bool moved = move(cursor);
    TakePosition(cursor);
    return moved;
  }

  std::string* text_ = nullptr;
  uint64_t textVersion_ = 0;
  int x_ = 1;
  int marked_ = 0;
  bool hasEnd_ = false;
  int endColumn_ = 0;
};

}  // namespace spell
