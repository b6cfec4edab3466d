#pragma once
// A class doing a paper test, for the reader's tests and benchmark: printed answer sheets filled
// in as pupils fill them, then scanned or photographed, with the faults that scanners and phones
// bring, and gathered into a PDF as a copier's scan-to-PDF makes it.
#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "marking/AnswerSheet.h"

namespace paperclass {

using Rng = std::mt19937;

// How a pupil marks a box.
enum class TFill { Firm, Light, Half, Crossed, RubbedOut };

inline cv::Point2d OnPage(const cv::Matx33d& sheetToPage, double x, double y) {
  const cv::Vec3d v = sheetToPage * cv::Vec3d(x, y, 1);
  return {v[0] / v[2], v[1] / v[2]};
}

inline double Uniform(Rng& rng, double from, double to) { return std::uniform_real_distribution<double>(from, to)(rng); }

// Marks the box of side `size` centred at (cx, cy) in the sheet's units, on the page.
inline void MarkBox(cv::Mat& page, const cv::Matx33d& sheetToPage, double cx, double cy, double size, TFill fill, Rng& rng) {
  const double pxPerUnit = cv::norm(OnPage(sheetToPage, cx + 1, cy) - OnPage(sheetToPage, cx, cy));
  const double half = size / 2 * Uniform(rng, 0.8, 1.0);
  const double dx = Uniform(rng, -1.5, 1.5), dy = Uniform(rng, -1.5, 1.5);
  std::vector<cv::Point> area;
  for (const auto& [x, y] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}})
    area.push_back(OnPage(sheetToPage, cx + dx + x * half, cy + dy + y * half));
  const int line = std::max(1, static_cast<int>(std::lround(pxPerUnit * 1.6)));
  switch (fill) {
    case TFill::Firm: cv::fillConvexPoly(page, area, cv::Scalar(Uniform(rng, 20, 70)), cv::LINE_AA); break;
    case TFill::Light: {  // pencil pressed lightly: grains of graphite on the paper
      cv::Mat mask = cv::Mat::zeros(page.size(), CV_8UC1);
      cv::fillConvexPoly(mask, area, cv::Scalar(255));
      const cv::Rect box = cv::boundingRect(area) & cv::Rect(0, 0, page.cols, page.rows);
      const double share = Uniform(rng, 0.5, 0.65);
      for (int y = box.y; y < box.br().y; ++y)
        for (int x = box.x; x < box.br().x; ++x)
          if (mask.at<uchar>(y, x) && Uniform(rng, 0, 1) < share) page.at<uchar>(y, x) = static_cast<uchar>(Uniform(rng, 60, 120));
      break;
    }
    case TFill::Half: {  // a hurried mark over the lower two thirds or the left two thirds
      const bool lower = Uniform(rng, 0, 1) < 0.5;
      std::vector<cv::Point> part;
      for (const auto& [x, y] : {std::pair{-1.0, -1.0}, {1.0, -1.0}, {1.0, 1.0}, {-1.0, 1.0}}) {
        const double px = lower ? x : (x < 0 ? -1 : 0.33), py = lower ? (y < 0 ? -0.33 : 1) : y;
        part.push_back(OnPage(sheetToPage, cx + dx + px * half, cy + dy + py * half));
      }
      cv::fillConvexPoly(page, part, cv::Scalar(50), cv::LINE_AA);
      break;
    }
    case TFill::Crossed:
      cv::line(page, area[0], area[2], cv::Scalar(40), line * 2, cv::LINE_AA);
      cv::line(page, area[1], area[3], cv::Scalar(40), line * 2, cv::LINE_AA);
      break;
    case TFill::RubbedOut: {  // a mark rubbed out: a faint grey smear with a few streaks left
      cv::Mat smear = page.clone();
      cv::fillConvexPoly(smear, area, cv::Scalar(Uniform(rng, 205, 225)), cv::LINE_AA);
      cv::min(page, smear, page);
      cv::line(page, area[0], area[1] + (area[2] - area[1]) * 0.3, cv::Scalar(170), line, cv::LINE_AA);
      break;
    }
  }
}

// A pencil line that strays across a row, through its boxes.
inline void StrayLine(cv::Mat& page, const cv::Matx33d& sheetToPage, int row, Rng& rng) {
  using G = marking::TAnswerSheetGeometry;
  const double y = marking::AnswerBoxCentre(row, 0).Y + Uniform(rng, -4, 4);
  const double pxPerUnit = cv::norm(OnPage(sheetToPage, 1, 0) - OnPage(sheetToPage, 0, 0));
  cv::line(page, OnPage(sheetToPage, G::GridLeft + G::NumberWidth, y), OnPage(sheetToPage, G::PupilLeft - 10, y + Uniform(rng, -6, 6)),
           cv::Scalar(90), std::max(1, static_cast<int>(pxPerUnit)), cv::LINE_AA);
}

// How a scan or photo spoils a page.
struct TCondition {
  std::string Name;
  double Turn = 0;         // degrees, besides a random tilt of up to `Tilt`
  double Tilt = 0;
  double Scale = 1;        // of the page's pixels
  double Noise = 0;        // standard deviation of grey noise
  double Blur = 0;         // of a Gaussian blur, in pixels
  int Jpeg = 0;            // quality, 0 for none
  bool BlackAndWhite = false;
  double Perspective = 0;  // how far the corners move, as a share of the page's size
  double Shade = 0;        // how much darker one side is than the other
};

inline std::vector<TCondition> Conditions() {
  return {
      {"clean scan", 0, 0.5},
      {"upside down, tilted", 180, 3},
      {"smaller scan, noise", 90, 1, 0.75, 10},
      {"blurred", 0, 2, 1, 4, 1.6},
      {"JPEG", 0, 1, 0.9, 3, 0.6, 35},
      {"black and white", 0, 1.5, 1, 6, 0.5, 0, true},
      {"phone photo", 0, 4, 0.8, 5, 1.2, 60, false, 0.1, 0.35},
  };
}

inline cv::Mat Degrade(const cv::Mat& clean, const TCondition& c, Rng& rng) {
  cv::Mat page;
  const cv::Size size(static_cast<int>(clean.cols * c.Scale), static_cast<int>(clean.rows * c.Scale));
  // Turned and tilted about the centre, scaled, and seen from an angle.
  const cv::Point2f centre(clean.cols / 2.0f, clean.rows / 2.0f);
  cv::Mat affine = cv::getRotationMatrix2D(centre, c.Turn + Uniform(rng, -c.Tilt, c.Tilt), c.Scale);
  affine.at<double>(0, 2) += size.width / 2.0 - centre.x;
  affine.at<double>(1, 2) += size.height / 2.0 - centre.y;
  if (std::fmod(c.Turn, 180.0) != 0) {  // a quarter turn: the page lies the other way
    affine.at<double>(0, 2) += (size.height - size.width) / 2.0;
    affine.at<double>(1, 2) += (size.width - size.height) / 2.0;
  }
  const cv::Size turned = std::fmod(c.Turn, 180.0) != 0 ? cv::Size(size.height, size.width) : size;
  cv::warpAffine(clean, page, affine, turned, cv::INTER_AREA, cv::BORDER_CONSTANT, cv::Scalar(235));
  if (c.Perspective > 0) {
    const float w = static_cast<float>(page.cols), h = static_cast<float>(page.rows);
    const cv::Point2f from[4] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    cv::Point2f to[4];
    // Each corner comes in by its own amount: the photo holds the whole sheet, seen at a slant.
    for (int i = 0; i < 4; ++i) {
      const float inX = i == 0 || i == 3 ? 1.0f : -1.0f, inY = i < 2 ? 1.0f : -1.0f;
      to[i] = from[i] + cv::Point2f(inX * static_cast<float>(Uniform(rng, 0, c.Perspective) * w),
                                    inY * static_cast<float>(Uniform(rng, 0, c.Perspective) * h));
    }
    // The photo shows the table around the sheet.
    cv::warpPerspective(page, page, cv::getPerspectiveTransform(from, to), page.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT,
                        cv::Scalar(110));
  }
  if (c.Shade > 0) {
    cv::Mat light(page.size(), CV_32F);
    const double angle = Uniform(rng, 0, 2 * M_PI);
    for (int y = 0; y < page.rows; ++y)
      for (int x = 0; x < page.cols; ++x)
        light.at<float>(y, x) = static_cast<float>(
            1 - c.Shade * (0.5 + 0.5 * (std::cos(angle) * x / page.cols + std::sin(angle) * y / page.rows) / 1.42));
    page.convertTo(page, CV_32F);
    page = page.mul(light);
    page.convertTo(page, CV_8U);
  }
  if (c.Blur > 0) cv::GaussianBlur(page, page, cv::Size(), c.Blur);
  if (c.Noise > 0) {
    cv::Mat noise(page.size(), CV_16S);
    cv::randn(noise, 0, c.Noise);
    cv::Mat wide;
    page.convertTo(wide, CV_16S);
    wide += noise;
    wide.convertTo(page, CV_8U);
  }
  if (c.BlackAndWhite) cv::threshold(page, page, 150, 255, cv::THRESH_BINARY);
  if (c.Jpeg > 0) {
    std::vector<unsigned char> bytes;
    cv::imencode(".jpg", page, bytes, {cv::IMWRITE_JPEG_QUALITY, c.Jpeg});
    page = cv::imdecode(bytes, cv::IMREAD_GRAYSCALE);
  }
  return page;
}

// A PDF of JPEG pages, as a copier's scan-to-PDF writes it; each page is A4 at `dpi`.
inline std::string ScannedPdf(const std::vector<cv::Mat>& pages, int quality = 80) {
  std::string pdf = "%PDF-1.4\n";
  std::vector<size_t> offsets;
  const auto object = [&](const std::string& body) {
    offsets.push_back(pdf.size());
    pdf += std::to_string(offsets.size()) + " 0 obj\n" + body + "\nendobj\n";
  };
  const size_t n = pages.size();
  std::string kids;
  for (size_t i = 0; i < n; ++i) kids += std::to_string(3 + 3 * i) + " 0 R ";
  object("<< /Type /Catalog /Pages 2 0 R >>");
  object("<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(n) + " >>");
  for (size_t i = 0; i < n; ++i) {
    const cv::Mat& page = pages[i];
    const bool wide = page.cols > page.rows;
    const std::string w = wide ? "842" : "595", h = wide ? "595" : "842";
    std::vector<unsigned char> jpeg;
    cv::imencode(".jpg", page, jpeg, {cv::IMWRITE_JPEG_QUALITY, quality});
    const std::string image = std::to_string(5 + 3 * i), content = std::to_string(4 + 3 * i);
    object("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + w + " " + h + "] /Resources << /XObject << /Im0 " + image +
           " 0 R >> >> /Contents " + content + " 0 R >>");
    const std::string draw = "q " + w + " 0 0 " + h + " 0 0 cm /Im0 Do Q";
    object("<< /Length " + std::to_string(draw.size()) + " >>\nstream\n" + draw + "\nendstream");
    object("<< /Type /XObject /Subtype /Image /Width " + std::to_string(page.cols) + " /Height " + std::to_string(page.rows) +
           " /ColorSpace /DeviceGray /BitsPerComponent 8 /Filter /DCTDecode /Length " + std::to_string(jpeg.size()) +
           " >>\nstream\n" + std::string(jpeg.begin(), jpeg.end()) + "\nendstream");
  }
  const size_t xref = pdf.size();
  pdf += "xref\n0 " + std::to_string(offsets.size() + 1) + "\n0000000000 65535 f \n";
  char line[24];
  for (const size_t offset : offsets) {
    std::snprintf(line, sizeof line, "%010zu 00000 n \n", offset);
    pdf += line;
  }
  pdf += "trailer\n<< /Size " + std::to_string(offsets.size() + 1) + " /Root 1 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
  return pdf;
}

}  // namespace paperclass
