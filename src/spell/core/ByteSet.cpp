#include "spell/core/ByteSet.h"

namespace spell {

void TByteSet::SetMembers(const std::array<bool, 256>& members) {
  members_ = members;
  ranges_ = 0;
  for (int ch = 0; ch < 0x80; ++ch) {
    if (!members[ch] || (ch > 0 && members[ch - 1])) continue;  // not the first of a range
    if (ranges_ == MaxRanges) {
      ranges_ = -1;
      return;
    }
    int last = ch;
    while (last + 1 < 0x80 && members[last + 1]) ++last;
    first_[ranges_].fill(static_cast<uint8_t>(ch));
    span_[ranges_].fill(static_cast<uint8_t>(last - ch));
    ++ranges_;
  }
}

}  // namespace spell
