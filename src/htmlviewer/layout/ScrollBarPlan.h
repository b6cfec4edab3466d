#pragma once
// Which scroll bars a page gets and the width it is laid out at. A page is first laid out without
// a vertical bar; when it needs one it is laid out again beside it, and once more without it when
// beside the bar it no longer needs it. A long source (MaxTryingSource characters or more), or a
// vertical bar shown always, goes beside the bar at once, without trying.
#include <cstdint>
#include <functional>

namespace htmlviewer {

// The bars a viewer allows.
enum class TBarsAllowed { baNone, baHorizontal, baVertical, baBoth };

struct TScrollView {
  int32_t Width = 0, Height = 0;  // inside the border, without bars
  int32_t Bar = 0;                // a bar's thickness
  TBarsAllowed Allowed = TBarsAllowed::baBoth;
  bool AlwaysVertical = false;    // the vertical bar is shown always (disabled while the page fits)
  size_t SourceLength = 0;
  bool operator==(const TScrollView&) const = default;
};

struct TScrollPlan {
  int32_t LayoutWidth = 0;
  bool Vertical = false, Horizontal = false;  // the bars shown
};

// A layout at a width: the document's height and its widest line (the scroll width).
struct TLaidOut {
  int32_t Height = 0, ScrollWidth = 0;
};

constexpr size_t MaxTryingSource = 4000;

// Runs the passes through layOut; the page is left laid out at the plan's width.
TScrollPlan PlanScrollBars(const TScrollView& view, const std::function<TLaidOut(int32_t width)>& layOut);

}  // namespace htmlviewer
