#include "spell/core/ControlParser.h"

#include <algorithm>

namespace spell {

void TStringParser::BindSource(std::string& text) {
  text_ = &text;
  x_ = 1;
  marked_ = 0;
  hasEnd_ = false;
  endColumn_ = 0;
}

unsigned char TStringParser::GetChar() const {
  if (!text_ || x_ < 1 || static_cast<size_t>(x_) > text_->size()) return 0;
  return static_cast<unsigned char>((*text_)[x_ - 1]);
}

std::string TStringParser::GetLine() const { return text_ ? *text_ : std::string(); }

bool TStringParser::MoveNext() {
  // The step onto the position just past the last character succeeds, so the last word ends normally.
  const bool wasOnText = text_ && x_ >= 1 && static_cast<size_t>(x_) <= text_->size();
  ++x_;
  return wasOnText && (!hasEnd_ || x_ <= endColumn_);
}

bool TStringParser::MovePrevious() {
  if (x_ <= 1) return false;
  --x_;
  return true;
}

void TStringParser::SetPosition(int x, int y, int kind) {
  if (kind == 0) {
    x_ = std::max(x, 1);
  } else if (kind == 1) {
    hasEnd_ = true;
    endColumn_ = x;
  }
}

void TStringParser::GetPosition(int& x, int& y) const {
  x = x_;
  y = 0;
}

void TStringParser::SelectBack(int length) {
  marked_ = std::max(length, 0);
  x_ -= marked_;
}

void TStringParser::ReplaceSelection(std::string_view text) {
  if (!text_) return;
  const int length = static_cast<int>(text.size());
  if (hasEnd_) endColumn_ += length - marked_;
  const size_t start = static_cast<size_t>(std::max(x_ - 1, 0));
  if (start <= text_->size()) text_->replace(start, static_cast<size_t>(marked_), text);
  x_ += length;
  marked_ = length;
}

void TStringParser::SkipSelection() { x_ += marked_; }

void TStringParser::GetCursor(int& x, int& y) const { GetPosition(x, y); }

void TStringParser::GetSelection(int& startX, int& startY, int& endY, int& endX) const {
  startX = endX = x_;
  startY = endY = 0;
}

}  // namespace spell
