// Shows arbitrary bytes as a GIF inside a laid-out page — inline, as a link, floating, stretched in a
// table cell and as a background — and lets it animate while the page is painted, laid out again,
// searched and printed: no picture may crash or hang the page.
#include <cstdint>
#include <memory>
#include <string>

#include "htmlviewer/layout/Page.h"
#include "htmlviewer/layout/Pagination.h"
#include "images/GifAnimation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace htmlviewer;
  uint32_t now = 0;
  const images::TClock clock = [&now] { return now; };
  bool singleFrame = false;
  std::unique_ptr<images::TGifAnimation> animation =
      images::LoadGifFromStream(std::string_view(reinterpret_cast<const char*>(data), size), singleFrame, clock);
  std::unique_ptr<images::TBitmapItem> picture;
  if (animation) picture = std::make_unique<images::TBitmapItem>(std::move(animation));

  TFakeTextMeasurer measurer;
  THtmlPage page(measurer);
  page.GetImageHook = [&](const std::string&) { return picture.get(); };
  page.LoadHtml(
      "<body background=\"b.gif\"><p>Gears <img src=\"a.gif\"> turn <a href=\"x\"><img src=\"a.gif\" width=30></a> "
      "<img src=\"a.gif\" align=left alt=\"left\"> on and on and on and on and on and on and on</p>"
      "<table border=1><tr><td><img src=\"a.gif\" width=\"50%\" height=7></td><td>cell</td></tr></table>"
      "<ul><li style=\"list-style-image: url(a.gif)\">item</li></ul>"
      "<p><img src=\"a.gif\" align=right width=1000 height=3000></p>");
  page.Document().Clock = clock;
  const int32_t width = size > 0 ? 1 + data[size - 1] * 2 : 300;
  page.LayOut(width);
  TRecordingCanvas canvas(measurer);
  for (int step = 0; step < 6; ++step) {
    now += 35 + static_cast<uint32_t>(step) * 400;
    if (page.Document().StepAnimations() || step == 0) {
      canvas.Calls.clear();
      page.Paint(canvas, TClipRect{0, 0, width, 600}, step * 40);
    }
    if (step == 3) page.LayOut(width / 2 + 1);  // animations start again from their first frame
  }
  for (int32_t top = 0, pages = 0; top < page.Height() && pages < 50; ++pages) {
    canvas.Calls.clear();
    const int32_t next = FindPageEnd(page.Document(), top, 500);
    if (next <= top) __builtin_trap();
    page.Document().PrintPage(canvas, top, next, width);
    top = next;
  }
  return 0;
}
