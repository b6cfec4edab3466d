#pragma once
// The links a reader has followed, which the page shows in the visited colour: their expanded
// names, the latest first, up to a count.
#include <string>
#include <vector>

namespace htmlviewer {

class TVisitedLinks {
public:
  int MaxCount() const { return maxCount_; }
  // Negative counts as 0, and 0 forgets them all; a lower count forgets the oldest.
  void SetMaxCount(int count);
  // Gives whether the list changed (it does not while the count is 0).
  bool Add(const std::string& expandedName);
  bool Contains(const std::string& expandedName) const;

private:
  int maxCount_ = 50;
  std::vector<std::string> names_;  // upper case: names are compared without regard to case
};

}  // namespace htmlviewer
