/*
 * Keeps a page's Tab order and which stop has the focus. Rebuild moves a focused link into the new
 * order by its ID, and Rebuild and Forget both bump the stamp.
 */
#include "htmlviewer/layout/PageFocus.h"

namespace htmlviewer {

const TUrlTarget* TPageFocus::FocusedLink() const {
  if (focused_ < 0 || focused_ >= static_cast<int>(order_.Items().size())) return nullptr;
  return order_.Items()[static_cast<size_t>(focused_)].Link;
}

bool TPageFocus::SetFocused(int index) {
  if (index == focused_) return false;
  focused_ = index;
  return true;
}

void TPageFocus::Rebuild(const TSectionList& document) {
  const TUrlTarget* link = FocusedLink();
  const int32_t linkId = link ? link->ID : 0;
  order_ = TFocusOrder(document);
  // When no link was focused, the page itself gets the focus in the new order.
  focused_ = linkId ? order_.IndexOfLink(linkId) : TFocusOrder::PageItself;
  ++stamp_;
}

void TPageFocus::Forget() {
  order_ = TFocusOrder();
  focused_ = TFocusOrder::PageItself;
  ++stamp_;
}

}  // namespace htmlviewer
