// The HTML button and the answer buttons of the page.
#include "editor/EditorTestSupport.h"
#include "common/Exception.h"
#include "marking/TestRecord.h"

#include <optional>
#include <utility>

using namespace editortest;

namespace {
// Uses EditorFixture's fakes unchanged: viewer.Html holds the last page shown and messages records
// each message box.
class PreviewTest : public EditorFixture {};
}  // namespace

TEST_F(PreviewTest, AnswerClicksNameTheChosenAndTheCorrectAnswer) {
  TEditController& ed = StartWith({"first", "second"});
  // Question 2 is selected with answer index 2, so clicking B reports C as the correct answer.
  // With the selection cleared to -1, the message says none is set.
  ed.QlistboxClick(1);
  ed.SetAnswerSelection(2);
  ed.ViewerHotSpotClick("B");
  ed.SetAnswerSelection(-1);
  ed.ViewerHotSpotClick("A");
  ASSERT_EQ(messages.Shown.size(), 2u);
  EXPECT_EQ(messages.Shown[0], "Answer Bselected\r\nCorrect answer set as C");
  EXPECT_EQ(messages.Shown[1], "Answer Aselected\r\nCorrect answer not set.");
  EXPECT_EQ(messages.Icons[0], TMsgIcon::Information);
}

TEST_F(PreviewTest, OnlyTheAnswerButtonsSelectAnAnswer) {
  TEditController& ed = StartWith({"See <a href=\"http://example.com\">this</a>"});  // answers A to C
  // Each link here gets the same explanation that it is not an answer button: a web link, D, which
  // lies beyond the three answers A to C, and a lowercase a.
  for (const char* link : {"http://example.com", "D", "a"}) {
    ed.ViewerHotSpotClick(link);
    EXPECT_EQ(messages.Shown.back(),
              "This link leads to " + std::string(link) + ".\r\nIt is not an answer button, so it selects no answer.");
  }
  // C is one of the answer buttons. The message reports A, the correct answer this question
  // already holds.
  ed.ViewerHotSpotClick("C");
  EXPECT_EQ(messages.Shown.back(), "Answer Cselected\r\nCorrect answer set as A");
}

TEST_F(PreviewTest, AnEditedQuestionIsPreviewedUnderItsOwnNumber) {
  TEditController& ed = StartWith({"first", "second", "third"});
  ed.QlistboxClick(1);
  ed.SetEditStatus(ebEdit);
  ed.SetEditText("Which lever?");
  ed.HTMLBtnClick(true);
  EXPECT_NE(viewer.Html.find("Question 2</strong>"), std::string::npos);  // the one being edited, not 4
  EXPECT_NE(viewer.Html.find("Which lever?"), std::string::npos);
}

TEST_F(PreviewTest, TheButtonShowsTheWorkingCopyInNewMode) {
  TEditController& ed = StartWith({"first", "second"});
  EXPECT_NE(viewer.Html.find("Question 1</strong>"), std::string::npos);  // browsing: the selected question
  ed.HTMLBtnClick(true);
  EXPECT_TRUE(ed.HtmlShown);
  ed.HTMLBtnClick(false);
  ed.SetEditStatus(ebNew);
  ed.SetEditText("Which gear turns fastest?");
  // With two questions in the bank, the new question is previewed under number 3, the place it
  // would take.
  ed.HTMLBtnClick(true);
  EXPECT_NE(viewer.Html.find("Question 3</strong>"), std::string::npos);
  EXPECT_NE(viewer.Html.find("Which gear turns fastest?"), std::string::npos);
  // HtmlShown was on at this point. Cancelling and opening another new question turns it off
  // again.
  ed.SetEditStatus(ebCancel);
  ed.SetEditStatus(ebNew);
  EXPECT_FALSE(ed.HtmlShown);  // a new question shows the edit page
}

namespace {
// Renders questions instead of printing them. It records the choices each dialog opened with and
// throws Failure when that is set. Otherwise it renders the chosen questions and returns Report.
class TFakePrinter : public IPrinter {
public:
  bool Installed = true, ToFile = true;
  std::vector<std::string> Printed;  // every question, in parts of two
  std::vector<std::string> Titles;
  TPrintReport Report;
  std::string Failure;
  std::vector<TPrintChoices> Opened;     // what the dialog showed each time
  std::optional<TPrintChoices> Choose;  // what the user then chooses there
  bool HasInstalledPrinter() override { return Installed; }
  bool CanPrintToFile() override { return ToFile; }
  TPrintReport Print(const TPrintDocument& document, TPrintChoices& choices) override {
    Opened.push_back(choices);
    // choices is a reference, so what Choose puts there reaches the controller. std::exchange
    // empties Choose, so later calls keep whatever the controller passes in.
    if (Choose) choices = *std::exchange(Choose, std::nullopt);
    if (!Failure.empty()) throw common::Exception(Failure);
    const questions::TPrintedBank printed(document.Questions, choices.Options);
    std::string parts;
    // Renders two questions at a time. Five questions give parts starting at 0, 2 and 4, of sizes
    // 2, 2 and 1, and the headings go on numbering across the parts.
    for (size_t first = 0; first < printed.Count(); first += 2) parts += printed.Html(first, std::min<size_t>(2, printed.Count() - first));
    Printed.push_back(parts);
    Titles.push_back(document.Title);
    return Report;
  }
  void Setup() override {}
};
}  // namespace

TEST_F(PreviewTest, PrintingAllOrTheTickedQuestions) {
  TFakePrinter printer;
  TEditController printing(TEditorServices{messages, dialogs, pictures, viewer, &printer}, base);
  WriteBank(Questions() / "Test.vk", {"one", "two", "three", "four", "five"});
  printing.Startup();
  EXPECT_TRUE(printing.FileMenuState().PrintAll);
  EXPECT_FALSE(printing.FileMenuState().PrintChecked);
  // SetChecked takes list indexes, so 2 and 4 are "three" and "five", which print renumbered as
  // Questions 1 and 2.
  printing.SetChecked(2, true);
  printing.SetChecked(4, true);
  EXPECT_TRUE(printing.FileMenuState().PrintChecked);
  // true prints only the ticked questions, while false prints them all.
  printing.PrintQuestions(true);
  ASSERT_EQ(printer.Printed.size(), 1u);
  const std::string& page = printer.Printed[0];
  EXPECT_NE(page.find("<b>Question 1</b></p><p>three</p>"), std::string::npos);
  EXPECT_NE(page.find("<b>Question 2</b></p><p>five</p>"), std::string::npos);
  EXPECT_EQ(page.find("Question 3"), std::string::npos);
  EXPECT_EQ(printer.Titles[0], "Test.vk");
  printing.PrintQuestions(false);
  // Numbered on through the parts.
  for (const char* heading : {"Question 1<", "Question 3<", "Question 5<"})
    EXPECT_NE(printer.Printed[1].find(heading), std::string::npos) << heading;
  EXPECT_EQ(printer.Printed[1].find("Question 6"), std::string::npos);

  // The dialog opens with the range and the options chosen the time before.
  EXPECT_EQ(printer.Opened.back(), TPrintChoices{});
  // This asks for pages 2 to 3 with the answer key alone. The output holds the key and has no
  // heading "Question 1<".
  TPrintChoices chosen{TPageRange::prPages, 2, 3, {questions::TAnswerKey::akAlone, true}};
  printer.Choose = chosen;
  printing.PrintQuestions(false);
  EXPECT_NE(printer.Printed.back().find("Answer key"), std::string::npos);
  EXPECT_EQ(printer.Printed.back().find("Question 1<"), std::string::npos);
  printing.PrintQuestions(true);
  EXPECT_EQ(printer.Opened.back(), chosen);

  // Failures are reported with their reason; a range beyond the end says what happened.
  const size_t shown = messages.Shown.size();
  printer.Failure = "Cannot save \"/nowhere/out.pdf\": No such file or directory";
  printing.PrintQuestions(false);
  ASSERT_EQ(messages.Shown.size(), shown + 1);
  EXPECT_EQ(messages.Shown.back(),
            "The questions could not be printed.\r\nCannot save \"/nowhere/out.pdf\": No such file or directory");
  printer.Failure.clear();
  // NothingInRange carries the page count, 2, and the first page asked for, 5, and the message
  // quotes both.
  printer.Report = {TPrintOutcome::NothingInRange, 2, 5};
  printing.PrintQuestions(false);
  EXPECT_EQ(messages.Shown.back(),
            "Nothing was printed: the questions fill 2 pages, and the range asked for starts at page 5.");
  // A cancelled job adds no message, so the count stays at two more than before.
  printer.Report = {TPrintOutcome::Cancelled, 1};
  printing.PrintQuestions(false);
  EXPECT_EQ(messages.Shown.size(), shown + 2);  // a cancelled job says nothing

  // Without a printer the job can still go to a file; only when neither is possible is it refused.
  struct Case { bool installed, toFile, prints; } cases[] = {
      {true, false, true}, {false, true, true}, {false, false, false}};
  // Printing goes ahead when either an installed printer or printing to a file is available. Only
  // when both are false does it print nothing and show "No printer installed".
  for (const Case& c : cases) {
    printer.Installed = c.installed;
    printer.ToFile = c.toFile;
    const size_t printed = printer.Printed.size(), said = messages.Shown.size();
    printing.PrintQuestions(false);
    EXPECT_EQ(printer.Printed.size(), printed + (c.prints ? 1 : 0)) << c.installed << c.toFile;
    if (c.prints) EXPECT_EQ(messages.Shown.size(), said);
    else EXPECT_EQ(messages.Shown.back(), "No printer installed");
  }
}

TEST_F(PreviewTest, PrintingAnswerSheetsKeepsTheTestsRecordBesideTheBank) {
  TFakePrinter printer;
  TEditController printing(TEditorServices{messages, dialogs, pictures, viewer, &printer}, base);
  WriteBank(Questions() / "Test.vk", {"one", "two", "three"});
  printing.Startup();
  printing.SetChecked(1, true);
  printing.SetChecked(2, true);
  TPrintChoices chosen;
  chosen.Options.AnswerSheet = true;
  // Asks for two versions with seed 4242, which the record must then hold.
  chosen.Options.Versions = {2, questions::TShuffle::shBoth, false, 4242};
  printer.Choose = chosen;
  printing.PrintQuestions(true);
  ASSERT_FALSE(messages.Shown.empty());
  const std::string said = messages.Shown.back();
  const std::string opening = "The test's record, which marking its answer sheets needs, is in ";
  ASSERT_EQ(said.rfind(opening, 0), 0u) << said;
  // The path is whatever lies between the fixed opening and the message's last character, which is
  // dropped.
  const fs::path path = said.substr(opening.size(), said.size() - opening.size() - 1);
  EXPECT_EQ(path.parent_path(), Questions());
  const marking::TTestRecord record = marking::ReadTestRecordFile(path.string());
  EXPECT_EQ(path.filename().string(), "Test " + record.TestName() + ".test.json");
  EXPECT_EQ(record.Bank, "Test.vk");
  EXPECT_EQ(record.Seed, 4242u);
  ASSERT_EQ(record.Questions.size(), 2u);
  // Ticked list indexes 1 and 2 become bank positions 2 and 3, counted from one.
  EXPECT_EQ(record.Questions[0].Position, 2u);  // the ticked questions, by their places in the bank
  EXPECT_EQ(record.Questions[1].Position, 3u);
  EXPECT_EQ(record.Versions.size(), 2u);

  // Without answer sheets there is nothing to mark, and no record.
  const size_t shown = messages.Shown.size();
  // Default choices turn the answer sheet off, so this print writes no record and adds no message.
  printer.Choose = TPrintChoices{};
  printing.PrintQuestions(true);
  EXPECT_EQ(messages.Shown.size(), shown);

  // Marking and test results look for the records where printing keeps them: beside the bank.
  const fs::path elsewhere = base / "Class 3B" / "gears.vk";
  fs::create_directories(elsewhere.parent_path());
  WriteBank(elsewhere, {"one"});
  // After a bank in another folder is opened, the test records are looked for in that bank's own
  // folder.
  ASSERT_TRUE(printing.OpenBank(elsewhere));
  EXPECT_EQ(printing.TestRecordFolder(), elsewhere.parent_path());
}
