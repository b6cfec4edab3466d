#pragma once
// A text source that reads a copy of its text held as lines of Windows-1252 bytes, each ending in
// CR LF (so the last word of a line ends normally); lines and columns count from 0. Reading never
// leaves this copy, and the word breaker reads it without virtual calls. What marking a word and
// replacing it means is left to the source that derives from it (the editor's text box).
#include <string>
#include <string_view>
#include <vector>

#include "spell/core/ControlParser.h"

namespace spell {

class TLinesParser : public TControlParser {
public:
  TLinesParser* AsLinesParser() final { return this; }
  unsigned char GetChar() const final {
    return x_ >= 0 && x_ < lineLength_ ? static_cast<unsigned char>(text_[static_cast<size_t>(lineStart_ + x_)]) : 0;
  }
  std::string GetLine() const final {
    return std::string(text_, static_cast<size_t>(lineStart_), static_cast<size_t>(lineLength_));
  }
  bool MoveNext() final {
    ++x_;
    return x_ < lineLength_ ? InRange() : Settle();
  }
  bool MovePrevious() final {
    --x_;
    return x_ >= 0 ? InRange() : Settle();
  }
  // A run of word characters never crosses a line's CR LF, so it is read from the current line.
  bool AppendWhile(const std::array<bool, 256>& take, std::string& out, bool withCurrent) final;
  void SetPosition(TTextPos position) final;
  void SetRangeEnd(TTextPos end) final;
  TTextPos Position() const final { return {x_, y_}; }
  TTextPos RangeEnd() const final;

  int LineCount() const { return static_cast<int>(starts_.size()) - 1; }

protected:
  // Takes a new copy of the text: lines separated by CR LF, a lone CR or a lone LF. The position
  // keeps its line and column as far as the new text has them; the range end is dropped.
  void SetText(std::string_view text);
  // The index of a position in the text counted with one character per line break, as a text
  // box counts; and back.
  int CharacterIndex(TTextPos position) const;
  TTextPos PositionOfIndex(int index) const;
  // The range end counted the same way, or -1 without one; and setting it so.
  int RangeEndIndex() const { return hasEnd_ ? CharacterIndex(end_) : -1; }
  void SetRangeEndIndex(int index);

private:
  bool InRange() const { return !hasEnd_ || lineStart_ + x_ <= endOffset_; }
  // Moves onto the next or previous line when the column ran off the current one; false at
  // either end of the text.
  bool Settle();
  void LoadLine(int y);

  std::string text_ = "\r\n";
  std::vector<int> starts_{0, 2};  // where each line starts in text_, and the end of the text
  int x_ = 0, y_ = 0;
  int lineStart_ = 0, lineLength_ = 2;
  bool hasEnd_ = false;
  TTextPos end_;
  int endOffset_ = 0;
};

}  // namespace spell
