/*
 * Marks scanned answer sheets for vktool mark. It reads the test record and passes every page of
 * each scan file through ReadScanFile's callback into the class marking. It then prints what
 * became of the pages, followed by one line for each pupil. With --review, each sheet that was
 * found also leaves PNG cut-outs of its name box and its flagged rows. The marks and page lists
 * are written to the CSV files given only after all scans are read.
 */
#include "tools/vktool/MarkCommand.h"

#include <cstdio>
#include <filesystem>
#include <iostream>

#include <opencv2/imgcodecs.hpp>

#include "common/Files.h"
#include "common/Translate.h"
#include "marking/ClassMarks.h"

namespace vktool {

namespace fs = std::filesystem;

namespace {

std::string Percent(int score, int outOf) {
  // With nothing to score, the result is "-" instead of a division by zero.
  if (outOf == 0) return "-";
  char text[16];
  // One decimal place, so 7 out of 9 prints 77.8.
  std::snprintf(text, sizeof text, "%.1f", 100.0 * score / outOf);
  return text;
}

// A picture for a person: the page's number and what it shows, in the folder given.
void SavePicture(const fs::path& folder, size_t page, const std::string& what, const cv::Mat& picture) {
  std::vector<unsigned char> png;
  cv::imencode(".png", picture, png);
  char name[32];
  // Pages are numbered from 1 and padded to three digits, so index 4 with "q12" gives
  // page005-q12.png.
  std::snprintf(name, sizeof name, "page%03zu-", page + 1);
  common::WriteFileAtomic(folder / (name + what + ".png"), std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
}

// Cut-outs of each flagged row of a page and of its name box.
void SaveReview(const fs::path& folder, size_t index, const marking::TPageResult& page) {
  // Only sheets whose form was found have a name box and rows to cut out. Other pages save
  // nothing.
  if (page.Kind != marking::TPageKind::pkSheet || !page.Found) return;
  SavePicture(folder, index, "name", marking::NameBoxPicture(*page.Found));
  for (size_t row = 0; row < page.Reading.Rows.size(); ++row)
    if (page.Reading.Rows[row].Flagged)
      SavePicture(folder, index, "q" + std::to_string(marking::TClassMarking::QuestionNumber(page.Reading.Code.Sheet, static_cast<int>(row))),
                  marking::RowPicture(*page.Found, static_cast<int>(row)));
}

}  // namespace

// Reads every page of the scans, says what became of each page that is not counted, and prints
// each pupil's marks; the marks and the pages as read go to the files asked for.
int RunMark(TArgs& args) {
  const std::optional<std::string> output = args.TakeOption("-o");
  const std::optional<std::string> pagesFile = args.TakeOption("--pages");
  const std::optional<std::string> review = args.TakeOption("--review");
  marking::TScanLimits limits;
  // --dpi is parsed against an upper bound of 600 and raised to at least 100.
  if (const auto dpi = args.TakeOption("--dpi")) limits.Dpi = static_cast<int>(std::max<size_t>(100, ParsePosition(*dpi, 600)));
  const std::vector<std::string> words = args.Positionals();
  // The first positional argument is the test record, and at least one scan file must follow it.
  if (words.size() < 2) throw args.UsageError();
  const marking::TTestRecord record = marking::ReadTestRecordFile(words[0]);
  marking::TClassMarking marking(record, review.has_value());
  if (review) fs::create_directories(*review);
  bool anyUnreadable = false;
  for (size_t i = 1; i < words.size(); ++i) {
    try {
      marking::ReadScanFile(words[i], limits, [&](marking::TScanPage&& page) {
        const marking::TPageResult& result = marking.AddPage(page);
        // The page just added is the last one, so its index is the page count minus one.
        if (review) SaveReview(*review, marking.Pages().size() - 1, result);
        return true;
      });
    } catch (const marking::EScanFile& error) {
      // A scan file that cannot be read is recorded as an unreadable page under its file name. The
      // run goes on with the next file, and the exit status becomes 1.
      marking.AddUnreadable(fs::path(words[i]).filename().string(), error.message());
      anyUnreadable = true;
    }
  }
  size_t sheets = 0;
  for (const marking::TPageResult& page : marking.Pages()) {
    if (page.Kind == marking::TPageKind::pkSheet) ++sheets;
    // Pages that are not sheets are always listed, while sheets are listed only when they carry a
    // note.
    if (page.Kind != marking::TPageKind::pkSheet || !page.Note.empty()) std::cout << page.Name << ": " << page.Note << "\n";
  }
  const std::vector<marking::TPupilMarks> pupils = marking.Pupils();
  std::cout << "test " << record.TestName() << ": " << sheets << (sheets == 1 ? " sheet, " : " sheets, ") << pupils.size()
            << (pupils.size() == 1 ? " pupil\n" : " pupils\n");
  const int outOf = marking::OutOf(record);
  std::cout << "pupil\tversion\tscore\tpercent\tcheck\n";
  for (const marking::TPupilMarks& pupil : pupils) {
    std::string check = pupil.SheetFlagged ? "sheet" : "";
    // Flagged questions are listed in bank order by their position in the record, after "sheet"
    // when the whole sheet is flagged.
    for (const size_t q : marking::BankOrder(record))
      if (pupil.Flagged[q]) check += (check.empty() ? "" : " ") + std::to_string(record.Questions[q].Position);
    const int score = marking::Score(record, pupil);
    std::cout << (pupil.Pupil.empty() ? "-" : pupil.Pupil) << "\t" << pupil.Version << "\t" << score << "/" << outOf << "\t"
              << Percent(score, outOf) << "\t" << check << "\n";
  }
  if (output) common::WriteFileAtomic(*output, marking::WriteMarksCsv(record, pupils));
  if (pagesFile) common::WriteFileAtomic(*pagesFile, marking.PagesCsv());
  // Finding no sheet at all is an error even when every file was read, and the CSV files have
  // already been written by then.
  if (sheets == 0) {
    std::cerr << "No answer sheet of test " << record.TestName() << " was found in the scans.\n";
    return 1;
  }
  return anyUnreadable ? 1 : 0;
}

}  // namespace vktool
