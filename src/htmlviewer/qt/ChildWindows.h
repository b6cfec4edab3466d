#pragma once
// What the windows a page puts over its text (form controls, panels) share: placing them as the
// page scrolls, and taking them down with their page.
#include <QRect>
#include <QWidget>

namespace htmlviewer {

// Shows widget at `place` (in the viewport, scrolled) when the layout placed its object; hides it
// otherwise.
inline void PlaceChildWindow(QWidget& widget, bool placed, const QRect& place) {
  if (!placed) {
    widget.hide();
    return;
  }
  widget.setGeometry(place);
  widget.show();
}

// Hiding a window with the focus would pass the focus on at once, and the viewer it reached would
// lay out the page that is being taken down; the window may be in the middle of one of its own
// signals, so it goes later.
inline void TakeDownChildWindow(QWidget& widget) {
  widget.clearFocus();
  widget.hide();
  widget.deleteLater();
}

}  // namespace htmlviewer
