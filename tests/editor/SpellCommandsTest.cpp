// The Tools menu's spelling commands, with a spell checker that corrects known slips by itself.
#include <gtest/gtest.h>

#include <map>

#include "editor/EditorTestSupport.h"

using namespace editortest;
using questions::dsSavedModified;
using TTexts = std::vector<std::string>;

namespace {

class TFakeSpelling : public ISpellService {
public:
  explicit TFakeSpelling(const std::unique_ptr<TEditController>& ed) : ed_(ed) {}
  bool BeginCheckSequence() override {
    ++Begins;
    return Usable;
  }
  std::string CheckText(const std::string& text, const std::string& name, const std::function<void()>& show) override {
    Names.push_back(name);
    std::string checked = text;
    for (const auto& [wrong, right] : Fixes)
      for (size_t at = checked.find(wrong); at != std::string::npos; at = checked.find(wrong, at + right.size()))
        checked.replace(at, wrong.size(), right);
    if (StopInEveryText || checked != text) {
      show();
      EXPECT_EQ(ed_->EditText, text);  // the box shows the text being checked
      Seen.push_back(std::to_string(ed_->List.ItemIndex + 1) + "/" + std::to_string(ed_->TabIndex) + ":" + text);
    } else {
      Seen.push_back("unseen:" + text);
    }
    if (Seen.size() == CancelAt) cancelled_ = true;
    return checked;
  }
  void EndCheckSequence() override { ++Ends; }
  bool Cancelled() const override { return cancelled_; }
  void ForgetChangeAllPairs() override {}

  std::map<std::string, std::string> Fixes{{"teh", "the"}, {"gaer", "gear"}};
  TTexts Seen, Names;
  size_t CancelAt = 0;
  bool Usable = true;
  bool StopInEveryText = true;  // else it stops only where it corrects
  int Begins = 0, Ends = 0;

private:
  const std::unique_ptr<TEditController>& ed_;
  bool cancelled_ = false;
};

class SpellCommandsTest : public EditorFixture {
protected:
  SpellCommandsTest() { spell = &spelling; }
  TFakeSpelling spelling{ed};
};

questions::TMechQuestion WithAnswers(const std::string& text, TTexts answers) {
  questions::TMechQuestion question = QuestionWithText(text);
  for (size_t i = 0; i < answers.size(); ++i) question.SetAnswer(static_cast<int>(i), answers[i]);
  return question;
}

}  // namespace

TEST_F(SpellCommandsTest, CurrentQuestionChecksTheTextThenAnswersAToEAndShowsTheTabAgain) {
  TEditController& e = StartWith({"one", "teh gaer"});
  e.List.Question(1) = WithAnswers("teh gaer", {"a gaer", "teh B", "", "", ""});
  e.QlistboxClick(1);
  e.SelectTab(2);
  e.SpellCheckCurrent();
  EXPECT_EQ(spelling.Seen, (TTexts{"2/0:teh gaer", "2/1:a gaer", "2/2:teh B"}));  // empty answers are skipped
  // The spelling dialog says which text it checks.
  EXPECT_EQ(spelling.Names, (TTexts{"Question 2, Question text", "Question 2, Answer A", "Question 2, Answer B"}));
  EXPECT_EQ(e.List.Question(1).Text, "the gear");
  EXPECT_EQ(e.List.Question(1).GetAnswer(0), "a gear");
  EXPECT_EQ(e.List.Question(1).GetAnswer(2), "");  // empty answers stay empty
  EXPECT_EQ(e.TabIndex, 2);
  EXPECT_EQ(e.EditText, "the B");
  EXPECT_EQ(e.List.FileState, dsSavedModified);  // the corrections are saved like any change
  EXPECT_EQ(spelling.Begins, 1);
  EXPECT_EQ(spelling.Ends, 1);
  EXPECT_FALSE(e.SpellChecking);

  e.QlistboxClick(0);  // nothing to correct: the document stays as it was
  e.List.FileState = questions::dsSaved;
  e.SpellCheckCurrent();
  EXPECT_EQ(e.List.FileState, questions::dsSaved);
}

TEST_F(SpellCommandsTest, TheEditPageShowsUnderAnHtmlButtonThatStaysDown) {
  TEditController& e = StartWith({"teh gaer"});
  e.HTMLBtnClick(true);
  e.SpellCheckCurrent();
  EXPECT_FALSE(e.HtmlShown);  // the checked texts show in the edit page
  EXPECT_TRUE(e.HtmlDown);
  e.HTMLBtnClick(false);  // the next click brings the button up
  EXPECT_FALSE(e.HtmlDown);
  e.HTMLBtnClick(true);
  e.SetEditStatus(ebNew);  // a new question releases it
  EXPECT_FALSE(e.HtmlShown || e.HtmlDown);
}

TEST_F(SpellCommandsTest, WhileEditingTheWorkingCopyIsCheckedWithWhatWasTyped) {
  TEditController& e = StartWith({"one"});
  const std::string stored = e.List.Question(0).GetAnswer(0);
  e.SetEditStatus(ebEdit);
  e.SelectTab(1);
  e.SetEditText("teh typed answer");
  e.SpellCheckCurrent();
  EXPECT_EQ(e.WorkQuestion.GetAnswer(0), "the typed answer");
  EXPECT_EQ(e.EditText, "the typed answer");
  EXPECT_EQ(e.List.Question(0).GetAnswer(0), stored);  // the list changes with Update only
  e.SetEditStatus(ebUpdate);
  EXPECT_EQ(e.List.Question(0).GetAnswer(0), "the typed answer");
}

TEST_F(SpellCommandsTest, NothingWithoutASelectionOrAUsableChecker) {
  TEditController& e = StartWith({"teh"});
  e.QlistboxClick(-1);
  e.SpellCheckCurrent();
  EXPECT_EQ(spelling.Begins, 0);

  e.QlistboxClick(0);
  spelling.Usable = false;  // no main dictionary: the checker has told the user
  e.SpellCheckCurrent();
  EXPECT_TRUE(spelling.Seen.empty());
  EXPECT_EQ(spelling.Ends, 1);
  EXPECT_EQ(e.List.Question(0).Text, "teh");
}

TEST_F(SpellCommandsTest, AllQuestionsInBrowseModeOnly) {
  TEditController& e = StartWith({"teh one", "two", "gaer three"});
  EXPECT_TRUE(e.ToolsMenuState().SpellCheckAll);
  e.SetEditStatus(ebEdit);
  EXPECT_FALSE(e.ToolsMenuState().SpellCheckAll);
  e.SpellCheckAll();
  EXPECT_EQ(messages.Shown, (TTexts{"Please switch back to browse mode\r\nbefore checking spelling"}));
  EXPECT_EQ(spelling.Begins, 0);
  e.SetEditStatus(ebCancel);

  e.QlistboxClick(1);
  e.SpellCheckAll();
  EXPECT_EQ(spelling.Seen.size(), 12u);  // each question's text and three answers
  EXPECT_EQ(spelling.Seen[8], "3/0:gaer three");
  EXPECT_EQ(e.List.Question(0).Text, "the one");
  EXPECT_EQ(e.List.Question(2).Text, "gear three");
  EXPECT_EQ(e.List.ItemIndex, 1);  // the entry selected before is shown again
  EXPECT_EQ(e.EditText, "two");
  EXPECT_EQ(e.TabIndex, 0);
  EXPECT_EQ(spelling.Begins, 1);
  EXPECT_EQ(spelling.Ends, 1);
}

TEST_F(SpellCommandsTest, ACancelEndsTheRunAndKeepsWhatWasCorrected) {
  TEditController& e = StartWith({"teh one", "teh two", "teh three"});
  spelling.CancelAt = 6;  // in the second question's first answer
  e.SpellCheckAll();
  EXPECT_EQ(spelling.Seen.size(), 6u);
  EXPECT_EQ(e.List.Question(0).Text, "the one");
  EXPECT_EQ(e.List.Question(1).Text, "the two");
  EXPECT_EQ(e.List.Question(2).Text, "teh three");
  EXPECT_EQ(e.List.ItemIndex, 0);
  EXPECT_EQ(e.List.FileState, dsSavedModified);
}

TEST_F(SpellCommandsTest, TextsShowOnlyWhereTheCheckStopsAndCorrectionsAreOneStepForUndo) {
  TEditController& e = StartWith({"teh one", "two", "gaer three"});
  spelling.StopInEveryText = false;
  e.QlistboxClick(1);
  e.SpellCheckAll();
  EXPECT_EQ(spelling.Seen[0], "1/0:teh one");
  EXPECT_EQ(spelling.Seen[4], "unseen:two");
  EXPECT_EQ(spelling.Seen[8], "3/0:gaer three");
  EXPECT_EQ(e.List.ItemIndex, 1);
  EXPECT_EQ(e.List.FileState, dsSavedModified);

  e.Undo();  // the corrections of the whole run go back together
  EXPECT_EQ(e.List.Question(0).Text, "teh one");
  EXPECT_EQ(e.List.Question(2).Text, "gaer three");
  EXPECT_EQ(e.List.FileState, questions::dsSaved);
  e.Redo();
  EXPECT_EQ(e.List.Question(2).Text, "gear three");
  EXPECT_EQ(e.List.FileState, dsSavedModified);  // and they still need saving

  e.SpellCheckCurrent();  // nothing left to correct: no step
  e.Undo();
  EXPECT_EQ(e.List.Question(0).Text, "teh one");
}
