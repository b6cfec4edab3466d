#include "htmlviewer/qt/PagePrinter.h"
#include "htmlviewer/qt/QtCanvas.h"

#include <QApplication>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "support/QtTestApp.h"

#include "common/Files.h"
#include "support/TestSupport.h"

using namespace htmlviewer;

namespace {

int PdfPages(const std::string& pdf) {
  const QString text = QString::fromLatin1(pdf.data(), static_cast<qsizetype>(pdf.size()));
  return static_cast<int>(text.count(QRegularExpression("/Type\\s*/Page[^s]")));
}

std::unique_ptr<QPrinter> PdfPrinter(const std::filesystem::path& file) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(QString::fromStdString(file.string()));
  printer->setPageSize(QPageSize(QPageSize::A4));
  return printer;
}

}  // namespace

TEST(PagePrinter, PrintsTheRangeTheDialogChoseAndKeepsTheOldFileWhenCancelled) {
  testsupport::TQtTestApp app;
  testsupport::TTempDir dir;
  std::string html = "<html><body>";
  for (int i = 1; i <= 120; ++i) html += "<p><b>Question " + std::to_string(i) + "</b></p><p>Which gear turns fastest?</p>";
  html += "</body></html>";
  auto printer = PdfPrinter(dir / "out.pdf");
  const TPrintResult all = PrintHtmlPages(html, *printer, {"Gears", ""});
  EXPECT_GT(all.Pages, 5);
  EXPECT_EQ(all.Printed, all.Pages);
  EXPECT_EQ(PdfPages(common::ReadWholeFile(dir / "out.pdf")), all.Pages);

  printer->setPrintRange(QPrinter::PageRange);
  printer->setFromTo(2, 3);
  printer->setCopyCount(2);  // a PDF file makes no copies of its own
  EXPECT_EQ(PrintHtmlPages(html, *printer, {"Gears", ""}).Printed, 4);
  const std::string twoPages = common::ReadWholeFile(dir / "out.pdf");
  EXPECT_EQ(PdfPages(twoPages), 4);

  // Cancelled half-way: the file keeps what it had.
  TPrintRequest cancelled{"Gears", ""};
  cancelled.Progress = [](int page, double, bool& cancel) { cancel = page >= 3; };
  EXPECT_TRUE(PrintHtmlPages(html, *printer, cancelled).Cancelled);
  EXPECT_EQ(common::ReadWholeFile(dir / "out.pdf"), twoPages);

  // A file that cannot be written: the error names it, and nothing is left behind.
  auto nowhere = PdfPrinter(dir / "missing" / "out.pdf");
  EXPECT_THROW(PrintHtmlPages("<p>short</p>", *nowhere, {}), common::EFileError);
  EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
}

TEST(PagePrinter, PrintsWithTheFontsOfThePageSettingsGiven) {
  testsupport::TQtTestApp app;
  testsupport::TTempDir dir;
  const std::string html = "<p>Which gear turns fastest?</p><pre>ratio 3:1</pre>";
  auto fontsOf = [&](const TPrintRequest& request) {
    auto printer = PdfPrinter(dir / "fonts.pdf");
    EXPECT_EQ(PrintHtmlPages(html, *printer, request).Printed, 1);
    const std::string pdf = common::ReadWholeFile(dir / "fonts.pdf");
    std::vector<std::string> fonts;
    for (const char* family : {"LiberationSans", "LiberationSerif", "LiberationMono"})
      if (pdf.find(family) != std::string::npos) fonts.push_back(family);
    return fonts;
  };
  TPrintRequest request{"Fonts", ""};
  EXPECT_EQ(fontsOf(request), (std::vector<std::string>{"LiberationSerif", "LiberationMono"}));
  request.Page.FontName = request.Page.PreFontName = "Arial";
  EXPECT_EQ(fontsOf(request), (std::vector<std::string>{"LiberationSans"}));
}

TEST(PagePrinter, TakesMarginsRangeAndCopiesFromThePrintersDialogs) {
  testsupport::TQtTestApp app;
  testsupport::TTempDir dir;
  auto printer = PdfPrinter(dir / "out.pdf");
  EXPECT_EQ(SettingsOfPrinter(*printer).FromPage, 1);  // no range chosen: every page
  EXPECT_GE(SettingsOfPrinter(*printer).ToPage, 9999);
  printer->setPageMargins(QMarginsF(10, 15, 20, 25), QPageLayout::Millimeter);  // as Page Setup leaves them
  printer->setPrintRange(QPrinter::PageRange);
  printer->setFromTo(2, 4);
  printer->setCopyCount(3);
  printer->setCollateCopies(false);
  const TPrintSettings settings = SettingsOfPrinter(*printer);
  EXPECT_DOUBLE_EQ(settings.MarginLeft, 1.0);  // centimetres
  EXPECT_DOUBLE_EQ(settings.MarginTop, 1.5);
  EXPECT_DOUBLE_EQ(settings.MarginRight, 2.0);
  EXPECT_DOUBLE_EQ(settings.MarginBottom, 2.5);
  EXPECT_EQ(settings.FromPage, 2);
  EXPECT_EQ(settings.ToPage, 4);
  EXPECT_EQ(settings.Copies, 3);  // a PDF file makes no copies of its own
  EXPECT_FALSE(settings.Collate);
}

TEST(PagePrinter, TheHostPaintsThePanelsOfAPrintedPage) {
  testsupport::TQtTestApp app;
  testsupport::TTempDir dir;
  auto printer = PdfPrinter(dir / "out.pdf");
  TPrintRequest request{"Panels", ""};
  std::vector<std::string> asked;
  request.OnPanelPrint = [&](const TPanelObj& panel, QImage& picture) {
    asked.push_back(panel.Name + " " + panel.Source);
    picture.fill(Qt::blue);
    return panel.Name == "chart";
  };
  const TPrintResult result =
      PrintHtmlPages("<p>Chart: <panel name=chart src=gears.csv width=120 height=80> and <panel name=empty></p>", *printer,
                     request);
  EXPECT_EQ(result.Printed, 1);
  EXPECT_EQ(asked, (std::vector<std::string>{"chart gears.csv", "empty "}));
}

TEST(PagePrinter, APictureAtTheAddressOfAnEarlierOneIsPrintedAsItself) {
  // A job in parts frees the pictures of a part; the next part's picture can take the freed
  // address. Here one bitmap object changes between pages, as such a reused address would.
  testsupport::TQtTestApp app;
  testsupport::TTempDir dir;
  auto printer = PdfPrinter(dir / "out.pdf");
  TQtTextMeasurer measurer;
  {
    TQtPrintDevice device(*printer, measurer);
    images::TBitmap picture(30, 20, images::TPixelFormat::pf24bit);
    device.BeginDoc("Pictures");
    device.Canvas(96, 0, 0).Image(picture, nullptr, images::TRect{0, 0, 30, 20}, 10, 10, 40, 30);
    device.NewPage();
    const images::TBitmap first = picture;
    picture = images::TBitmap(50, 40, images::TPixelFormat::pf24bit);
    device.Canvas(96, 0, 0).Image(picture, nullptr, images::TRect{0, 0, 50, 40}, 10, 10, 60, 50);
    device.NewPage();  // the first picture again, from elsewhere in memory
    device.Canvas(96, 0, 0).Image(first, nullptr, images::TRect{0, 0, 30, 20}, 10, 10, 40, 30);
    device.EndDoc();
  }
  const std::string pdf = common::ReadWholeFile(dir / "out.pdf");
  EXPECT_NE(pdf.find("/Width 50"), std::string::npos);  // not the first picture again
  const size_t once = pdf.find("/Width 30");
  ASSERT_NE(once, std::string::npos);
  EXPECT_EQ(pdf.find("/Width 30", once + 1), std::string::npos);  // a picture on two pages is kept once
}

TEST(PagePrinter, ThePicturesOfAJobAreKeptUpToTheirCapacity) {
  testsupport::TQtTestApp app;
  TPictureCache cache(30 * 20 * 4 + 1);  // room for one picture of 30 x 20
  images::TBitmap a(30, 20, images::TPixelFormat::pf24bit), b = a;
  b.SetPixel24(0, 0, images::TRgb{255, 0, 0});
  const qint64 first = cache.Find(a, nullptr).cacheKey();
  EXPECT_EQ(cache.Find(images::TBitmap(a), nullptr).cacheKey(), first);  // found by content
  EXPECT_NE(cache.Find(b, nullptr).cacheKey(), first);
  EXPECT_EQ(cache.Size(), 1u);  // a went to make room
  EXPECT_NE(cache.Find(a, nullptr).cacheKey(), first);
}

TEST(PagePrinter, AHugePictureShownSmallIsReducedBeforeItIsDrawn) {
  testsupport::TQtTestApp app;
  // Left half red, right half blue, the bottom right quarter see-through.
  images::TBitmap picture(4, 2, images::TPixelFormat::pf24bit);
  images::TBitmap mask = images::MakeMaskFor(picture, images::TRgb{1, 2, 3});
  for (int32_t y = 0; y < 2; ++y)
    for (int32_t x = 0; x < 4; ++x) picture.SetPixel24(x, y, x < 2 ? images::TRgb{255, 0, 0} : images::TRgb{0, 0, 255});
  images::SetMaskBit(mask, 3, 1, true);
  const QImage reduced = ToQImage(picture, &mask, TColorMode::Color, QSize(2, 1));
  ASSERT_EQ(reduced.size(), QSize(2, 1));
  EXPECT_EQ(reduced.pixel(0, 0), qRgba(255, 0, 0, 255));
  EXPECT_EQ(reduced.pixel(1, 0), qRgba(0, 0, 255, 191));  // three of its four pixels are opaque
  EXPECT_EQ(ToQImage(picture, &mask, TColorMode::Color, QSize(9, 9)).size(), QSize(4, 2));  // never enlarged

  // Printed, a picture of 16384 x 1024 pixels at 160 x 10 is made an image of its printed size,
  // not of 64 MB.
  TPictureCache cache;
  images::TBitmap huge(16384, 1024, images::TPixelFormat::pf8bit);
  QImage drawn(400, 100, QImage::Format_ARGB32);
  QPainter painter(&drawn);
  painter.scale(2, 2);
  TQtTextMeasurer measurer;
  TQtCanvas canvas(painter, measurer, &cache);
  canvas.Image(huge, nullptr, images::TRect{0, 0, 16384, 1024}, 0, 0, 160, 10);
  EXPECT_EQ(cache.Find(huge, nullptr, TColorMode::Color, QSize(320, 20)).size(), QSize(320, 20));
  EXPECT_EQ(cache.Size(), 1u) << "the reduced image was made once, when it was drawn";
}

TEST(PagePrinter, PanelsOfOneSizeKeepTheirOwnPictures) {
  // Each panel is painted into a bitmap made for that drawing, so both may have one address.
  testsupport::TQtTestApp app;
  testsupport::TTempDir dir;
  auto printer = PdfPrinter(dir / "out.pdf");
  TPrintRequest request;
  request.OnPanelPrint = [&](const TPanelObj& panel, QImage& picture) {
    picture.fill(panel.Name == "red" ? Qt::red : Qt::blue);
    return true;
  };
  PrintHtmlPages("<p><panel name=red width=40 height=30> <panel name=blue width=40 height=30></p>", *printer, request);
  const QString pdf = QString::fromLatin1(common::ReadWholeFile(dir / "out.pdf"));
  EXPECT_EQ(pdf.count(QRegularExpression("/Subtype\\s*/Image")), 2);
}

TEST(PagePrinter, GrayscalePrintsPicturesAndBackgroundsInGrey) {
  testsupport::TQtTestApp app;
  images::TBitmap picture(4, 4, images::TPixelFormat::pf24bit);
  for (int32_t y = 0; y < 4; ++y)
    for (int32_t x = 0; x < 4; ++x) picture.SetPixel24(x, y, images::TRgb{200, 30, 30});
  TQtTextMeasurer measurer;
  // Painted as the printer's canvas paints: a red background and a red picture side by side.
  auto paint = [&](TColorMode mode) {
    QImage page(20, 10, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    TPictureCache pictures;
    TQtCanvas canvas(painter, measurer, &pictures, mode);
    canvas.FillRect(0, 0, 10, 10, 0x0000FF);
    canvas.Image(picture, nullptr, images::TRect{0, 0, 4, 4}, 10, 0, 20, 10);
    painter.end();
    return page;
  };
  const QImage grey = paint(TColorMode::Grayscale), colour = paint(TColorMode::Color);
  for (const QPoint at : {QPoint(5, 5), QPoint(15, 5)}) {
    const QRgb pixel = grey.pixel(at);
    EXPECT_EQ(qRed(pixel), qGreen(pixel)) << at.x();
    EXPECT_EQ(qGreen(pixel), qBlue(pixel)) << at.x();
    EXPECT_NE(pixel, qRgb(0, 0, 0)) << at.x();  // a grey of its own, not black
    EXPECT_NE(pixel, qRgb(255, 255, 255)) << at.x();
    EXPECT_GT(qRed(colour.pixel(at)), qGreen(colour.pixel(at))) << at.x();  // in colour, red as it is
  }
}
