// vktool results on a class marked from a printed test: the figures, the findings, the question
// whose key has a slip flagged, and the record kept beside the bank.
#include <gtest/gtest.h>

#include "common/Csv.h"
#include "common/Json.h"
#include "marking/TestRecord.h"
#include "questions/QuestionList.h"
#include "support/TestSupport.h"

using namespace testsupport;

namespace {

TRunResult Vktool(const std::vector<std::string>& args) { return RunProgram(BuiltProgram("vktool"), args); }

// Thirty pupils, pupil p of strength p, typed from their sheets: a pupil knows question q when p is
// at least 6 q (so the bank's 1 is easy and 4 hard) and otherwise ticks the first wrong answer.
// The bank's 3 is keyed A by a slip where B is right: the stronger half ticks B. The strongest
// third by score (3 marks: pupils 12 to 14 and 24 to 29; then pupil 6, first of those with 2)
// ticked B six times and A four.
std::string TypedClass(const marking::TTestRecord& record) {
  std::string csv = "pupil,version";
  for (size_t n = 1; n <= record.Questions.size(); ++n) csv += "," + std::to_string(n);
  csv += "\n";
  for (int p = 0; p < 30; ++p) {
    const marking::TRecordVersion& version = record.Versions[p % record.Versions.size()];
    common::TCsvRow row{"P" + std::to_string(p), std::string(1, version.Letter)};
    for (const marking::TPrintedQuestion& printed : version.Questions) {
      const marking::TRecordQuestion& q = record.Questions[printed.Question];
      char bank = q.Answers[q.Answers[0] == q.Key ? 1 : 0];
      if (q.Position == 3) bank = p >= 15 ? 'B' : 'A';
      else if (p >= 6 * static_cast<int>(q.Position)) bank = q.Key;
      row.push_back(std::string(1, static_cast<char>('A' + printed.Answers.find(bank))));
    }
    csv += common::CsvLine(row);
  }
  return csv;
}

}  // namespace

TEST(VktoolResults, FlagsTheSlipInTheKeyAndRemembersTheTestOnce) {
  TTempDir dir;
  const fs::path bank = dir / "Gears.vk", pdf = dir / "gears.pdf", answers = dir / "answers.csv";
  questions::TQuestionList list;
  for (int i = 1; i <= 4; ++i) {
    auto q = std::make_unique<questions::TMechQuestion>();
    q->Text = "Which gear turns fastest, case " + std::to_string(i) + "?";
    q->Answers = {"the small one", "the large one", "both alike", "neither", ""};
    q->CorrectAnswer = 0;
    list.Add("", std::move(q));
  }
  list.SaveQuestionFile(bank);
  ASSERT_EQ(Vktool({"print", bank.string(), "--versions", "3", "--seed", "7", "--answer-sheet", "-o", pdf.string()}).exitCode, 0);
  const fs::path testRecord = dir / "gears.test.json";
  const marking::TTestRecord record = marking::ReadTestRecordFile(testRecord.string());
  WriteFile(answers, TypedClass(record));

  const TRunResult text = Vktool({"results", testRecord.string(), answers.string()});
  ASSERT_EQ(text.exitCode, 0) << text.err;
  EXPECT_NE(text.out.find("Test " + record.TestName() + ": 30 pupils, 4 questions with a key\n"), std::string::npos)
      << text.out;
  EXPECT_NE(text.out.find("  - Check the key: the strongest third chose B more often than the key A (B: 6, A: 4).\n"),
            std::string::npos) << text.out;
  EXPECT_EQ(text.err, "Recorded in " + bank.string() + ".results.json.\n");

  // Analysed again, as JSON: the same test replaces its record.
  const TRunResult json = Vktool({"results", testRecord.string(), answers.string(), "--json"});
  ASSERT_EQ(json.exitCode, 0) << json.err;
  EXPECT_NE(json.err.find("replacing the earlier analysis"), std::string::npos);
  const common::TJsonValue root = common::ParseJson(json.out);
  EXPECT_EQ(root.Member("pupils").Integer("pupils", 0, 100), 30);
  const auto& figures = root.Member("questions").Array("questions");
  ASSERT_EQ(figures.size(), 4u);
  EXPECT_EQ(figures[0].Member("facility").Number("facility"), 0.8);  // pupils 6 to 29
  EXPECT_LT(figures[2].Member("discrimination").Number("discrimination"), 0);
  EXPECT_EQ(figures[2].Member("findings").Array("findings")[0].String("finding").rfind("Check the key", 0), 0u);
  for (const char* key : {"mean", "sd", "kr20", "sem", "median"}) EXPECT_TRUE(root.Find(key)) << key;

  const TRunResult info = Vktool({"info", "--results", bank.string()});
  ASSERT_EQ(info.exitCode, 0) << info.err;
  EXPECT_NE(info.out.find("Gears.vk: 4 questions, 1 tests analysed\n"), std::string::npos) << info.out;
  EXPECT_NE(info.out.find("1: used in 1 tests; last facility 0.80, discrimination "), std::string::npos) << info.out;

  // Marks of another test are refused, naming the file.
  WriteFile(answers, "pupil,version,1,2,3\nP1,A,A,B,C\n");
  const TRunResult other = Vktool({"results", testRecord.string(), answers.string()});
  EXPECT_EQ(other.exitCode, 1);
  EXPECT_NE(other.err.find("This answers file is not of this test"), std::string::npos) << other.err;
}
