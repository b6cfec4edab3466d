// Answer sheets printed by vktool print, filled in as pupils fill them, spoiled as scanners and
// phones spoil them, and read back.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>

#include "marking/ClassMarks.h"
#include "marking/MarksTable.h"
#include "marking/ScanFiles.h"
#include "marking/SheetReading.h"
#include "questions/QuestionList.h"

#include "marking/PaperClass.h"
#include "support/TestSupport.h"

using namespace testsupport;
using namespace paperclass;
using G = marking::TAnswerSheetGeometry;

namespace {

// A bank of `count` questions, four or five answers each, printed in versions with answer sheets.
struct TPrintedTest {
  marking::TTestRecord Record;
  std::vector<cv::Mat> Pages;            // every page of the print, rendered
  std::vector<size_t> SheetPages;        // which of them are answer sheets
  std::vector<marking::TFoundSheet> Sheets;  // found on the clean pages, in the same order
};

TPrintedTest PrintTest(const TTempDir& dir, const std::string& name, int count, int versions, int digits, int seed) {
  questions::TQuestionList list;
  for (int i = 1; i <= count; ++i) {
    auto q = std::make_unique<questions::TMechQuestion>();
    q->Text = "Which gear turns fastest in train " + std::to_string(i) + "?";
    q->Answers = {"The driver", "The idler", "The follower", "All at one speed", i % 3 ? "None of them" : ""};
    q->CorrectAnswer = 1 + i % 4;
    list.Add("", std::move(q));
  }
  const fs::path bank = dir / (name + ".vk"), pdf = dir / (name + ".pdf");
  list.SaveQuestionFile(bank);
  const TRunResult r = RunProgram(BuiltProgram("vktool"), {"print", bank.string(), "--versions", std::to_string(versions), "--seed",
                                                           std::to_string(seed), "--answer-sheet", "--pupil-digits",
                                                           std::to_string(digits), "-o", pdf.string()});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  TPrintedTest test;
  test.Record = marking::ReadTestRecordFile((dir / (name + ".test.json")).string());
  marking::TScanLimits limits;
  marking::ReadScanFile(pdf.string(), limits, [&](marking::TScanPage&& page) {
    if (auto found = marking::FindSheet(page.Grey)) {
      test.SheetPages.push_back(test.Pages.size());
      test.Sheets.push_back(std::move(*found));
    }
    test.Pages.push_back(std::move(page.Grey));
    return true;
  });
  return test;
}

// One row as a pupil answers it, and what the pupil meant.
struct TAnswered {
  std::string Meant;  // printed letters
};

TAnswered AnswerRow(cv::Mat& page, const cv::Matx33d& toPage, int row, int boxes, Rng& rng) {
  const auto box = [&](int b, TFill fill) {
    const marking::TSheetPoint c = marking::AnswerBoxCentre(row, b);
    MarkBox(page, toPage, c.X, c.Y, G::BoxSize, fill, rng);
  };
  const int pick = static_cast<int>(rng() % static_cast<unsigned>(boxes));
  const std::string letter(1, static_cast<char>('A' + pick));
  const int other = (pick + 1 + static_cast<int>(rng() % static_cast<unsigned>(boxes - 1))) % boxes;
  const int kind = static_cast<int>(rng() % 100);
  if (kind < 40) return box(pick, TFill::Firm), TAnswered{letter};
  if (kind < 52) return box(pick, TFill::Light), TAnswered{letter};
  if (kind < 62) return box(pick, TFill::Half), TAnswered{letter};
  if (kind < 70) return box(pick, TFill::Crossed), TAnswered{letter};
  if (kind < 76) {
    box(pick, TFill::Firm), box(other, TFill::Firm);
    std::string two = letter + static_cast<char>('A' + other);
    std::sort(two.begin(), two.end());
    return {two};
  }
  if (kind < 82) return {""};
  if (kind < 92) return box(other, TFill::RubbedOut), box(pick, TFill::Firm), TAnswered{letter};
  return StrayLine(page, toPage, row, rng), box(pick, TFill::Firm), TAnswered{letter};
}

std::string FillPupilNumber(cv::Mat& page, const cv::Matx33d& toPage, int digits, Rng& rng) {
  std::string number;
  for (int column = 0; column < digits; ++column) {
    const int digit = static_cast<int>(rng() % 10);
    const marking::TSheetPoint c = marking::DigitBoxCentre(column, digit);
    MarkBox(page, toPage, c.X, c.Y, G::DigitBox, TFill::Firm, rng);
    number += static_cast<char>('0' + digit);
  }
  return number;
}

struct TTally {
  int Questions = 0, Right = 0, WrongUnflagged = 0, Flagged = 0, Pages = 0, PagesRead = 0, PupilsRead = 0;
};

}  // namespace

TEST(AnswerSheetCode, ReadsBackAndRefusesAnyChangedSquare) {
  const marking::TSheetCode code{0x1f0c33a7, 3, 2};
  auto bits = marking::EncodeSheetCode(code);
  EXPECT_EQ(marking::DecodeSheetCode(bits), code);
  for (int bit = 0; bit < G::CodeBits; ++bit) {
    auto changed = bits;
    changed[bit] = !changed[bit];
    EXPECT_FALSE(marking::DecodeSheetCode(changed)) << bit;
  }
  // The strip read from the other end (a sheet upside down) is no code.
  std::reverse(bits.begin(), bits.end());
  EXPECT_FALSE(marking::DecodeSheetCode(bits));
}

// Every condition: at least 99% of questions read as the pupil meant, a wrong reading without a
// flag for at most 1 question in 500, and the version, sheet and pupil number of every page.
TEST(SheetReader, ReadsFilledSheetsThroughScannersAndPhones) {
  TTempDir dir;
  const TPrintedTest test = PrintTest(dir, "gears", 50, 2, 4, 11);
  ASSERT_EQ(test.Sheets.size(), 4u);  // two versions of two sheets
  Rng rng(52);
  constexpr int SheetsPerCondition = 20;
  TTally all;
  for (const TCondition& condition : Conditions()) {
    TTally tally;
    for (int n = 0; n < SheetsPerCondition; ++n) {
      const size_t which = static_cast<size_t>(n) % test.Sheets.size();
      const marking::TFoundSheet& printed = test.Sheets[which];
      cv::Mat page = test.Pages[test.SheetPages[which]].clone();
      const marking::TRecordVersion& version = test.Record.Versions[static_cast<size_t>(printed.Code.Version)];
      const std::vector<int> boxes = marking::PrintedBoxes(test.Record, version, printed.Code.Sheet);
      std::vector<TAnswered> meant;
      for (size_t row = 0; row < boxes.size(); ++row)
        meant.push_back(AnswerRow(page, printed.SheetToPage, static_cast<int>(row), boxes[row], rng));
      const std::string pupil = FillPupilNumber(page, printed.SheetToPage, 4, rng);
      const cv::Mat scan = Degrade(page, condition, rng);
      ++tally.Pages;
      const auto found = marking::FindSheet(scan);
      if (!found || !(found->Code == printed.Code)) {
        ADD_FAILURE() << condition.Name << ": sheet " << n << " not read";
        cv::imwrite((fs::path(::testing::TempDir()) / ("unread-" + std::to_string(n) + ".png")).string(), scan);
        continue;
      }
      ++tally.PagesRead;
      const marking::TSheetReading reading = marking::ReadSheet(*found, boxes, 4);
      tally.PupilsRead += reading.Pupil == pupil && !reading.PupilFlagged;
      for (size_t row = 0; row < boxes.size(); ++row) {
        const marking::TRowReading& read = reading.Rows[row];
        ++tally.Questions;
        const bool right = read.Letters == meant[row].Meant;
        tally.Right += right;
        tally.Flagged += read.Flagged;
        if (!right && !read.Flagged) ++tally.WrongUnflagged;
      }
    }
    std::printf("%-22s %3d/%3d pages, %4d/%4d questions right (%.1f%%), %3d flagged, %d wrong without a flag, %d/%d pupil numbers\n",
                condition.Name.c_str(), tally.PagesRead, tally.Pages, tally.Right, tally.Questions,
                100.0 * tally.Right / std::max(1, tally.Questions), tally.Flagged, tally.WrongUnflagged, tally.PupilsRead, tally.Pages);
    EXPECT_EQ(tally.PagesRead, tally.Pages) << condition.Name;
    EXPECT_GE(tally.Right * 100, tally.Questions * 99) << condition.Name;
    EXPECT_LE(tally.WrongUnflagged * 500, std::max(tally.Questions, 500)) << condition.Name;
    EXPECT_GE(tally.PupilsRead, tally.Pages - 1) << condition.Name;
    all.Questions += tally.Questions;
    all.WrongUnflagged += tally.WrongUnflagged;
  }
  EXPECT_LE(all.WrongUnflagged * 500, all.Questions);
}
