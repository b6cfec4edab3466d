/*
 * Implements the concrete form controls: edit and password boxes, push and image buttons, hidden
 * fields, check boxes, radio buttons, list boxes, drop-down lists and text areas. SizeControl
 * sizes each control from its attributes, its CSS size and the font metrics. PrintPaint draws a
 * still picture of the control on a canvas for printing. AddItems adds the control's name=value
 * items when the form is submitted. Controls can reset to their initial state or take back a saved
 * value, calling Changed afterwards. MakeFormControl chooses the class from the tag and the TYPE
 * attribute.
 */
#include "htmlviewer/layout/FormControls.h"

#include <algorithm>

#include "htmlviewer/layout/Document.h"
#include "htmlviewer/parse/TextUtil.h"

namespace htmlviewer {

namespace {

constexpr TColor Black = 0x000000, White = 0xFFFFFF, Shadow = 0x808080, Face = 0xF0F0F0, Highlight = 0xD77800;
constexpr int32_t ScrollBarWidth = 16;

// Three-dimensional edges, as the platform's controls have them.
void SunkenFrame(ICanvas& canvas, int32_t left, int32_t top, int32_t right, int32_t bottom, TColor inside) {
  // The fill comes first and the lines draw over its edge: shadow plus an inner black line on the
  // top and left, white on the bottom and right, so the box looks pressed in.
  canvas.FillRect(left, top, right, bottom, inside);
  canvas.Line(left, top, right - 1, top, Shadow);
  canvas.Line(left, top, left, bottom - 1, Shadow);
  canvas.Line(left, bottom - 1, right - 1, bottom - 1, White);
  canvas.Line(right - 1, top, right - 1, bottom - 1, White);
  canvas.Line(left + 1, top + 1, right - 2, top + 1, Black);
  canvas.Line(left + 1, top + 1, left + 1, bottom - 2, Black);
}

void RaisedFrame(ICanvas& canvas, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  // The same edges with light and dark swapped, so the face looks raised.
  canvas.FillRect(left, top, right, bottom, Face);
  canvas.Line(left, top, right - 1, top, White);
  canvas.Line(left, top, left, bottom - 1, White);
  canvas.Line(left, bottom - 1, right - 1, bottom - 1, Black);
  canvas.Line(right - 1, top, right - 1, bottom - 1, Black);
  canvas.Line(left + 1, bottom - 2, right - 2, bottom - 2, Shadow);
  canvas.Line(right - 2, top + 1, right - 2, bottom - 2, Shadow);
}

// One line of text inside a box, clipped to it.
void ClippedText(ICanvas& canvas, const TClipRect& box, int32_t x, int32_t top, TFontId font, std::u16string_view text,
                 TColor color, TColor background = NoColor) {
  // Each push has a matching pop, so the clip that was in force before the call comes back.
  canvas.PushClip(box);
  // Adding the ascent sets the baseline so that the top of the text lies at top.
  canvas.Text(x, top + canvas.Measurer().Metrics(font).Ascent, font, text, color, background);
  canvas.PopClip();
}

// The lines of a text, split at CR LF (or a lone CR or LF).
std::vector<std::u16string_view> SplitLines(std::u16string_view text) {
  std::vector<std::u16string_view> lines;
  size_t start = 0;
  // Running i up to the size itself flushes the last line. "a\r\nb" gives "a" and "b", "a\n" gives
  // "a" and an empty line, and an empty text gives one empty line.
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != u'\r' && text[i] != u'\n') continue;
    lines.push_back(text.substr(start, i - start));
    // A CR followed by an LF ends one line, not two.
    if (i + 1 < text.size() && text[i] == u'\r' && text[i + 1] == u'\n') ++i;
    start = i + 1;
  }
  return lines;
}

int32_t TextHeight(ITextMeasurer& measurer, TFontId font) { return measurer.Metrics(font).Height; }

// "20,5" and "20 5" are 20; a size that cannot be read is 20.
int32_t SizeInCharacters(const std::string& text) {
  // Only the part before the first comma or space is read, and the value is held to 1..1000.
  const std::string_view number = std::string_view(text).substr(0, text.find_first_of(", "));
  const auto value = ParseInteger(Trim(number));
  return value ? std::clamp(*value, 1, 1000) : 20;
}

}  // namespace

// ---- Edit boxes ----

TEditFormControlObj::TEditFormControlObj(ThtmlForm& form, TFormControlKind kind, const TAttributeList& attributes,
                                         uint32_t codePage)
    : TFormControlObj(form, kind, attributes, codePage) {
  if (const TAttribute* size = attributes.Find(SizeAttrSym)) Size = SizeInCharacters(size->Text);
  // A negative MAXLENGTH becomes 0, which SetText takes as no limit.
  if (const TAttribute* length = attributes.Find(MaxlengthAttrSym)) MaxLength = std::max(0, length->Value);
  // Fills Text from VALUE, so MAXLENGTH applies to the initial value too.
  ResetToInitial();
}

void TEditFormControlObj::SetText(std::u16string text) {
  // With MaxLength 4, "abcdef" is kept as "abcd"; the limit counts UTF-16 units.
  if (MaxLength > 0 && text.size() > static_cast<size_t>(MaxLength)) text.resize(static_cast<size_t>(MaxLength));
  Text = std::move(text);
}

void TEditFormControlObj::ResetToInitial() {
  SetText(Value);
  Changed();
}

void TEditFormControlObj::RestoreValue(const std::u16string& value) {
  SetText(value);
  Changed();
}

void TEditFormControlObj::SizeControl(ITextMeasurer& measurer) {
  // A CSS width under 10 is ignored. Otherwise the width is SIZE digit widths plus 5: 20
  // characters with a 7-pixel "0" give 145.
  Width = CssWidth >= 10 ? CssWidth : measurer.TextWidth(Font, u"0") * Size + 5;
  Height = std::max(TextHeight(measurer, Font) + 8, CssHeight);
}

void TEditFormControlObj::PrintPaint(ICanvas& canvas, int32_t x, int32_t y) {
  SunkenFrame(canvas, x, y, x + Width, y + Height, White);
  // A password box prints one '*' per UTF-16 unit instead of its text.
  const std::u16string shown = Kind == fkPassword ? std::u16string(Text.size(), u'*') : Text;
  // Centres one line of text vertically in the box.
  const int32_t top = y + (Height - TextHeight(canvas.Measurer(), Font)) / 2;
  ClippedText(canvas, TClipRect{x + 2, y + 2, x + Width - 2, y + Height - 2}, x + 4, top, Font, shown, Black);
}

void TEditFormControlObj::AddItems(std::vector<std::u16string>& items) const { Item(items, Text); }

// Enter submits the form with no extra name=value item.
void TEditFormControlObj::EnterPressed() { Form.Submit({}); }

// ---- Buttons ----

TButtonFormControlObj::TButtonFormControlObj(ThtmlForm& form, TFormControlKind kind, const TAttributeList& attributes,
                                             uint32_t codePage)
    : TFormControlObj(form, kind, attributes, codePage) {}

std::u16string TButtonFormControlObj::Caption() const {
  if (!Value.empty()) return Value;
  // A button without a VALUE is captioned by its kind.
  return Kind == fkSubmit ? u"Submit" : Kind == fkReset ? u"Reset" : u"Button";
}

void TButtonFormControlObj::SizeControl(ITextMeasurer& measurer) {
  Height = std::max(TextHeight(measurer, Font) + 8, CssHeight);
  Width = CssWidth >= 10 ? CssWidth : measurer.TextWidth(Font, Caption()) + 20;
}

void TButtonFormControlObj::PrintPaint(ICanvas& canvas, int32_t x, int32_t y) {
  RaisedFrame(canvas, x, y, x + Width, y + Height);
  const std::u16string caption = Caption();
  const int32_t textX = x + (Width - canvas.Measurer().TextWidth(Font, caption)) / 2;
  const int32_t top = y + (Height - TextHeight(canvas.Measurer(), Font)) / 2;
  ClippedText(canvas, TClipRect{x + 2, y + 2, x + Width - 2, y + Height - 2}, textX, top, Font, caption, Black);
}

void TButtonFormControlObj::Click() {
  // The base click runs first for every kind. Only reset and submit then act on the form; a plain
  // button does nothing more here.
  TFormControlObj::Click();
  if (Kind == fkReset) {
    Form.ResetControls();
  } else if (Kind == fkSubmit) {
    std::vector<std::u16string> extra;
    // Only a named submit button sends itself, as name=caption.
    if (!Name.empty()) extra.push_back(Name + u"=" + Caption());
    Form.Submit(extra);
  }
}

// ---- Image buttons ----

TImageFormControlObj::TImageFormControlObj(ThtmlForm& form, const TAttributeList& attributes, uint32_t codePage)
    : TFormControlObj(form, fkImage, attributes, codePage), Attributes(attributes) {
  // The picture is built from the stored copy of the attributes, at position 0.
  Image = std::make_unique<TImageObj>(Document, 0, Attributes);
}

void TImageFormControlObj::ApplyProperties(TProperties& properties) {
  TFormControlObj::ApplyProperties(properties);
  // Both objects take the style, so the CSS size and margins reach the picture as well.
  Image->ApplyProperties(properties);
}

void TImageFormControlObj::SizeControl(ITextMeasurer&) {
  // The picture decides the size, and the measurer is not used.
  Image->LayOut(0);
  Width = Image->Width;
  Height = Image->Height;
}

void TImageFormControlObj::PrintPaint(ICanvas& canvas, int32_t x, int32_t y) { Image->Draw(canvas, x, y, 0, 0, false); }

void TImageFormControlObj::PaintFocusMark(ICanvas& canvas, int32_t x, int32_t y) {
  canvas.FocusRect(x - 2, y - 2, x + Width + 2, y + Height + 2);
}

void TImageFormControlObj::ClickAt(int32_t x, int32_t y) {
  TFormControlObj::Click();
  const std::u16string prefix = Name.empty() ? u"" : Name + u".";
  auto number = [](int32_t n) {
    const std::string digits = std::to_string(n);
    return std::u16string(digits.begin(), digits.end());
  };
  // A click at 12, 7 on a button named go sends go.x=12 and go.y=7; without a name it sends x=12
  // and y=7. The digits and minus sign from to_string map one to one to UTF-16.
  Form.Submit({prefix + u"x=" + number(x), prefix + u"y=" + number(y)});
}

// ---- Hidden ----

void THiddenFormControlObj::AddItems(std::vector<std::u16string>& items) const { Item(items, Value); }

// ---- Check boxes and radio buttons ----

TToggleFormControlObj::TToggleFormControlObj(ThtmlForm& form, TFormControlKind kind, const TAttributeList& attributes,
                                             uint32_t codePage)
    : TFormControlObj(form, kind, attributes, codePage), InitiallyChecked(attributes.Find(CheckedAttrSym)) {
  // A check box or radio button without a VALUE sends "on" when checked.
  if (!attributes.Find(ValueAttrSym)) Value = u"on";
  Checked = InitiallyChecked;
}

void TToggleFormControlObj::AddItems(std::vector<std::u16string>& items) const {
  // An unchecked box adds nothing to the submission.
  if (Checked) Item(items, Value);
}

void TToggleFormControlObj::RestoreValue(const std::u16string& value) {
  // Only "1" checks the box; any other string unchecks it. The qualified call runs the plain
  // setter, so restoring one radio button leaves the rest of its group as they were.
  TToggleFormControlObj::SetChecked(value == u"1");
}

void TToggleFormControlObj::SetChecked(bool checked) {
  Checked = checked;
  Changed();
}

void TCheckBoxFormControlObj::SizeControl(ITextMeasurer&) {
  Width = 13;
  Height = 13;
}

void TCheckBoxFormControlObj::PrintPaint(ICanvas& canvas, int32_t x, int32_t y) {
  SunkenFrame(canvas, x, y, x + 13, y + 13, White);
  if (!Checked) return;
  // Two lines draw the check mark inside the 13-pixel frame.
  canvas.Line(x + 3, y + 6, x + 5, y + 8, Black);
  canvas.Line(x + 5, y + 8, x + 9, y + 4, Black);
}

// When several buttons of a group say CHECKED, the last one wins.
TRadioButtonFormControlObj::TRadioButtonFormControlObj(ThtmlForm& form, const TAttributeList& attributes,
                                                       uint32_t codePage)
    : TToggleFormControlObj(form, fkRadio, attributes, codePage) {
  // The base constructor already set Checked. Going through this class's SetChecked also unchecks
  // earlier checked buttons of the same name in the form.
  if (InitiallyChecked) SetChecked(true);
}

void TRadioButtonFormControlObj::SizeControl(ITextMeasurer&) {
  Width = 13;
  Height = 14;
}

void TRadioButtonFormControlObj::PrintPaint(ICanvas& canvas, int32_t x, int32_t y) {
  canvas.Ellipse(x, y, x + 14, y + 14, White, true);
  canvas.Ellipse(x, y, x + 14, y + 14, Shadow, false);
  // The dot is a filled 6-pixel circle centred in the 14-pixel one.
  if (Checked) canvas.Ellipse(x + 4, y + 4, x + 10, y + 10, Black, true);
}

void TRadioButtonFormControlObj::SetChecked(bool checked) {
  if (checked) {
    for (auto& control : Form.Controls) {
      // Only radio controls are cast, so controls of other kinds that share the name are left
      // alone.
      auto* other = control->Kind == fkRadio ? static_cast<TRadioButtonFormControlObj*>(control.get()) : nullptr;
      // The others are cleared with the base setter, so this loop does not recurse.
      if (other && other != this && other->Checked && SameName(other->Name, Name))
        other->TToggleFormControlObj::SetChecked(false);
    }
  }
  TToggleFormControlObj::SetChecked(checked);
}

TRadioButtonFormControlObj& TRadioButtonFormControlObj::Neighbour(int step) {
  std::vector<TRadioButtonFormControlObj*> group;
  size_t self = 0;
  // The group is the same-name radio buttons in form order, and self is this button's place in it.
  for (auto& control : Form.Controls) {
    if (control->Kind != fkRadio || !SameName(control->Name, Name)) continue;
    if (control.get() == this) self = group.size();
    group.push_back(static_cast<TRadioButtonFormControlObj*>(control.get()));
  }
  const size_t n = group.size();
  // Adding n before stepping keeps the sum from wrapping below zero. With 3 buttons and self 0, a
  // step back gives (0+3+2)%3 = 2, the last button; a step forward from 2 gives 0.
  return *group[(self + n + (step < 0 ? n - 1 : 1)) % n];
}

void TRadioButtonFormControlObj::Arrow(TArrow arrow) {
  // An arrow key checks the neighbour, not just focuses it. The focus moves only when the
  // neighbour has a window.
  TRadioButtonFormControlObj& next = Neighbour(arrow == arPrevious ? -1 : 1);
  next.SetChecked(true);
  if (next.Window) next.Window->TakeFocus();
}

// ---- Lists ----

void TSelectFormControlObj::AddOption(std::u16string text, std::u16string value, bool valueGiven, bool selected) {
  TSelectOption option;
  option.Text = std::move(text);
  // An option without a VALUE submits its text.
  option.Value = valueGiven ? std::move(value) : option.Text;
  option.InitiallySelected = selected;
  Options.push_back(std::move(option));
}

void TSelectFormControlObj::AddItems(std::vector<std::u16string>& items) const {
  // Each selected option adds its own item, so a multiple list can send the same name several
  // times.
  for (const TSelectOption& option : Options)
    if (option.Selected) Item(items, option.Value);
}

std::u16string TSelectFormControlObj::CurrentValue() const {
  std::u16string selected;
  // Three options with only the second selected give "010".
  for (const TSelectOption& option : Options) selected += option.Selected ? u'1' : u'0';
  return selected;
}

// The selection as CurrentValue gives it: one '1' or '0' per option. A list whose options changed
// keeps its own.
void TSelectFormControlObj::RestoreValue(const std::u16string& value) {
  if (value.size() != Options.size()) return;
  for (size_t i = 0; i < Options.size(); ++i) Options[i].Selected = value[i] == u'1';
  Changed();
}

void TSelectFormControlObj::Select(const std::vector<int>& selected) {
  // All options are cleared first, so only the valid indices given end up selected. An index of
  // -1, or any other out-of-range index, is skipped.
  for (TSelectOption& option : Options) option.Selected = false;
  for (int index : selected)
    if (index >= 0 && static_cast<size_t>(index) < Options.size()) Options[static_cast<size_t>(index)].Selected = true;
}

int32_t TSelectFormControlObj::WidestOption(ITextMeasurer& measurer) const {
  int32_t widest = 0;
  for (const TSelectOption& option : Options) widest = std::max(widest, measurer.TextWidth(Font, option.Text));
  return widest;
}

TListBoxFormControlObj::TListBoxFormControlObj(ThtmlForm& form, const TAttributeList& attributes, uint32_t codePage)
    : TSelectFormControlObj(form, fkListBox, attributes, codePage) {
  Multiple = attributes.Find(MultipleAttrSym) != nullptr;
  // SIZE is held to 0..1000, and 0 leaves Rows to count the options.
  if (const TAttribute* size = attributes.Find(SizeAttrSym)) SizeAttribute = std::clamp(size->Value, 0, 1000);
}

int32_t TListBoxFormControlObj::Rows() const {
  if (SizeAttribute > 0) return SizeAttribute;
  // Without SIZE there is one row per option, at least 1 and at most 8: 12 options give 8 and none
  // give 1.
  return std::max<int32_t>(1, std::min<int32_t>(8, static_cast<int32_t>(Options.size())));
}

void TListBoxFormControlObj::SizeControl(ITextMeasurer& measurer) {
  // CSS sizes under 10 are ignored. Otherwise the height is Rows lines of text plus 4 for the
  // frame, and the width is the widest option plus a scroll bar and 10.
  Height = CssHeight >= 10 ? CssHeight : TextHeight(measurer, Font) * Rows() + 4;
  Width = CssWidth >= 10 ? CssWidth : WidestOption(measurer) + ScrollBarWidth + 10;
}

void TListBoxFormControlObj::PrintPaint(ICanvas& canvas, int32_t x, int32_t y) {
  SunkenFrame(canvas, x, y, x + Width, y + Height, White);
  const int32_t lineHeight = TextHeight(canvas.Measurer(), Font);
  const TClipRect box{x + 2, y + 2, x + Width - 2, y + Height - 2};
  int32_t top = y + 2;
  for (const TSelectOption& option : Options) {
    // Options below the box are not drawn, and the highlight of a partly shown option is cut at
    // the box's bottom.
    if (top >= box.Bottom) break;
    if (option.Selected) canvas.FillRect(box.Left, top, box.Right, std::min(top + lineHeight, box.Bottom), Highlight);
    ClippedText(canvas, box, x + 4, top, Font, option.Text, option.Selected ? White : Black);
    top += lineHeight;
  }
}

void TListBoxFormControlObj::ResetToInitial() {
  bool anySelected = false;
  for (TSelectOption& option : Options) {
    // A single-choice list keeps only the first option marked SELECTED, while a multiple list
    // keeps all of them. SELECTED on options 2 and 4 selects only option 2 unless MULTIPLE is
    // given.
    option.Selected = option.InitiallySelected && (Multiple || !anySelected);
    anySelected |= option.Selected;
  }
  Changed();
}

TComboFormControlObj::TComboFormControlObj(ThtmlForm& form, const TAttributeList& attributes, uint32_t codePage)
    : TSelectFormControlObj(form, fkComboBox, attributes, codePage) {}

int TComboFormControlObj::Selected() const {
  // Gives the first selected option, or -1 when none is selected.
  for (size_t i = 0; i < Options.size(); ++i)
    if (Options[i].Selected) return static_cast<int>(i);
  return -1;
}

void TComboFormControlObj::SizeControl(ITextMeasurer& measurer) {
  // The width is the widest option plus the drop-down button and margins; a CSS width of 10 or
  // more replaces it.
  Width = CssWidth >= 10 ? CssWidth : WidestOption(measurer) + 10 + ScrollBarWidth + 4;
  Height = CssHeight > 9 ? CssHeight : TextHeight(measurer, Font) + 8;
}

void TComboFormControlObj::PrintPaint(ICanvas& canvas, int32_t x, int32_t y) {
  SunkenFrame(canvas, x, y, x + Width, y + Height, White);
  // The button takes the rightmost ScrollBarWidth pixels inside the frame, and the text is clipped
  // to the left of it.
  const int32_t buttonLeft = x + Width - 2 - ScrollBarWidth;
  RaisedFrame(canvas, buttonLeft, y + 2, x + Width - 2, y + Height - 2);
  const int32_t middleX = buttonLeft + ScrollBarWidth / 2, middleY = y + Height / 2;
  // Four rows, each one pixel lower and one pixel shorter at both ends, draw a triangle pointing
  // down.
  for (int32_t i = 0; i < 4; ++i) canvas.Line(middleX - 3 + i, middleY - 2 + i, middleX + 4 - i, middleY - 2 + i, Black);
  const int selected = Selected();
  if (selected < 0) return;
  const int32_t top = y + (Height - TextHeight(canvas.Measurer(), Font)) / 2;
  ClippedText(canvas, TClipRect{x + 2, y + 2, buttonLeft, y + Height - 2}, x + 4, top, Font,
              Options[static_cast<size_t>(selected)].Text, Black);
}

// A drop-down list always shows one option: the last one marked SELECTED, or else the first.
void TComboFormControlObj::ResetToInitial() {
  // An empty list gives -1, and Select then leaves nothing selected.
  int chosen = Options.empty() ? -1 : 0;
  for (size_t i = 0; i < Options.size(); ++i)
    if (Options[i].InitiallySelected) chosen = static_cast<int>(i);
  Select({chosen});
  Changed();
}

// ---- Text areas ----

TTextAreaFormControlObj::TTextAreaFormControlObj(ThtmlForm& form, const TAttributeList& attributes, uint32_t codePage)
    : TFormControlObj(form, fkTextArea, attributes, codePage) {
  // ROWS above 500 and COLS above 1000 are capped; zero or negative values keep the defaults.
  if (const TAttribute* rows = attributes.Find(RowsAttrSym); rows && rows->Value > 0) Rows = std::min(rows->Value, 500);
  if (const TAttribute* cols = attributes.Find(ColsAttrSym); cols && cols->Value > 0) Cols = std::min(cols->Value, 1000);
  // Only "off", trimmed and in any case, turns wrapping off.
  if (const TAttribute* wrap = attributes.Find(WrapAttrSym)) Wrap = !EqualsNoCase(Trim(wrap->Text), "off");
}

void TTextAreaFormControlObj::SizeControl(ITextMeasurer& measurer) {
  Width = CssWidth >= 10 ? CssWidth : measurer.TextWidth(Font, u"0") * Cols + ScrollBarWidth + 8;
  // Without wrapping, room is left for a horizontal scroll bar.
  Height = CssHeight >= 10 ? CssHeight : TextHeight(measurer, Font) * Rows + 8 + (Wrap ? 0 : ScrollBarWidth);
}

void TTextAreaFormControlObj::PrintPaint(ICanvas& canvas, int32_t x, int32_t y) {
  SunkenFrame(canvas, x, y, x + Width, y + Height, White);
  const int32_t lineHeight = TextHeight(canvas.Measurer(), Font);
  const TClipRect box{x + 2, y + 2, x + Width - 2, y + Height - 2};
  int32_t top = y + 4;
  // The printed picture shows each line as it is, without wrapping, clipped at the right and
  // stopping at the bottom.
  for (std::u16string_view line : SplitLines(Text)) {
    if (top >= box.Bottom) break;
    ClippedText(canvas, box, x + 4, top, Font, line, Black);
    top += lineHeight;
  }
}

void TTextAreaFormControlObj::RestoreValue(const std::u16string& value) {
  // The text is taken whole, with no length limit applied here.
  Text = value;
  Changed();
}

void TTextAreaFormControlObj::ResetToInitial() {
  Text = InitialText;
  Changed();
}

void TTextAreaFormControlObj::AddItems(std::vector<std::u16string>& items) const { Item(items, Text); }

// ---- Making controls ----

std::unique_ptr<TFormControlObj> MakeFormControl(HtmlSymbol tag, ThtmlForm& form, const TAttributeList& attributes,
                                                 uint32_t codePage) {
  if (tag == TextareaSym) return std::make_unique<TTextAreaFormControlObj>(form, attributes, codePage);
  if (tag == SelectSym) {
    const TAttribute* size = attributes.Find(SizeAttrSym);
    // MULTIPLE, or a SIZE above 1, makes a list box; SIZE 1 or no SIZE makes a drop-down list.
    if (attributes.Find(MultipleAttrSym) || (size && size->Value > 1))
      return std::make_unique<TListBoxFormControlObj>(form, attributes, codePage);
    return std::make_unique<TComboFormControlObj>(form, attributes, codePage);
  }
  const TAttribute* typeAttribute = attributes.Find(TypeAttrSym);
  // TYPE is trimmed and lowercased, so " Submit " makes a submit button.
  const std::string type = typeAttribute ? LowerCase(Trim(typeAttribute->Text)) : "text";
  if (type == "password") return std::make_unique<TEditFormControlObj>(form, fkPassword, attributes, codePage);
  if (type == "submit") return std::make_unique<TButtonFormControlObj>(form, fkSubmit, attributes, codePage);
  if (type == "reset") return std::make_unique<TButtonFormControlObj>(form, fkReset, attributes, codePage);
  if (type == "button") return std::make_unique<TButtonFormControlObj>(form, fkButton, attributes, codePage);
  if (type == "image") return std::make_unique<TImageFormControlObj>(form, attributes, codePage);
  if (type == "hidden") return std::make_unique<THiddenFormControlObj>(form, fkHidden, attributes, codePage);
  if (type == "checkbox") return std::make_unique<TCheckBoxFormControlObj>(form, attributes, codePage);
  if (type == "radio") return std::make_unique<TRadioButtonFormControlObj>(form, attributes, codePage);
  // Any other TYPE, such as "text" or "email", or no TYPE at all, makes a plain edit box.
  return std::make_unique<TEditFormControlObj>(form, fkEdit, attributes, codePage);
}

}  // namespace htmlviewer
