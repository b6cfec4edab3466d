// Builds arbitrary bytes as a page and works its forms and panels as a reader and a host would:
// typing, choosing, the arrow keys in radio groups, submitting, resetting, going away and coming
// back. Lighter than the layout target, so that it tries more pages a second.
#include <cstdint>
#include <string>

#include "htmlviewer/layout/FormControls.h"
#include "htmlviewer/layout/Page.h"
#include "htmlviewer/layout/PanelObj.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace htmlviewer;
  TFakeTextMeasurer measurer;
  THtmlPage page(measurer);
  size_t items = 0;
  page.FormEvents.Submit = [&](const TFormSubmission& submission) { items += submission.Results.size(); };
  page.PanelPainter = [](const TPanelObj& panel, images::TBitmap&) { return !panel.Name.empty(); };
  page.LoadHtml(std::string(reinterpret_cast<const char*>(data), size));
  const int32_t width = size > 0 ? 1 + data[0] * 3 : 300;
  page.LayOut(width);
  TSectionList& document = page.Document();
  const TFormData entered = document.FormData();
  const std::u16string typed = size > 2 ? std::u16string(data[2] % 40, u'w') : u"x";
  for (TFormControlObj* control : document.FormControls) {
    control->EnterControl();
    switch (control->Kind) {
      case fkEdit: case fkPassword:
        static_cast<TEditFormControlObj*>(control)->SetText(typed);
        static_cast<TEditFormControlObj*>(control)->EnterPressed();
        break;
      case fkTextArea: static_cast<TTextAreaFormControlObj*>(control)->SetText(typed + u"\r\n" + typed); break;
      case fkCheckBox: static_cast<TCheckBoxFormControlObj*>(control)->SetChecked(true); break;
      case fkRadio: {
        auto* radio = static_cast<TRadioButtonFormControlObj*>(control);
        radio->Arrow(TRadioButtonFormControlObj::arNext);
        radio->Arrow(TRadioButtonFormControlObj::arPrevious);
        break;
      }
      case fkListBox: case fkComboBox:
        static_cast<TSelectFormControlObj*>(control)->Select({0, static_cast<int>(typed.size()), -1});
        break;
      case fkImage: static_cast<TImageFormControlObj*>(control)->Activate(); break;
      default: control->Click(); break;
    }
    control->ExitControl();
  }
  const TFormData changed = document.FormData();
  for (auto& form : document.Forms) form->ResetControls();
  document.RestoreFormData(changed);
  // The same page loaded again gets back what it held; so may a page that changed.
  page.LoadHtml(std::string(reinterpret_cast<const char*>(data), size));
  page.Document().RestoreFormData(changed);
  page.Document().RestoreFormData(entered);
  for (auto& form : page.Document().Forms) form->Submit({u"x=1"});
  page.LayOut(width / 2 + 1);
  TRecordingCanvas canvas(measurer);
  page.Document().PrintPage(canvas, 0, 3000, width, TPrintColors{});
  return 0;
}
