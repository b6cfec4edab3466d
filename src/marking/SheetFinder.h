#pragma once
// Finding an answer sheet on a scanned page: its four corner marks (or three, when one is torn
// off), which way up it is, the map from the printed sheet to the page (rotation, scale, and the
// perspective of a photo), and the code that says which test, version and sheet it is.
#include <optional>

#include <opencv2/core.hpp>

#include "marking/AnswerSheet.h"

namespace marking {

// Pixels per unit of the sheet's geometry in a straightened sheet.
constexpr int StraightScale = 2;

struct TFoundSheet {
  TSheetCode Code;
  // The sheet straightened: StraightScale pixels per unit, from the outer corner of the top left
  // mark, with the paper's shading evened out so that paper is near white everywhere.
  cv::Mat Straight;
  int Marks = 4;  // the corner marks found: 3 when one is missing
  cv::Matx33d SheetToPage;  // from the sheet's units to the page's pixels
};

// The sheet on a page (grey, one byte a pixel), or nothing when the page is no answer sheet of
// this layout (a question page, a blank page, another program's sheet).
std::optional<TFoundSheet> FindSheet(const cv::Mat& grey);

}  // namespace marking
