// Marking in the editor: the scans read, each flagged question put to the teacher, the decisions
// in the marks and kept for the next reading of the same scans.
#include "editor/MarkingSession.h"

#include <gtest/gtest.h>

#include "common/Files.h"
#include "marking/PaperClass.h"
#include "questions/QuestionList.h"
#include "support/TestSupport.h"

using namespace testsupport;

namespace {

using G = marking::TAnswerSheetGeometry;

// Prints a test of three questions in one version and returns the clean sheet's page and where
// its sheet lies.
struct TPrinted {
  fs::path Record;
  cv::Mat Page;
  cv::Matx33d SheetToPage;
};

TPrinted PrintSmallTest(const TTempDir& dir) {
  questions::TQuestionList list;
  for (int i = 1; i <= 3; ++i) {
    auto q = std::make_unique<questions::TMechQuestion>();
    q->Text = "Which way does gear " + std::to_string(i) + " turn?";
    q->Answers = {"Clockwise", "Anticlockwise", "It does not turn"};
    q->CorrectAnswer = 0;
    list.Add("", std::move(q));
  }
  list.SaveQuestionFile(dir / "gears.vk");
  const TRunResult r = RunProgram(BuiltProgram("vktool"), {"print", (dir / "gears.vk").string(), "--answer-sheet",
                                                           "-o", (dir / "gears.pdf").string()});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  TPrinted printed{dir / "gears.test.json", {}, {}};
  marking::ReadScanFile((dir / "gears.pdf").string(), {}, [&](marking::TScanPage&& page) {
    if (auto found = marking::FindSheet(page.Grey)) {
      printed.Page = page.Grey;
      printed.SheetToPage = found->SheetToPage;
    }
    return true;
  });
  return printed;
}

TEST(MarkingSession, PutsFlaggedQuestionsToTheTeacherAndKeepsTheDecisions) {
  TTempDir dir;
  const TPrinted printed = PrintSmallTest(dir);
  ASSERT_FALSE(printed.Page.empty());
  // Question 1 firmly A, question 2 two marks (A and C), question 3 left blank.
  paperclass::Rng rng(7);
  cv::Mat page = printed.Page.clone();
  for (const auto& [row, box] : {std::pair{0, 0}, {1, 0}, {1, 2}}) {
    const marking::TSheetPoint c = marking::AnswerBoxCentre(row, box);
    paperclass::MarkBox(page, printed.SheetToPage, c.X, c.Y, G::BoxSize, paperclass::TFill::Firm, rng);
  }
  const fs::path scan = dir / "scan.png", blank = dir / "blank.png";
  ASSERT_TRUE(cv::imwrite(scan.string(), page));
  // A second pupil left every question blank; the number grid is absent, so the sheets stay apart.
  cv::Mat second = printed.Page.clone();
  const marking::TSheetPoint c = marking::AnswerBoxCentre(0, 1);
  paperclass::MarkBox(second, printed.SheetToPage, c.X, c.Y, G::BoxSize, paperclass::TFill::Firm, rng);
  ASSERT_TRUE(cv::imwrite(blank.string(), second));

  editor::TMarkingSession session(printed.Record);
  std::vector<std::string> heard;
  session.Read({scan, dir / "missing.png", blank}, [&](size_t, const std::string& name) { heard.push_back(name); });
  EXPECT_EQ(session.SheetsRead(), 2u);
  ASSERT_EQ(session.Notes().size(), 1u);  // the missing file, with its reason
  EXPECT_EQ(session.Notes()[0].rfind("missing.png: ", 0), 0u) << session.Notes()[0];
  EXPECT_FALSE(heard.empty());
  const auto& review = session.Review();
  ASSERT_EQ(review.size(), 4u);  // two of the first sheet, two of the second
  EXPECT_EQ(review[0].Question, 2);
  EXPECT_EQ(review[0].Read, "AC");
  EXPECT_EQ(review[1].Question, 3);
  EXPECT_EQ(review[1].Read, "");
  // Every flagged row shows its picture, not only those of the last page read.
  for (size_t i = 0; i < review.size(); ++i) EXPECT_GT(session.RowPicture(i).Width, 0) << i;

  // The teacher reads question 2 as C (A was rubbed out) and lets question 3 stand as blank.
  session.Decide(0, "c x");
  session.Accept(1);
  session.Accept(2);
  session.Accept(3);
  std::vector<marking::TPupilMarks> marks = session.Marks();
  ASSERT_EQ(marks.size(), 2u);
  EXPECT_EQ(marks[0].Answers, (std::vector<std::string>{"A", "C", ""}));
  EXPECT_EQ(marks[0].Flagged, (std::vector<bool>{false, false, false}));
  session.SaveMarks(dir / "marks.csv");
  EXPECT_EQ(marking::ReadMarksCsv(session.Record(), common::ReadWholeFile(dir / "marks.csv")), marks);
  EXPECT_EQ(session.DecisionsPath(), dir / "gears.decisions.json");

  // Reading the same scans again asks nothing.
  editor::TMarkingSession again(printed.Record);
  again.Read({scan, dir / "missing.png", blank}, [](size_t, const std::string&) {});
  ASSERT_EQ(again.Review().size(), 4u);
  for (const editor::TReviewItem& item : again.Review()) EXPECT_TRUE(item.Decided) << item.Question;
  EXPECT_EQ(again.Marks(), marks);
}

TEST(MarkingSession, CancelStopsAfterThePageBeingRead) {
  TTempDir dir;
  const TPrinted printed = PrintSmallTest(dir);
  const fs::path scan = dir / "scan.png";
  ASSERT_TRUE(cv::imwrite(scan.string(), printed.Page));
  editor::TMarkingSession session(printed.Record);
  session.Read({scan, scan, scan}, [&](size_t file, const std::string&) {
    if (file == 1) session.Cancel();
  });
  EXPECT_TRUE(session.Cancelled());
  EXPECT_LE(session.SheetsRead(), 1u);
}

}  // namespace
