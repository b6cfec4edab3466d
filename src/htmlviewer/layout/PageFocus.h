#pragma once
// The keyboard focus on a laid-out page: its Tab order, and which stop of it has the focus (a link,
// or the page itself). Stamp changes with every layout and every page, so that what was built
// from an older Tab order is known to be out of date.
#include <cstdint>

#include "htmlviewer/layout/FocusOrder.h"

namespace htmlviewer {

class TPageFocus {
public:
  const TFocusOrder& Order() const { return order_; }
  // The focused stop: an index into Order().Items(), or TFocusOrder::PageItself.
  int Focused() const { return focused_; }
  // The focused link, or nullptr while the page itself or a control has the focus.
  const TUrlTarget* FocusedLink() const;
  // Gives whether the focus moved.
  bool SetFocused(int index);
  // A new layout of the page: the focused link keeps the focus.
  void Rebuild(const TSectionList& document);
  // A new page: nothing of the old one's Tab order may be looked at again.
  void Forget();
  uint64_t Stamp() const { return stamp_; }

private:
  TFocusOrder order_;
  int focused_ = TFocusOrder::PageItself;
  uint64_t stamp_ = 0;
};

}  // namespace htmlviewer
