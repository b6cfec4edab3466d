/*
 * Sends screen readers, or a test listener instead, where the focus, caret and selection of the
 * viewer went. Page() rebuilds the TAccessiblePage only when the focus order's stamp differs from
 * the one it was built for, so event offsets and child indexes match the current layout.
 */
#include "htmlviewer/qt/PageAnnouncer.h"

#include <QAccessible>

namespace htmlviewer {

const TAccessiblePage& TPageAnnouncer::Page() const {
  if (readingStamp_ != focus_.Stamp()) {
    reading_ = TAccessiblePage(page_.Document(), focus_.Order());
    readingStamp_ = focus_.Stamp();
  }
  return reading_;
}

bool TPageAnnouncer::Listening() const { return listener_ || QAccessible::isActive(); }

void TPageAnnouncer::Tell(QAccessibleEvent& event) {
  if (listener_) listener_(event);
  else QAccessible::updateAccessibility(&event);
}

void TPageAnnouncer::AnnounceFocus() {
  if (!Listening()) return;
  QAccessibleEvent event(&source_, QAccessible::Focus);
  // Focus on the page itself, or on an item that is no link, leaves the event without a child.
  if (focus_.Focused() != TFocusOrder::PageItself)
    if (const int child = Page().LinkOfItem(focus_.Focused()); child >= 0) event.setChild(child);
  Tell(event);
}

void TPageAnnouncer::AnnounceSelection(const TSelection& selection) {
  if (!Listening()) return;
  const TAccessiblePage& page = Page();
  QAccessibleTextSelectionEvent event(&source_, page.OffsetOf(selection.SelStart), page.OffsetOf(selection.SelEnd));
  event.setCursorPosition(page.OffsetOf(selection.Caret));
  Tell(event);
}

}  // namespace htmlviewer
