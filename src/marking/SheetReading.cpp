/*
 * Measures the darkness of each answer box and pupil-number box on a sheet that FindSheet has
 * already straightened, and decides each one as blank, unsure or marked. Levels first takes this
 * sheet's paper and ink brightness, and every box is scaled between the two. ReadRow and the digit
 * loop in ReadSheet turn those decisions into letters, digits and flags. PrintedBoxes gives the
 * number of boxes per row that ReadSheet needs, and RowPicture and NameBoxPicture cut out crops of
 * the same straightened image for a person to check.
 */
#include "marking/SheetReading.h"

#include <algorithm>
#include <cmath>

#include <opencv2/imgproc.hpp>

namespace marking {

namespace {

using G = TAnswerSheetGeometry;
constexpr int S = StraightScale;

// The inside of a box, clear of its printed border.
constexpr double BoxInside = G::BoxSize / 2.0 - 3;
constexpr double DigitInside = G::DigitBox / 2.0 - 3;

// Averages a square of side 2*half sheet units centred on `centre`, scaled by S to straightened
// pixels and clipped to the image, so a square near an edge is measured only over the part that
// lies inside.
double MeanAround(const cv::Mat& straight, TSheetPoint centre, double half) {
  const cv::Rect area(static_cast<int>(std::lround((centre.X - half) * S)), static_cast<int>(std::lround((centre.Y - half) * S)),
                      static_cast<int>(std::lround(2 * half * S)), static_cast<int>(std::lround(2 * half * S)));
  return cv::mean(straight(area & cv::Rect(0, 0, straight.cols, straight.rows)))[0];
}

// The paper's and the ink's brightness on this sheet: the paper from the empty band left of the
// grid's numbers, the ink from the inside of the corner marks.
struct TLevels {
  double Paper = 255, Ink = 0;
  // Worked example: with Paper 230 and Ink 30, a box averaging 150 gives (230-150)/200 = 0.40,
  // which is exactly Marked. Values brighter than the paper give 0 and values darker than the ink
  // give 1.
  double Darkness(double value) const { return std::clamp((Paper - value) / std::max(1.0, Paper - Ink), 0.0, 1.0); }
};

TLevels Levels(const cv::Mat& straight) {
  TLevels levels;
  double ink = 0;
  // Each corner mark is sampled only in a square half the mark's side wide around its centre, so
  // edge blur from the straightening stays out of the ink level.
  for (int corner = 0; corner < 4; ++corner) ink += MeanAround(straight, MarkCentre(corner), G::Mark / 4.0);
  levels.Ink = ink / 4;
  // Between the code strip's end and the right mark: nothing is printed there.
  levels.Paper = MeanAround(straight, {G::Width - G::Mark - 12.0, G::Mark / 2.0}, 5);
  // Keeps Paper at least 60 above Ink, so a washed-out or faulty paper sample cannot shrink the
  // divisor in Darkness and make faint marks read as ink.
  levels.Paper = std::max(levels.Paper, levels.Ink + 60);
  return levels;
}

// Boxes are lettered from 'A' in order, and any number of marked boxes is kept, so "AC" records a
// double mark.
TRowReading ReadRow(const cv::Mat& straight, const TLevels& levels, int row, int boxes) {
  TRowReading reading;
  bool unsure = false;
  for (int box = 0; box < boxes; ++box) {
    const double darkness = levels.Darkness(MeanAround(straight, AnswerBoxCentre(row, box), BoxInside));
    reading.Darkness.push_back(darkness);
    const TBox decided = DecideBox(darkness);
    if (decided == TBox::bxMarked) reading.Letters += static_cast<char>('A' + box);
    unsure = unsure || decided == TBox::bxUnsure;
  }
  // Without a clear mark, a single unsure box is the best reading, for a person to confirm.
  if (reading.Letters.empty() && unsure) {
    // Letters is empty here, so no box was marked. The darkest box is then the single unsure box
    // whenever exactly one box is unsure.
    const auto darkest = std::max_element(reading.Darkness.begin(), reading.Darkness.end());
    int unsureCount = 0;
    for (const double d : reading.Darkness) unsureCount += DecideBox(d) == TBox::bxUnsure;
    if (unsureCount == 1) reading.Letters += static_cast<char>('A' + (darkest - reading.Darkness.begin()));
  }
  // A lone unsure box that was taken as the answer still leaves the row flagged, because `unsure`
  // stays set.
  reading.Flagged = unsure || reading.Letters.size() != 1;
  return reading;
}

}  // namespace

// Both bounds are inclusive: with the defaults, 0.14 is blank, 0.40 is marked, and anything
// strictly between them is unsure.
TBox DecideBox(double darkness, const TBoxThresholds& thresholds) {
  if (darkness <= thresholds.Blank) return TBox::bxBlank;
  if (darkness >= thresholds.Marked) return TBox::bxMarked;
  return TBox::bxUnsure;
}

TSheetReading ReadSheet(const TFoundSheet& sheet, const std::vector<int>& boxes, int pupilDigits) {
  TSheetReading reading;
  reading.Code = sheet.Code;
  reading.SheetFlagged = sheet.Marks < 4;
  const TLevels levels = Levels(sheet.Straight);
  // Rows past RowsPerSheet are ignored, and each row's count is clamped to 0..MaxBoxes, so a bad
  // count can neither read outside the grid nor make the row negative.
  const size_t rows = std::min<size_t>(boxes.size(), G::RowsPerSheet);
  for (size_t row = 0; row < rows; ++row)
    reading.Rows.push_back(ReadRow(sheet.Straight, levels, static_cast<int>(row), std::clamp(boxes[row], 0, G::MaxBoxes)));
  for (int column = 0; column < std::min(pupilDigits, G::MaxPupilDigits); ++column) {
    int marked = 0, digit = 0;
    bool unsure = false;
    for (int d = 0; d < 10; ++d) {
      const TBox decided = DecideBox(levels.Darkness(MeanAround(sheet.Straight, DigitBoxCentre(column, d), DigitInside)));
      if (decided == TBox::bxMarked) ++marked, digit = d;
      unsure = unsure || decided == TBox::bxUnsure;
    }
    // A column with one marked digit but another box unsure still gives that digit, yet it flags
    // the pupil number.
    const bool clear = marked == 1 && !unsure;
    reading.Pupil += marked == 1 ? static_cast<char>('0' + digit) : '?';
    reading.PupilFlagged = reading.PupilFlagged || !clear;
  }
  return reading;
}

// Takes the slice of the version's questions that falls on sheet `sheet` (counted from 0). A sheet
// past the last question gives an empty vector.
std::vector<int> PrintedBoxes(const TTestRecord& record, const TRecordVersion& version, int sheet) {
  std::vector<int> boxes;
  const size_t first = static_cast<size_t>(sheet) * G::RowsPerSheet;
  for (size_t i = first; i < version.Questions.size() && i < first + G::RowsPerSheet; ++i)
    boxes.push_back(static_cast<int>(version.Questions[i].Answers.size()));
  return boxes;
}

// The crop always spans the number column plus MaxBoxes boxes, whatever this row prints, and it is
// cloned so that it outlives `sheet`.
cv::Mat RowPicture(const TFoundSheet& sheet, int row) {
  const int top = (G::GridTop + row * G::RowHeight) * S;
  return sheet.Straight(cv::Rect(G::GridLeft * S, top, (G::NumberWidth + G::MaxBoxes * G::BoxPitch) * S, G::RowHeight * S)).clone();
}

// The box is read as left, top, right, bottom in sheet units, each truncated to an integer before
// it is scaled.
cv::Mat NameBoxPicture(const TFoundSheet& sheet) {
  const auto box = NameBox();
  return sheet.Straight(cv::Rect(static_cast<int>(box[0]) * S, static_cast<int>(box[1]) * S,
                                 static_cast<int>(box[2] - box[0]) * S, static_cast<int>(box[3] - box[1]) * S))
      .clone();
}

}  // namespace marking
