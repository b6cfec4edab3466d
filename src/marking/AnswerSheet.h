#pragma once
// The answer sheet of a paper test, as people and the reader of scanned sheets see it.
//
// People see the title, the sheet's number when the test needs several, the version's letter in
// large type, a box for the pupil's name, one line on how to mark a box and how to cancel a mark,
// and for each question number a row of boxes, its letter left of each box (a letter inside a box
// would turn as black as a mark on a black-and-white scan). When the test asks for pupil numbers,
// a grid right of the questions has a column of boxes 0 to 9 for each digit, under a row of boxes
// to write the number in.
//
// The reader sees four large solid squares at the corners, which fix the page, and between the
// top two a strip of small squares, the sheet's code, which tells which way up the page is:
//
//   bits 0-3    1011          a start that no turned strip shows
//   bits 4-35   the test's number, most significant bit first
//   bits 36-40  the version (0 for A)
//   bits 41-46  the sheet (0 for the first)
//   bits 47-49  the layout (SheetLayout): a sheet of another layout is not read as this one
//   bits 50-65  a CRC-16 (CCITT) of bits 4-49
//   bits 66-67  01            the end
//
// A square is filled for 1 and left white for 0. A strip that is read with the right start and
// end and a matching check is a sheet of this layout; anything else is not a sheet.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace marking {

// Every measure of the sheet, in units of the printed page (a 96th of an inch at scale 1), from
// the outer top left corner of the top left mark; the print job draws from these numbers and the
// reader finds each box from them. Change the layout only together with SheetLayout.
struct TAnswerSheetGeometry {
  static constexpr int Width = 600;   // from the outer edge of a corner mark to the other's
  static constexpr int Mark = 32;     // the solid squares at the four corners
  // The code strip, between the top marks.
  static constexpr int CodeBits = 68;
  static constexpr int CodeBit = 7;   // the side of one square of the code
  static constexpr int CodeLeft = (Width - CodeBits * CodeBit) / 2;
  static constexpr int CodeTop = (Mark - CodeBit) / 2;
  static constexpr int HeadHeight = 120;  // title, version letter, name box and how to mark
  static constexpr int GridTop = Mark + HeadHeight;
  static constexpr int RowsPerSheet = 25;
  static constexpr int RowHeight = 28;
  static constexpr int Height = GridTop + RowsPerSheet * RowHeight + Mark;  // outer edges of the marks
  // A row of questions: the number, then for each answer its letter, its box and a gap.
  static constexpr int GridLeft = Mark;
  static constexpr int NumberWidth = 64;
  static constexpr int LetterWidth = 16;
  static constexpr int BoxSize = 20;
  static constexpr int BoxGap = 8;
  static constexpr int BoxPitch = LetterWidth + BoxSize + BoxGap;  // from one answer to the next
  static constexpr int MaxBoxes = 5;  // A to E
  // The pupil-number grid, right of the questions: a caption row, a row of boxes to write the
  // digits in, then the rows 0 to 9.
  static constexpr int PupilGap = 20;
  static constexpr int PupilLeft = GridLeft + NumberWidth + MaxBoxes * BoxPitch + PupilGap;
  static constexpr int DigitLabelWidth = 16;
  static constexpr int DigitPitch = 24;
  static constexpr int DigitBox = 16;
  static constexpr int MaxPupilDigits = 9;
  static constexpr int PupilFirstDigitRow = 2;  // the row of the grid that holds the digit 0
};

// Which layout a sheet has, carried in its code. This is layout 1.
constexpr int SheetLayout = 1;
constexpr int MaxSheets = 64;  // a test of at most 64 x 25 questions

// A place on the sheet in the geometry's units.
struct TSheetPoint {
  double X = 0, Y = 0;
};

// The centre of the corner mark 0 top left, 1 top right, 2 bottom right, 3 bottom left.
TSheetPoint MarkCentre(int corner);
// The centre of square `bit` of the code strip.
TSheetPoint CodeBitCentre(int bit);
// The centre of the box of answer `box` (0 for A) in row `row` of the questions.
TSheetPoint AnswerBoxCentre(int row, int box);
// The centre of the box of digit `digit` in column `column` of the pupil-number grid.
TSheetPoint DigitBoxCentre(int column, int digit);
// The name box: left, top, right, bottom.
std::array<double, 4> NameBox();

// What a sheet's code says.
struct TSheetCode {
  uint32_t Test = 0;
  int Version = 0;  // 0 for A
  int Sheet = 0;    // 0 for the first
  bool operator==(const TSheetCode&) const = default;
};

// The squares of the code strip, left to right; all white (no code) for a sheet beyond MaxSheets.
std::array<bool, TAnswerSheetGeometry::CodeBits> EncodeSheetCode(const TSheetCode& code);
// The code of a strip as read, or nothing when it is not a strip of this layout.
std::optional<TSheetCode> DecodeSheetCode(const std::array<bool, TAnswerSheetGeometry::CodeBits>& bits);

// The line for a name and the date, with room to write, as every printed test has it.
std::string NameLineHtml();

// What one sheet prints.
struct TSheetContent {
  TSheetCode Code;
  int Sheets = 1;           // of the version
  size_t FirstNumber = 1;   // the number of its first row
  std::vector<int> Boxes;   // boxes in each row (at most RowsPerSheet rows)
  int PupilDigits = 0;      // columns of the pupil-number grid, 0 for none
};

// One sheet; the grid always has RowsPerSheet rows, so the lower marks never move.
std::string AnswerSheetHtml(const TSheetContent& sheet);

}  // namespace marking
