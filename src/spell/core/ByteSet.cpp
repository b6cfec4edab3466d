#include "spell/core/ByteSet.h"

#include <vector>

namespace spell {

void TByteSet::SetMembers(const std::array<bool, 256>& members) {
  members_ = members;
  struct TRange {
    int first, last;
    uint8_t keep;
  };
  std::vector<TRange> ranges;
  for (int ch = 0; ch < 0x80; ++ch) {
    if (!members[ch] || (ch > 0 && members[ch - 1])) continue;  // not the first of a range
    int last = ch;
    while (last + 1 < 0x80 && members[last + 1]) ++last;
    ranges.push_back({ch, last, 0xFF});
  }
  // A range of bytes from 0x40 to 0x5F whose twin 0x20 higher is a range too: both are the bytes
  // that fall into the first with their 0x20 bit cleared.
  for (size_t i = 0; i < ranges.size(); ++i) {
    const TRange low = ranges[i];
    if (low.first < 0x40 || low.last > 0x5F) continue;
    for (size_t j = i + 1; j < ranges.size(); ++j) {
      if (ranges[j].first != low.first + 0x20 || ranges[j].last != low.last + 0x20) continue;
      ranges[i].keep = 0xDF;
      ranges.erase(ranges.begin() + static_cast<std::ptrdiff_t>(j));
      break;
    }
  }
  wide_ = ranges.size() <= WideRanges;
  for (size_t i = 0; i < WideRanges; ++i) {
    if (i < ranges.size()) {
      keep_[i].fill(ranges[i].keep);
      bias_[i].fill(static_cast<uint8_t>(0x80 - ranges[i].first));
      limit_[i].fill(static_cast<uint8_t>(0x81 + ranges[i].last - ranges[i].first));
    } else {  // a range that holds no byte: nothing lies below -128
      keep_[i].fill(0xFF);
      bias_[i].fill(0);
      limit_[i].fill(0x80);
    }
  }
}

}  // namespace spell
