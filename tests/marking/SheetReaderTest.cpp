// Answer sheets printed by vktool print, filled in as pupils fill them, spoiled as scanners and
// phones spoil them, and read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>

#include "common/Translate.h"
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
  // The test record the print command writes beside the PDF as name.test.json; the tests use it to
  // map each version's printed rows back to the bank.
  marking::TTestRecord Record;
  // Every page in the PDF's order, sheets and question pages alike.
  std::vector<cv::Mat> Pages;            // every page of the print, rendered
  std::vector<size_t> SheetPages;        // which of them are answer sheets
  // Sheets[i] was found on Pages[SheetPages[i]], and its SheetToPage maps sheet units onto that
  // clean page, which the tests reuse to draw marks before spoiling it.
  std::vector<marking::TFoundSheet> Sheets;  // found on the clean pages, in the same order
};

// Builds and saves a bank, runs the print command with the given versions, seed and pupil-number
// digits, then reads the PDF back and locates every answer sheet on its clean pages.
TPrintedTest PrintTest(const TTempDir& dir, const std::string& name, int count, int versions, int digits, int seed) {
  questions::TQuestionList list;
  for (int i = 1; i <= count; ++i) {
    auto q = std::make_unique<questions::TMechQuestion>();
    q->Text = "Which gear turns fastest in the " + name + " train " + std::to_string(i) + "?";
    // Questions 3, 6, 9 and so on get an empty fifth answer, the others a fifth answer, so rows
    // carry four or five boxes.
    q->Answers = {"The driver", "The idler", "The follower", "All at one speed", i % 3 ? "None of them" : ""};
    // The keys cycle 1, 2, 3, 0 from question 1, so every key is one of A to D and none falls on a
    // fifth answer.
    q->CorrectAnswer = i % 4;  // from 0 for A
    list.Add("", std::move(q));
  }
  const fs::path bank = dir / (name + ".vk"), pdf = dir / (name + ".pdf");
  list.SaveQuestionFile(bank);
  // A nonzero exit code fails the test but does not stop it; the record and PDF are still read
  // from where the command should have written them.
  const TRunResult r = RunProgram(BuiltProgram("vktool"), {"print", bank.string(), "--versions", std::to_string(versions), "--seed",
                                                           std::to_string(seed), "--answer-sheet", "--pupil-digits",
                                                           std::to_string(digits), "-o", pdf.string()});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  TPrintedTest test;
  test.Record = marking::ReadTestRecordFile((dir / (name + ".test.json")).string());
  marking::TScanLimits limits;
  // Default limits apply; the callback returns true so every page is read.
  marking::ReadScanFile(pdf.string(), limits, [&](marking::TScanPage&& page) {
    // Pages without a sheet, such as question pages, give an empty optional and get no index.
    if (auto found = marking::FindSheet(page.Grey)) {
      // The index is taken before the page is pushed, so it is the page's position in Pages.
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
  // One letter, two letters in alphabetical order for a double mark, or empty for a row left
  // blank.
  std::string Meant;  // printed letters
};

// Rolls 0 to 99 to pick a way of answering: 40% firm, 12% light, 10% half, 8% crossed, 6% two firm
// boxes, 6% blank, 10% a rubbed-out box plus a firm one, 8% a stray line plus a firm one. boxes
// must be at least 2, since other is drawn modulo boxes - 1.
TAnswered AnswerRow(cv::Mat& page, const cv::Matx33d& toPage, int row, int boxes, Rng& rng) {
  const auto box = [&](int b, TFill fill) {
    const marking::TSheetPoint c = marking::AnswerBoxCentre(row, b);
    MarkBox(page, toPage, c.X, c.Y, G::BoxSize, fill, rng);
  };
  const int pick = static_cast<int>(rng() % static_cast<unsigned>(boxes));
  const std::string letter(1, static_cast<char>('A' + pick));
  // An offset of 1 to boxes - 1 modulo boxes, so other never equals pick; with boxes 4 and pick 3,
  // an offset of 2 gives (3 + 2) % 4 = 1.
  const int other = (pick + 1 + static_cast<int>(rng() % static_cast<unsigned>(boxes - 1))) % boxes;
  const int kind = static_cast<int>(rng() % 100);
  // The comma expression draws the box first, then returns the letter meant.
  if (kind < 40) return box(pick, TFill::Firm), TAnswered{letter};
  if (kind < 52) return box(pick, TFill::Light), TAnswered{letter};
  if (kind < 62) return box(pick, TFill::Half), TAnswered{letter};
  if (kind < 70) return box(pick, TFill::Crossed), TAnswered{letter};
  if (kind < 76) {
    box(pick, TFill::Firm), box(other, TFill::Firm);
    // Both letters are meant, sorted: pick 2 and other 0 give "CA", sorted to "AC".
    std::string two = letter + static_cast<char>('A' + other);
    std::sort(two.begin(), two.end());
    return {two};
  }
  if (kind < 82) return {""};
  // The smear goes on another box before the firm mark; the pupil still means only pick.
  if (kind < 92) return box(other, TFill::RubbedOut), box(pick, TFill::Firm), TAnswered{letter};
  return StrayLine(page, toPage, row, rng), box(pick, TFill::Firm), TAnswered{letter};
}

// Marks one random digit in each column and returns them in column order as the number the reader
// should give; leading zeros are kept, so 0, 4, 1, 2 gives "0412".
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

// Counts for one condition; only Questions and WrongUnflagged are also summed over all conditions.
struct TTally {
  int Questions = 0, Right = 0, WrongUnflagged = 0, Flagged = 0, Pages = 0, PagesRead = 0, PupilsRead = 0;
};

}  // namespace

TEST(AnswerSheetCode, ReadsBackAndRefusesAnyChangedSquare) {
  const marking::TSheetCode code{0x1f0c33a7, 3, 2};
  auto bits = marking::EncodeSheetCode(code);
  EXPECT_EQ(marking::DecodeSheetCode(bits), code);
  // Flipping any single one of the CodeBits squares must make the strip unreadable rather than
  // another valid code.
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
  // 50 questions, 2 versions, 4-digit pupil numbers, seed 11.
  const TPrintedTest test = PrintTest(dir, "gears", 50, 2, 4, 11);
  ASSERT_EQ(test.Sheets.size(), 4u);  // two versions of two sheets
  Rng rng(52);
  // With 4 printed sheets, each condition fills every sheet 5 times.
  constexpr int SheetsPerCondition = 20;
  TTally all;
  for (const TCondition& condition : Conditions()) {
    TTally tally;
    for (int n = 0; n < SheetsPerCondition; ++n) {
      // n % 4 cycles through the printed sheets in order.
      const size_t which = static_cast<size_t>(n) % test.Sheets.size();
      const marking::TFoundSheet& printed = test.Sheets[which];
      // A fresh copy per pupil, so the clean print stays unmarked for the next one.
      cv::Mat page = test.Pages[test.SheetPages[which]].clone();
      // The version and sheet come from the code found on the clean page; PrintedBoxes gives the
      // box count of each row on that sheet.
      const marking::TRecordVersion& version = test.Record.Versions[static_cast<size_t>(printed.Code.Version)];
      const std::vector<int> boxes = marking::PrintedBoxes(test.Record, version, printed.Code.Sheet);
      std::vector<TAnswered> meant;
      for (size_t row = 0; row < boxes.size(); ++row)
        meant.push_back(AnswerRow(page, printed.SheetToPage, static_cast<int>(row), boxes[row], rng));
      const std::string pupil = FillPupilNumber(page, printed.SheetToPage, 4, rng);
      // Marks are drawn in the clean page's coordinates first, then the whole page is degraded, so
      // the reader must locate the sheet anew.
      const cv::Mat scan = Degrade(page, condition, rng);
      ++tally.Pages;
      const auto found = marking::FindSheet(scan);
      // A page whose code differs from the printed one counts as unread; its scan is saved to the
      // test's temporary directory and its rows are not scored.
      if (!found || !(found->Code == printed.Code)) {
        ADD_FAILURE() << condition.Name << ": sheet " << n << " not read";
        cv::imwrite((fs::path(::testing::TempDir()) / ("unread-" + std::to_string(n) + ".png")).string(), scan);
        continue;
      }
      ++tally.PagesRead;
      // 4 digits, matching FillPupilNumber.
      const marking::TSheetReading reading = marking::ReadSheet(*found, boxes, 4);
      // A pupil number counts only when it matches and carries no flag.
      tally.PupilsRead += reading.Pupil == pupil && !reading.PupilFlagged;
      for (size_t row = 0; row < boxes.size(); ++row) {
        const marking::TRowReading& read = reading.Rows[row];
        ++tally.Questions;
        const bool right = read.Letters == meant[row].Meant;
        tally.Right += right;
        tally.Flagged += read.Flagged;
        // A flagged wrong reading is left for a person to check, so only unflagged errors count
        // against the bound.
        if (!right && !read.Flagged) ++tally.WrongUnflagged;
      }
    }
    std::printf("%-22s %3d/%3d pages, %4d/%4d questions right (%.1f%%), %3d flagged, %d wrong without a flag, %d/%d pupil numbers\n",
                condition.Name.c_str(), tally.PagesRead, tally.Pages, tally.Right, tally.Questions,
                100.0 * tally.Right / std::max(1, tally.Questions), tally.Flagged, tally.WrongUnflagged, tally.PupilsRead, tally.Pages);
    EXPECT_EQ(tally.PagesRead, tally.Pages) << condition.Name;
    // Right / Questions >= 99%, kept in integers.
    EXPECT_GE(tally.Right * 100, tally.Questions * 99) << condition.Name;
    // max lifts the right side to 500 when fewer than 500 questions were read, so one unflagged
    // error per condition is still allowed.
    EXPECT_LE(tally.WrongUnflagged * 500, std::max(tally.Questions, 500)) << condition.Name;
    EXPECT_GE(tally.PupilsRead, tally.Pages - 1) << condition.Name;
    all.Questions += tally.Questions;
    all.WrongUnflagged += tally.WrongUnflagged;
  }
  // Over all conditions together there is no such allowance: at most one unflagged error per 500
  // questions.
  EXPECT_LE(all.WrongUnflagged * 500, all.Questions);
}

namespace {

// Wraps a grey picture as a named scan page, so pages reach the class marking without files.
marking::TScanPage Page(std::string name, cv::Mat grey) {
  marking::TScanPage page;
  page.Name = std::move(name);
  page.Grey = std::move(grey);
  return page;
}

}  // namespace

// What is not a sheet of this test is listed with its reason and skipped; a sheet missing a
// corner is read from three marks and flagged; a page scanned twice counts once.
TEST(ClassMarking, ListsWhatItSkipsAndNoticesTwiceScannedPages) {
  TTempDir dir;
  // 0 pupil digits, so the pupil cell stays empty, as the expected line of the pages file shows;
  // one version gives one sheet.
  const TPrintedTest test = PrintTest(dir, "levers", 20, 1, 0, 3);
  // A second bank and seed give an answer sheet of another test.
  const TPrintedTest other = PrintTest(dir, "cams", 20, 1, 0, 4);
  ASSERT_EQ(test.Sheets.size(), 1u);
  ASSERT_EQ(other.Sheets.size(), 1u);
  Rng rng(7);
  const std::vector<int> boxes = marking::PrintedBoxes(test.Record, test.Record.Versions[0], 0);
  // A sheet with the box (row + shift) % 4 of each row filled.
  const auto fill = [&](int shift, std::string& meant) {
    cv::Mat page = test.Pages[test.SheetPages[0]].clone();
    for (size_t row = 0; row < boxes.size(); ++row) {
      // Letters cycle A, B, C, D from the shift, so shift 1 gives B, C, D, A; modulo 4 stays
      // within the four boxes every row has.
      const int box = static_cast<int>((row + static_cast<size_t>(shift)) % 4);
      const marking::TSheetPoint c = marking::AnswerBoxCentre(static_cast<int>(row), box);
      MarkBox(page, test.Sheets[0].SheetToPage, c.X, c.Y, G::BoxSize, TFill::Firm, rng);
      meant += static_cast<char>('A' + box);
    }
    return page;
  };
  std::string meant, meantTorn;
  const cv::Mat filled = fill(0, meant);
  // Another pupil's sheet with the top right corner torn off: the page is white there.
  cv::Mat torn = fill(1, meantTorn);
  // The sheet's top right corner in page pixels; white is painted from 120 pixels left of it to
  // the page's right edge and from the top to 120 pixels below it.
  const cv::Point2d corner = OnPage(test.Sheets[0].SheetToPage, G::Width, 0);
  cv::rectangle(torn, cv::Rect(static_cast<int>(corner.x) - 120, 0, torn.cols, static_cast<int>(corner.y) + 120), cv::Scalar(255),
                cv::FILLED);

  // Pages are added in order; each AddPage returns the page's note, empty for a plain sheet.
  marking::TClassMarking marking(test.Record);
  const std::vector<std::pair<marking::TScanPage, std::string>> pages = {
      {Page("questions.png", test.Pages[0]), "not an answer sheet"},
      {Page("blank.png", cv::Mat(2339, 1654, CV_8UC1, cv::Scalar(250))), "not an answer sheet"},
      {Page("other.png", other.Pages[other.SheetPages[0]]), "an answer sheet of another test (" + other.Record.TestName() + ")"},
      {Page("filled.png", filled), ""},
      {Page("again.png", Degrade(filled, Conditions()[0], rng)), "scanned twice: the same sheet as filled.png, counted once"},
      {Page("torn.png", torn), "read from three corner marks"},
  };
  for (const auto& [page, note] : pages) EXPECT_EQ(marking.AddPage(page).Note, note) << page.Name;
  const auto& read = marking.Pages();
  // Indexes follow the page list: 3 is filled.png, 4 again.png, 5 torn.png.
  EXPECT_EQ(read[3].Kind, marking::TPageKind::pkSheet);
  EXPECT_EQ(read[4].Kind, marking::TPageKind::pkDuplicate);
  EXPECT_EQ(read[5].Kind, marking::TPageKind::pkSheet);
  EXPECT_TRUE(read[5].Reading.SheetFlagged);
  for (const auto& [i, letters] : {std::pair{3u, meant}, {5u, meantTorn}}) {
    std::string got;
    for (const auto& row : read[i].Reading.Rows) got += row.Letters;
    EXPECT_EQ(got, letters) << read[i].Name;
  }
  // Two pupils, one row each.
  const std::vector<marking::TPupilMarks> pupils = marking.Pupils();
  ASSERT_EQ(pupils.size(), 2u);
  EXPECT_FALSE(pupils[0].SheetFlagged);
  EXPECT_TRUE(pupils[1].SheetFlagged);
  const std::string csv = marking.PagesCsv();
  EXPECT_EQ(csv.substr(0, csv.find('\r')), "page,version,sheet,pupil,q1,q2,q3,q4,q5,q6,q7,q8,q9,q10,q11,q12,q13,q14,q15,q16,q17,q18,"
                                           "q19,q20,flags,note");
  // Version A, sheet 1, an empty pupil cell, A to D repeated over the 20 rows, then empty flags
  // and note.
  EXPECT_NE(csv.find("\r\nfilled.png,A,1,,A,B,C,D,A,B,C,D,A,B,C,D,A,B,C,D,A,B,C,D,,\r\n"), std::string::npos) << csv;
}

// Files that are no scans, or that would take more than a page may, get a clear answer before
// anything large is allocated.
TEST(ScanFiles, RefusesWhatIsNoScanInPlainWords) {
  TTempDir dir;
  // A PNG whose header claims 20,000 x 20,000 pixels.
  std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x4e\x20\0\0\x4e\x20\x08\0\0\0\0", 29);
  png += std::string(4, '\0');
  cv::Mat small(4, 4, CV_8UC1, cv::Scalar(255));
  std::vector<unsigned char> jpeg, tiff;
  cv::imencode(".jpg", small, jpeg);
  cv::imencode(".tif", small, tiff);
  // PictureSize reads dimensions from the encoded bytes of both formats without needing a file.
  EXPECT_EQ(marking::PictureSize(std::string(jpeg.begin(), jpeg.end())).Width, 4);
  EXPECT_EQ(marking::PictureSize(std::string(tiff.begin(), tiff.end())).Height, 4);
  const std::string pdf = ScannedPdf({small});
  const struct {
    const char* name;
    std::string bytes;
    const char* says;
  } cases[] = {
      {"huge.png", png, "The picture is 20000 x 20000 pixels, more than a scanned page can be"},
      {"words.txt", "Name,Score\n", "This is not a scan: only PDF, PNG, JPEG and TIFF files are read."},
      {"cut.jpg", std::string(jpeg.begin(), jpeg.begin() + 40), "The picture"},
      {"damaged.pdf", pdf.substr(0, 30), "The PDF file is damaged or locked with a password"},
      {"empty.png", "", "This is not a scan"},
  };
  // Each case is written to disk and must throw EScanFile whose message holds the file name, ": "
  // and the start of its reason.
  for (const auto& c : cases) {
    WriteFile(dir / c.name, c.bytes);
    try {
      marking::ReadScanFile((dir / c.name).string(), {}, [](marking::TScanPage&&) { return true; });
      ADD_FAILURE() << c.name << " was read";
    } catch (const marking::EScanFile& error) {
      EXPECT_NE(error.message().find(std::string(c.name) + ": " + c.says), std::string::npos) << error.message();
    }
  }
  // A PDF of more pages than the limit, and a page rendered larger than the limit.
  WriteFile(dir / "pages.pdf", ScannedPdf({small, small, small}));
  marking::TScanLimits limits;
  // Three pages against a limit of two must be refused.
  limits.MaxPages = 2;
  EXPECT_THROW(marking::ReadScanFile((dir / "pages.pdf").string(), limits, [](marking::TScanPage&&) { return true; }),
               marking::EScanFile);
  limits = {};
  // The PDF's pages are 595 x 842 points; at 600 dpi that is about 4958 x 7017 pixels, well over
  // 10,000,000, so each page reaches the callback with an Error and no picture.
  limits.Dpi = 600;
  limits.MaxPixels = 10'000'000;
  int pages = 0;
  marking::ReadScanFile((dir / "pages.pdf").string(), limits, [&](marking::TScanPage&& page) {
    EXPECT_EQ(page.Error, "the page is too large to render");
    EXPECT_TRUE(page.Grey.empty());
    return ++pages < 2;  // stopping early reads no more
  });
  // The callback returned false on its second call, so the third page was never handed over.
  EXPECT_EQ(pages, 2);

  // The reasons speak the program's language.
  common::SetTranslator([](const char* context, const char* source, const char*, int) -> std::string {
    return std::string(context) == "ScanFiles" ? std::string("[translated] ") + source : std::string();
  });
  try {
    marking::ReadScanFile((dir / "words.txt").string(), {}, [](marking::TScanPage&&) { return true; });
    ADD_FAILURE() << "words.txt was read";
  } catch (const marking::EScanFile& error) {
    EXPECT_NE(error.message().find("words.txt: [translated] This is not a scan"), std::string::npos) << error.message();
  }
  // Reset so later tests see untranslated messages.
  common::SetTranslator(nullptr);
}

// A class of 30 with two sheets each, scanned into one PDF in no order, some pages upside down, a
// question page among them and a sheet scanned twice: vktool mark gives one row per pupil.
TEST(VktoolMark, MarksAScannedClassOfThirty) {
  TTempDir dir;
  // 30 questions, 2 versions, 3-digit pupil numbers, seed 30.
  const TPrintedTest test = PrintTest(dir, "pulleys", 30, 2, 3, 30);
  ASSERT_EQ(test.Sheets.size(), 4u);
  Rng rng(30);
  std::vector<cv::Mat> scans;
  std::map<std::string, std::string> meant;  // pupil number: the bank's letters chosen, in the bank's order
  std::map<std::string, char> versions;
  for (int pupil = 0; pupil < 30; ++pupil) {
    // 100, 107, ..., 303: thirty distinct three-digit numbers.
    const std::string number = std::to_string(100 + pupil * 7);
    // Even pupils take version index 0, odd ones index 1.
    const size_t version = static_cast<size_t>(pupil % 2);
    const marking::TRecordVersion& printed = test.Record.Versions[version];
    std::string bankLetters(test.Record.Questions.size(), ' ');
    for (int sheet = 0; sheet < 2; ++sheet) {
      // The code takes a version's two sheets at positions 2v and 2v + 1 of Sheets.
      const size_t which = version * 2 + static_cast<size_t>(sheet);
      cv::Mat page = test.Pages[test.SheetPages[which]].clone();
      const cv::Matx33d& toPage = test.Sheets[which].SheetToPage;
      const std::vector<int> boxes = marking::PrintedBoxes(test.Record, printed, sheet);
      for (size_t row = 0; row < boxes.size(); ++row) {
        const int box = static_cast<int>(rng() % static_cast<unsigned>(boxes[row]));
        const marking::TSheetPoint c = marking::AnswerBoxCentre(static_cast<int>(row), box);
        MarkBox(page, toPage, c.X, c.Y, G::BoxSize, TFill::Firm, rng);
        // Rows after the first sheet are offset by RowsPerSheet; the printed letter is turned back
        // into the bank's letter and stored at the question's place in the bank.
        const marking::TPrintedQuestion& q = printed.Questions[static_cast<size_t>(sheet) * G::RowsPerSheet + row];
        bankLetters[q.Question] = q.BankLetter(static_cast<char>('A' + box));
      }
      for (int column = 0; column < 3; ++column) {
        const marking::TSheetPoint c = marking::DigitBoxCentre(column, number[static_cast<size_t>(column)] - '0');
        MarkBox(page, toPage, c.X, c.Y, G::DigitBox, TFill::Firm, rng);
      }
      // Every fifth pupil, 0, 5, 10 and so on, has both sheets turned 180 degrees; all scans get a
      // tilt of up to 1 degree, 0.75 scale, noise 4 and blur 0.5.
      TCondition scanner{"copier", pupil % 5 == 0 ? 180.0 : 0.0, 1.0, 0.75, 4, 0.5};
      scans.push_back(Degrade(page, scanner, rng));
    }
    std::string ordered;
    // Letters are kept in BankOrder, the order used below to read the marks file, so the two
    // compare directly.
    for (const size_t q : marking::BankOrder(test.Record)) ordered += bankLetters[q];
    meant[number] = ordered;
    versions[number] = printed.Letter;
  }
  std::shuffle(scans.begin(), scans.end(), rng);
  // At index 10 the question page becomes page 11 in the 1-based numbering the output uses.
  scans.insert(scans.begin() + 10, test.Pages[0]);  // a question page
  const cv::Mat again = scans[20];
  // A copy of page 21 appended as page 62: 60 sheets, one question page and one duplicate.
  scans.push_back(again);  // a sheet scanned twice
  WriteFile(dir / "class.pdf", ScannedPdf(scans, 75));

  const TRunResult r = RunProgram(BuiltProgram("vktool"),
                                  {"mark", (dir / "pulleys.test.json").string(), (dir / "class.pdf").string(), "-o",
                                   (dir / "marks.csv").string(), "--pages", (dir / "pages.csv").string(), "--review",
                                   (dir / "review").string(), "--dpi", "150"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find("class.pdf#11: not an answer sheet\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("class.pdf#62: scanned twice: the same sheet as class.pdf#"), std::string::npos) << r.out;
  // 60 sheets, not 61: the duplicate is not counted.
  EXPECT_NE(r.out.find("test " + test.Record.TestName() + ": 60 sheets, 30 pupils\n"), std::string::npos) << r.out;
  std::printf("%s", r.out.c_str());
  const std::vector<marking::TPupilMarks> pupils = marking::ReadMarksCsv(test.Record, ReadFile(dir / "marks.csv"));
  ASSERT_EQ(pupils.size(), 30u);
  for (const marking::TPupilMarks& pupil : pupils) {
    ASSERT_TRUE(meant.count(pupil.Pupil)) << pupil.Pupil;
    std::string ordered;
    for (const size_t q : marking::BankOrder(test.Record)) ordered += pupil.Answers[q];
    EXPECT_EQ(ordered, meant[pupil.Pupil]) << pupil.Pupil;
    EXPECT_EQ(pupil.Version, versions[pupil.Pupil]);
    EXPECT_FALSE(pupil.SheetFlagged) << pupil.Pupil;
  }
  const std::string pagesCsv = ReadFile(dir / "pages.csv");
  // A header line plus one line for each of the 62 pages.
  EXPECT_EQ(std::count(pagesCsv.begin(), pagesCsv.end(), '\n'), 63);
  EXPECT_TRUE(fs::exists(dir / "review"));
}
