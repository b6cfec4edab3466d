/*
 * Keeps a bounded list of pages, newest at index 0, with index_ marking the one shown. Visit and
 * Step store the reader's current state in that entry before moving.
 */
#include "htmlviewer/layout/PageHistory.h"

#include <algorithm>

namespace htmlviewer {

bool TPageHistory::SetMaxCount(int count) {
  const bool lowered = count < maxCount_;
  maxCount_ = count;
  // Raising the count, or leaving it the same, keeps the entries and gives false.
  return lowered && Clear();
}

bool TPageHistory::Visit(const THistoryEntry& left, const THistoryEntry& shown) {
  if (maxCount_ < 1) return false;
  if (entries_.empty()) {
    if (left.Shown()) entries_.push_back(left);
  } else {
    // The shown entry is overwritten with how the reader left it.
    entries_[index_] = left;
  }
  // Entries ahead of the current one (lower indexes) go, so the left page becomes index 0 and the
  // new page is inserted before it.
  entries_.erase(entries_.begin(), entries_.begin() + static_cast<std::ptrdiff_t>(index_));
  index_ = 0;
  entries_.insert(entries_.begin(), shown);
  // The oldest entries past maxCount_ drop off the end.
  if (entries_.size() > static_cast<size_t>(maxCount_)) entries_.resize(static_cast<size_t>(maxCount_));
  return true;
}

const THistoryEntry* TPageHistory::Step(size_t to, const THistoryEntry& here) {
  entries_[index_] = here;
  index_ = to;
  return &entries_[index_];
}

bool TPageHistory::Clear() {
  const bool had = !entries_.empty();
  entries_.clear();
  index_ = 0;
  return had;
}

}  // namespace htmlviewer
