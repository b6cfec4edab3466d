#pragma once
// Printing pages on the platform's printers, a PDF file among them: the print job (layout
// library) on a QPrinter, with the range, copies and margins its dialogs chose.
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "htmlviewer/layout/PanelObj.h"
#include "htmlviewer/layout/PrintJob.h"
#include "htmlviewer/qt/PictureCache.h"
#include "htmlviewer/qt/QtCanvas.h"

namespace htmlviewer {

// A QPrinter as the print job drives it. A PDF file is made in memory and saved as every file is
// when the job ends: it keeps its old content unless the new one is complete, and a job given up
// leaves nothing; otherwise common::EFileError names the file and the reason.
class TQtPrintDevice : public IPrintDevice {
public:
  TQtPrintDevice(QPrinter& printer, TQtTextMeasurer& measurer);
  ~TQtPrintDevice() override;
  TPaperGeometry Geometry() override;
  void BeginDoc(const std::string& title) override;
  void NewPage() override;
  void EndDoc() override;
  void Abort() override;
  ICanvas& Canvas(int32_t unitsPerInch, int32_t originX, int32_t originY) override;

private:
  bool ToPdfFile() const;
  QPrinter& printer_;
  TQtTextMeasurer& measurer_;
  QBuffer pdf_;
  std::unique_ptr<QPagedPaintDevice> writer_;  // the PDF writer, when printing to a file
  QPagedPaintDevice* device_ = nullptr;
  QPainter painter_;
  // Of the whole job, which loads its document in parts: a picture printed on many pages is one
  // image, and a picture of a new part never takes the place of one of an earlier part.
  TPictureCache pictures_;
  std::optional<TQtCanvas> canvas_;
  bool fullPage_ = false;  // the printer's setting, given back at the end
};

// The settings the printer's dialogs chose: page range, copies (a real printer makes its own),
// collation, margins of the page set-up, black and white.
TPrintSettings SettingsOfPrinter(const QPrinter& printer);

struct TPrintRequest {
  std::string Title;  // the job's name and the pages' header
  std::string ServerRoot;
  std::function<void(int page, double fraction, bool& cancel)> Progress;
  // Paints a panel (PANEL) of the page into picture, which has the panel's size and is white;
  // false, or no handler, prints the panel as a plain framed box.
  std::function<bool(const TPanelObj& panel, QImage& picture)> OnPanelPrint;
};

// A page of HTML on the printer.
TPrintResult PrintHtmlPages(const std::string& html, QPrinter& printer, const TPrintRequest& request);
// A long document in parts (the questions of a bank).
TPrintResult PrintHtmlPages(const TPrintSource& source, QPrinter& printer, const TPrintRequest& request);

}  // namespace htmlviewer
