#pragma once
// The viewer's back-and-forward history: the pages shown, the latest first, each as the reader
// left it (where it was scrolled to, and what was entered in its forms), and where the reader
// stands among them.
#include <cstdint>
#include <string>
#include <vector>

#include "htmlviewer/layout/Forms.h"

namespace htmlviewer {

struct THistoryEntry {
  std::string File;  // the page's file; empty for a page given as text
  std::string Text;  // the source of a page given as text
  std::string Title;
  int32_t Position = 0;  // the document Y at the top of the window
  TFormData FormData;
  bool Shown() const { return !File.empty() || !Text.empty(); }
};

class TPageHistory {
public:
  // How many pages are remembered; below 1 none are. Lowering the count clears the history;
  // raising it keeps it. Gives whether it changed.
  bool SetMaxCount(int count);
  int MaxCount() const { return maxCount_; }

  // Another page is shown: left is the page as the reader left it, shown the new one. The pages
  // ahead of the current one are forgotten. Gives whether the history changed.
  bool Visit(const THistoryEntry& left, const THistoryEntry& shown);
  bool CanGoBack() const { return index_ + 1 < entries_.size(); }
  bool CanGoForward() const { return index_ > 0 && index_ < entries_.size(); }
  // A step back or forward: here is the page as it stands now, which its entry keeps. Gives the
  // entry to show, or nullptr when there is none that way.
  const THistoryEntry* Back(const THistoryEntry& here) { return CanGoBack() ? Step(index_ + 1, here) : nullptr; }
  const THistoryEntry* Forward(const THistoryEntry& here) { return CanGoForward() ? Step(index_ - 1, here) : nullptr; }
  // Gives whether there was anything to forget.
  bool Clear();

  const std::vector<THistoryEntry>& Entries() const { return entries_; }
  size_t Index() const { return index_; }

private:
  const THistoryEntry* Step(size_t to, const THistoryEntry& here);
  int maxCount_ = 0;
  std::vector<THistoryEntry> entries_;
  size_t index_ = 0;
};

}  // namespace htmlviewer
