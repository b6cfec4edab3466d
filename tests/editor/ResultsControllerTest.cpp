// The Results window's controller: a class analysed from its record and typed answers, recorded
// beside the bank open in the editor, and the editor's record of the selected question after it.
#include "editor/ResultsController.h"

#include <gtest/gtest.h>

#include "EditorTestSupport.h"
#include "common/Files.h"
#include "questions/QuestionMatch.h"
#include "results/BankResults.h"

namespace editortest {
namespace {

using editor::TOpenBank;
using editor::TResultsController;

class ResultsControllerTest : public EditorFixture {
protected:
  // A test of the bank's first two questions (key A each, answers A and B) and four pupils typed
  // in: scores 2, 1, 1, 0.
  void WriteClass(const std::string& bankName) {
    marking::TTestRecord record;
    record.Bank = bankName;
    for (size_t i = 0; i < 2; ++i)
      record.Questions.push_back({i + 1, questions::QuestionFingerprint(ed->List.Question(i)), "AB", 'A'});
    record.Versions = {{'A', {{0, "AB", 'A'}, {1, "AB", 'A'}}}};
    record.Test = marking::TestNumber(record);
    testsupport::WriteFile(recordPath, marking::WriteTestRecord(record));
    testsupport::WriteFile(marksPath, "pupil,version,1,2\nP1,A,A,A\nP2,A,A,B\nP3,A,B,A\nP4,A,B,B\n");
  }
  TOpenBank OpenBank() const { return {ed->FileName, results::BankFingerprints(ed->List)}; }

  fs::path recordPath = dir / "class.test.json", marksPath = dir / "class.csv";
};

TEST_F(ResultsControllerTest, RecordsBesideTheOpenBankAndTheEditorShowsTheRecord) {
  TEditController& e = StartWith({"first", "second", "third"});
  WriteClass(common::BareFileName(e.FileName));
  TResultsController results;
  results.Open(recordPath.string(), marksPath.string(), OpenBank());
  EXPECT_EQ(results.Figures().Pupils, 4u);
  EXPECT_EQ(results.RecordedBank(), e.FileName);
  EXPECT_EQ(results.Recorded(), "Recorded beside " + common::BareFileName(e.FileName) + ".");
  EXPECT_TRUE(fs::exists(e.FileName + ".results.json"));
  EXPECT_EQ(results.Selected(), 0);
  EXPECT_EQ(results.QuestionNear(0.5, 0.1), 0);  // both at (0.5, 0): the first
  const std::string report = results.ReportHtml("h.png", "c.png");
  EXPECT_NE(report.find("<img src=\"c.png\">"), std::string::npos);
  EXPECT_NE(report.find("Results of test " + results.TestName()), std::string::npos);

  e.ReloadRecords();
  e.QlistboxClick(0);
  EXPECT_EQ(e.QuestionRecordText(), "Tests: 1; last facility 0.50, discrimination 0.00");
  e.QlistboxClick(2);
  EXPECT_EQ(e.QuestionRecordText(), "Never used in a test");

  // The same class again counts once.
  results.Open(recordPath.string(), marksPath.string(), OpenBank());
  EXPECT_EQ(results.Recorded(), "Recorded beside " + common::BareFileName(e.FileName) +
                                    ", in place of this test's earlier analysis.");
  EXPECT_EQ(results::LoadBankResults(e.FileName).Tests.size(), 1u);

  // The next start shows the record of the first question at once.
  ed.reset();
  EXPECT_EQ(Start().QuestionRecordText(), "Tests: 1; last facility 0.50, discrimination 0.00");
}

TEST_F(ResultsControllerTest, KeepsWhatItShowedWhenAFileIsBadAndSaysWhenNothingIsRecorded) {
  StartWith({"first", "second"});
  WriteClass("Elsewhere.vk");  // printed from a bank neither open nor beside the record
  TResultsController results;
  results.Open(recordPath.string(), marksPath.string(), OpenBank());
  EXPECT_TRUE(results.RecordedBank().empty());
  EXPECT_EQ(results.Recorded(),
            "The bank Elsewhere.vk is not open and not beside the test's record: these figures are not recorded.");
  testsupport::WriteFile(marksPath, "pupil,version,1\nP1,A,A\n");
  EXPECT_THROW(results.Open(recordPath.string(), marksPath.string(), OpenBank()), marking::EMarksFile);
  EXPECT_EQ(results.Figures().Pupils, 4u);
}

}  // namespace
}  // namespace editortest
