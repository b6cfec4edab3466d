#include "htmlviewer/qt/PagePrinter.h"

#include <QBuffer>
#include <QFile>
#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>

#include "common/Exception.h"
#include "common/Files.h"
#include "htmlviewer/layout/Page.h"
#include "htmlviewer/qt/QtCanvas.h"

namespace htmlviewer {
namespace {

int PrintOnDevice(const std::string& html, QPagedPaintDevice& device, int resolution, const std::string& serverRoot,
                  const TPrintOptions& options) {
  const double margin = std::clamp(options.MarginCm, 0.0, 10.0) * 10;
  device.setPageMargins(QMarginsF(margin, margin, margin, margin), QPageLayout::Millimeter);
  QPainter painter;
  if (!painter.begin(&device)) throw common::Exception("Printer selected is not valid");
  // One logical unit is one screen pixel, magnified by the scale.
  const double units = 96.0 * std::clamp(options.Scale, 0.25, 4.0);
  const double sx = device.logicalDpiX() / units, sy = device.logicalDpiY() / units;
  const QRect area = device.pageLayout().paintRectPixels(resolution);
  const int32_t width = static_cast<int32_t>(area.width() / sx), height = static_cast<int32_t>(area.height() / sy);
  TQtTextMeasurer measurer;
  THtmlPage document(measurer);
  document.ServerRoot = serverRoot;
  document.LoadHtml(html);
  const int32_t total = document.LayOut(width);
  TQtCanvas canvas(painter, measurer);
  int pages = 0;
  for (int32_t top = 0; top < std::max(total, 1);) {
    if (pages > 0) device.newPage();
    painter.save();
    painter.scale(sx, sy);
    const int32_t next = document.PaintPage(canvas, top, height, width);
    // Whatever reaches below the page's end (a cut picture, a frame) is printed on the next page.
    painter.fillRect(0, next - top, width, height - (next - top), Qt::white);
    painter.restore();
    ++pages;
    top = next;
  }
  if (!painter.end()) throw common::Exception("Printer selected is not valid");
  return pages;
}

// A PDF is made in memory and saved like every other file, so a full disk or a planted link
// never leaves a damaged or misplaced file behind, and the old file stays until the new one is
// complete.
int PrintToPdfFile(const std::string& html, const QPrinter& printer, const std::string& serverRoot,
                   const TPrintOptions& options) {
  const std::filesystem::path target = QFile::encodeName(printer.outputFileName()).toStdString();
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  int pages = 0;
  {
    QPdfWriter writer(&buffer);
    writer.setResolution(printer.resolution());
    writer.setPageLayout(printer.pageLayout());
    writer.setCreator(printer.creator());
    writer.setTitle(printer.docName());
    pages = PrintOnDevice(html, writer, printer.resolution(), serverRoot, options);
  }
  const QByteArray& pdf = buffer.data();
  common::WriteFileAtomic(target, std::string_view(pdf.constData(), static_cast<size_t>(pdf.size())));
  return pages;
}

}  // namespace

int PrintHtmlPages(const std::string& html, QPrinter& printer, const std::string& serverRoot,
                   const TPrintOptions& options) {
  if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
    return PrintToPdfFile(html, printer, serverRoot, options);
  return PrintOnDevice(html, printer, printer.resolution(), serverRoot, options);
}

}  // namespace htmlviewer
