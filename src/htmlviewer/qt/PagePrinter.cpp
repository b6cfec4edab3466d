#include "htmlviewer/qt/PagePrinter.h"

#include <QCoreApplication>
#include <QFile>
#include <QMarginsF>
#include <QPageLayout>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "common/Exception.h"
#include "common/Files.h"

namespace htmlviewer {

TQtPrintDevice::TQtPrintDevice(QPrinter& printer, TQtTextMeasurer& measurer)
    : printer_(printer), measurer_(measurer), fullPage_(printer.fullPage()) {}

TQtPrintDevice::~TQtPrintDevice() {
  if (painter_.isActive()) painter_.end();
  printer_.setFullPage(fullPage_);
}

bool TQtPrintDevice::ToPdfFile() const {
  return printer_.outputFormat() == QPrinter::PdfFormat && !printer_.outputFileName().isEmpty();
}

TPaperGeometry TQtPrintDevice::Geometry() {
  if (!printer_.isValid())
    throw common::Exception(
        QCoreApplication::translate("TQtPrintDevice", "Printer selected is not valid").toStdString());
  const QPageLayout layout = printer_.pageLayout();
  const int dpi = printer_.resolution();
  TPaperGeometry paper;
  paper.DpiX = paper.DpiY = dpi;
  const QRect full = layout.fullRectPixels(dpi);
  paper.Width = full.width();
  paper.Height = full.height();
  if (!ToPdfFile()) {
    // What the printer cannot reach; a PDF page has no such strips.
    QPageLayout strips = layout;
    strips.setMargins(layout.minimumMargins());
    const QMargins minimum = strips.marginsPixels(dpi);
    paper.UnprintableLeft = minimum.left();
    paper.UnprintableTop = minimum.top();
    paper.UnprintableRight = minimum.right();
    paper.UnprintableBottom = minimum.bottom();
  }
  paper.BlackAndWhite = printer_.colorMode() == QPrinter::GrayScale;
  return paper;
}

TPdfFileOutput::TPdfFileOutput(const std::filesystem::path& path) : file_(path) { open(QIODevice::WriteOnly); }

qint64 TPdfFileOutput::writeData(const char* data, qint64 size) {
  if (error_) return -1;
  pending_.append(data, static_cast<size_t>(size));
  if (pending_.size() >= (1u << 16)) Flush();
  return error_ ? -1 : size;
}

void TPdfFileOutput::Flush() {
  if (error_) {  // the first failure is the one to report
    pending_.clear();
    return;
  }
  try {
    file_.Write(pending_);
  } catch (...) {
    error_ = std::current_exception();
  }
  pending_.clear();
}

void TPdfFileOutput::Check() {
  if (error_) std::rethrow_exception(error_);
}

void TPdfFileOutput::Commit() {
  Flush();
  Check();
  close();
  file_.Commit();
}

void TQtPrintDevice::BeginDoc(const std::string& title) {
  if (ToPdfFile()) {
    pdf_ = std::make_unique<TPdfFileOutput>(QFile::encodeName(printer_.outputFileName()).toStdString());
    auto writer = std::make_unique<QPdfWriter>(pdf_.get());
    writer->setResolution(printer_.resolution());
    QPageLayout layout = printer_.pageLayout();
    layout.setMode(QPageLayout::FullPageMode);  // the job places the margins itself
    writer->setPageLayout(layout);
    writer->setCreator(printer_.creator());
    writer->setTitle(QString::fromStdString(title));
    writer_ = std::move(writer);
    device_ = writer_.get();
  } else {
    printer_.setFullPage(true);
    printer_.setDocName(QString::fromStdString(title));
    device_ = &printer_;
  }
  if (!painter_.begin(device_))
    throw common::Exception(
        QCoreApplication::translate("TQtPrintDevice", "Printer selected is not valid").toStdString());
}

void TQtPrintDevice::NewPage() {
  if (pdf_) pdf_->Check();  // a full disk ends the job now, not at its end
  if (!device_->newPage())
    throw common::Exception(
        QCoreApplication::translate("TQtPrintDevice", "The printer could not start a new page").toStdString());
}

void TQtPrintDevice::EndDoc() {
  canvas_.reset();
  pictures_.Clear();
  const bool ended = painter_.end();
  if (!writer_) {
    if (!ended || printer_.printerState() == QPrinter::Error)
      throw common::Exception(
          QCoreApplication::translate("TQtPrintDevice", "The printer reported an error at the end of the document")
              .toStdString());
    return;
  }
  writer_.reset();  // writes the end of the PDF
  const std::unique_ptr<TPdfFileOutput> pdf = std::move(pdf_);
  pdf->Commit();
}

void TQtPrintDevice::Abort() {
  canvas_.reset();
  pictures_.Clear();
  if (!writer_) printer_.abort();
  if (painter_.isActive()) painter_.end();
  writer_.reset();
  pdf_.reset();  // the temporary file goes; the old file stays
}

ICanvas& TQtPrintDevice::Canvas(int32_t unitsPerInch, int32_t originX, int32_t originY) {
  const double scale = static_cast<double>(printer_.resolution()) / std::max(1, unitsPerInch);
  painter_.resetTransform();
  painter_.scale(scale, scale);
  painter_.translate(originX, originY);
  // Grayscale is honoured here, not left to the printer: the PDF writer prints in colour whatever
  // the printer's setting, and pictures and backgrounds would keep theirs.
  const TColorMode mode = printer_.colorMode() == QPrinter::GrayScale ? TColorMode::Grayscale : TColorMode::Color;
  if (!canvas_) canvas_.emplace(painter_, measurer_, &pictures_, mode);
  return *canvas_;
}

TPrintSettings SettingsOfPrinter(const QPrinter& printer) {
  TPrintSettings settings;
  if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
    settings.FromPage = printer.fromPage();
    settings.ToPage = std::max(printer.fromPage(), printer.toPage());
  }
  const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
  // A printer that makes its own copies is given the document once.
  settings.Copies = toFile || !printer.supportsMultipleCopies() ? std::max(1, printer.copyCount()) : 1;
  settings.Collate = printer.collateCopies();
  const QMarginsF margins = printer.pageLayout().margins(QPageLayout::Millimeter);
  settings.MarginLeft = margins.left() / 10;
  settings.MarginTop = margins.top() / 10;
  settings.MarginRight = margins.right() / 10;
  settings.MarginBottom = margins.bottom() / 10;
  return settings;
}

namespace {

// The host paints on a QImage; the page draws the picture.
TPanelPainter PanelPainterFor(const std::function<bool(const TPanelObj&, QImage&)>& print) {
  if (!print) return {};
  return [print](const TPanelObj& panel, images::TBitmap& picture) {
    const int width = picture.Width(), height = picture.Height();
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    if (!print(panel, image) || image.isNull()) return false;
    if (image.size() != QSize(width, height)) image = image.scaled(width, height);
    image = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
      const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      for (int x = 0; x < width; ++x)
        picture.SetPixel24(x, y, images::TRgb{static_cast<uint8_t>(qRed(line[x])), static_cast<uint8_t>(qGreen(line[x])),
                                              static_cast<uint8_t>(qBlue(line[x]))});
    }
    return true;
  };
}

// The editor's and vktool's header and footer: the title (and a label) above, the page number below.
TPageMargins TitleAndPageNumber(const TPrintRequest& request) {
  return {[&request](TPrintPageInfo& info) {
            const bool labelled = request.HeaderLabel && info.Item != NoPrintItem;
            DrawTitleHeader(info, request.Title, labelled ? request.HeaderLabel(info.Item) : std::string());
          },
          DrawPageNumberFooter};
}

TPrintResult PrintWith(QPrinter& printer, const TPrintRequest& request, TPrintSettings settings,
                       const TPageMargins& margins, const std::function<TPrintResult(TPrintJob&, THtmlPage&)>& print) {
  TPrintResult result;
  {
    TQtTextMeasurer measurer;
    TQtPrintDevice device(printer, measurer);
    settings.Title = request.Title;
    TPrintJob job(device, settings);
    job.OnPrintHeader = margins.Header;
    job.OnPrintFooter = margins.Footer;
    job.OnPrintProgress = request.Progress;
    THtmlPage page(measurer);
    page.ServerRoot = request.ServerRoot;
    page.PanelPainter = PanelPainterFor(request.OnPanelPrint);
    page.Settings = request.Page;
    // A long document comes in parts: the pictures of a part go once the next one no longer uses
    // them, so that a bank where every question has its own picture does not keep them all.
    page.Settings.ImageCacheCount = 1;
    page.Apply();
    result = print(job, page);
  }
#if defined(__GLIBC__)
  // A long job leaves the allocator holding the memory of its pages: it goes back to the system.
  malloc_trim(0);
#endif
  return result;
}

}  // namespace

TPrintResult PrintHtmlPages(const std::string& html, QPrinter& printer, const TPrintRequest& request) {
  return PrintWith(printer, request, SettingsOfPrinter(printer), TitleAndPageNumber(request),
                   [&](TPrintJob& job, THtmlPage& page) {
                     page.LoadHtml(html);
                     return job.Print(page);
                   });
}

TPrintResult PrintHtmlPages(const TPrintSource& source, QPrinter& printer, const TPrintRequest& request) {
  return PrintWith(printer, request, SettingsOfPrinter(printer), TitleAndPageNumber(request),
                   [&](TPrintJob& job, THtmlPage& page) { return job.Print(source, page); });
}

TPrintResult PrintLoadedPage(const std::function<void(THtmlPage& page)>& load, QPrinter& printer,
                             const TPrintRequest& request, const TPrintSettings& settings, const TPageMargins& margins) {
  return PrintWith(printer, request, settings, margins, [&](TPrintJob& job, THtmlPage& page) {
    load(page);
    return job.Print(page);
  });
}

}  // namespace htmlviewer
