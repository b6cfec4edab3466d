#include "marking/SheetFinder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>

namespace marking {

namespace {

using G = TAnswerSheetGeometry;

constexpr int WorkSide = 1800;      // pages are looked at with their longer side at most this
constexpr int CandidateCount = 10;  // the largest squares tried as corner marks

struct TCandidate {
  cv::Point2d Centre;
  double Area = 0;
};

// The page with its shading evened out: each pixel divided by the paper's brightness around it,
// which a grey closing of a small copy finds (the marks and boxes are smaller than its reach).
cv::Mat EvenOut(const cv::Mat& work) {
  cv::Mat small, paper;
  cv::resize(work, small, cv::Size(), 1.0 / 8, 1.0 / 8, cv::INTER_AREA);
  cv::dilate(small, paper, cv::getStructuringElement(cv::MORPH_RECT, cv::Size(11, 11)));
  cv::blur(paper, paper, cv::Size(5, 5));
  cv::resize(paper, paper, work.size(), 0, 0, cv::INTER_LINEAR);
  cv::max(paper, 1, paper);
  cv::Mat flat;
  cv::divide(work, paper, flat, 255.0);
  return flat;
}

// Solid, roughly square dark shapes large enough to be corner marks, the largest first.
std::vector<TCandidate> SquareShapes(const cv::Mat& flat) {
  cv::Mat ink;
  cv::threshold(flat, ink, 128, 255, cv::THRESH_BINARY_INV);
  // Every contour, not only the outer ones: the table or the shadow around a photographed sheet
  // may ring it, and the marks are then inside that ring.
  std::vector<std::vector<cv::Point>> contours;
  cv::findContours(ink, contours, cv::RETR_LIST, cv::CHAIN_APPROX_SIMPLE);
  const double side = std::max(flat.cols, flat.rows);
  const double minArea = std::pow(side * 0.01, 2), maxArea = std::pow(side * 0.08, 2);
  std::vector<TCandidate> found;
  for (const auto& contour : contours) {
    const double area = cv::contourArea(contour);
    if (area < minArea || area > maxArea) continue;
    const cv::RotatedRect box = cv::minAreaRect(contour);
    const double aspect = box.size.width / std::max(1.0f, box.size.height);
    if (aspect < 0.6 || aspect > 1.6 || area < 0.8 * box.size.area()) continue;
    // Solid ink, not the outline of an empty box or the inside of a ring.
    const cv::Rect bounds = cv::boundingRect(contour) & cv::Rect(0, 0, ink.cols, ink.rows);
    if (cv::countNonZero(ink(bounds)) < 0.85 * area) continue;
    const cv::Moments m = cv::moments(contour);
    found.push_back({{m.m10 / m.m00, m.m01 / m.m00}, area});
  }
  std::sort(found.begin(), found.end(), [](const TCandidate& a, const TCandidate& b) { return a.Area > b.Area; });
  if (found.size() > CandidateCount) found.resize(CandidateCount);
  return found;
}

cv::Point2d Map(const cv::Matx33d& h, TSheetPoint p) {
  const cv::Vec3d v = h * cv::Vec3d(p.X, p.Y, 1);
  return {v[0] / v[2], v[1] / v[2]};
}

// The code strip read through a map from the sheet to the page.
std::optional<TSheetCode> ReadCode(const cv::Mat& flat, const cv::Matx33d& sheetToPage) {
  std::array<bool, G::CodeBits> bits{};
  for (int bit = 0; bit < G::CodeBits; ++bit) {
    const cv::Point2d at = Map(sheetToPage, CodeBitCentre(bit));
    const int x = static_cast<int>(std::lround(at.x)), y = static_cast<int>(std::lround(at.y));
    if (x < 1 || y < 1 || x + 2 > flat.cols || y + 2 > flat.rows) return std::nullopt;
    bits[bit] = cv::mean(flat(cv::Rect(x - 1, y - 1, 3, 3)))[0] < 128;
  }
  return DecodeSheetCode(bits);
}

// The points in clockwise order on the page (y down), starting anywhere.
std::vector<cv::Point2d> Clockwise(std::vector<cv::Point2d> points) {
  cv::Point2d centre(0, 0);
  for (const auto& p : points) centre += p;
  centre *= 1.0 / static_cast<double>(points.size());
  std::sort(points.begin(), points.end(), [&](const cv::Point2d& a, const cv::Point2d& b) {
    return std::atan2(a.y - centre.y, a.x - centre.x) < std::atan2(b.y - centre.y, b.x - centre.x);
  });
  return points;
}

struct TMap {
  cv::Matx33d SheetToPage;
  TSheetCode Code;
};

// Four marks: each way of putting them at the sheet's corners, turned a quarter at a time.
std::optional<TMap> FromFour(const cv::Mat& flat, const std::vector<cv::Point2d>& marks) {
  const std::vector<cv::Point2d> page = Clockwise(marks);
  for (int turn = 0; turn < 4; ++turn) {
    std::vector<cv::Point2f> from, to;
    for (int i = 0; i < 4; ++i) {
      const TSheetPoint p = MarkCentre((i + turn) % 4);
      from.emplace_back(static_cast<float>(p.X), static_cast<float>(p.Y));
      to.emplace_back(page[static_cast<size_t>(i)]);
    }
    const cv::Matx33d h = cv::getPerspectiveTransform(from, to);
    if (const auto code = ReadCode(flat, h)) return TMap{h, *code};
  }
  return std::nullopt;
}

// Three marks: they are three corners in a row around the sheet; the map is then affine, which a
// flat scan is and a photo nearly is.
std::optional<TMap> FromThree(const cv::Mat& flat, const std::vector<cv::Point2d>& marks) {
  const std::vector<cv::Point2d> page = Clockwise(marks);
  for (int missing = 0; missing < 4; ++missing)
    for (int start = 0; start < 3; ++start) {
      cv::Point2f from[3], to[3];
      for (int i = 0; i < 3; ++i) {
        const TSheetPoint p = MarkCentre(missing + 1 + i);
        from[i] = {static_cast<float>(p.X), static_cast<float>(p.Y)};
        to[i] = page[static_cast<size_t>((start + i) % 3)];
      }
      const cv::Mat affine = cv::getAffineTransform(from, to);
      cv::Matx33d h = cv::Matx33d::eye();
      for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) h(r, c) = affine.at<double>(r, c);
      if (const auto code = ReadCode(flat, h)) return TMap{h, *code};
    }
  return std::nullopt;
}

// The mark sizes of one sheet agree: a set of shapes whose sizes differ widely is not tried.
bool SimilarSizes(const std::vector<const TCandidate*>& set) {
  double least = set.front()->Area, most = least;
  for (const TCandidate* c : set) least = std::min(least, c->Area), most = std::max(most, c->Area);
  return most <= 2.5 * least;
}

std::optional<TMap> FindMap(const cv::Mat& flat, const std::vector<TCandidate>& shapes, int& marks) {
  const size_t n = shapes.size();
  // Every set of four of the largest squares, the largest sets first, then every set of three.
  for (size_t a = 0; a < n; ++a)
    for (size_t b = a + 1; b < n; ++b)
      for (size_t c = b + 1; c < n; ++c)
        for (size_t d = c + 1; d < n; ++d) {
          if (!SimilarSizes({&shapes[a], &shapes[b], &shapes[c], &shapes[d]})) continue;
          if (auto map = FromFour(flat, {shapes[a].Centre, shapes[b].Centre, shapes[c].Centre, shapes[d].Centre})) {
            marks = 4;
            return map;
          }
        }
  for (size_t a = 0; a < n; ++a)
    for (size_t b = a + 1; b < n; ++b)
      for (size_t c = b + 1; c < n; ++c) {
        if (!SimilarSizes({&shapes[a], &shapes[b], &shapes[c]})) continue;
        if (auto map = FromThree(flat, {shapes[a].Centre, shapes[b].Centre, shapes[c].Centre})) {
          marks = 3;
          return map;
        }
      }
  return std::nullopt;
}

}  // namespace

std::optional<TFoundSheet> FindSheet(const cv::Mat& grey) {
  if (grey.empty() || grey.type() != CV_8UC1 || std::min(grey.cols, grey.rows) < 64) return std::nullopt;
  const double shrink = std::min(1.0, static_cast<double>(WorkSide) / std::max(grey.cols, grey.rows));
  cv::Mat work;
  if (shrink < 1.0) cv::resize(grey, work, cv::Size(), shrink, shrink, cv::INTER_AREA);
  else work = grey;
  const cv::Mat flat = EvenOut(work);
  int marks = 0;
  const std::optional<TMap> map = FindMap(flat, SquareShapes(flat), marks);
  if (!map) return std::nullopt;
  TFoundSheet sheet;
  sheet.Code = map->Code;
  sheet.Marks = marks;
  sheet.SheetToPage = cv::Matx33d(1 / shrink, 0, 0, 0, 1 / shrink, 0, 0, 0, 1) * map->SheetToPage;
  const cv::Matx33d straightToSheet(1.0 / StraightScale, 0, 0, 0, 1.0 / StraightScale, 0, 0, 0, 1);
  const cv::Matx33d straightToPage = map->SheetToPage * straightToSheet;
  cv::warpPerspective(flat, sheet.Straight, cv::Mat(straightToPage), cv::Size(G::Width * StraightScale, G::Height * StraightScale),
                      cv::INTER_LINEAR | cv::WARP_INVERSE_MAP, cv::BORDER_CONSTANT, cv::Scalar(255));
  return sheet;
}

}  // namespace marking
