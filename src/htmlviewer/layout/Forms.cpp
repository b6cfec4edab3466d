/*
 * Controls read their name, value, event scripts and tab index when built, take margins, size,
 * alignment and font from style properties, and report focus, blur, change and click through the
 * document's FormEvents. A form owns its controls in document order: it resets them, gathers their
 * name=value items for Submit, and saves or restores their values by position. The document saves
 * and restores all of its forms the same way, by form index.
 */
#include "htmlviewer/layout/Forms.h"

#include <algorithm>

#include "htmlviewer/layout/Document.h"
#include "htmlviewer/parse/CodePages.h"
#include "htmlviewer/parse/TextUtil.h"

namespace htmlviewer {

namespace {
// Adds 32 to A–Z and to Latin-1 capitals 0xC0–0xDE, skipping 0xD7, which is not a letter; e.g.
// 0xC9 becomes 0xE9. Other characters stay as they are.
char16_t FoldLetter(char16_t ch) {
  if (ch >= u'A' && ch <= u'Z') return static_cast<char16_t>(ch + 32);
  if (ch >= 0xC0 && ch <= 0xDE && ch != 0xD7) return static_cast<char16_t>(ch + 32);
  return ch;
}
}  // namespace

// Sizes are checked first, so std::equal never reads past b.
bool SameName(const std::u16string& a, const std::u16string& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char16_t x, char16_t y) { return FoldLetter(x) == FoldLetter(y); });
}

// ---- Controls ----

TFormControlObj::TFormControlObj(ThtmlForm& form, TFormControlKind kind, const TAttributeList& attributes,
                                 uint32_t codePage)
    : Form(form), Document(form.Document), Kind(kind), CodePage(codePage) {
  // A repeated attribute overwrites the earlier one; scripts keep their raw bytes, while name and
  // value are decoded with the control's code page.
  for (const TAttribute& a : attributes.Items()) {
    switch (a.Which) {
      case NameAttrSym: Name = Decoded(a.Text); break;
      case ValueAttrSym: Value = Decoded(a.Text); break;
      case OnclickAttrSym: OnClick = a.Text; break;
      case OnfocusAttrSym: OnFocus = a.Text; break;
      case OnblurAttrSym: OnBlur = a.Text; break;
      case OnchangeAttrSym: OnChange = a.Text; break;
      case TabindexAttrSym: TabIndex = a.Value; break;
      default: break;
    }
  }
  // Check boxes and radio buttons start on the baseline; a vertical-align in ApplyProperties may
  // still change this.
  if (kind == fkCheckBox || kind == fkRadio) Align = caBaseline;
}

TFormControlObj::~TFormControlObj() = default;

std::u16string TFormControlObj::Decoded(const std::string& bytes) const { return DecodeText(bytes, CodePage); }

// An unnamed control adds no item, so it submits nothing.
void TFormControlObj::Item(std::vector<std::u16string>& items, const std::u16string& value) const {
  if (!Name.empty()) items.push_back(Name + u"=" + value);
}

void TFormControlObj::ApplyProperties(TProperties& properties) {
  const TProperties::TBox box = properties.ConvertMargins(0, 0, Document->Styles);
  // Auto margins become 0 and others are clamped to 0..200; e.g. -5 gives 0 and 350 gives 200.
  auto margin = [&](int index) { return box[index] == AutoMargin ? 0 : std::clamp(box[index], 0, 200); };
  SpaceLeft = margin(piMarginLeft);
  SpaceRight = margin(piMarginRight);
  SpaceTop = margin(piMarginTop);
  SpaceBottom = margin(piMarginBottom);
  // Only a set, positive width or height is kept, capped at MaxBoxValue.
  if (box[piWidth] != AutoMargin && box[piWidth] > 0) CssWidth = std::min(box[piWidth], MaxBoxValue);
  if (box[piHeight] != AutoMargin && box[piHeight] > 0) CssHeight = std::min(box[piHeight], MaxBoxValue);
  if (const auto align = properties.VerticalAlign()) {
    if (*align == aTop) Align = caTop;
    else if (*align == aMiddle) Align = caMiddle;
    else if (*align == aBaseline) Align = caBaseline;
    else if (*align == aBottom) Align = caBottom;
  }
  FontInfo = properties.GetFont(Document->Styles).Info;
  Font = Document->Measurer().CreateFont(FontInfo);
}

void TFormControlObj::EnterControl() {
  Active = true;
  const TFormEvents& events = Document->FormEvents;
  if (events.ShowControl) events.ShowControl(*this);
  if (!OnFocus.empty() && events.ObjectFocus) events.ObjectFocus(*this, OnFocus);
  // The value on entry is kept so ExitControl can tell whether it changed.
  if (!OnChange.empty()) savedValue_ = CurrentValue();
}

void TFormControlObj::ExitControl() {
  // A control not entered, or already left, fires nothing.
  if (!Active) return;
  Active = false;
  const TFormEvents& events = Document->FormEvents;
  // savedValue_ is updated before the event, so leaving again without a further change fires no
  // second change event.
  if (!OnChange.empty() && CurrentValue() != savedValue_ && events.ObjectChange) {
    savedValue_ = CurrentValue();
    events.ObjectChange(*this, OnChange);
  }
  if (!OnBlur.empty() && events.ObjectBlur) events.ObjectBlur(*this, OnBlur);
}

void TFormControlObj::Click() {
  const TFormEvents& events = Document->FormEvents;
  if (!OnClick.empty() && events.ObjectClick) events.ObjectClick(*this, OnClick);
}

// ---- The form ----

ThtmlForm::ThtmlForm(TSectionList* document, const TAttributeList* attributes) : Document(document) {
  // A null list makes a form with empty action, target, enctype and method.
  if (!attributes) return;
  for (const TAttribute& a : attributes->Items()) {
    switch (a.Which) {
      // Only the first 4 bytes are kept, e.g. "POST".
      case MethodAttrSym: Method = a.Text.substr(0, 4); break;
      case ActionAttrSym: Action = std::string(Trim(a.Text)); break;
      case TargetAttrSym: Target = a.Text; break;
      case EnctypeAttrSym: EncType = a.Text; break;
      default: break;
    }
  }
}

TFormControlObj& ThtmlForm::Add(std::unique_ptr<TFormControlObj> control) {
  // NonHiddenCount counts controls that are visible when added.
  if (control->Visible()) ++NonHiddenCount;
  Controls.push_back(std::move(control));
  return *Controls.back();
}

void ThtmlForm::ResetControls() {
  for (auto& control : Controls) control->ResetToInitial();
}

std::vector<std::u16string> ThtmlForm::Items(const std::vector<std::u16string>& extra) const {
  std::vector<std::u16string> items;
  for (const auto& control : Controls) control->AddItems(items);
  items.insert(items.end(), extra.begin(), extra.end());
  // Empty items, extras included, are dropped.
  std::erase_if(items, [](const std::u16string& item) { return item.empty(); });
  return items;
}

void ThtmlForm::Submit(const std::vector<std::u16string>& extra) {
  const TFormEvents& events = Document->FormEvents;
  // Without a Submit handler nothing is sent.
  if (!events.Submit) return;
  events.Submit(TFormSubmission{Action, Target, EncType, Method, Items(extra)});
}

std::vector<TSavedControl> ThtmlForm::Save() const {
  std::vector<TSavedControl> saved;
  saved.reserve(Controls.size());
  // The kind is saved beside the value so Restore can skip controls that changed kind.
  for (const auto& control : Controls) saved.push_back(TSavedControl{control->Kind, control->CurrentValue()});
  return saved;
}

void ThtmlForm::Restore(const std::vector<TSavedControl>& saved) {
  // Pairs saved entries with controls by index up to the shorter list; a kind mismatch skips only
  // that slot.
  for (size_t i = 0; i < saved.size() && i < Controls.size(); ++i)
    if (Controls[i]->Kind == saved[i].Kind) Controls[i]->RestoreValue(saved[i].Value);
}

TFormData TSectionList::FormData() const {
  TFormData data;
  data.reserve(Forms.size());
  for (const auto& form : Forms) data.push_back(form->Save());
  return data;
}

void TSectionList::RestoreFormData(const TFormData& data) {
  // Forms are paired by index; extra saved forms or extra forms are left alone.
  for (size_t i = 0; i < data.size() && i < Forms.size(); ++i) Forms[i]->Restore(data[i]);
}

}  // namespace htmlviewer
