#include "htmlviewer/qt/PagePrinter.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "common/Exception.h"
#include "htmlviewer/layout/Page.h"
#include "htmlviewer/qt/QtCanvas.h"

namespace htmlviewer {

int PrintHtmlPages(const std::string& html, QPrinter& printer, const std::string& serverRoot,
                   const TPrintOptions& options) {
  const double margin = std::clamp(options.MarginCm, 0.0, 10.0) * 10;
  printer.setPageMargins(QMarginsF(margin, margin, margin, margin), QPageLayout::Millimeter);
  QPainter painter;
  if (!painter.begin(&printer)) throw common::Exception("Printer selected is not valid");
  // One logical unit is one screen pixel, magnified by the scale.
  const double units = 96.0 * std::clamp(options.Scale, 0.25, 4.0);
  const double sx = printer.logicalDpiX() / units, sy = printer.logicalDpiY() / units;
  const QRect area = printer.pageLayout().paintRectPixels(printer.resolution());
  const int32_t width = static_cast<int32_t>(area.width() / sx), height = static_cast<int32_t>(area.height() / sy);
  TQtTextMeasurer measurer;
  THtmlPage document(measurer);
  document.ServerRoot = serverRoot;
  document.LoadHtml(html);
  const int32_t total = document.LayOut(width);
  TQtCanvas canvas(painter, measurer);
  int pages = 0;
  for (int32_t top = 0; top < std::max(total, 1);) {
    if (pages > 0) printer.newPage();
    painter.save();
    painter.scale(sx, sy);
    const int32_t next = document.PaintPage(canvas, top, height, width);
    // Whatever reaches below the page's end (a cut picture, a frame) is printed on the next page.
    painter.fillRect(0, next - top, width, height - (next - top), Qt::white);
    painter.restore();
    ++pages;
    top = next;
  }
  painter.end();
  return pages;
}

}  // namespace htmlviewer
