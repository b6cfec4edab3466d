#pragma once
// The answer sheet of a paper test: the name and date line, the version's letter in large type,
// and for each question number a row of boxes, one for each answer the question has.
#include <string>
#include <vector>

namespace marking {

// Every measure of the sheet, in units of the printed page (a 96th of an inch at scale 1), is here
// and nowhere else. A later release is to read scanned sheets: it finds the four corner marks and
// then each box from these numbers, so a sheet printed today must keep them. Change the layout only
// together with a mark that tells the reader which layout a sheet has.
struct TAnswerSheetGeometry {
  static constexpr int Width = 600;      // from the outer edge of a corner mark to the other's
  static constexpr int Mark = 16;        // the solid squares at the four corners
  static constexpr int HeadHeight = 110; // name line and version letter, above the grid
  static constexpr int RowsPerSheet = 25;
  static constexpr int RowHeight = 28;
  static constexpr int NumberWidth = 64; // the question's number, left of its boxes
  static constexpr int BoxSize = 20;
  static constexpr int BoxPitch = 44;    // from the left of one box to the left of the next
  static constexpr int MaxBoxes = 5;     // A to E
};

// The line for a name and the date, with room to write, as every printed test has it.
std::string NameLineHtml();

// One sheet: rows of questions numbered from firstNumber, boxes[i] boxes in row i (at most
// RowsPerSheet rows; the grid always has RowsPerSheet rows, so the lower marks never move).
std::string AnswerSheetHtml(char version, size_t firstNumber, const std::vector<int>& boxes, bool nameLine);

}  // namespace marking
