#pragma once
// The order in which Tab walks a laid-out page: its links and form controls, those with a TABINDEX
// of 1 or more first (in TABINDEX order), the rest in page order. The viewer itself is a stop
// before them all, so Shift+Tab from the first item comes back to the page, and Tab past the last
// item (or Shift+Tab from the page) leaves it for the next control of the window.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "htmlviewer/layout/Canvas.h"
#include "htmlviewer/layout/Document.h"

namespace htmlviewer {

class TSection;

enum class TFocusDirection : uint8_t { fdForward, fdBackward };

// A box in page coordinates.
struct TPageBox {
  int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  bool Empty() const { return Right <= Left || Bottom <= Top; }
  bool operator==(const TPageBox&) const = default;
};

// The characters of a link within one text section, [First, End) in document positions.
struct TLinkSpan {
  const TSection* Section = nullptr;
  int32_t First = 0, End = 0;
};

// One stop of the walk: a link (all the runs that share its ID) or a form control.
struct TFocusItem {
  const TUrlTarget* Link = nullptr;  // the link of its first run; nullptr for a control
  TFormControlObj* Control = nullptr;
  int32_t TabIndex = 0;
  int32_t First = 0;  // the document position it starts at
  std::vector<TLinkSpan> Spans;  // a link's characters, in page order
};

// Where a step of the walk lands.
struct TFocusStep {
  enum TKind : uint8_t { fsItem, fsPage, fsLeave } Kind = fsPage;
  int Index = -1;  // with fsItem
};

class TFocusOrder {
public:
  // The index of no item: the page itself has the focus.
  static constexpr int PageItself = -1;

  TFocusOrder() = default;
  // The links and the visible, enabled form controls of a laid-out document.
  explicit TFocusOrder(const TSectionList& document);

  const std::vector<TFocusItem>& Items() const { return items_; }
  // The stop after (or before) from, which is an index or PageItself.
  TFocusStep Step(int from, TFocusDirection direction) const;
  // Where a walk that enters the page from outside lands: the page itself going forward, the last
  // item going backward.
  TFocusStep Enter(TFocusDirection direction) const;
  // The item of a link (by its ID) or of a control; PageItself when it has none.
  int IndexOfLink(int32_t linkId) const;
  int IndexOfControl(const TFormControlObj* control) const;
  // Where an item shows: one box per line it takes (a control: its own box), in page coordinates.
  std::vector<TPageBox> Boxes(int index) const;
  // The smallest box round all of them.
  TPageBox Bounds(int index) const;
  // Draws the focus frame round each box of a link, 2 pixels outside it, for a window showing the
  // page from yOffset down and xOffset across.
  void PaintFocus(ICanvas& canvas, int index, int32_t xOffset, int32_t yOffset) const;

private:
  std::vector<TFocusItem> items_;
};

}  // namespace htmlviewer
