#pragma once
// A text source that reads text as lines of Windows-1252 bytes, each taken to end in CR LF (so the
// last word of a line ends normally) whatever break the text has; lines and columns count from 0.
// It reads the text where it lies, without copying it, and the word breaker reads it without
// virtual calls. What marking a word and replacing it means is left to the source that derives
// from it (the editor's text box).
#include <string>
#include <string_view>
#include <vector>

#include "spell/core/ControlParser.h"

namespace spell {

class TLinesParser : public TControlParser {
public:
  TLinesParser* AsLinesParser() final { return this; }
  unsigned char GetChar() const final {
    if (x_ >= 0 && x_ < paragraph_) return static_cast<unsigned char>(line_[x_]);
    return x_ == paragraph_ ? '\r' : x_ == paragraph_ + 1 ? '\n' : 0;
  }
  std::string GetLine() const final { return std::string(line_, static_cast<size_t>(paragraph_)) + "\r\n"; }
  bool MoveNext() final {
    ++x_;
    return x_ < lineLength_ ? InRange() : Settle();
  }
  bool MovePrevious() final {
    --x_;
    return x_ >= 0 ? InRange() : Settle();
  }
  // A run of word characters never crosses a line's CR LF, so it is read from the current line.
  bool AppendWhile(const TByteSet& take, std::string& out, bool withCurrent) final {
    if (hasEnd_ || x_ < 0 || x_ >= paragraph_ || take['\r'])
      return TControlParser::AppendWhile(take, out, withCurrent);
    const int first = withCurrent ? x_ : x_ + 1;
    const auto next = static_cast<int>(take.FindNotIn(line_, static_cast<size_t>(x_) + 1, static_cast<size_t>(paragraph_)));
    out.append(line_ + first, static_cast<size_t>(next - first));
    x_ = next;  // on the first character not taken, at the latest the line's CR
    return true;
  }
  // Passes the characters of the current line at once, staying on its last character; the plain
  // loop then crosses the line break.
  bool SkipUntil(const TByteSet& stop) final {
    if (!hasEnd_ && x_ >= 0 && x_ + 1 < paragraph_)
      x_ = static_cast<int>(stop.FindIn(line_, static_cast<size_t>(x_), static_cast<size_t>(paragraph_ - 1)));
    return MoveUntil(*this, stop);
  }
  void SetPosition(TTextPos position) final;
  void SetRangeEnd(TTextPos end) final;
  TTextPos Position() const final { return {x_, y_}; }
  TTextPos RangeEnd() const final;

  int LineCount() const { return static_cast<int>(starts_.size()) - 1; }

protected:
  // Reads `text`, which must stay as it is until the next SetText or StartText: lines separated
  // by CR LF, a lone CR or a lone LF. The position keeps its line and column as far as the new
  // text has them; the range end is dropped.
  void SetText(std::string_view text);
  // The same for a new text, read from its start.
  void StartText(std::string_view text);
  // The index of a position in the text counted with one character per line break, as a text
  // box counts; and back.
  int CharacterIndex(TTextPos position) const;
  TTextPos PositionOfIndex(int index) const;
  // The range end counted the same way, or -1 without one; and setting it so.
  int RangeEndIndex() const { return hasEnd_ ? CharacterIndex(end_) : -1; }
  void SetRangeEndIndex(int index);
  // How many characters the text has, counted that way.
  int CharacterCount() const;
  // The characters from index `from` up to `to`, a line break read as CR LF.
  std::string Characters(int from, int to) const;

private:
  bool InRange() const { return !hasEnd_ || lineStart_ + x_ <= endOffset_; }
  // Moves onto the next or previous line when the column ran off the current one; false at
  // either end of the text.
  bool Settle();
  void LoadLine(int y);
  // How many characters line y has, without its line break.
  int ParagraphLength(int y) const {
    return starts_[static_cast<size_t>(y) + 1] - starts_[static_cast<size_t>(y)] - 2;
  }
  void ReadLines(std::string_view text);

  std::string_view text_ = "";
  // Where each line starts, counted as if every line ended in CR LF, and where the text would end.
  std::vector<int> starts_{0, 2};
  std::vector<int> sources_{0};  // where each line starts in text_
  int x_ = 0, y_ = 0;
  int lineStart_ = 0, lineLength_ = 2;
  const char* line_ = "";  // the current line's characters in text_
  int paragraph_ = 0;      // and how many there are, without the line break
  bool hasEnd_ = false;
  TTextPos end_;
  int endOffset_ = 0;
};

}  // namespace spell
