// A page drawn through Qt with the Liberation fonts, compared with the picture it made when it was
// last looked at and found right.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "support/QtTestApp.h"

#include "common/Files.h"
#include "htmlviewer/layout/Page.h"
#include "htmlviewer/qt/QtCanvas.h"
#include "support/TestSupport.h"

using namespace htmlviewer;

namespace {

QImage Render(const std::string& page, int32_t width, const std::string& root) {
  TQtTextMeasurer measurer;
  THtmlPage document(measurer);
  document.ServerRoot = root;
  document.LoadHtml(common::ReadWholeFile(page));
  const int32_t height = document.LayOut(width);
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  TQtCanvas canvas(painter, measurer);
  document.Paint(canvas, TClipRect{0, 0, width, height}, 0);
  return image;
}

// The share of pixels whose colour differs clearly.
double DifferentShare(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return 1;
  int64_t different = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      if (std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) > 96) ++different;
    }
  return static_cast<double>(different) / (a.width() * a.height());
}

}  // namespace

TEST(Render, QuestionPreviewMatchesItsPicture) {
  testsupport::TQtTestApp app;
  const std::string root = (std::filesystem::path(DUZ_FIXTURES) / "../../data/HTML").string();
  const QImage image = Render(testsupport::Fixture("render/gears.html").string(), 480, root);
  QImage expected(QString::fromStdString(testsupport::Fixture("render/gears.png").string()));
  ASSERT_FALSE(expected.isNull());
  expected = expected.convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(image.size(), expected.size());
  const double different = DifferentShare(image, expected);
  EXPECT_LT(different, 0.01);
  if (different >= 0.01) image.save(QString::fromStdString((std::filesystem::temp_directory_path() / "gears-actual.png").string()));
  // The red instruction line and the blue answer buttons are where they belong.
  bool red = false, blue = false;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < 80; ++x) {
      const QRgb p = image.pixel(x, y);
      red |= qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60;
      blue |= qBlue(p) > 150 && qRed(p) < 100;
    }
  EXPECT_TRUE(red);
  EXPECT_TRUE(blue);
}
