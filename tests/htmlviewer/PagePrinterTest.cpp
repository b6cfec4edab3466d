#include "htmlviewer/qt/PagePrinter.h"

#include <QApplication>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "support/QtTestApp.h"

#include "common/Files.h"
#include "support/TestSupport.h"

using namespace htmlviewer;

TEST(PagePrinter, PrintsALongPageOnSeveralPdfPages) {
  testsupport::TQtTestApp app;
  testsupport::TTempDir dir;
  std::string html = "<html><body>";
  for (int i = 1; i <= 120; ++i) html += "<p><b>Question " + std::to_string(i) + "</b></p><p>Which gear turns fastest?</p>";
  html += "</body></html>";
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString((dir / "out.pdf").string()));
  printer.setPageSize(QPageSize(QPageSize::A4));
  const int pages = PrintHtmlPages(html, printer, "");
  EXPECT_GT(pages, 5);
  const std::string pdf = common::ReadWholeFile(dir / "out.pdf");
  const QString text = QString::fromLatin1(pdf.data(), static_cast<qsizetype>(pdf.size()));
  EXPECT_EQ(text.count(QRegularExpression("/Type\\s*/Page[^s]")), pages);

  QPrinter one(QPrinter::HighResolution);
  one.setOutputFormat(QPrinter::PdfFormat);
  one.setOutputFileName(QString::fromStdString((dir / "one.pdf").string()));
  EXPECT_EQ(PrintHtmlPages("<p>short</p>", one, ""), 1);
}
