// The passes that choose a page's width and its scroll bars.
#include "htmlviewer/layout/ScrollBarPlan.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace htmlviewer;

// A window 300 wide and 200 high inside its border, with bars 16 thick.
TScrollView View(TBarsAllowed allowed = TBarsAllowed::baBoth) { return {300, 200, 16, allowed, false, 100}; }

TEST(ScrollBarPlan, PassesFollowWhatThePageNeeds) {
  // A page as the fake lays it out: its height at the full width and beside the bar, and its widest line.
  struct TFakePage { int32_t full, beside, wide; };
  struct Case {
    const char* what;
    TScrollView view;
    TFakePage page;
    std::vector<int32_t> widths;  // of the layouts, in order
    bool vertical, horizontal;
  } cases[] = {
      {"short", View(), {100, 100, 280}, {300}, false, false},
      {"exactly as tall as the window", View(), {200, 210, 280}, {300, 284}, true, false},
      {"tall", View(), {900, 950, 280}, {300, 284}, true, false},
      {"shorter beside the bar: once more without it", View(), {200, 150, 280}, {300, 284, 300}, true, false},
      {"wide and nearly as tall: both bars, at the full width", View(), {190, 190, 295}, {300, 284, 300}, true, true},
      {"wider than the window", View(), {100, 100, 500}, {300}, false, true},
      {"long source: beside the bar without trying", {300, 200, 16, TBarsAllowed::baBoth, false, 4000},
       {100, 100, 280}, {284}, false, false},
      {"bar always shown", {300, 200, 16, TBarsAllowed::baVertical, true, 100}, {100, 100, 280}, {284}, true, false},
      {"no bars", View(TBarsAllowed::baNone), {900, 900, 500}, {300}, false, false},
      {"horizontal only", View(TBarsAllowed::baHorizontal), {900, 900, 500}, {300}, false, true},
      {"vertical only", View(TBarsAllowed::baVertical), {190, 190, 500}, {300}, false, false}};
  for (const Case& c : cases) {
    std::vector<int32_t> widths;
    const TScrollPlan plan = PlanScrollBars(c.view, [&](int32_t width) {
      widths.push_back(width);
      return TLaidOut{width == c.view.Width ? c.page.full : c.page.beside, c.page.wide};
    });
    EXPECT_EQ(widths, c.widths) << c.what;
    EXPECT_EQ(plan.LayoutWidth, c.widths.back()) << c.what;
    EXPECT_EQ(plan.Vertical, c.vertical) << c.what;
    EXPECT_EQ(plan.Horizontal, c.horizontal) << c.what;
  }
}

}  // namespace
