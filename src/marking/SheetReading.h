#pragma once
// Reading the boxes of a straightened answer sheet. Each box is decided from its own darkness,
// measured against the paper and the ink of that sheet (its corner marks): marked, blank, or
// unsure, which a person should look at (a light mark, a rubbed-out mark, a stray line).
#include <string>
#include <vector>

#include "marking/SheetFinder.h"
#include "marking/TestRecord.h"

namespace marking {

enum class TBox { bxBlank, bxUnsure, bxMarked };

// How dark a box must be, as a share of the way from the paper to the ink.
struct TBoxThresholds {
  double Blank = 0.14;   // at most this: blank
  double Marked = 0.40;  // at least this: marked
};
TBox DecideBox(double darkness, const TBoxThresholds& thresholds = {});

struct TRowReading {
  std::string Letters;  // the printed letters read as marked ("B", "AC", "" for none)
  bool Flagged = false; // blank, two marks, or a box unsure
  std::vector<double> Darkness;  // of each box, 0 for paper and 1 for ink
};

struct TSheetReading {
  TSheetCode Code;
  std::string Pupil;  // the digits read, '?' for a column without one clear mark; empty without a grid
  bool PupilFlagged = false;
  std::vector<TRowReading> Rows;  // one per question printed on the sheet
  bool SheetFlagged = false;      // the sheet as a whole needs a person (three marks, a missing grid)
};

// Reads the rows of a sheet: boxes[i] boxes in row i; pupilDigits columns of the number grid.
TSheetReading ReadSheet(const TFoundSheet& sheet, const std::vector<int>& boxes, int pupilDigits);

// The sheet's rows as the version prints them on this sheet: the number of answers of each.
std::vector<int> PrintedBoxes(const TTestRecord& record, const TRecordVersion& version, int sheet);

// A picture (grey) of row `row` of the straightened sheet, and of its name box, for a person.
cv::Mat RowPicture(const TFoundSheet& sheet, int row);
cv::Mat NameBoxPicture(const TFoundSheet& sheet);

}  // namespace marking
