// The Tab order of a laid-out page, with the fake font: characters 8 pixels wide, spaces 4, lines
// 18 high; the body has margins of 10 and 5.
#include <gtest/gtest.h>

#include "htmlviewer/layout/FocusOrder.h"
#include "htmlviewer/layout/FormControls.h"
#include "htmlviewer/layout/Page.h"

using namespace htmlviewer;

namespace {

struct TLaidOut {
  explicit TLaidOut(const std::string& html, int32_t width = 600) : page(measurer) {
    page.LoadHtml(html);
    page.LayOut(width);
    order = TFocusOrder(page.Document());
  }
  // Each stop as its link's URL or its control's NAME, in Tab order.
  std::string Names() const {
    std::string out;
    for (const TFocusItem& item : order.Items()) {
      out += out.empty() ? "" : " ";
      out += item.Link ? item.Link->Url : "[" + std::string(item.Control->Name.begin(), item.Control->Name.end()) + "]";
    }
    return out;
  }
  TFakeTextMeasurer measurer;
  THtmlPage page;
  TFocusOrder order;
};

}  // namespace

TEST(FocusOrder, LinksAndControlsInPageOrderWithTabIndexFirst) {
  // A link of several runs is one stop; hidden controls and anchors without HREF are none.
  TLaidOut page(
      "<p><a href=one>o<b>n</b>e</a> <a name=mark>here</a> <input name=field> <input type=hidden name=h>"
      "</p><p><a href=two>t w o</a><a href=three tabindex=2>3</a>"
      "<input name=first tabindex=1></p>");
  EXPECT_EQ(page.Names(), "[first] three one [field] two");
  EXPECT_EQ(page.order.IndexOfLink(page.order.Items()[1].Link->ID), 1);
  EXPECT_EQ(page.order.IndexOfControl(page.page.Document().FormControls.front()), 3);
  EXPECT_EQ(page.order.IndexOfLink(-5), TFocusOrder::PageItself);
  // A page without links or controls has no stop but itself.
  EXPECT_TRUE(TLaidOut("<p>plain text</p>").order.Items().empty());
}

TEST(FocusOrder, TabWalksFromThePageThroughTheItemsAndLeavesAtEitherEnd) {
  TLaidOut page("<a href=a>a</a> <a href=b>b</a>");
  using D = TFocusDirection;
  struct TCase {
    int from;
    D direction;
    TFocusStep::TKind kind;
    int index;
  } cases[] = {
      {TFocusOrder::PageItself, D::fdForward, TFocusStep::fsItem, 0},
      {0, D::fdForward, TFocusStep::fsItem, 1},
      {1, D::fdForward, TFocusStep::fsLeave, -1},
      {1, D::fdBackward, TFocusStep::fsItem, 0},
      {0, D::fdBackward, TFocusStep::fsPage, -1},
      {TFocusOrder::PageItself, D::fdBackward, TFocusStep::fsLeave, -1},
  };
  for (const TCase& c : cases) {
    const TFocusStep step = page.order.Step(c.from, c.direction);
    EXPECT_EQ(step.Kind, c.kind) << c.from;
    if (c.kind == TFocusStep::fsItem) EXPECT_EQ(step.Index, c.index) << c.from;
  }
  // Coming in from the control before, the page itself takes the focus; from the one after, its last link.
  EXPECT_EQ(page.order.Enter(D::fdForward).Kind, TFocusStep::fsPage);
  const TFocusStep back = page.order.Enter(D::fdBackward);
  EXPECT_EQ(back.Kind, TFocusStep::fsItem);
  EXPECT_EQ(back.Index, 1);
  TLaidOut empty("<p>text</p>");
  EXPECT_EQ(empty.order.Enter(D::fdBackward).Kind, TFocusStep::fsPage);
  EXPECT_EQ(empty.order.Step(TFocusOrder::PageItself, D::fdForward).Kind, TFocusStep::fsLeave);
}

TEST(FocusOrder, BoxesFollowTheLinkOverItsLinesAndPaintAsFocusFrames) {
  // "xx " is 20 pixels; the link "aaaa bbbb" breaks after its space in 80 pixels of width.
  TLaidOut page("xx <a href=l>aaaa bbbb</a>", 80);
  ASSERT_EQ(page.order.Items().size(), 1u);
  const std::vector<TPageBox> boxes = page.order.Boxes(0);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0], (TPageBox{30, 5, 62, 23}));  // the line's trailing space is no part of it
  EXPECT_EQ(boxes[1], (TPageBox{10, 23, 42, 41}));
  EXPECT_EQ(page.order.Bounds(0), (TPageBox{10, 5, 62, 41}));
  TRecordingCanvas canvas(page.measurer);
  page.order.PaintFocus(canvas, 0, 5, 20);
  EXPECT_EQ(canvas.Calls, (std::vector<std::string>{"focus 23 -17 59 5", "focus 3 1 39 23"}));
  // A picture link's box is the picture's width; a control's is its own, and its window marks the focus.
  TLaidOut picture("<a href=A><img width=20 height=18 align=middle></a> answer <input name=n>");
  const TPageBox image = picture.order.Bounds(0);
  EXPECT_EQ(image.Left, 10);
  EXPECT_EQ(image.Right, 32);  // with the picture's space of 1 on either side
  EXPECT_GE(image.Bottom - image.Top, 18);
  const TFormControlObj& control = *picture.order.Items()[1].Control;
  EXPECT_EQ(picture.order.Bounds(1), (TPageBox{control.Left, control.Top, control.Left + control.Width, control.Top + control.Height}));
  TRecordingCanvas none(picture.measurer);
  picture.order.PaintFocus(none, 1, 0, 0);
  picture.order.PaintFocus(none, 7, 0, 0);
  EXPECT_TRUE(none.Calls.empty());
}
