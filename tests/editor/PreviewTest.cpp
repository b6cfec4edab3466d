// The HTML button and the answer buttons of the page.
#include "editor/EditorTestSupport.h"

using namespace editortest;

namespace {
class PreviewTest : public EditorFixture {};
}  // namespace

TEST_F(PreviewTest, AnswerClicksNameTheChosenAndTheCorrectAnswer) {
  TEditController& ed = StartWith({"first", "second"});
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
  for (const char* link : {"http://example.com", "D", "a"}) {
    ed.ViewerHotSpotClick(link);
    EXPECT_EQ(messages.Shown.back(),
              "This link leads to " + std::string(link) + ".\r\nIt is not an answer button, so it selects no answer.");
  }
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
  ed.HTMLBtnClick(true);
  EXPECT_NE(viewer.Html.find("Question 3</strong>"), std::string::npos);
  EXPECT_NE(viewer.Html.find("Which gear turns fastest?"), std::string::npos);
  ed.SetEditStatus(ebCancel);
  ed.SetEditStatus(ebNew);
  EXPECT_FALSE(ed.HtmlShown);  // a new question shows the edit page
}

namespace {
class TFakePrinter : public IPrinter {
public:
  bool Present = true;
  std::vector<std::string> Printed;
  bool HasPrinter() override { return Present; }
  bool Print(const std::string& html) override {
    Printed.push_back(html);
    return true;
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
  printing.SetChecked(2, true);
  printing.SetChecked(4, true);
  EXPECT_TRUE(printing.FileMenuState().PrintChecked);
  printing.PrintQuestions(true);
  ASSERT_EQ(printer.Printed.size(), 1u);
  const std::string& page = printer.Printed[0];
  EXPECT_NE(page.find("<p><b>Question 1</b></p><p>three</p>"), std::string::npos);
  EXPECT_NE(page.find("<p><b>Question 2</b></p><p>five</p>"), std::string::npos);
  EXPECT_EQ(page.find("Question 3"), std::string::npos);
  printing.PrintQuestions(false);
  EXPECT_NE(printer.Printed[1].find("Question 5"), std::string::npos);

  printer.Present = false;
  printing.PrintQuestions(false);
  EXPECT_EQ(messages.Shown.back(), "No printer installed");
  EXPECT_EQ(printer.Printed.size(), 2u);
}
