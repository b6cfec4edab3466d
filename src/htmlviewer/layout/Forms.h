#pragma once
// The forms of a page: each form collects its controls, resets them and submits their name/value
// pairs. A control is laid out in its text section like an inline picture. On screen the platform
// shows a real window for it (IFormControlWindow); when printing, or where no window was made, the
// control paints an imitation of itself on the canvas. The state of every control lives here, so
// that submission, reset and printing need no window.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "htmlviewer/layout/Canvas.h"
#include "htmlviewer/parse/Attributes.h"
#include "htmlviewer/parse/Positions.h"

namespace htmlviewer {

class TSectionList;
class TProperties;
class ThtmlForm;
class TFormControlObj;

enum TFormControlKind : uint8_t {
  fkEdit, fkPassword, fkSubmit, fkReset, fkButton, fkImage, fkHidden, fkCheckBox, fkRadio, fkListBox, fkComboBox,
  fkTextArea
};

// How a control sits on its line: its bottom on the line's bottom (the default), its bottom on the
// baseline (check boxes and radio buttons), its middle on the text's middle, or its top at the line's top.
enum TControlAlign : uint8_t { caBottom, caBaseline, caMiddle, caTop };

// What the reader entered in a control, kept while the page is away (the back-and-forward history).
struct TSavedControl {
  TFormControlKind Kind;
  std::u16string Value;
  bool operator==(const TSavedControl&) const = default;
};
// The saved controls of a page, form by form.
using TFormData = std::vector<std::vector<TSavedControl>>;

// What a form hands to the host when it is submitted.
struct TFormSubmission {
  std::string Action, Target, EncType, Method;
  std::vector<std::u16string> Results;  // "name=value", in form order
};

// What a document tells its host about forms. Every member is optional; without Submit, forms do
// not submit. The strings given with the object events are the control's onclick, onfocus, onblur
// and onchange attributes.
struct TFormEvents {
  std::function<void(const TFormSubmission&)> Submit;
  std::function<void(TFormControlObj&, const std::string& script)> ObjectClick, ObjectFocus, ObjectBlur, ObjectChange;
  // A control took the keyboard focus: the view should show it.
  std::function<void(TFormControlObj&)> ShowControl;
};

// The window the platform made for a control. The control calls it when its state changed from
// within (a reset, another radio button of its group checked) and to give it the focus.
class IFormControlWindow {
public:
  virtual ~IFormControlWindow() = default;
  virtual void StateChanged() = 0;
  virtual void TakeFocus() = 0;
};

class TFormControlObj : public TIDObject {
public:
  TFormControlObj(ThtmlForm& form, TFormControlKind kind, const TAttributeList& attributes, uint32_t codePage);
  ~TFormControlObj() override;
  TFormControlObj(const TFormControlObj&) = delete;
  TFormControlObj& operator=(const TFormControlObj&) = delete;

  ThtmlForm& Form;
  TSectionList* Document;
  const TFormControlKind Kind;
  uint32_t CodePage;
  int32_t Pos = -1;  // the placeholder's index in its text section
  std::u16string Name, Value;
  std::string OnClick, OnFocus, OnBlur, OnChange;
  int32_t TabIndex = 0;
  bool Disabled = false;
  TControlAlign Align = caBottom;
  int32_t SpaceLeft = 0, SpaceRight = 0, SpaceTop = 0, SpaceBottom = 0;
  int32_t CssWidth = -1, CssHeight = -1;  // from the style; -1 when not given
  int32_t Width = 0, Height = 0;          // the control itself, without its margins
  int32_t Left = 0, Top = 0;              // laid out: the control's top left in the document
  bool Placed = false;                    // laid out on a line (false for hidden controls)
  ThtFontInfo FontInfo;
  TFontId Font = 0;
  bool Active = false;                    // has the keyboard focus
  std::unique_ptr<IFormControlWindow> Window;

  int32_t YPosition() const override { return Top; }
  int32_t BoxWidth() const { return Width + SpaceLeft + SpaceRight; }
  int32_t BoxHeight() const { return Height + SpaceTop + SpaceBottom; }
  bool InWindowOf(int32_t x, int32_t y) const { return Placed && x >= Left && x < Left + Width && y >= Top && y < Top + Height; }

  // Margins, CSS width and height and the font of the element.
  virtual void ApplyProperties(TProperties& properties);
  // Sets Width and Height for the fonts of the measurer.
  virtual void SizeControl(ITextMeasurer& measurer) = 0;
  // Paints an imitation of the control with its top left at (x, y).
  virtual void PrintPaint(ICanvas& canvas, int32_t x, int32_t y) = 0;
  virtual void ResetToInitial() {}
  // Appends what the control submits (a nameless control submits nothing).
  virtual void AddItems(std::vector<std::u16string>& items) const {}
  // The value compared for onchange, and kept in the history.
  virtual std::u16string CurrentValue() const { return Value; }
  // Gives back a value that CurrentValue gave (going back to the page); what the reader cannot
  // change is left alone.
  virtual void RestoreValue(const std::u16string& value) {}
  // Whether a window shows it (a hidden control has no place on the page).
  virtual bool Visible() const { return true; }
  // Whether the page paints it on screen: when it has no window, or a window that only takes the focus.
  virtual bool PaintedWithPage() const { return !Window; }
  // Marks the keyboard focus, for a control whose window does not show it; (x, y) as for PrintPaint.
  virtual void PaintFocusMark(ICanvas& canvas, int32_t x, int32_t y) {}

  // What the user does, as the window reports it.
  void EnterControl();
  void ExitControl();
  virtual void Click();

protected:
  std::u16string Decoded(const std::string& bytes) const;
  void Item(std::vector<std::u16string>& items, const std::u16string& value) const;
  // Shows a state change in the window, if there is one.
  void Changed() {
    if (Window) Window->StateChanged();
  }

private:
  std::u16string savedValue_;
};

class ThtmlForm {
public:
  // attributes: those of the FORM tag; nullptr for the default form of controls outside any form.
  ThtmlForm(TSectionList* document, const TAttributeList* attributes);
  TSectionList* Document;
  std::string Method = "Get", Action, Target, EncType;
  std::vector<std::unique_ptr<TFormControlObj>> Controls;
  int NonHiddenCount = 0;

  TFormControlObj& Add(std::unique_ptr<TFormControlObj> control);
  void ResetControls();
  // Every control's items in form order, then the extra items of the button that submits.
  std::vector<std::u16string> Items(const std::vector<std::u16string>& extra) const;
  // Hands the items to the document's submit handler, if it has one.
  void Submit(const std::vector<std::u16string>& extra);
  // What the reader entered, and giving it back. A page that changed in the meantime gets back
  // only the controls that still stand where they stood, of the same kind.
  std::vector<TSavedControl> Save() const;
  void Restore(const std::vector<TSavedControl>& saved);
};

// Case-insensitive comparison of control names (radio groups).
bool SameName(const std::u16string& a, const std::u16string& b);

}  // namespace htmlviewer
