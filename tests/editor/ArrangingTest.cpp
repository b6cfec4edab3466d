// Finding and arranging questions: the filter, duplicate, moves, and undo and redo.
#include "EditorTestSupport.h"
#include "editor/EditorText.h"
#include "editor/QuestionFilter.h"
#include "questions/QuestionMatch.h"

using namespace editortest;
using questions::dsSaved;
using questions::dsSavedModified;

namespace {

using ArrangingTest = EditorFixture;

// Question texts in list order, so a whole list can be compared in one assertion.
std::vector<std::string> Texts(const TEditController& e) {
  std::vector<std::string> texts;
  for (const auto& entry : e.List.Entries) texts.push_back(entry.Question->Text);
  return texts;
}

TEST_F(ArrangingTest, UndoAndRedoOfDeleteUpdateAndChecks) {
  TEditController& e = StartWith({"one", "two", "three"});
  e.QlistboxClick(1);
  // Answers holds the replies the scripted message boxes give, here Yes to the delete
  // confirmation.
  messages.Answers = {TMsgResult::Yes};
  e.QlistboxDeleteKey();
  EXPECT_EQ(e.QuestionsMenuState().UndoName, "Delete");
  e.Undo();
  EXPECT_EQ(Texts(e), (std::vector<std::string>{"one", "two", "three"}));
  EXPECT_EQ(Captions(e), (std::vector<std::string>{"Question 1", "Question 2", "Question 3"}));
  // Undoing the delete also brings back the selection and the edit box text of the restored
  // question.
  EXPECT_EQ(e.List.ItemIndex, 1);
  EXPECT_EQ(e.EditText, "two");
  EXPECT_EQ(e.List.FileState, dsSaved);  // back to what the file holds
  e.Redo();
  EXPECT_EQ(Texts(e), (std::vector<std::string>{"one", "three"}));
  EXPECT_EQ(e.List.FileState, dsSavedModified);

  e.SetEditStatus(ebEdit);
  e.SetEditText("THREE");
  e.SetEditStatus(ebUpdate);
  // The check mark is its own undo step, so it is taken back before the update that came before
  // it, and that before the delete.
  e.SetChecked(0, true);
  e.Undo();  // the check mark
  EXPECT_FALSE(e.List.Entries[0].Checked);
  e.Undo();  // the update
  EXPECT_EQ(Texts(e), (std::vector<std::string>{"one", "three"}));
  e.Undo();
  EXPECT_EQ(Texts(e), (std::vector<std::string>{"one", "two", "three"}));
  // With the first change taken back there is nothing left to undo, so the menu item is disabled.
  EXPECT_FALSE(e.QuestionsMenuState().Undo);
  // Two redos bring back the delete and then the update; the check mark stays undone until
  // CheckAll drops it from the redo list.
  e.Redo();
  e.Redo();
  EXPECT_EQ(Texts(e), (std::vector<std::string>{"one", "THREE"}));
  // A new change drops what could be redone.
  e.CheckAll();
  EXPECT_FALSE(e.QuestionsMenuState().Redo);
  e.Save();
  e.Undo();  // check marks are not part of the file
  EXPECT_EQ(e.List.FileState, dsSaved);
  // Taking back the update moves the list away from what was just saved, so it is marked modified
  // again.
  e.Undo();
  EXPECT_EQ(e.List.FileState, dsSavedModified);
}

TEST_F(ArrangingTest, DuplicateMoveAndImportUndo) {
  TEditController& e = StartWith({"one", "two", "three"});
  WriteBank(dir / "more.vk", {"four", "five"});
  e.QlistboxClick(0);
  // The copy goes right after the original and is selected; its caption takes a new number, 4,
  // while the other captions keep theirs.
  e.Duplicate();
  EXPECT_EQ(Texts(e), (std::vector<std::string>{"one", "one", "two", "three"}));
  EXPECT_EQ(e.List.ItemIndex, 1);
  EXPECT_EQ(Captions(e)[1], "Question 4");
  // Each move shifts the selected entry down one place and the selection follows; at the bottom
  // Move Down is disabled.
  e.MoveSelected(1);
  e.MoveSelected(1);
  EXPECT_EQ(Texts(e), (std::vector<std::string>{"one", "two", "three", "one"}));
  EXPECT_EQ(e.List.ItemIndex, 3);
  EXPECT_FALSE(e.QuestionsMenuState().MoveDown);
  // MoveEntry takes the source and destination indexes; with the moved entry now at the top, Move
  // Up is disabled.
  e.MoveEntry(3, 0);  // dragged to the top
  EXPECT_EQ(Texts(e), (std::vector<std::string>{"one", "one", "two", "three"}));
  EXPECT_FALSE(e.QuestionsMenuState().MoveUp);
  // The check on entry 2 is set before the import, so undoing the import must keep it.
  e.SetChecked(2, true);
  dialogs.Opens = {dir / "more.vk"};
  e.Import();
  // The two questions from more.vk are added, giving six.
  EXPECT_EQ(e.List.Count(), 6u);
  e.Undo();
  EXPECT_EQ(Texts(e), (std::vector<std::string>{"one", "one", "two", "three"}));
  EXPECT_TRUE(e.List.Entries[2].Checked);
  // Five more steps take back, newest first, the check mark, the drag, both moves and the
  // duplicate, reaching the list as loaded.
  for (int i = 0; i < 5; ++i) e.Undo();
  EXPECT_EQ(Texts(e), (std::vector<std::string>{"one", "two", "three"}));
  EXPECT_EQ(e.List.FileState, dsSaved);
  e.SetEditStatus(ebEdit);
  EXPECT_FALSE(e.QuestionsMenuState().Redo);  // not while editing: Ctrl+Z belongs to the text box
}

TEST_F(ArrangingTest, TheFilterListsTheMatchesAndCountsThem) {
  questions::TQuestionList bank;
  // Each added question gets a topic bit mask, a picture name and a correct answer index, -1 for
  // none.
  auto add = [&](const std::string& text, uint16_t topics, const std::string& picture, int correct) {
    auto q = std::make_unique<questions::TMechQuestion>(QuestionWithText(text, correct));
    q->Topics = topics;
    q->PictureName = picture;
    bank.Add("", std::move(q));
  };
  add("Which GEAR turns fastest?", 1 << 3, "", 0);
  add("A lever of the first class", 1 << 1, "lever.png", 1);
  add("Gears and levers \xE9t\xE9", (1 << 1) | (1 << 3), "", -1);
  add("A cam\r\nand follower", 1 << 8, "cam.png", 4);  // E has no text: no correct answer
  // Written as the default file, so Start opens this bank.
  bank.SaveQuestionFile(Questions() / "Test.vk");
  TEditController& e = Start();
  // Criteria fields in order: words, a topic mask whose bits must all be present, picture
  // required, no usable correct answer; words match in any case, ignore extra spaces, must all
  // appear, and code-page accented capitals match their small letters.
  struct Case { TFilterCriteria criteria; std::vector<size_t> matches; };
  for (const Case& c : std::vector<Case>{
           {{"gear"}, {0, 2}},
           {{"  GEAR   levers "}, {2}},
           {{"\xC9T\xC9"}, {2}},
           {{"first b"}, {1}},  // answers count too
           {{"", 1 << 1}, {1, 2}},
           {{"", (1 << 1) | (1 << 3)}, {2}},
           {{"", 0, true}, {1, 3}},
           {{"", 0, false, true}, {2, 3}},
           {{"nothing like it"}, {}},
           {{}, {0, 1, 2, 3}}}) {
    e.SetFilter(c.criteria);
    EXPECT_EQ(e.Visible(), c.matches) << c.criteria.Words << " " << c.criteria.Topics;
  }
  // With empty criteria no filter is active, so the filter status is empty.
  EXPECT_EQ(e.FilterStatus(), "");
  // Typing narrows the matches; the question shown is always one of them.
  e.QlistboxClick(1);
  // Question 1 does not contain "ge", so the selection moves to the first match, question 0.
  e.SetFilter({"ge"});
  EXPECT_EQ(e.List.ItemIndex, 0);
  // Narrowing to "gears" drops question 0 and selects the only match, 2; the status bar still
  // counts in the whole list, question 3 of 4.
  e.SetFilter({"gears"});
  EXPECT_EQ(e.Visible(), std::vector<size_t>{2});
  EXPECT_EQ(e.List.ItemIndex, 2);
  EXPECT_EQ(e.FilterStatus(), "1 of 4 questions match");
  EXPECT_EQ(e.StatusText, "Question 3 of 4");
  // The label joins the caption and the first words of the text, with the CRLF turned into a
  // space.
  EXPECT_EQ(e.EntryLabel(3), "Question 4   A cam and follower");
  // Changes to the list are filtered at once.
  e.SetFilter({"cam"});
  messages.Answers = {TMsgResult::Yes};
  e.QlistboxDeleteKey();
  // Deleting the only match leaves nothing visible; undoing brings it straight back into the
  // filtered view.
  EXPECT_TRUE(e.Visible().empty());
  e.Undo();
  EXPECT_EQ(e.Visible(), std::vector<size_t>{3});
}

// Characters outside the code page are stored as character references; typed into the filter (which
// writes them as the window does), they find exactly the questions that show them.
TEST(QuestionFilterTest, CharactersOutsideTheCodePageMatchWhatThePagesShow) {
  questions::TQuestionList bank;
  // The same Greek letter as a decimal, a named and a semicolon-less hex reference and as its
  // capital; entry 4 has the word spelt out, which a typed letter must not match.
  for (const char* text : {"the angle &#952; in degrees", "angle &theta; named", "angle &#x3B8 in hex",
                           "capital &#920; too", "is theta? a question mark", "tan &#952;&#178; and &#960;"})
    bank.Add("", std::make_unique<questions::TMechQuestion>(QuestionWithText(text)));
  struct Case { std::u16string typed; std::vector<size_t> matches; };
  for (const Case& c : std::vector<Case>{{u"θ", {0, 1, 2, 3, 5}},
                                         {u"Θ", {0, 1, 2, 3, 5}},
                                         {u"angle θ", {0, 1, 2}},
                                         {u"θ²", {5}},
                                         {u"π tan", {5}},
                                         {u"ω", {}},
                                         {u"?", {4}}}) {
    // BoxTextToRecord turns typed letters outside the code page into references, as the window
    // does.
    const TFilterCriteria criteria{BoxTextToRecord(c.typed)};
    // No usage records are needed since no usage condition is set.
    EXPECT_EQ(FilterEntries(bank, TQuestionFilter(criteria, {})), c.matches) << criteria.Words;
  }
}

// The conditions on tests look the questions up by fingerprint in what the bank remembers.
TEST(QuestionFilterTest, FindsQuestionsNeverUsedOrThatDidNotDiscriminate) {
  questions::TQuestionList bank;
  for (const char* text : {"never used", "discriminated", "weaker did better", "no figure: everyone right"})
    bank.Add("", std::make_unique<questions::TMechQuestion>(QuestionWithText(text)));
  TQuestionRecords records;
  // Question 0 has no record, so only it counts as never used; poor discrimination picks the
  // negative figure of question 2 but not the absent figure of question 3.
  records[questions::QuestionFingerprint(bank.Question(1))] = {2, 0.6, 0.45, "0000000a"};
  records[questions::QuestionFingerprint(bank.Question(2))] = {1, 0.5, -0.1, "0000000a"};
  records[questions::QuestionFingerprint(bank.Question(3))] = {1, 1.0, std::nullopt, "0000000a"};
  TFilterCriteria neverUsed, poor;
  neverUsed.NeverUsed = true;
  poor.PoorDiscrimination = true;
  EXPECT_EQ(FilterEntries(bank, TQuestionFilter(neverUsed, records)), std::vector<size_t>{0});
  EXPECT_EQ(FilterEntries(bank, TQuestionFilter(poor, records)), std::vector<size_t>{2});
  // Narrows is false between two different usage conditions, neither refining the other.
  EXPECT_FALSE(TQuestionFilter(poor, records).Narrows(TQuestionFilter(neverUsed, records)));
  // Empty is false when only a usage condition is set, with no words or topics.
  EXPECT_FALSE(neverUsed.Empty());
}

TEST(FirstWordsTest, OneLineWithoutMarkup) {
  // Tags are dropped and runs of white space, the line break included, become one space.
  EXPECT_EQ(FirstWords("Which <b>gear</b>\r\nturns   fastest?"), "Which gear turns fastest?");
  // The result is UTF-8, and text from an unclosed '<' onward is dropped.
  EXPECT_EQ(FirstWords("caf\xE9 a<b"), "caf\xC3\xA9 a");
  // With a limit of 14, whole words are kept as long as they fit and "..." is added; at 16 the two
  // words fit exactly and no ellipsis is added.
  EXPECT_EQ(FirstWords("one two three four five six", 14), "one two three...");
  EXPECT_EQ(FirstWords("exactly fourteen", 16), "exactly fourteen");
  // References show as the characters they stand for, as on the question's page.
  EXPECT_EQ(FirstWords("The angle &#952; of a &lt;b&gt; crank&nbsp;arm &#x3b1; &amp c"),
            "The angle \xCE\xB8 of a <b> crank arm \xCE\xB1 & c");
  // A reference in the 128 to 159 range is read as the code-page character, while an unknown name
  // and an empty reference stay as written.
  EXPECT_EQ(FirstWords("&#150; &bogus; &#;"), "\xE2\x80\x93 &bogus; &#;");
}

}  // namespace
