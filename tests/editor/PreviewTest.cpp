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
