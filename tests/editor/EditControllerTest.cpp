/*
 * Tests the question editor's controller against the scripted message boxes, dialogs, pictures and
 * viewer of the editor fixture, after the pure helpers it uses: layout sizes, the conversion
 * between record text and the edit box, and the markup check. Each controller test makes the calls
 * the window would, such as SetEditStatus with a button, SelectTab, SetEditText and QlistboxClick,
 * then reads back the document, the controls' states and the messages shown. Record text is
 * Windows-1252 with CRLF line ends and references for other characters; the box holds UTF-16 with
 * bare newlines. Replies to message boxes are set in messages.Answers before the call that asks.
 */
#include "EditorTestSupport.h"
#include "editor/EditorText.h"
#include "editor/MarkupCheck.h"

using namespace editortest;
using questions::dsSaved;
using questions::dsSavedModified;
using questions::dsUntitled;
using questions::dsUntitledModified;

namespace {

TEST(EditorLayoutTest, ThumbnailSizes) {
  struct Case { int w, h; TSize thumb; };
  // Pictures are scaled to 200 wide unless that makes them too tall, as 300x400 would at about
  // 267, when they are scaled to 150 high: 150*300/400 = 112.5 rounds to 113, and 1x16384 gets a
  // width of 0.
  for (const Case& c : std::vector<Case>{{400, 300, {200, 150}}, {300, 400, {113, 150}}, {640, 480, {200, 150}},
                                         {100, 100, {200, 200}}, {1000, 900, {200, 180}}, {50, 40, {200, 160}},
                                         {0, 0, {0, 0}}, {1, 16384, {0, 150}}})
    EXPECT_EQ(ThumbnailSize(c.w, c.h), c.thumb) << c.w << " x " << c.h;
}

TEST(EditorLayoutTest, WindowPlacement) {
  // An 800x600 window is centred on a 1024x768 screen: (1024-800)/2 = 112 and (768-600)/2 = 84.
  EXPECT_EQ(PlaceWindow(1024, 768, std::nullopt).Bounds, (TBounds{112, 84, 800, 600}));
  EXPECT_FALSE(PlaceWindow(1024, 768, std::nullopt).Maximised);
  // Given a work area, the window takes exactly its bounds; a 640x480 screen, smaller than the
  // window, maximises it.
  const TBounds work{0, 0, 800, 572};
  EXPECT_EQ(PlaceWindow(800, 600, work).Bounds, work);
  EXPECT_TRUE(PlaceWindow(640, 480, std::nullopt).Maximised);
  EXPECT_EQ(TopPanelHeight(566, 41, 20), 252);
}

TEST(EditorLayoutTest, ToolButtonsFollowEachOther) {
  // Update and Cancel are 54 wide, so Cancel starts 54 after Update and Html 54 after Cancel.
  const TToolButtons b = ToolButtonLayout(9);
  EXPECT_EQ(b.Update.Width, 54);
  EXPECT_EQ(b.Cancel.Width, 54);
  EXPECT_EQ(b.Open.Width, 36);
  EXPECT_EQ(b.Save.Width, 36);
  EXPECT_EQ(b.Open.Left, 1);
  EXPECT_EQ(b.Save.Left, 49);
  EXPECT_EQ((std::vector<int>{b.New.Left, b.Edit.Left, b.Update.Left, b.Cancel.Left, b.Html.Left}),
            (std::vector<int>{120, 166, 212, 266, 320}));
  // A longer caption widens its button and moves the ones after it; the line stays between.
  const TToolButtons german = ToolButtonLayout(9, {.Open = 40, .Save = 70, .Edit = 70, .Update = 80});
  EXPECT_EQ(german.Save.Width, 78);
  // New starts 14 past the end of Save, and the separator line must lie inside that gap.
  EXPECT_EQ(german.New.Left, german.Save.Left + 78 + 14);
  EXPECT_GT(german.Separator, german.Save.Left + german.Save.Width);
  EXPECT_LT(german.Separator + 2, german.New.Left);
  EXPECT_EQ(german.Update.Left, german.Edit.Left + 78);
  EXPECT_EQ(german.Cancel.Left, german.Update.Left + 88);
}

TEST(EditorTextTest, RecordTextAndBoxText) {
  // CRLF, a bare CR and a bare LF each become one newline in the box.
  EXPECT_EQ(RecordTextToBox("one\r\ntwo\rthree\nfour"), u"one\ntwo\nthree\nfour");
  // Record bytes are Windows-1252: 0x80 becomes the euro sign, and 0x81, which the code page
  // leaves undefined, passes through as U+0081.
  EXPECT_EQ(RecordTextToBox("\x80\xA0\x81"), u"\u20AC\u00A0\u0081");
  // The Unicode line and paragraph separators are stored as CRLF, like newlines.
  EXPECT_EQ(BoxTextToRecord(u"one\ntwo\u2029three\u2028four"), "one\r\ntwo\r\nthree\r\nfour");
  EXPECT_EQ(BoxTextToRecord(u"\u20AC\u00A0\u0081"), "\x80\xA0\x81");
  const std::string record = "Gears\r\n\r\nturn \x93quickly\x94 \xE9";
  // A record with blank lines, curly quotes and an accented letter survives the trip to the box
  // and back byte for byte.
  EXPECT_EQ(BoxTextToRecord(RecordTextToBox(record)), record);
}

// Letters outside Windows-1252 are references in the record and letters in the box; whatever the
// user wrote as a reference of a character the code page has, or as a named one, stays as written.
TEST(EditorTextTest, LettersOutsideTheCodePageRoundTrip) {
  struct TCase {
    std::string record;
    std::u16string box;
    std::string stored;  // the box's text stored again
  };
  const TCase cases[] = {
      {"&#960; &#8776; 3, \x80" "5?", u"\u03C0 \u2248 3, \u20AC5?", "&#960; &#8776; 3, \x80" "5?"},
      {"&#1055;&#1088;&#1080;&#1074;&#1086;&#1076;", u"\u041F\u0440\u0438\u0432\u043E\u0434", "&#1055;&#1088;&#1080;&#1074;&#1086;&#1076;"},
      {"&#x17A;&#X10D;&#0322;", u"\u017A\u010D\u0142", "&#378;&#269;&#322;"},  // hex and zeros: the decimal form
      {"&#128512;", u"\U0001F600", "&#128512;"},
      {"&amp; &lt;b&gt; &theta; &#233; &#8364; &#38; &#60;", u"&amp; &lt;b&gt; &theta; &#233; &#8364; &#38; &#60;",
       "&amp; &lt;b&gt; &theta; &#233; &#8364; &#38; &#60;"},
      {"&#960 no end, &#55296; &#1114112; &#; &#x;", u"&#960 no end, &#55296; &#1114112; &#; &#x;",
       "&#960 no end, &#55296; &#1114112; &#; &#x;"},
      {"&#960;\r\n&#952;", u"\u03C0\n\u03B8", "&#960;\r\n&#952;"},
  };
  // Code-page characters stay single bytes and other characters become decimal references;
  // references to characters the code page has, named ones, and malformed or invalid ones stay
  // literal text in the box.
  for (const TCase& c : cases) {
    EXPECT_EQ(RecordTextToBox(c.record), c.box) << c.record;
    EXPECT_EQ(BoxTextToRecord(c.box), c.stored) << c.record;
  }
  // A reference typed as text is the letter on the page, and the box shows it so from then on.
  EXPECT_EQ(RecordTextToBox(BoxTextToRecord(u"&#960;")), u"\u03C0");
}

TEST(MarkupCheckTest, FindsWhatThePagesWouldMisread) {
  using F = TMarkupFault;
  struct Case { const char* text; std::vector<F> faults; const char* asText; };
  // Each case gives the faults in order and the text with each offending '<' written as &lt;,
  // which must then pass the check; known tags in either case, '<' before a space or digit, and
  // '>' inside a quoted attribute are accepted.
  for (const Case& c : std::vector<Case>{
           {"is effort<load or load>effort?", {F::mfUnknownTag}, "is effort&lt;load or load>effort?"},
           {"<b>bold to the end", {F::mfLeftOpen}, "&lt;b>bold to the end"},
           {"<u><b>x</u>", {F::mfLeftOpen}, "<u>&lt;b>x</u>"},
           {"x <y", {F::mfNoEnd}, "x &lt;y"},
           {"</table> and </br>", {F::mfNotOpen, F::mfUnknownTag}, "&lt;/table> and &lt;/br>"},
           {"<b>bold</b>, <I>it</i>, <h2>T</h2>, a < b, c<5, <p>para<br>", {}, nullptr},
           {"<img src=\"a>b.png\"><font color=red>x</font>", {}, nullptr}}) {
    const std::vector<TMarkupProblem> problems = FindMisreadMarkup(c.text);
    std::vector<F> faults;
    for (const TMarkupProblem& p : problems) faults.push_back(p.Fault);
    EXPECT_EQ(faults, c.faults) << c.text;
    EXPECT_EQ(WriteMarkupAsText(c.text, problems), c.asText ? c.asText : c.text);
    EXPECT_TRUE(FindMisreadMarkup(WriteMarkupAsText(c.text, problems)).empty()) << c.text;
  }
}

using EditControllerTest = EditorFixture;

TEST_F(EditControllerTest, StartsWithTheDefaultFile) {
  TEditController& e = StartWith({"first", "second", "third"});
  EXPECT_EQ(e.List.Count(), 3u);
  EXPECT_EQ(e.List.ItemIndex, 0);
  EXPECT_EQ(e.List.FileState, dsSaved);
  EXPECT_EQ(e.FileName, (Questions() / "Test.vk").string());
  // For the default bank the title carries no file name; a bank named on the command line is
  // appended to it.
  EXPECT_EQ(e.Title, "Duzoruvuro - Question Editor");
  EXPECT_EQ(e.EditText, "first");
  EXPECT_EQ(e.AnswerIndex, 0);
  EXPECT_EQ(e.StatusText, "Question 1 of 3");
  EXPECT_NE(viewer.Html.find("Question 1"), std::string::npos);
  // The viewer serves pages from the HTML folder of the program's data folder.
  EXPECT_EQ(viewer.ServerRoot, base / "HTML");
  EXPECT_EQ(e.UpdateControls().EditLabel, "Browsing questions");
}

TEST_F(EditControllerTest, StartsUntitledWithoutTheDefaultFile) {
  TEditController& e = Start();
  EXPECT_EQ(e.List.Count(), 0u);
  EXPECT_EQ(e.FileName, "untitled");
  EXPECT_EQ(e.List.FileState, dsUntitled);
  EXPECT_TRUE(e.PicBox.Placeholder);
  // With no picture, a placeholder fills the 200x150 thumbnail area at 7,49.
  EXPECT_EQ(e.PicBox.Bounds, (TBounds{7, 49, 200, 150}));
  EXPECT_EQ(e.PicFileLabel, "FileName: ");
  EXPECT_EQ(e.PicSizeLabel, "Actual size: ");
  EXPECT_EQ(e.StatusText, "Question 0 of 0");
  EXPECT_EQ(e.UpdateControls().EditLabel, "");
  EXPECT_TRUE(messages.Shown.empty());
}

TEST_F(EditControllerTest, ABadDefaultFileIsReportedAndStartUpCompletes) {
  testsupport::WriteFile(Questions() / "Test.vk", "not a question file at all");
  TEditController& e = Start();
  ASSERT_EQ(messages.Shown.size(), 1u);
  // The message names the file without its folder, then CRLF and the reason, and is shown as an
  // error.
  EXPECT_EQ(messages.Shown[0], "Test.vk\r\nThis is not a valid question file.");
  EXPECT_EQ(messages.Icons[0], TMsgIcon::Error);
  EXPECT_EQ(e.List.Count(), 0u);
  EXPECT_EQ(e.FileName, "untitled");
  EXPECT_EQ(e.List.FileState, dsUntitled);
  EXPECT_TRUE(e.PicBox.Placeholder);
  EXPECT_EQ(e.Title, "Duzoruvuro - Question Editor");
}

TEST_F(EditControllerTest, StartsWithTheBankNamedOnTheCommandLine) {
  WriteBank(Questions() / "Test.vk", {"sample"});
  WriteBank(dir / "mine.vk", {"mine 1", "mine 2"});
  // Built by hand so Startup gets a command-line path; the sample Test.vk also exists, to show it
  // is not the one opened.
  ed = std::make_unique<TEditController>(TEditorServices{messages, dialogs, pictures, viewer, nullptr, spell}, base);
  ed->Startup(dir / "mine.vk");
  EXPECT_EQ(ed->List.Count(), 2u);
  EXPECT_EQ(ed->EditText, "mine 1");
  EXPECT_EQ(ed->FileName, (dir / "mine.vk").string());
  EXPECT_EQ(ed->Title, "Duzoruvuro - Question Editor" + (dir / "mine.vk").string());
  EXPECT_TRUE(messages.Shown.empty());

  // A bank that cannot be read is reported; the editor starts empty, not with the sample bank.
  for (const char* bad : {"missing.vk", "bad.vk"}) {
    // missing.vk is never written, so the first pass reports a missing bank and the second an
    // unreadable one.
    testsupport::WriteFile(dir / "bad.vk", "not a question file at all");
    messages.Shown.clear();
    ed = std::make_unique<TEditController>(TEditorServices{messages, dialogs, pictures, viewer, nullptr, spell}, base);
    ed->Startup(dir / bad);
    ASSERT_EQ(messages.Shown.size(), 1u) << bad;
    EXPECT_NE(messages.Shown[0].find(bad), std::string::npos) << messages.Shown[0];
    EXPECT_EQ(ed->List.Count(), 0u);
    EXPECT_EQ(ed->FileName, "untitled");
  }
  // Shown is cleared on each pass, so only the message from the bad.vk pass is left.
  EXPECT_EQ(messages.Shown[0], "bad.vk\r\nThis is not a valid question file.");
}

TEST_F(EditControllerTest, ModeTableAndEnabling) {
  TEditController& e = StartWith({"one", "two"});
  // Each row says which buttons and panes are enabled and the label shown; Cancel is expected to
  // follow Update, and the text box is read-only whenever text is false.
  struct Expect { bool newBtn, editBtn, update, text, list, top; std::string label; };
  auto check = [&](const Expect& x) {
    const TControlStates s = e.UpdateControls();
    EXPECT_EQ(s.NewBtn, x.newBtn);
    EXPECT_EQ(s.EditBtn, x.editBtn);
    EXPECT_EQ(s.UpdateBtn, x.update);
    EXPECT_EQ(s.CancelBtn, x.update);
    EXPECT_EQ(s.TextReadOnly, !x.text);
    EXPECT_EQ(s.ListEnabled, x.list);
    EXPECT_EQ(s.TopPanelEnabled, x.top);
    EXPECT_EQ(s.EditLabel, x.label);
  };
  check({true, true, false, false, true, false, "Browsing questions"});
  e.QlistboxClick(1);
  e.SetEditStatus(ebEdit);
  EXPECT_EQ(e.EditMode, emEdit);
  EXPECT_EQ(e.List.FileState, dsSavedModified);  // starting an edit counts as a change
  check({false, false, true, true, false, true, "Editing question 2"});
  e.SetEditStatus(ebNew);  // ignored while editing
  EXPECT_EQ(e.EditMode, emEdit);
  e.SetEditStatus(ebCancel);
  check({true, true, false, false, true, false, "Browsing questions"});
  e.SetEditStatus(ebNew);
  EXPECT_EQ(e.EditMode, emNew);
  EXPECT_EQ(e.EditText, "Enter the text for the question");
  // A new question starts with placeholder text, no correct answer and no picture.
  EXPECT_EQ(e.AnswerIndex, -1);
  EXPECT_TRUE(e.PicBox.Placeholder);
  check({false, false, true, true, false, true, "Creating a new question"});
  e.QlistboxClick(0);  // the list is locked
  EXPECT_EQ(e.List.ItemIndex, 1);
}

TEST_F(EditControllerTest, UpdateNeedsACorrectAnswer) {
  TEditController& e = Start();
  e.SetEditStatus(ebNew);
  // With an empty bank the label stays empty even while creating a question.
  EXPECT_EQ(e.UpdateControls().EditLabel, "");
  e.SetEditText("How many teeth?");
  e.SetEditStatus(ebUpdate);
  // Update is refused while no correct answer is set, and the question stays in creation mode.
  EXPECT_EQ(messages.Shown, std::vector<std::string>{"Correct answer not set."});
  EXPECT_EQ(e.EditMode, emNew);
  EXPECT_EQ(e.List.Count(), 0u);
  // Tab 0 holds the question text and tab n answer n-1, so answer index 2 is on tab 3, where
  // "forty" gives it the text a correct answer needs.
  e.SetAnswerSelection(2);
  // Topic 3 is stored as bit 3 of the mask, 1 << 3.
  e.SetTopicTicked(3, true);
  e.SelectTab(3);
  e.SetEditText("forty");
  e.SetEditStatus(ebUpdate);
  EXPECT_EQ(e.EditMode, emBrowse);
  ASSERT_EQ(Captions(e), std::vector<std::string>{"Question 1"});
  EXPECT_EQ(e.List.ItemIndex, 0);
  EXPECT_EQ(e.List.Question(0).Text, "How many teeth?");
  EXPECT_EQ(e.List.Question(0).CorrectAnswer, 2);
  EXPECT_EQ(e.List.Question(0).Topics, 1 << 3);
  EXPECT_EQ(e.UpdateControls().EditLabel, "Browsing questions");
  EXPECT_EQ(e.StatusText, "Question 1 of 1");
  // An untitled document that has gained a question is untitled and modified.
  EXPECT_EQ(e.List.FileState, dsUntitledModified);
}

// A new question's placeholder text is there to be typed over; where it was left standing, or
// typed after, it does not go into the question.
TEST_F(EditControllerTest, ThePlaceholderTextIsNeverStored) {
  TEditController& e = Start();
  // The placeholder alone is dropped, and so is one at the start of the text, but one typed after
  // the teacher's words is kept.
  for (const std::string typed : {"Enter the text for the question", "Enter the text for the questionHow many teeth?",
                                  "How many teeth? Enter the text for the question"}) {
    e.SetEditStatus(ebNew);
    e.SetEditText(typed);
    // Answer A is made correct and given text on tab 1, so each Update goes through.
    e.SetAnswerSelection(0);
    e.SelectTab(1);
    e.SetEditText("forty");
    e.SetEditStatus(ebUpdate);
    ASSERT_EQ(e.EditMode, emBrowse);
  }
  ASSERT_EQ(e.List.Count(), 3u);
  EXPECT_EQ(e.List.Question(0).Text, "");
  EXPECT_EQ(e.List.Question(1).Text, "How many teeth?");
  EXPECT_EQ(e.List.Question(2).Text, "How many teeth? Enter the text for the question") << "the teacher's own words";
}

TEST_F(EditControllerTest, EscapeAsksBeforeDiscardingChanges) {
  TEditController& e = StartWith({"one"});
  // Nothing changed: Escape cancels at once, and the document is as it was.
  e.SetEditStatus(ebEdit);
  // Moving to another tab is not a change by itself.
  e.SelectTab(2);
  e.EscapeKey();
  EXPECT_EQ(e.EditMode, emBrowse);
  EXPECT_TRUE(messages.Shown.empty());
  EXPECT_EQ(e.List.FileState, dsSaved);
  // Typed text, an answer or a topic chosen each count as a change.
  const std::string typed(180, 'x');
  for (const auto& change : std::vector<std::function<void()>>{[&] { e.SetEditText(typed); },
                                                               [&] { e.SetAnswerSelection(1); },
                                                               [&] { e.SetTopicTicked(4, true); }}) {
    e.SetEditStatus(ebEdit);
    change();
    // No keeps the edit open; Yes then discards it, and the stored question equals the original.
    messages.Answers = {TMsgResult::No};
    e.EscapeKey();
    EXPECT_EQ(messages.Shown.back(), "Discard the changes to this question?");
    EXPECT_EQ(messages.Buttons.back(), TMsgButtons::YesNoDefaultNo);
    EXPECT_EQ(e.EditMode, emEdit);
    messages.Answers = {TMsgResult::Yes};
    e.EscapeKey();
    EXPECT_EQ(e.EditMode, emBrowse);
    EXPECT_EQ(e.List.Question(0), QuestionWithText("one"));
  }
  // Typing the text back as it was is no change.
  e.SetEditStatus(ebEdit);
  e.SetEditText("one!");
  e.SetEditText("one");
  const size_t asked = messages.Shown.size();
  e.EscapeKey();
  EXPECT_EQ(messages.Shown.size(), asked);
  EXPECT_EQ(e.EditMode, emBrowse);
}

TEST_F(EditControllerTest, UndoAfterCancelBringsTheEditBack) {
  TEditController& e = StartWith({"one", "two"});
  e.QlistboxClick(1);
  e.SetEditStatus(ebEdit);
  e.SelectTab(2);
  e.SetEditText("typed B");
  e.SelectTab(3);
  e.SetEditText("typed C");
  e.SetAnswerSelection(2);
  e.SetEditStatus(ebCancel);  // the button asks nothing, as before
  EXPECT_TRUE(messages.Shown.empty());
  // Cancel puts the document back to saved, since only starting the edit had marked it modified.
  EXPECT_EQ(e.List.FileState, dsSaved);
  e.QlistboxClick(0);  // looking elsewhere does not lose it
  // The whole unfinished edit is kept as an undo step named Cancel.
  EXPECT_EQ(e.QuestionsMenuState().UndoName, "Cancel");
  e.Undo();
  // Undo restores the edit mode, the question, the tab, its text and the chosen answer, and marks
  // the document modified again.
  EXPECT_EQ(e.EditMode, emEdit);
  EXPECT_EQ(e.List.ItemIndex, 1);
  EXPECT_EQ(e.TabIndex, 3);
  EXPECT_EQ(e.EditText, "typed C");
  EXPECT_EQ(e.AnswerIndex, 2);
  EXPECT_EQ(e.List.FileState, dsSavedModified);
  e.SetEditStatus(ebUpdate);
  // Answer B, typed on another tab before the cancel, comes back as well.
  EXPECT_EQ(e.List.Question(1).GetAnswer(1), "typed B");
  EXPECT_EQ(e.List.Question(1).GetAnswer(2), "typed C");
  EXPECT_EQ(e.List.Question(1).CorrectAnswer, 2);

  // A new question too; once the list has changed otherwise, Undo takes back that change instead.
  e.SetEditStatus(ebNew);
  e.SetEditText("a new one");
  e.SetEditStatus(ebCancel);
  e.Undo();
  EXPECT_EQ(e.EditMode, emNew);
  EXPECT_EQ(e.EditText, "a new one");
  e.SetEditStatus(ebCancel);
  // A change to the list after the cancel removes the cancelled edit from undo: one Undo takes
  // back the check, the next the earlier Update.
  e.SetChecked(0, true);
  e.Undo();
  EXPECT_EQ(e.EditMode, emBrowse);
  EXPECT_FALSE(e.List.Entries[0].Checked);
  e.Undo();
  EXPECT_EQ(e.List.Question(1).GetAnswer(2), "c of two");  // the update, taken back
}

TEST_F(EditControllerTest, TabChangesStoreAndLoadTheText) {
  TEditController& e = StartWith({"one"});
  e.SetEditStatus(ebEdit);
  e.SelectTab(2);
  // Fixture questions have answers reading "a of ", "b of " and "c of " plus the question text.
  EXPECT_EQ(e.EditText, "b of one");
  e.SetEditText("typed B");
  e.SelectTab(3);
  EXPECT_EQ(e.EditText, "c of one");
  e.SelectTab(2);
  EXPECT_EQ(e.EditText, "typed B");
  // Cancel drops the typed answer and returns to the question text tab.
  e.SetEditStatus(ebCancel);
  EXPECT_EQ(e.List.Question(0).GetAnswer(1), "b of one");
  EXPECT_EQ(e.TabIndex, 0);
  EXPECT_EQ(e.EditText, "one");
  // Browsing shows the selected question's texts and stores nothing.
  e.SelectTab(1);
  EXPECT_EQ(e.EditText, "a of one");
  e.SetEditText("ignored");
  e.SelectTab(0);
  EXPECT_EQ(e.List.Question(0).GetAnswer(0), "a of one");
}

TEST_F(EditControllerTest, AnswersDAndEOfAThreeSlotQuestionAreKept) {
  TEditController& e = StartWith({"one", "two"});
  const std::string original = testsupport::ReadFile(Questions() / "Test.vk");
  // Editing without changes keeps the three slots: the file stays byte for byte the same.
  e.SetEditStatus(ebEdit);
  e.SetEditStatus(ebUpdate);
  e.Save();
  EXPECT_EQ(testsupport::ReadFile(Questions() / "Test.vk"), original);
  e.QlistboxClick(1);
  e.SetEditStatus(ebEdit);
  // Tab 5 is answer E; D stays empty between C and E.
  e.SelectTab(5);
  e.SetEditText("typed E");
  e.SetEditStatus(ebUpdate);
  EXPECT_EQ(e.List.Question(1).Answers,
            (std::vector<std::string>{"a of two", "b of two", "c of two", "", "typed E"}));
}

TEST_F(EditControllerTest, UpdateMarksTheDocumentModifiedAndAutoSaves) {
  TEditController& e = StartWith({"one"});
  e.SetEditStatus(ebEdit);
  e.List.FileState = dsSaved;  // starting the edit marked it modified; Update has to as well
  e.SetEditText("changed");
  e.SetEditStatus(ebUpdate);
  EXPECT_EQ(e.List.FileState, dsSavedModified);

  // With auto-save on, Update writes the file, so the state returns to saved and a fresh list
  // reads the new text.
  e.ToggleAutoSave();
  e.SetEditStatus(ebEdit);
  e.SetEditText("auto");
  e.SetEditStatus(ebUpdate);
  EXPECT_EQ(e.List.FileState, dsSaved);
  questions::TQuestionList reread;
  reread.LoadQuestionFile(Questions() / "Test.vk");
  EXPECT_EQ(reread.Question(0).Text, "auto");
}

TEST_F(EditControllerTest, AutoSaveWritesNothingForAnUntitledDocument) {
  TEditController& e = Start();
  e.ToggleAutoSave();
  e.SetEditStatus(ebNew);
  e.SetAnswerSelection(0);
  e.SetEditStatus(ebUpdate);  // the scripted dialogs would fail the test if Save As were asked
  EXPECT_EQ(e.List.FileState, dsUntitledModified);
}

TEST_F(EditControllerTest, AutoSaveLeavesAReadOnlyBankAlone) {
  TEditController& e = StartWith({"one"});
  e.ReadOnly = true;  // as when it was opened read-only
  e.ToggleAutoSave();
  e.SetEditStatus(ebEdit);
  e.SetEditText("kept here");
  e.SetEditStatus(ebUpdate);  // the scripted dialogs would fail the test if Save As were asked
  EXPECT_EQ(e.List.FileState, dsSavedModified);
}

TEST_F(EditControllerTest, DeleteAndRenumber) {
  TEditController& e = StartWith({"one", "two", "three"});
  e.QlistboxClick(1);
  // Refusing the confirmation leaves the list and its state as they were.
  messages.Answers = {TMsgResult::No};
  e.QlistboxDeleteKey();
  EXPECT_EQ(e.List.Count(), 3u);
  EXPECT_EQ(e.List.FileState, dsSaved);
  messages.Answers = {TMsgResult::Yes};
  e.QlistboxDeleteKey();
  EXPECT_EQ(messages.Shown.back(), "Delete current question?");
  // Captions keep their numbers after a delete until Renumber, and the entry that followed becomes
  // selected.
  EXPECT_EQ(Captions(e), (std::vector<std::string>{"Question 1", "Question 3"}));
  EXPECT_EQ(e.List.ItemIndex, 1);
  EXPECT_EQ(e.EditText, "three");
  EXPECT_EQ(e.StatusText, "Question 2 of 2");
  EXPECT_EQ(e.List.FileState, dsSavedModified);
  e.Renumber();
  EXPECT_EQ(Captions(e), (std::vector<std::string>{"Question 1", "Question 2"}));
  EXPECT_EQ(e.List.ItemIndex, 1);

  // Deleting the last entry leaves nothing selected and clears the page.
  messages.Answers = {TMsgResult::Yes};
  // Deleting the second of the two leaves one question and no selection, so the status shows
  // position 0 of 1.
  e.QlistboxDeleteKey();
  EXPECT_EQ(e.List.ItemIndex, -1);
  EXPECT_EQ(e.EditText, "");
  EXPECT_EQ(e.StatusText, "Question 0 of 1");
  EXPECT_TRUE(e.PicBox.Placeholder);
  e.QlistboxDeleteKey();  // nothing selected: nothing asked
  EXPECT_EQ(e.List.Count(), 1u);

  // The Delete key does nothing while editing.
  e.QlistboxClick(0);
  e.SetEditStatus(ebEdit);
  e.QlistboxDeleteKey();
  EXPECT_EQ(e.List.Count(), 1u);
}

TEST_F(EditControllerTest, TypingInTheReadOnlyBoxOffersAMode) {
  TEditController& e = StartWith({"one"});
  e.QEditKeyDown(true);  // Ctrl held: no question
  messages.Answers = {TMsgResult::No};
  e.QEditKeyDown(false);
  EXPECT_EQ(messages.Shown.back(), "Switch into edit mode?");
  EXPECT_EQ(e.EditMode, emBrowse);
  messages.Answers = {TMsgResult::Yes};
  e.QEditKeyDown(false);
  EXPECT_EQ(e.EditMode, emEdit);
  e.QEditKeyDown(false);  // only while browsing
  EXPECT_EQ(messages.Shown.size(), 2u);
  e.SetEditStatus(ebCancel);

  e.QlistboxClick(-1);  // nothing selected: nothing to edit, nothing asked
  e.QEditKeyDown(false);
  EXPECT_EQ(messages.Shown.size(), 2u);

  // This Yes is for the offer to create a question further down, since New asks nothing here.
  messages.Answers = {TMsgResult::Yes};
  e.New();  // the cancelled edit changed nothing: nothing to save
  EXPECT_EQ(e.List.Count(), 0u);
  // With an empty list, typing offers to create a question instead of editing one.
  e.QEditKeyDown(false);
  EXPECT_EQ(messages.Shown.back(), "Create a new question?");
  EXPECT_EQ(e.EditMode, emNew);
}

TEST_F(EditControllerTest, QuestionsMenu) {
  TEditController& e = StartWith({"one", "two"});
  auto state = [&] {
    const TQuestionsMenuState s = e.QuestionsMenuState();
    // The enabled states of Check All, Clear Checks and Renumber.
    return std::vector<bool>{s.CheckAll, s.ClearChecks, s.Renumber};
  };
  // Clear Checks needs a checked entry and Check All an unchecked one.
  EXPECT_EQ(state(), (std::vector<bool>{true, false, true}));
  e.SetChecked(1, true);
  EXPECT_EQ(state(), (std::vector<bool>{true, true, true}));
  e.CheckAll();
  EXPECT_EQ(state(), (std::vector<bool>{false, true, true}));
  e.ClearChecks();
  EXPECT_EQ(state(), (std::vector<bool>{true, false, true}));
  // Check marks do not change the document state.
  EXPECT_EQ(e.List.FileState, dsSaved);
  // While editing the list is locked, and so are the commands that change it.
  e.SetChecked(1, true);
  for (TEditButton start : {ebEdit, ebNew}) {
    e.SetEditStatus(start);
    EXPECT_EQ(state(), (std::vector<bool>{false, false, false}));
    e.SetEditStatus(ebCancel);
  }
  EXPECT_EQ(state(), (std::vector<bool>{true, true, true}));
  e.New();
  // After New the list is empty, so all three are disabled.
  EXPECT_EQ(state(), (std::vector<bool>{false, false, false}));
}

TEST_F(EditControllerTest, LettersOutsideTheCodePageAreStoredAsReferencesAndShownAsLetters) {
  TEditController& e = StartWith({"one"});
  e.SetEditStatus(ebEdit);
  // SetBoxText takes the UTF-16 text the box holds, while SetEditText takes record text.
  e.SetBoxText(u"\u041F\u0440\u0438\u0432\u043E\u0434 \u03C0 \u2248 3");
  e.SelectTab(2);
  e.SetBoxText(u"\u221A2 \U0001F600");
  e.SelectTab(0);
  EXPECT_EQ(e.BoxText(), u"\u041F\u0440\u0438\u0432\u043E\u0434 \u03C0 \u2248 3");
  e.SetEditStatus(ebUpdate);
  EXPECT_TRUE(messages.Shown.empty());  // nothing is lost, so nothing is asked
  EXPECT_EQ(e.EditMode, emBrowse);
  // Letters outside the code page are stored as decimal references, while the box goes on showing
  // them as letters.
  EXPECT_EQ(e.List.Question(0).Text, "&#1055;&#1088;&#1080;&#1074;&#1086;&#1076; &#960; &#8776; 3");
  EXPECT_EQ(e.List.Question(0).GetAnswer(1), "&#8730;2 &#128512;");
  EXPECT_EQ(e.BoxText(), u"\u041F\u0440\u0438\u0432\u043E\u0434 \u03C0 \u2248 3");
  e.SelectTab(2);
  EXPECT_EQ(e.BoxText(), u"\u221A2 \U0001F600");
}

TEST_F(EditControllerTest, TheCorrectAnswerMustHaveText) {
  TEditController& e = StartWith({"one"});  // answers A to C
  // The refusal names the empty answer and says what to do about it.
  const std::string refusedD = "Answer D is empty, so it cannot be the correct answer.\r\nType answer D or choose another correct answer.";
  e.SetEditStatus(ebEdit);
  e.SetAnswerSelection(3);
  e.SetEditStatus(ebUpdate);
  EXPECT_EQ(messages.Shown.back(), refusedD);
  EXPECT_EQ(e.EditMode, emEdit);
  e.SelectTab(2);
  e.SetEditText("");
  e.SetAnswerSelection(1);
  e.SetEditStatus(ebUpdate);  // B was just emptied
  EXPECT_EQ(e.EditMode, emEdit);
  e.SetAnswerSelection(2);
  e.SetEditStatus(ebUpdate);
  EXPECT_EQ(e.EditMode, emBrowse);
  EXPECT_EQ(e.List.Question(0).CorrectAnswer, 2);

  e.SetEditStatus(ebNew);  // no answers at all
  e.SetAnswerSelection(0);
  e.SetEditStatus(ebUpdate);
  EXPECT_EQ(e.EditMode, emNew);
  EXPECT_EQ(e.List.Count(), 1u);
  // Three refusals in all: D empty, B just emptied, and A of the new question without text.
  EXPECT_EQ(messages.Shown.size(), 3u);
}

TEST_F(EditControllerTest, AnEditThatChangesNothingLeavesTheDocumentUnchanged) {
  TEditController& e = StartWith({"one"});
  for (TEditButton start : {ebEdit, ebNew}) {
    e.SetEditStatus(start);
    EXPECT_EQ(e.List.FileState, dsSavedModified);  // closing now would offer to store the edit
    e.SetEditText("typed, then cancelled");
    e.SetEditStatus(ebCancel);
    // Cancelling an edit begun from a saved document returns it to saved.
    EXPECT_EQ(e.List.FileState, dsSaved);
  }
  e.SetEditStatus(ebEdit);
  e.SetEditStatus(ebUpdate);
  // Update with nothing changed also leaves it saved, so closing asks only whether to exit, and No
  // keeps the window open.
  EXPECT_EQ(e.List.FileState, dsSaved);
  messages.Answers = {TMsgResult::No};
  EXPECT_FALSE(e.QueryClose());
  EXPECT_EQ(messages.Shown.back(), "Exit program");

  // Saved in the middle of an edit, then cancelled: the file holds the document.
  e.SetEditStatus(ebEdit);
  // Saving during the edit stores the document without the edit, which keeps it modified until the
  // edit ends.
  e.Save();
  EXPECT_EQ(e.List.FileState, dsSavedModified);
  e.SetEditStatus(ebCancel);
  EXPECT_EQ(e.List.FileState, dsSaved);

  // A changed document stays changed through a cancelled edit.
  e.SetEditStatus(ebEdit);
  e.SetEditText("two");
  e.SetEditStatus(ebUpdate);
  e.SetEditStatus(ebEdit);
  e.SetEditStatus(ebCancel);
  EXPECT_EQ(e.List.FileState, dsSavedModified);
}

TEST_F(EditControllerTest, MarkupThePagesWouldMisreadIsPointedOut) {
  TEditController& e = StartWith({"one"});
  auto edit = [&] {
    e.SetEditStatus(ebEdit);
    e.SetEditText("is effort<load or load>effort?");
    e.SelectTab(1);
    e.SetEditText("<b>pulley");
    e.SelectTab(0);
  };
  edit();
  // Cancel at the markup question keeps editing and stores nothing.
  messages.Answers = {TMsgResult::Cancel};
  e.SetEditStatus(ebUpdate);
  const std::string& asked = messages.Shown.back();
  // One message lists every part at fault, naming the part and the markup, here both the question
  // text and answer A.
  EXPECT_NE(asked.find("Question text: \"<load or load>\" is not a tag the pages know"), std::string::npos) << asked;
  EXPECT_NE(asked.find("Answer A: \"<b>\" is never closed"), std::string::npos) << asked;
  EXPECT_EQ(e.EditMode, emEdit);
  EXPECT_EQ(e.List.Question(0).Text, "one");

  // Yes writes each offending '<' as &lt; in every part and stores that, which the viewer then
  // shows.
  messages.Answers = {TMsgResult::Yes};
  e.SetEditStatus(ebUpdate);
  EXPECT_EQ(e.List.Question(0).Text, "is effort&lt;load or load>effort?");
  EXPECT_EQ(e.List.Question(0).GetAnswer(0), "&lt;b>pulley");
  EXPECT_NE(viewer.Html.find("is effort&lt;load or load>effort?"), std::string::npos);

  edit();  // the teacher may keep real markup
  // No stores the text as typed, markup included.
  messages.Answers = {TMsgResult::No};
  e.SetEditStatus(ebUpdate);
  EXPECT_EQ(e.List.Question(0).GetAnswer(0), "<b>pulley");
}

}  // namespace
