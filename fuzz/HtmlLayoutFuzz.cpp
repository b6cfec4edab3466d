// Builds, lays out, paints and prints arbitrary bytes as a page: no input may crash, hang or run away
// with memory. Images are served from memory so that nothing touches the disk.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "htmlviewer/layout/AccessiblePage.h"
#include "htmlviewer/layout/Find.h"
#include "htmlviewer/layout/FocusOrder.h"
#include "htmlviewer/layout/FormControls.h"
#include "htmlviewer/layout/Page.h"
#include "htmlviewer/layout/Pagination.h"
#include "htmlviewer/layout/PanelObj.h"
#include "htmlviewer/layout/Selection.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace htmlviewer;
  static images::TBitmapItem picture(std::make_unique<images::TBitmap>(20, 18, images::TPixelFormat::pf24bit),
                                     nullptr, images::TTransparency::tpNone);
  TFakeTextMeasurer measurer;
  THtmlPage page(measurer);
  page.GetImageHook = [](const std::string& source) { return source.size() % 3 ? &picture : nullptr; };
  page.Events.OnhtStreamRequest = [](const std::string& name) -> std::optional<std::string> {
    if (name.size() % 2) return std::nullopt;
    return "p, td { color: #800000; border: 2px solid blue; background: url(" + name + ") }\r.x\t{ padding: 3px }";
  };
  size_t submitted = 0;
  page.FormEvents.Submit = [&](const TFormSubmission& submission) { submitted += submission.Results.size(); };
  // Panels: the host paints some of them when they are printed.
  page.PanelPainter = [](const TPanelObj& panel, images::TBitmap& picture) {
    picture.SetPixel24(picture.Width() - 1, picture.Height() - 1, images::TRgb{1, 2, 3});
    return panel.Name.size() % 2 == 0;
  };
  page.LoadHtml(std::string(reinterpret_cast<const char*>(data), size));
  const int32_t width = size > 0 ? 1 + data[0] * 3 : 300;
  page.LayOut(width);
  page.LayOut(width / 2 + 1);
  TRecordingCanvas canvas(measurer);
  page.Paint(canvas, TClipRect{0, 0, width, 4000}, 0);
  TSectionList& document = page.Document();
  (void)document.LinkAt(width / 2, 10);
  // The reader's queries: a drag across the page, everything copied, a search both ways.
  TSelection selection(page);
  selection.Press(width / 3, 12, false);
  selection.Release(width, document.Height / 2);
  (void)selection.Text();
  selection.SelectAll();
  (void)selection.Text();
  (void)selection.SelectWord(width / 2, 30);
  const int32_t found = FindText(document, u"e", document.CharCount() / 2, false, false);
  (void)FindText(document, u"e", document.CharCount(), false, true);
  if (found >= 0) (void)BoxOf(document, found, found + 1);
  // The Tab order, walked round with the focus frame painted at each of its first stops.
  const TFocusOrder order(document);
  for (int i = 0, stop = TFocusOrder::PageItself; i < 60; ++i) {
    const TFocusStep step = order.Step(stop, i < 30 ? TFocusDirection::fdForward : TFocusDirection::fdBackward);
    stop = step.Kind == TFocusStep::fsItem ? step.Index : TFocusOrder::PageItself;
    order.PaintFocus(canvas, stop, 0, 0);
  }
  // What a screen reader is told: the text, and each link's place in it.
  const TAccessiblePage reading(document, order);
  for (const TAccessibleLink& link : reading.Links()) (void)reading.PositionOf(link.TextEnd);
  (void)reading.OffsetOf(document.CharCount() / 2);
  // Every control clicked, every form submitted and reset.
  const TFormData entered = document.FormData();
  for (TFormControlObj* control : document.FormControls) {
    control->EnterControl();
    control->ExitControl();
    if (control->Kind == fkImage) static_cast<TImageFormControlObj*>(control)->Activate();
    else control->Click();
  }
  document.RestoreFormData(entered);  // going back to the page
  for (auto& form : document.Forms) {
    form->Submit({});
    form->ResetControls();
  }
  // Printed in pages of a height taken from the input: every page must move on.
  const int32_t pageHeight = size > 1 ? 1 + data[1] * 2 : 100;
  for (int32_t top = 0, pages = 0; top < document.Height && pages < 1000; ++pages) {
    canvas.Calls.clear();
    const int32_t next = FindPageEnd(document, top, pageHeight);
    if (next <= top) __builtin_trap();
    document.PrintPage(canvas, top, next, width, TPrintColors{(data[0] & 1) != 0, (data[0] & 2) != 0});
    top = next;
  }
  return 0;
}
