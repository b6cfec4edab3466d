#pragma once
// Text selection on a laid-out page: dragging from an anchor, extending with Shift, a word by double
// click, everything; and the text a copy takes. The viewer widget forwards its mouse and keys here.
#include <cstdint>
#include <string>

#include "htmlviewer/layout/Page.h"

namespace htmlviewer {

class TSelection {
public:
  explicit TSelection(const THtmlPage& page) : page_(page) {}

  bool NoSelect = false;  // drags and double clicks select nothing
  int32_t Anchor = -1;    // where a drag started; -1 when none
  int32_t Caret = 0;
  int32_t SelStart = 0, SelEnd = 0;
  bool Selecting = false;  // the left button is down

  // A new page: nothing selected.
  void Reset();
  // The left button goes down at a page point; with extend (Shift) the selection grows from its
  // anchor to the point instead of starting again.
  void Press(int32_t x, int32_t y, bool extend);
  // The mouse moves with the button down, or the button comes up.
  void Drag(int32_t x, int32_t y);
  void Release(int32_t x, int32_t y);
  // The word under the point; false when there is none.
  bool SelectWord(int32_t x, int32_t y);
  void SelectAll();
  void Select(int32_t start, int32_t end);
  bool Empty() const { return SelStart >= SelEnd; }
  // The selected text as it is copied: line ends where lines and blocks break.
  std::u16string Text() const;

private:
  void ExtendTo(int32_t pos);
  const THtmlPage& page_;
};

}  // namespace htmlviewer
