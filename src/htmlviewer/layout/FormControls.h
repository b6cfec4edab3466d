#pragma once
// The kinds of form control: how each is sized, what it submits, how it resets and how it paints
// itself for printing.
#include <memory>

#include "htmlviewer/layout/Forms.h"
#include "htmlviewer/layout/ImageObj.h"

namespace htmlviewer {

// A text or password box (and any input type we do not know).
class TEditFormControlObj : public TFormControlObj {
public:
  TEditFormControlObj(ThtmlForm& form, TFormControlKind kind, const TAttributeList& attributes, uint32_t codePage);
  std::u16string Text;
  int32_t MaxLength = 0;  // 0: no limit
  int32_t Size = 15;      // characters
  void SizeControl(ITextMeasurer& measurer) override;
  void PrintPaint(ICanvas& canvas, int32_t x, int32_t y) override;
  void ResetToInitial() override;
  void AddItems(std::vector<std::u16string>& items) const override;
  std::u16string CurrentValue() const override { return Text; }
  void RestoreValue(const std::u16string& value) override;
  // The user typed: the text is cut to MaxLength.
  void SetText(std::u16string text);
  // Enter in the box submits its form.
  void EnterPressed();
};

// Submit, reset and plain buttons.
class TButtonFormControlObj : public TFormControlObj {
public:
  TButtonFormControlObj(ThtmlForm& form, TFormControlKind kind, const TAttributeList& attributes, uint32_t codePage);
  std::u16string Caption() const;
  void SizeControl(ITextMeasurer& measurer) override;
  void PrintPaint(ICanvas& canvas, int32_t x, int32_t y) override;
  // Submit submits the form with the button's own item when it has a name; reset resets the form.
  void Click() override;
};

// An image that submits the point clicked in it.
class TImageFormControlObj : public TFormControlObj {
public:
  TImageFormControlObj(ThtmlForm& form, const TAttributeList& attributes, uint32_t codePage);
  TAttributeList Attributes;
  std::unique_ptr<TImageObj> Image;
  void ApplyProperties(TProperties& properties) override;
  void SizeControl(ITextMeasurer& measurer) override;
  void PrintPaint(ICanvas& canvas, int32_t x, int32_t y) override;
  // A click at (x, y) within the image submits the form with the point.
  void ClickAt(int32_t x, int32_t y);
  // Space or Enter while the button has the focus: a click on the picture's corner.
  void Activate() { ClickAt(0, 0); }
  // The picture is painted with the page; the button's window only takes the focus and the keys.
  bool PaintedWithPage() const override { return true; }
  void PaintFocusMark(ICanvas& canvas, int32_t x, int32_t y) override;
};

class THiddenFormControlObj : public TFormControlObj {
public:
  using TFormControlObj::TFormControlObj;
  void SizeControl(ITextMeasurer&) override {}
  void PrintPaint(ICanvas&, int32_t, int32_t) override {}
  void AddItems(std::vector<std::u16string>& items) const override;
  bool Visible() const override { return false; }
};

// What check boxes and radio buttons share: checked or not, and submitted with their value when
// checked.
class TToggleFormControlObj : public TFormControlObj {
public:
  TToggleFormControlObj(ThtmlForm& form, TFormControlKind kind, const TAttributeList& attributes, uint32_t codePage);
  bool Checked = false, InitiallyChecked = false;
  void ResetToInitial() override { SetChecked(InitiallyChecked); }
  void AddItems(std::vector<std::u16string>& items) const override;
  std::u16string CurrentValue() const override { return Checked ? u"1" : u"0"; }
  // Gives back this control's own value only (a radio button's group is given back its own).
  void RestoreValue(const std::u16string& value) override;
  virtual void SetChecked(bool checked);
};

class TCheckBoxFormControlObj : public TToggleFormControlObj {
public:
  TCheckBoxFormControlObj(ThtmlForm& form, const TAttributeList& attributes, uint32_t codePage)
      : TToggleFormControlObj(form, fkCheckBox, attributes, codePage) {}
  void SizeControl(ITextMeasurer&) override;
  void PrintPaint(ICanvas& canvas, int32_t x, int32_t y) override;
};

// Radio buttons of one name in one form (letter case aside) are a group: one is checked at most.
class TRadioButtonFormControlObj : public TToggleFormControlObj {
public:
  TRadioButtonFormControlObj(ThtmlForm& form, const TAttributeList& attributes, uint32_t codePage);
  void SizeControl(ITextMeasurer&) override;
  void PrintPaint(ICanvas& canvas, int32_t x, int32_t y) override;
  // Checking one unchecks the others of its group.
  void SetChecked(bool checked) override;
  // The previous (step -1) or next (step 1) button of the group, wrapping round; this one when alone.
  TRadioButtonFormControlObj& Neighbour(int step);
  // Left or up, right or down: checks the neighbour and gives it the focus.
  enum TArrow { arPrevious, arNext };
  void Arrow(TArrow arrow);
};

struct TSelectOption {
  std::u16string Text, Value;
  bool InitiallySelected = false;
  bool Selected = false;
  std::u16string SubmittedValue() const { return Value.empty() ? Text : Value; }
};

// What list boxes and drop-down lists share: the options.
class TSelectFormControlObj : public TFormControlObj {
public:
  using TFormControlObj::TFormControlObj;
  std::vector<TSelectOption> Options;
  bool Multiple = false;
  int32_t SizeAttribute = 0;
  void AddOption(std::u16string text, std::u16string value, bool valueGiven, bool selected);
  void AddItems(std::vector<std::u16string>& items) const override;
  std::u16string CurrentValue() const override;
  void RestoreValue(const std::u16string& value) override;
  // The user chose: the options selected, by index.
  void Select(const std::vector<int>& selected);
  int32_t WidestOption(ITextMeasurer& measurer) const;
};

// SELECT with a size above 1 or MULTIPLE.
class TListBoxFormControlObj : public TSelectFormControlObj {
public:
  TListBoxFormControlObj(ThtmlForm& form, const TAttributeList& attributes, uint32_t codePage);
  int32_t Rows() const;
  void SizeControl(ITextMeasurer& measurer) override;
  void PrintPaint(ICanvas& canvas, int32_t x, int32_t y) override;
  void ResetToInitial() override;
};

// Any other SELECT: one option shows, the rest drop down.
class TComboFormControlObj : public TSelectFormControlObj {
public:
  TComboFormControlObj(ThtmlForm& form, const TAttributeList& attributes, uint32_t codePage);
  int Selected() const;  // -1 without options
  void SizeControl(ITextMeasurer& measurer) override;
  void PrintPaint(ICanvas& canvas, int32_t x, int32_t y) override;
  void ResetToInitial() override;
};

class TTextAreaFormControlObj : public TFormControlObj {
public:
  TTextAreaFormControlObj(ThtmlForm& form, const TAttributeList& attributes, uint32_t codePage);
  std::u16string InitialText;  // lines joined by CR LF
  std::u16string Text;
  int32_t Rows = 5, Cols = 20;
  bool Wrap = true;
  void AddLine(const std::u16string& line) { InitialText += line; }
  void SizeControl(ITextMeasurer& measurer) override;
  void PrintPaint(ICanvas& canvas, int32_t x, int32_t y) override;
  void ResetToInitial() override;
  void AddItems(std::vector<std::u16string>& items) const override;
  std::u16string CurrentValue() const override { return Text; }
  void RestoreValue(const std::u16string& value) override;
  void SetText(std::u16string text) { Text = std::move(text); }
};

// Makes the control for an INPUT, SELECT or TEXTAREA tag of a form.
std::unique_ptr<TFormControlObj> MakeFormControl(HtmlSymbol tag, ThtmlForm& form, const TAttributeList& attributes,
                                                 uint32_t codePage);

}  // namespace htmlviewer
