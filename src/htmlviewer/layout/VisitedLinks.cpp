/*
 * Keeps followed-link names upper-cased and newest first, so lookups ignore case; Add and
 * SetMaxCount both trim the oldest names past the limit.
 */
#include "htmlviewer/layout/VisitedLinks.h"

#include <algorithm>

#include "htmlviewer/parse/TextUtil.h"

namespace htmlviewer {

void TVisitedLinks::SetMaxCount(int count) {
  maxCount_ = std::max(0, count);
  if (names_.size() > static_cast<size_t>(maxCount_)) names_.resize(static_cast<size_t>(maxCount_));
}

bool TVisitedLinks::Add(const std::string& expandedName) {
  if (maxCount_ <= 0) return false;
  const std::string key = UpperCase(expandedName);
  // Erasing before inserting keeps each name once: adding "a" to ["B","A"] gives ["A","B"].
  std::erase(names_, key);
  names_.insert(names_.begin(), key);
  if (names_.size() > static_cast<size_t>(maxCount_)) names_.resize(static_cast<size_t>(maxCount_));
  return true;
}

bool TVisitedLinks::Contains(const std::string& expandedName) const {
  if (names_.empty()) return false;
  return std::find(names_.begin(), names_.end(), UpperCase(expandedName)) != names_.end();
}

}  // namespace htmlviewer
