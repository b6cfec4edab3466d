#include "spell/core/LinesParser.h"

#include <algorithm>

namespace spell {

void TLinesParser::SetText(std::string_view text) {
  text_.clear();
  text_.reserve(text.size() + 2);
  starts_.resize(1);
  for (size_t from = 0;;) {
    const size_t stop = text.find_first_of("\r\n", from);
    text_.append(text.substr(from, stop - from));
    text_ += "\r\n";
    starts_.push_back(static_cast<int>(text_.size()));
    if (stop == std::string_view::npos) break;
    from = stop + (text.compare(stop, 2, "\r\n") == 0 ? 2 : 1);
  }
  hasEnd_ = false;
  LoadLine(std::clamp(y_, 0, LineCount() - 1));
}

void TLinesParser::LoadLine(int y) {
  y_ = y;
  lineStart_ = starts_[static_cast<size_t>(y)];
  lineLength_ = starts_[static_cast<size_t>(y) + 1] - lineStart_;
}

bool TLinesParser::Settle() {
  if (x_ >= lineLength_) {
    if (y_ + 1 >= LineCount()) return false;
    LoadLine(y_ + 1);
    x_ = 0;
  } else if (x_ < 0) {
    if (y_ == 0) {
      x_ = 0;
      return false;
    }
    LoadLine(y_ - 1);
    x_ = lineLength_ - 1;
  }
  return InRange();
}

bool TLinesParser::AppendWhile(const std::array<bool, 256>& take, std::string& out, bool withCurrent) {
  if (hasEnd_ || GetChar() == 0) return TControlParser::AppendWhile(take, out, withCurrent);
  const char* line = text_.data() + lineStart_;
  if (withCurrent) out.push_back(line[x_]);
  int next = x_ + 1;
  const int first = next;
  while (next < lineLength_ && take[static_cast<unsigned char>(line[next])]) ++next;
  out.append(line + first, static_cast<size_t>(next - first));
  x_ = next - 1;  // on the last character taken
  return MoveNext();
}

void TLinesParser::SetPosition(TTextPos position) {
  x_ = position.x;
  LoadLine(std::clamp(position.y, 0, LineCount() - 1));
  Settle();
}

void TLinesParser::SetRangeEnd(TTextPos end) {
  const int y = std::clamp(end.y, 0, LineCount() - 1);
  const int paragraph = starts_[static_cast<size_t>(y) + 1] - starts_[static_cast<size_t>(y)] - 2;
  end_ = {std::clamp(end.x, 0, paragraph), y};
  endOffset_ = starts_[static_cast<size_t>(y)] + end_.x;
  hasEnd_ = true;
}

TTextPos TLinesParser::RangeEnd() const {
  if (hasEnd_) return end_;
  const int last = LineCount() - 1;
  return {starts_[static_cast<size_t>(last) + 1] - starts_[static_cast<size_t>(last)] - 2, last};
}

void TLinesParser::SetRangeEndIndex(int index) {
  if (index < 0) hasEnd_ = false;
  else SetRangeEnd(PositionOfIndex(index));
}

int TLinesParser::CharacterIndex(TTextPos position) const {
  const int y = std::clamp(position.y, 0, LineCount() - 1);
  const int start = starts_[static_cast<size_t>(y)];
  const int paragraph = starts_[static_cast<size_t>(y) + 1] - start - 2;
  return start - y + std::clamp(position.x, 0, paragraph);
}

TTextPos TLinesParser::PositionOfIndex(int index) const {
  // The line whose first character comes last at or before the index.
  int low = 0, high = LineCount() - 1;
  while (low < high) {
    const int middle = (low + high + 1) / 2;
    if (starts_[static_cast<size_t>(middle)] - middle <= index) low = middle;
    else high = middle - 1;
  }
  const int start = starts_[static_cast<size_t>(low)] - low;
  const int paragraph = starts_[static_cast<size_t>(low) + 1] - starts_[static_cast<size_t>(low)] - 2;
  return {std::clamp(index - start, 0, paragraph), low};
}

}  // namespace spell
