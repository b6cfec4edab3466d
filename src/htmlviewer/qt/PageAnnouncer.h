#pragma once
// What screen readers are told of a page while one listens: where the keyboard focus, the caret
// and the selection went. The page's reading is built when first asked for after each layout.
#include <functional>

#include "htmlviewer/layout/AccessiblePage.h"
#include "htmlviewer/layout/Page.h"
#include "htmlviewer/layout/PageFocus.h"
#include "htmlviewer/layout/Selection.h"

class QAccessibleEvent;
class QObject;

namespace htmlviewer {

class TPageAnnouncer {
public:
  // The events are about source (the viewer); listener, when set, hears them instead of Qt's
  // accessibility (tests).
  TPageAnnouncer(QObject& source, const THtmlPage& page, const TPageFocus& focus,
                 const std::function<void(QAccessibleEvent& event)>& listener)
      : source_(source), page_(page), focus_(focus), listener_(listener) {}

  const TAccessiblePage& Page() const;
  // The page's element of the focus is the focused link, or the page itself.
  void AnnounceFocus();
  void AnnounceSelection(const TSelection& selection);

private:
  // Without a listener, the page's reading is not built.
  bool Listening() const;
  void Tell(QAccessibleEvent& event);
  QObject& source_;
  const THtmlPage& page_;
  const TPageFocus& focus_;
  const std::function<void(QAccessibleEvent& event)>& listener_;
  mutable TAccessiblePage reading_;
  mutable uint64_t readingStamp_ = ~uint64_t(0);  // the focus stamp reading_ was built for
};

}  // namespace htmlviewer
