#include "htmlviewer/layout/ScrollBarPlan.h"

namespace htmlviewer {

namespace {

// A page laid out at the full width needs a vertical bar when it is as tall as the window or
// taller, or, with both bars allowed, when it would be that tall above a horizontal bar it needs.
bool NeedsVertical(const TScrollView& view, const TLaidOut& page) {
  const bool both = view.Allowed == TBarsAllowed::baBoth;
  return page.Height >= view.Height ||
         (both && page.Height >= view.Height - view.Bar && view.Width - view.Bar < page.ScrollWidth);
}

// Laid out beside the bar, the page no longer needs it.
bool FitsWithout(const TScrollView& view, const TLaidOut& page) {
  const bool both = view.Allowed == TBarsAllowed::baBoth;
  return page.Height < view.Height &&
         !(both && page.Height >= view.Height - view.Bar && view.Width < page.ScrollWidth);
}

}  // namespace

TScrollPlan PlanScrollBars(const TScrollView& view, const std::function<TLaidOut(int32_t width)>& layOut) {
  const bool verticalAllowed = view.Allowed == TBarsAllowed::baVertical || view.Allowed == TBarsAllowed::baBoth;
  const int32_t beside = view.Width - view.Bar;
  TScrollPlan plan;
  TLaidOut page;
  if (!verticalAllowed) {
    plan.LayoutWidth = view.Width;
    page = layOut(plan.LayoutWidth);
  } else if (view.AlwaysVertical || view.SourceLength >= MaxTryingSource) {
    plan.LayoutWidth = beside;
    page = layOut(plan.LayoutWidth);
  } else {
    plan.LayoutWidth = view.Width;
    page = layOut(plan.LayoutWidth);
    if (NeedsVertical(view, page)) {
      plan.LayoutWidth = beside;
      page = layOut(plan.LayoutWidth);
      if (FitsWithout(view, page)) {
        plan.LayoutWidth = view.Width;
        page = layOut(plan.LayoutWidth);
      }
    }
  }
  const bool needed = verticalAllowed && NeedsVertical(view, page);
  plan.Vertical = verticalAllowed && (needed || view.AlwaysVertical);
  if (view.Allowed == TBarsAllowed::baHorizontal) {
    plan.Horizontal = view.Width < page.ScrollWidth;
  } else if (view.Allowed == TBarsAllowed::baBoth) {
    plan.Horizontal = !(view.Width >= page.ScrollWidth && ((!needed && !view.AlwaysVertical) || beside >= page.ScrollWidth));
  }
  return plan;
}

}  // namespace htmlviewer
