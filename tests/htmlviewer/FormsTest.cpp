// Forms with the fake font: a 12-point line of text is 18 pixels high, characters are 8 pixels wide;
// controls have a smaller font of their own, with characters 6 wide and lines 14 high.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/CodePage1252.h"
#include "htmlviewer/layout/FormControls.h"
#include "htmlviewer/layout/Page.h"
#include "htmlviewer/layout/PageHistory.h"
#include "htmlviewer/layout/TextSection.h"
#include "support/TestSupport.h"

using namespace htmlviewer;

namespace {

// Turns the UTF-16 names, texts and submission items into UTF-8, so the expectations can be
// written as plain string literals.
std::string Utf8(const std::u16string& text) { return common::Utf16ToUtf8(text); }

// Loads and lays out a page whose form events are all recorded, so each test can click controls
// and then inspect what was submitted and which events reached the host, in order.
class TFormPage {
public:
  explicit TFormPage(const std::string& html, int32_t width = 600, bool submits = true) {
    TFormEvents& events = page.FormEvents;
    // Without submits the Submit handler stays unset, so a page made that way has no host to
    // submit to, and a clicked submit button records nothing.
    if (submits) events.Submit = [this](const TFormSubmission& s) { submitted.push_back(s); };
    // Builds one handler per event kind, each logging the event's word, the control's NAME and the
    // script it carries, such as "focus e f()".
    auto record = [this](const char* what) {
      return [this, what](TFormControlObj& control, const std::string& script) {
        log.push_back(std::string(what) + " " + Utf8(control.Name) + " " + script);
      };
    };
    events.ObjectClick = record("click");
    events.ObjectFocus = record("focus");
    events.ObjectBlur = record("blur");
    events.ObjectChange = record("change");
    // The show event has no script, so its log entry is just "show" and the name.
    events.ShowControl = [this](TFormControlObj& control) { log.push_back("show " + Utf8(control.Name)); };
    page.LoadHtml(html);
    page.LayOut(width);
  }
  TSectionList& Document() { return page.Document(); }
  // at() throws on an index past the last control, so a miscounted index fails the test instead of
  // reading outside the list.
  TFormControlObj& Control(size_t index) { return *Document().FormControls.at(index); }
  // The dynamic_cast on a reference throws std::bad_cast if the control at that index is of
  // another kind, which catches a wrong index or a wrong tag-to-kind mapping.
  template <class T>
  T& Control(size_t index) {
    return dynamic_cast<T&>(Control(index));
  }
  // Gives the items of the submission at that index, which must have happened; at() throws
  // otherwise.
  std::vector<std::string> Results(size_t index = 0) const {
    std::vector<std::string> results;
    for (const std::u16string& item : submitted.at(index).Results) results.push_back(Utf8(item));
    return results;
  }
  // Joins every text place's text, each followed by "|", so tests can search what the page shows
  // as text apart from its controls.
  std::string Text() const {
    std::u16string text;
    for (const TTextPlace& place : page.Document().TextSections()) (text += place.Text) += u"|";
    return Utf8(text);
  }

  // Declared before page on purpose: members are built in declaration order, and page is
  // constructed with this measurer.
  TFakeTextMeasurer measurer;
  THtmlPage page{measurer};
  std::vector<TFormSubmission> submitted;
  std::vector<std::string> log;
};

// One control of each kind, checked against its kind, size and whether it was placed; controls
// draw with 6-pixel characters and 14-pixel lines.
TEST(Forms, EachTagMakesItsKindOfControlAndSizesIt) {
  TFormPage page(
      "<input name=a><input type=password><input type=submit><input type=reset><input type=button>"
      "<input type=hidden name=h value=1><input type=checkbox><input type=radio>"
      "<select><option>x</select><select size=4><option>x</select><select multiple><option>x<option>y</select>"
      "<textarea></textarea><input type=file><input type=image src=missing.gif>");
  struct TExpected {
    TFormControlKind kind;
    int32_t width, height;
  };
  // An edit with no SIZE is 15 characters of 6 plus 5, giving 95, which is also the width of the
  // password and file inputs. Buttons are their caption's characters times 6 plus 20. The
  // single-row select is 6 + 10 + 16 + 4 and the sized one 6 + 16 + 10. The multiple select
  // without SIZE takes one row per option, here 2, giving 14 * 2 + 4. The textarea is 20 columns
  // by 5 rows.
  const TExpected expected[] = {
      {fkEdit, 6 * 15 + 5, 14 + 8},   {fkPassword, 95, 22},       {fkSubmit, 6 * 6 + 20, 22},
      {fkReset, 5 * 6 + 20, 22},      {fkButton, 6 * 6 + 20, 22}, {fkHidden, 0, 0},
      {fkCheckBox, 13, 13},           {fkRadio, 13, 14},          {fkComboBox, 6 + 10 + 16 + 4, 22},
      {fkListBox, 6 + 16 + 10, 14 * 4 + 4}, {fkListBox, 32, 14 * 2 + 4},
      {fkTextArea, 6 * 20 + 16 + 8, 14 * 5 + 8}, {fkEdit, 95, 22}, {fkImage, 26, 24},  // a missing picture's placeholder
  };
  // The count must match exactly before the loop indexes both lists by the same position.
  ASSERT_EQ(page.Document().FormControls.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(i);
    const TFormControlObj& control = page.Control(i);
    EXPECT_EQ(control.Kind, expected[i].kind);
    EXPECT_EQ(control.Width, expected[i].width);
    EXPECT_EQ(control.Height, expected[i].height);
    EXPECT_EQ(control.Placed, control.Kind != fkHidden);  // a hidden field has no place on the page
  }
  // The select with SIZE=4 is control 9; its row count comes from SIZE even though it has only one
  // option.
  EXPECT_EQ(page.Control<TListBoxFormControlObj>(9).Rows(), 4);
  EXPECT_EQ(page.Document().Forms.size(), 1u);  // controls outside any form share a default one
  // There are 14 controls and one is hidden, so 13 count as not hidden.
  EXPECT_EQ(page.Document().Forms[0]->NonHiddenCount, 13);
}

// Width rules for an edit, in 6-pixel characters plus 5. Only the first number of "20,5" is used,
// unreadable text falls back to 20 characters, and a style width or height of 10 or more replaces
// the computed size.
TEST(Forms, EditWidthComesFromTheSizeAttributeOrTheStyle) {
  TFormPage page("<input size=\"20,5\"><input size=abc><input size=3><input size=3 style=\"width:200px; height:40px\">"
                 "<input size=3 style=\"width:5px\">");
  EXPECT_EQ(page.Control(0).Width, 20 * 6 + 5);
  EXPECT_EQ(page.Control(1).Width, 20 * 6 + 5);  // unreadable: 20 characters
  EXPECT_EQ(page.Control(2).Width, 3 * 6 + 5);
  EXPECT_EQ(page.Control(3).Width, 200);
  EXPECT_EQ(page.Control(3).Height, 40);
  EXPECT_EQ(page.Control(4).Width, 3 * 6 + 5);  // a style width below 10 is ignored
}

// Controls 0 to 12 are: hidden w, name, nameless, c1, c2, c3, both r buttons, s, t, n, go and
// Other, so index 11 is the "go" submit button.
TEST(Forms, SubmissionListsEveryControlInFormOrderThenTheButton) {
  TFormPage page(
      "<form action=\" /book \" method=postal target=t enctype=e>"
      "<input type=hidden name=w value=g3><input name=name value=Ada><input value=nameless>"
      "<input type=checkbox name=c1 value=x checked><input type=checkbox name=c2><input type=checkbox name=c3 checked>"
      "<input type=radio name=r value=1><input type=radio name=r value=2 checked>"
      "<select name=s><option value=am>Morning<option selected> Afternoon </select>"
      "<select name=t size=3 multiple><option selected>A<option>B<option value=cc selected>C</select>"
      "<textarea name=n>line one\ntwo</textarea>"
      "<input type=submit name=go value=Book><input type=submit value=Other></form>");
  page.Control(11).Click();
  ASSERT_EQ(page.submitted.size(), 1u);
  const TFormSubmission& s = page.submitted[0];
  EXPECT_EQ(s.Action, "/book");
  // "postal" keeps only its first four characters; the action loses its surrounding spaces.
  EXPECT_EQ(s.Method, "post");  // at most 4 characters
  EXPECT_EQ(s.Target, "t");
  EXPECT_EQ(s.EncType, "e");
  // The list shows these rules: controls without a name (nameless) and unchecked boxes (c2) add
  // nothing; a checked box without VALUE sends "on"; an option without VALUE sends its text
  // without the surrounding spaces; a multiple list sends one item per selected option; the
  // textarea's newline goes out as CR LF; the clicked button's item comes last.
  EXPECT_EQ(page.Results(), (std::vector<std::string>{"w=g3", "name=Ada", "c1=x", "c3=on", "r=2", "s=Afternoon", "t=A",
                                                      "t=cc", "n=line one\r\ntwo", "go=Book"}));
  // The second submission ends with the textarea, since the clicked button has no name.
  page.Control(12).Click();  // a button without a name adds nothing
  EXPECT_EQ(page.Results(1).back(), "n=line one\r\ntwo");
}

TEST(Forms, AFormWithoutOtherControlsSubmitsOnlyTheClickedButtonsItem) {
  TFormPage page("<form action=a><input type=submit name=ok value=Go></form>"
                 "<form action=b><input type=image name=pick src=x.gif></form>"
                 "<form action=c><input type=image src=x.gif></form>");
  page.Control(0).Click();
  page.Control<TImageFormControlObj>(1).ClickAt(3, 4);
  page.Control<TImageFormControlObj>(2).ClickAt(5, 6);
  ASSERT_EQ(page.submitted.size(), 3u);
  EXPECT_EQ(page.Results(0), (std::vector<std::string>{"ok=Go"}));
  EXPECT_EQ(page.Results(1), (std::vector<std::string>{"pick.x=3", "pick.y=4"}));
  EXPECT_EQ(page.Results(2), (std::vector<std::string>{"x=5", "y=6"}));
  EXPECT_EQ(page.submitted[1].Action, "b");

  // This page is built with submits false, so no Submit handler is set.
  TFormPage silent("<form><input type=submit></form>", 600, false);  // no host to submit to
  silent.Control(0).Click();
  EXPECT_TRUE(silent.submitted.empty());
}

// Controls 0 and 1 share a group because A and a match ignoring case; control 2 has another name
// and control 3 sits in another form. The last form's two names differ only by case in the page's
// single-byte encoding.
TEST(Forms, RadioButtonsNamedAlikeInOneFormAreOneGroupWhateverTheirCase) {
  TFormPage page("<form><input type=radio name=A value=1 checked><input type=radio name=a value=2>"
                 "<input type=radio name=b value=3 checked></form>"
                 "<form><input type=radio name=A value=4 checked></form>"
                 "<form><input type=radio name=\"\xC4\" checked><input type=radio name=\"\xE4\" checked></form>");
  auto& first = page.Control<TRadioButtonFormControlObj>(0);
  auto& second = page.Control<TRadioButtonFormControlObj>(1);
  // Checking one button of the group unchecks the other.
  second.SetChecked(true);
  EXPECT_FALSE(first.Checked);
  EXPECT_TRUE(page.Control<TRadioButtonFormControlObj>(2).Checked);  // another name
  EXPECT_TRUE(page.Control<TRadioButtonFormControlObj>(3).Checked);  // another form
  // The arrow keys move round the group and check where they land.
  second.Arrow(TRadioButtonFormControlObj::arNext);
  EXPECT_TRUE(first.Checked);
  EXPECT_FALSE(second.Checked);
  first.Arrow(TRadioButtonFormControlObj::arPrevious);
  EXPECT_TRUE(second.Checked);
  // Of several buttons of a group marked CHECKED, the last one is.
  EXPECT_FALSE(page.Control<TRadioButtonFormControlObj>(4).Checked);
  EXPECT_TRUE(page.Control<TRadioButtonFormControlObj>(5).Checked);
}

// Without SIZE a select becomes a drop-down, or a list when MULTIPLE is set. With SIZE it becomes
// a list of that many rows, each 14 high, plus 4.
TEST(Forms, SelectWithoutSizeIsADropDownAndWithSizeFourAListOfFourRows) {
  TFormPage page("<select name=d><option>one<option>two</select>"
                 "<select name=l size=4><option>one<option>two<option>three<option>four<option>five</select>"
                 "<select name=m multiple><option>a<option>b<option>c<option>d<option>e<option>f<option>g<option>h"
                 "<option>i<option>j</select>");
  auto& drop = page.Control<TComboFormControlObj>(0);
  EXPECT_EQ(drop.Selected(), 0);  // a drop-down list always shows an option
  auto& list = page.Control<TListBoxFormControlObj>(1);
  EXPECT_EQ(list.Rows(), 4);
  EXPECT_EQ(list.Height, 4 * 14 + 4);
  EXPECT_FALSE(list.Multiple);
  auto& multiple = page.Control<TListBoxFormControlObj>(2);
  EXPECT_TRUE(multiple.Multiple);
  // Ten options but only 8 rows: without SIZE a list shows one row per option up to 8.
  EXPECT_EQ(multiple.Rows(), 8);  // at most 8 rows without a size
}

// Each control is changed away from its markup value; clicking the reset button (control 4) brings
// back the markup values and submits nothing.
TEST(Forms, ResetGivesBackWhatThePageSaid) {
  TFormPage page("<form><input name=e value=start><input type=checkbox name=c checked>"
                 "<select name=s><option>a<option selected>b</select><textarea name=t>x</textarea>"
                 "<input type=reset></form>");
  page.Control<TEditFormControlObj>(0).SetText(u"changed");
  page.Control<TCheckBoxFormControlObj>(1).SetChecked(false);
  page.Control<TComboFormControlObj>(2).Select({0});
  page.Control<TTextAreaFormControlObj>(3).SetText(u"typed");
  page.Control(4).Click();
  EXPECT_EQ(page.Control<TEditFormControlObj>(0).Text, u"start");
  EXPECT_TRUE(page.Control<TCheckBoxFormControlObj>(1).Checked);
  EXPECT_EQ(page.Control<TComboFormControlObj>(2).Selected(), 1);
  EXPECT_EQ(page.Control<TTextAreaFormControlObj>(3).Text, u"x");
  EXPECT_TRUE(page.submitted.empty());
}

// SetText keeps only MAXLENGTH characters, so "gearbox" becomes "gear". EnterPressed then submits
// the edit's form.
TEST(Forms, EnterInAnEditBoxSubmitsAndMaxLengthCutsTheText) {
  TFormPage page("<form action=go><input name=q maxlength=4></form>");
  auto& edit = page.Control<TEditFormControlObj>(0);
  edit.SetText(u"gearbox");
  EXPECT_EQ(edit.Text, u"gear");
  edit.EnterPressed();
  ASSERT_EQ(page.submitted.size(), 1u);
  EXPECT_EQ(page.Results(), (std::vector<std::string>{"q=gear"}));
}

// Textarea content is raw: tags stay as text, but &amp; is decoded and each newline becomes CR LF.
// The newline right after the start tag is dropped. The end tag is matched ignoring case and may
// be followed by a space or a TAB, while "</textareax>" is not the end tag and stays in the
// content.
TEST(Forms, TextAreaContentIsReadRawUpToItsEndTag) {
  TFormPage page("<form><textarea name=a>\nIs <b>this</b> &amp; that\n\nlast</TEXTAREA >after"
                 "<textarea name=b></textareax></textarea>next<textarea name=c>tabbed</textarea\t>then</form>");
  EXPECT_EQ(page.Control<TTextAreaFormControlObj>(0).Text, u"Is <b>this</b> & that\r\n\r\nlast");
  EXPECT_EQ(page.Control<TTextAreaFormControlObj>(1).Text, u"</textareax>");
  EXPECT_EQ(page.Control<TTextAreaFormControlObj>(2).Text, u"tabbed");  // a TAB after the name ends it too
  const std::string text = page.Text();
  EXPECT_NE(text.find("after"), std::string::npos);
  // No '>' is left in the page text, so each end tag, including its space or TAB before '>', was
  // consumed whole.
  EXPECT_EQ(text.find('>'), std::string::npos) << text;  // the end tags are consumed whole
}

// The P tag ends the unclosed select, so only two options are read and the text after them shows
// on the page.
TEST(Forms, OptionsEndWhereTheSelectEnds) {
  TFormPage page("<select name=s><option value=1>a<option>b<p>after the list");
  auto& select = page.Control<TComboFormControlObj>(0);
  ASSERT_EQ(select.Options.size(), 2u);
  EXPECT_EQ(select.Options[1].Text, u"b");
  EXPECT_NE(page.Text().find("after the list"), std::string::npos);
}

// The input before BODY is dropped. A is in the default form Forms[0], b in the explicit form
// Forms[1], and c in a new default form started after /FORM.
TEST(Forms, ControlsBelongToTheirFormAndThoseBeforeBodyGo) {
  TFormPage page("<input name=x><body><input name=a><form action=f><input name=b></form><input name=c>");
  ASSERT_EQ(page.Document().FormControls.size(), 3u);
  EXPECT_EQ(page.Control(0).Name, u"a");
  EXPECT_EQ(&page.Control(1).Form, page.Document().Forms[1].get());
  EXPECT_EQ(page.Control(1).Form.Action, "f");
  EXPECT_NE(&page.Control(2).Form, &page.Control(0).Form);  // after /FORM a new default form
  EXPECT_NE(&page.Control(2).Form, &page.Control(1).Form);
}

TEST(Forms, ControlsSitInTheTextLikePicturesAndWrap) {
  TFormPage page("<p>Name: <input name=n> end</p><p>aaaaaaaaaa <input name=w size=40></p>", 300);
  const TFormControlObj& name = page.Control(0);
  const auto& sections = page.Document().TextSections();
  ASSERT_EQ(sections.size(), 2u);
  const LineRec& line = sections[0].Section->Lines.at(0);
  // "Name:" is 5 characters of 8, and the following space adds 4.
  EXPECT_EQ(name.Left, sections[0].Section->X + line.LineIndent + 5 * 8 + 4);  // after "Name: "
  // The edit is 22 high, more than an 18-pixel text line, so it sets the line's height and sits on
  // its bottom.
  EXPECT_EQ(line.Total(), name.Height);                                  // the control sets the line's height
  EXPECT_EQ(name.Top + name.Height, line.Top + line.Total());            // on the line's bottom
  EXPECT_EQ(sections[0].Section->Lines.size(), 1u);
  // 10 characters and a control 245 wide do not fit in 280: the control goes to the next line.
  ASSERT_EQ(sections[1].Section->Lines.size(), 2u);
  const TFormControlObj& wide = page.Control(1);
  EXPECT_EQ(wide.Top, sections[1].Section->Lines[1].Top);
  EXPECT_EQ(wide.Left, sections[1].Section->X);
}

// An on-screen window that stands in for the platform's.
class TFakeWindow : public IFormControlWindow {
public:
  // Every window made for a test shares one counter through the reference, so a test can see how
  // many state changes the controls reported.
  explicit TFakeWindow(int& refreshes) : refreshes_(refreshes) {}
  void StateChanged() override { ++refreshes_; }
  void TakeFocus() override {}

private:
  int& refreshes_;
};

// Painting without windows draws each control's text; the password shows one star per character of
// its value. Box.Left + 3, Box.Top + 6 is where the checked box's mark begins.
TEST(Forms, ControlsWithoutWindowsAndPrintedControlsPaintThemselves) {
  TFormPage page("<form><input name=e value=Ada><input type=checkbox checked><input type=password value=abc>"
                 "<input type=submit value=Send></form>");
  auto joined = [](const std::vector<std::string>& calls) {
    std::string all;
    for (const std::string& call : calls) all += call + "\n";
    return all;
  };
  TRecordingCanvas canvas(page.measurer);
  page.page.Paint(canvas, TClipRect{0, 0, 600, 1000}, 0);
  std::string painted = joined(canvas.Calls);
  EXPECT_NE(painted.find(" Ada\n"), std::string::npos) << painted;
  EXPECT_NE(painted.find(" ***\n"), std::string::npos);  // a password shows stars
  EXPECT_EQ(painted.find(" abc\n"), std::string::npos);
  EXPECT_NE(painted.find(" Send\n"), std::string::npos);
  const TFormControlObj& box = page.Control(1);
  EXPECT_NE(painted.find("line " + std::to_string(box.Left + 3) + " " + std::to_string(box.Top + 6)), std::string::npos);

  // With windows on screen nothing is painted for them, but a printed page still shows them.
  int refreshes = 0;
  // Attaching a window to every control makes screen painting skip them, while PrintPage still
  // draws them.
  for (TFormControlObj* control : page.Document().FormControls) control->Window = std::make_unique<TFakeWindow>(refreshes);
  canvas.Calls.clear();
  page.page.Paint(canvas, TClipRect{0, 0, 600, 1000}, 0);
  EXPECT_EQ(joined(canvas.Calls).find(" Ada\n"), std::string::npos);
  canvas.Calls.clear();
  page.Document().PrintPage(canvas, 0, 1000, 600, TPrintColors{});
  EXPECT_NE(joined(canvas.Calls).find(" Ada\n"), std::string::npos);
  // A reset shows in the windows.
  page.Document().Forms[0]->ResetControls();
  // Of the four controls, at least three report the reset to their windows.
  EXPECT_GE(refreshes, 3);
}

// The image button's window only takes the focus, so the page still paints the picture beneath it.
// While the button is active it gets a focus frame 2 pixels outside its box on screen, but not on
// paper.
TEST(Forms, AnImageButtonShowsItsFocusAndSubmitsFromTheKeyboard) {
  TFormPage page("<form action=a><input name=q value=x> <input type=image name=pick src=missing.gif></form>");
  auto& button = page.Control<TImageFormControlObj>(1);
  int refreshes = 0;
  button.Window = std::make_unique<TFakeWindow>(refreshes);  // its window only takes the focus
  const std::string picture = "line " + std::to_string(button.Left) + " " + std::to_string(button.Top) + " ";
  const std::string mark = "focus " + std::to_string(button.Left - 2) + " " + std::to_string(button.Top - 2) + " " +
                           std::to_string(button.Left + button.Width + 2) + " " +
                           std::to_string(button.Top + button.Height + 2);
  auto painted = [&](bool printing) {
    TRecordingCanvas canvas(page.measurer);
    if (printing) page.Document().PrintPage(canvas, 0, 1000, 600, TPrintColors{});
    else page.page.Paint(canvas, TClipRect{0, 0, 600, 1000}, 0);
    std::string all;
    for (const std::string& call : canvas.Calls) all += call + "\n";
    return all;
  };
  EXPECT_NE(painted(false).find(picture), std::string::npos) << "the page paints the picture under the window";
  EXPECT_EQ(painted(false).find("focus "), std::string::npos);
  button.EnterControl();
  EXPECT_NE(painted(false).find(mark), std::string::npos) << painted(false);
  EXPECT_EQ(painted(true).find("focus "), std::string::npos) << "no mark on paper";
  // Activating from the keyboard submits with a click point of 0, 0 after the form's other items.
  button.Activate();
  ASSERT_EQ(page.submitted.size(), 1u);
  EXPECT_EQ(page.Results(), (std::vector<std::string>{"q=x", "pick.x=0", "pick.y=0"}));
  button.ExitControl();
  EXPECT_EQ(painted(false).find("focus "), std::string::npos);
}

// The order of events for an edit: entering gives show then focus; leaving after a change gives
// change before blur; leaving without a change gives only blur. A control without scripts gets the
// show call but no focus entry.
TEST(Forms, FocusBlurChangeAndClickReachTheHostWithTheirScripts) {
  TFormPage page("<input name=e onfocus=\"f()\" onblur=\"b()\" onchange=\"c()\" onclick=\"k()\"><input name=plain>");
  TFormControlObj& edit = page.Control(0);
  edit.EnterControl();
  EXPECT_TRUE(edit.Active);
  static_cast<TEditFormControlObj&>(edit).SetText(u"new");
  edit.ExitControl();
  edit.EnterControl();
  edit.ExitControl();  // nothing changed this time
  edit.Click();
  page.Control(1).EnterControl();
  EXPECT_EQ(page.log, (std::vector<std::string>{"show e", "focus e f()", "change e c()", "blur e b()", "show e",
                                                "focus e f()", "blur e b()", "click e k()", "show plain"}));
}

// Gathers the current items of every form in order, passing an empty argument to Items, so the
// tests compare what the reader entered across all forms.
std::vector<std::string> EnteredItems(const TSectionList& document) {
  std::vector<std::string> items;
  for (const auto& form : document.Forms)
    for (const std::u16string& item : form->Items({})) items.push_back(Utf8(item));
  return items;
}

// Each control is changed, then its state is saved into the history, replaced by another page, and
// restored.
TEST(Forms, GoingBackToAPageGivesBackWhatTheReaderEntered) {
  const std::string form =
      "<form><input name=e value=start><input type=password name=p><input type=checkbox name=c checked>"
      "<input type=radio name=r value=1 checked><input type=radio name=R value=2>"
      "<select name=s><option>a<option>b</select><select name=m multiple><option>x<option>y<option>z</select>"
      "<textarea name=t>first</textarea><input type=hidden name=h value=k></form><form><input name=second></form>";
  TFormPage page(form);
  page.Control<TEditFormControlObj>(0).SetText(u"typed");
  page.Control<TEditFormControlObj>(1).SetText(u"secret");
  page.Control<TCheckBoxFormControlObj>(2).SetChecked(false);
  page.Control<TRadioButtonFormControlObj>(4).SetChecked(true);
  page.Control<TComboFormControlObj>(5).Select({1});
  page.Control<TListBoxFormControlObj>(6).Select({0, 2});
  page.Control<TTextAreaFormControlObj>(7).SetText(u"my\r\nnotes");
  page.Control<TEditFormControlObj>(9).SetText(u"other form");
  const std::vector<std::string> entered = EnteredItems(page.Document());
  // R and r are one group because case is ignored, so checking R unchecked r. The unchecked box
  // gives nothing, and the password's text is included.
  ASSERT_EQ(entered, (std::vector<std::string>{"e=typed", "p=secret", "R=2", "s=b", "m=x", "m=z", "t=my\r\nnotes", "h=k",
                                               "second=other form"}));

  // The reader leaves the form, scrolled down, for another page, then comes back.
  TPageHistory history;
  history.SetMaxCount(10);
  // Visit takes the entry for the page being left (with its scroll position and form data) and the
  // entry for the new page. Leaving form.html saves position 120 and its form data.
  history.Visit(THistoryEntry{}, THistoryEntry{"form.html", "", "Form", 0, {}});
  history.Visit(THistoryEntry{"form.html", "", "Form", 120, page.Document().FormData()},
                THistoryEntry{"next.html", "", "Next", 0, {}});
  page.page.LoadHtml("<p>next</p>");
  // Back returns the stored entry of the previous page, with the state saved when it was left.
  const THistoryEntry* back = history.Back(THistoryEntry{"next.html", "", "Next", 40, page.Document().FormData()});
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->File, "form.html");
  EXPECT_EQ(back->Position, 120);
  page.page.LoadHtml(form);
  EXPECT_NE(EnteredItems(page.Document()), entered);  // loaded again, the page shows what it says
  page.Document().RestoreFormData(back->FormData);
  EXPECT_EQ(EnteredItems(page.Document()), entered);
  const THistoryEntry* forward = history.Forward(THistoryEntry{"form.html", "", "Form", 120, page.Document().FormData()});
  ASSERT_NE(forward, nullptr);
  EXPECT_EQ(forward->File, "next.html");
  EXPECT_EQ(forward->Position, 40);

  // A page that changed meanwhile gets back only the controls that still match, kind for kind.
  page.page.LoadHtml("<form><input type=checkbox name=e><input type=password name=p></form>");
  page.Document().RestoreFormData(back->FormData);
  EXPECT_EQ(EnteredItems(page.Document()), std::vector<std::string>{"p=secret"});
  std::string longer = form;
  // 18 is the length of "<option>b</select>". The list s gains a third option, so its saved choice
  // no longer applies and it keeps its own.
  longer.replace(longer.find("<option>b</select>"), 18, "<option>b<option>c</select>");
  page.page.LoadHtml(longer);
  page.Document().RestoreFormData(back->FormData);
  const std::vector<std::string> restored = EnteredItems(page.Document());
  EXPECT_EQ(restored.at(3), "s=a") << "a list of other options keeps its own choice";
  EXPECT_EQ(restored.at(4), "m=x");
}

// With a maximum of three, visiting a to d drops a. Entries lists the newest first, and each entry
// holds the position saved when that page was left.
TEST(PageHistory, KeepsAtMostMaxCountPagesAndForgetsThoseAheadOfANewOne) {
  auto at = [](const char* file, int32_t position) { return THistoryEntry{file, "", "", position, {}}; };
  auto files = [](const TPageHistory& history) {
    std::string all;
    for (const THistoryEntry& entry : history.Entries()) all += entry.File;
    return all;
  };
  TPageHistory none;
  // A history whose maximum was never set records nothing, and Visit returns false.
  EXPECT_FALSE(none.Visit(at("a", 0), at("b", 0)));  // no count, no history
  TPageHistory history;
  history.SetMaxCount(3);
  history.Visit(THistoryEntry{}, at("a", 0));  // nothing was shown before
  EXPECT_EQ(files(history), "a");
  EXPECT_FALSE(history.CanGoBack());
  history.Visit(at("a", 10), at("b", 0));
  history.Visit(at("b", 20), at("c", 0));
  history.Visit(at("c", 30), at("d", 0));
  EXPECT_EQ(files(history), "dcb");
  EXPECT_EQ(history.Back(at("d", 5))->Position, 30);
  EXPECT_EQ(history.Back(at("c", 30))->Position, 20);
  // At the oldest entry Back returns null.
  EXPECT_EQ(history.Back(at("b", 20)), nullptr);
  EXPECT_TRUE(history.CanGoForward());
  // Visiting from b drops c and d ahead of it and stores b's new position, 25.
  history.Visit(at("b", 25), at("e", 0));
  EXPECT_EQ(files(history), "eb");
  EXPECT_EQ(history.Entries()[1].Position, 25);
  EXPECT_FALSE(history.CanGoForward());
  // Clear reports whether anything was removed, so a second Clear returns false.
  EXPECT_TRUE(history.Clear());
  EXPECT_FALSE(history.Clear());
}

// Lowering the count clears the history, wherever the reader stands in it; raising it or setting
// the same count keeps it.
TEST(PageHistory, LoweringTheCountClearsTheHistory) {
  // BackSteps says how far back the reader stands before the count changes. The five pages fill a
  // history of ten, so setting 10 or 20 keeps them, and any lower count, even 0, clears them.
  const struct {
    int backSteps, count;
    const char* kept;
    bool changed;
  } cases[] = {
      {0, 10, "edcba", false}, {0, 20, "edcba", false}, {0, 5, "", true}, {2, 3, "", true}, {1, 0, "", true},
  };
  for (const auto& c : cases) {
    TPageHistory history;
    history.SetMaxCount(10);
    history.Visit(THistoryEntry{}, THistoryEntry{"a", "", "", 0, {}});
    // Entries()[0] is the newest entry, the page being shown, so each visit leaves it.
    for (const char* file : {"b", "c", "d", "e"}) history.Visit(history.Entries()[0], THistoryEntry{file, "", "", 0, {}});
    for (int i = 0; i < c.backSteps; ++i) history.Back(history.Entries()[history.Index()]);
    EXPECT_EQ(history.SetMaxCount(c.count), c.changed) << c.count;
    std::string files;
    for (const THistoryEntry& entry : history.Entries()) files += entry.File;
    EXPECT_EQ(files, c.kept) << c.backSteps << " back, " << c.count;
  }
  TPageHistory empty;
  empty.SetMaxCount(10);
  EXPECT_FALSE(empty.SetMaxCount(2));  // nothing to clear: nothing to announce
}

// A panel's window as the platform would make it: it counts itself out when its panel goes.
class TFakePanelWindow : public IPanelWindow {
public:
  // Each live window raises the shared count and its destructor lowers it, so a count of zero
  // shows every window was destroyed.
  explicit TFakePanelWindow(int& alive) : alive_(alive) { ++alive_; }
  ~TFakePanelWindow() override { --alive_; }

private:
  int& alive_;
};

// A panel lays out like a picture. It sits inline on the baseline with a default size of 30 by 20
// and a space of 3 on each side, or floats when aligned.
TEST(Panels, APanelSitsInTheTextOrFloatsAsAPictureDoes) {
  TFormPage page("<p>Before <panel name=chart type=\"text/plain\" src=\"data.txt\"> after</p>"
                 "<p><panel align=right width=\"50%\" height=40 hspace=99 vspace=7>Text beside the panel</p>"
                 "<pre>code <panel width=120 height=60 align=left hspace=0></pre>");
  const std::vector<TPanelObj*>& panels = page.Document().Panels;
  ASSERT_EQ(panels.size(), 3u);
  const TPanelObj& inlined = *panels[0];
  EXPECT_EQ(inlined.Name, "chart");
  EXPECT_EQ(inlined.Type, "text/plain");
  EXPECT_EQ(inlined.Source, "data.txt");
  EXPECT_EQ(inlined.Width, 30);  // the default size
  EXPECT_EQ(inlined.Height, 20);
  EXPECT_EQ(inlined.HSpace, 3);
  const TSection& first = *page.Document().TextSections()[0].Section;
  const LineRec& line = first.Lines.at(0);
  EXPECT_TRUE(inlined.Placed);
  // WidthOf(0, 7) measures "Before ", and the panel's HSpace of 3 comes before it.
  EXPECT_EQ(inlined.Left(), first.X + line.LineIndent + first.WidthOf(0, 7) + 3) << "after \"Before \" and its space";
  EXPECT_EQ(inlined.DrawY + inlined.Height, line.Top + line.SpaceAbove + line.LineHeight - line.Descent)
      << "on the baseline, as a picture";
  EXPECT_EQ(first.Lines.size(), 1u);

  const TPanelObj& right = *panels[1];
  const TSection& second = *page.Document().TextSections()[1].Section;
  EXPECT_TRUE(right.Floating());
  // WIDTH="50%" is half the section's width, and HSPACE=99 is capped at 40.
  EXPECT_EQ(right.Width, second.Width / 2) << "half the width it was laid out in";
  EXPECT_EQ(right.Height, 40);
  EXPECT_EQ(right.HSpace, 40);  // at most 40
  EXPECT_EQ(right.VSpace, 7);
  EXPECT_EQ(right.Left() + right.Width + right.HSpace, second.X + second.Width);
  EXPECT_LT(second.X + second.Lines.at(0).LineIndent + second.Lines[0].Used, right.Left()) << "the text runs beside it";

  // Rules for its class apply, as to a picture.
  TFormPage styled("<style>.side { float: right; margin: 9px } panel { vertical-align: top }</style>"
                   "<p>Text <panel class=side width=40 height=30> and <panel name=plain> more</p>");
  ASSERT_EQ(styled.Document().Panels.size(), 2u);
  EXPECT_TRUE(styled.Document().Panels[0]->Floating());
  EXPECT_EQ(styled.Document().Panels[0]->HSpace, 9);
  EXPECT_EQ(styled.Document().Panels[1]->Align, iaTop);

  const TPanelObj& pre = *panels[2];
  EXPECT_EQ(pre.Width, 120);
  EXPECT_EQ(pre.Height, 60);
  EXPECT_TRUE(pre.Placed);
  EXPECT_NE(page.Document().DumpLayout().find("panel x="), std::string::npos);
}

// The page is held by a unique_ptr so the test can destroy it and check that the panel windows go
// with it.
TEST(Panels, APanelPaintsAsItsHostSaysAndGoesWithItsWindow) {
  auto page = std::make_unique<TFormPage>("<panel name=before><body><p><panel name=shown width=40 height=30>"
                                          "<panel name=blank><panel name=huge width=3000 height=3000></p>");
  TSectionList& document = page->Document();
  ASSERT_EQ(document.Panels.size(), 4u);
  // The panel before BODY keeps its slot in Panels as a null pointer.
  EXPECT_EQ(document.Panels[0], nullptr) << "what stood before BODY is gone";
  TPanelObj& panel = *document.Panels[1];
  auto box = [&](const char* call, const TPanelObj& p) {
    return std::string(call) + " " + std::to_string(p.Left()) + " " + std::to_string(p.DrawY) + " " +
           std::to_string(p.Left() + p.Width) + " " + std::to_string(p.DrawY + p.Height);
  };
  auto painted = [&](bool printing) {
    TRecordingCanvas canvas(page->measurer);
    if (printing) document.PrintPage(canvas, 0, 4000, 600, TPrintColors{});
    else document.Paint(canvas, TClipRect{0, 0, 600, 4000}, 0);
    std::string all;
    for (const std::string& call : canvas.Calls) all += call + "\n";
    return all;
  };
  // Without a window or a host to paint it: a white box with a frame.
  EXPECT_NE(painted(false).find(box("fill", panel) + " #FFFFFF"), std::string::npos) << painted(false);
  EXPECT_NE(painted(false).find(box("frame", panel) + " #000000"), std::string::npos);
  // On screen its window shows it; printed, the host paints it, once for all the pages it is on.
  int windows = 0;
  panel.Window = std::make_unique<TFakePanelWindow>(windows);
  EXPECT_EQ(painted(false).find(box("fill", panel)), std::string::npos);
  std::vector<std::string> asked;
  // The host gets a white bitmap the panel's size and draws into it. Returning false means it has
  // nothing to show, so the plain frame is printed instead.
  document.PanelPainter = [&](const TPanelObj& p, images::TBitmap& picture) {
    asked.push_back(p.Name + " " + std::to_string(picture.Width()) + "x" + std::to_string(picture.Height()));
    EXPECT_EQ(picture.Pixel(0, 0), (images::TRgb{255, 255, 255}));
    picture.SetPixel24(0, 0, images::TRgb{0, 0, 255});
    return p.Name != "blank";  // the host has nothing to show there
  };
  const std::string printed = painted(true);
  EXPECT_NE(printed.find("image 40x30 at " + std::to_string(panel.Left()) + " " + std::to_string(panel.DrawY)),
            std::string::npos) << printed;
  EXPECT_NE(printed.find(box("frame", *document.Panels[2])), std::string::npos);
  EXPECT_NE(printed.find(box("frame", *document.Panels[3])), std::string::npos) << "too large to paint into: plain";
  // Printing a second time asks the host nothing new, so each panel's picture is made once and
  // reused; the huge panel never reaches the host.
  painted(true);
  EXPECT_EQ(asked, (std::vector<std::string>{"shown 40x30", "blank 30x20"}));
  page.reset();
  EXPECT_EQ(windows, 0) << "the window goes with its page";
}

// A hostile page's huge panel would have the host paint a picture of hundreds of megabytes for
// every printed page it reaches: it prints as the plain box.
TEST(Panels, AHugePanelPrintsAsThePlainBox) {
  // The wide panel is still painted by the host, but the tall one is not asked for and prints only
  // its frame.
  TFormPage page("<p><panel name=wide width=5000 height=800></p><p><panel name=tall height=999999></p>");
  TSectionList& document = page.Document();
  std::vector<std::string> asked;
  document.PanelPainter = [&](const TPanelObj& p, images::TBitmap&) {
    asked.push_back(p.Name);
    return true;
  };
  TRecordingCanvas canvas(page.measurer);
  document.PrintPage(canvas, 0, 2000, 600, TPrintColors{});
  EXPECT_EQ(asked, std::vector<std::string>{"wide"});
  const TPanelObj& tall = *document.Panels[1];
  const std::string frame = "frame " + std::to_string(tall.Left()) + " " + std::to_string(tall.DrawY);
  bool framed = false;
  // rfind(frame, 0) == 0 tests whether a call starts with the frame's command and top-left corner.
  for (const std::string& call : canvas.Calls) framed = framed || call.rfind(frame, 0) == 0;
  EXPECT_TRUE(framed);
}

// Loads the sample form page from the test fixtures. Its first form must have 14 controls, and
// every control must be placed exactly when it is visible.
TEST(Forms, TheSampleFormPageBuildsEveryControl) {
  TFormPage page(testsupport::ReadFile(testsupport::Fixture("forms/form.html")));
  ASSERT_EQ(page.Document().Forms.size(), 2u);
  const ThtmlForm& form = *page.Document().Forms[0];
  EXPECT_EQ(form.Action, "/book");
  EXPECT_EQ(form.Controls.size(), 14u);
  for (const TFormControlObj* control : page.Document().FormControls) EXPECT_EQ(control->Placed, control->Visible());
  // The first submit button submits what the page shows.
  auto submit = std::find_if(form.Controls.begin(), form.Controls.end(), [](const auto& c) { return c->Kind == fkSubmit; });
  ASSERT_NE(submit, form.Controls.end());
  (*submit)->Click();
  EXPECT_EQ(page.Results(), (std::vector<std::string>{"workshop=gears-3", "name=Ada", "code=", "Level=new", "bring=calipers",
                                                      "session=pm", "topics=Spur gears", "topics=Worm and wheel",
                                                      "notes=Is <b>the gear ratio</b> & speed\r\ncovered?",
                                                      "go=Book my place"}));
}

}  // namespace
