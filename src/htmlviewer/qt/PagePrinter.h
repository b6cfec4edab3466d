#pragma once
// Printing pages on the platform's printers, a PDF file among them: the print job (layout
// library) on a QPrinter, with the range, copies and margins its dialogs chose.
#include <QIODevice>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "common/Files.h"
#include "htmlviewer/layout/Page.h"
#include "htmlviewer/layout/PanelObj.h"
#include "htmlviewer/layout/PrintJob.h"
#include "htmlviewer/qt/PictureCache.h"
#include "htmlviewer/qt/QtCanvas.h"

namespace htmlviewer {

// Where the PDF writer's output goes: a temporary file beside the PDF file, which replaces it when
// the job is complete. Writes are gathered into large pieces; the first error is kept for Check.
class TPdfFileOutput : public QIODevice {
public:
  explicit TPdfFileOutput(const std::filesystem::path& path);  // throws common::EFileError
  void Check();   // throws the error a write met
  void Commit();  // the file is replaced; throws common::EFileError

protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override;

private:
  void Flush();
  common::TAtomicFileWriter file_;
  std::string pending_;
  std::exception_ptr error_;
};

// A QPrinter as the print job drives it. A PDF file is saved as every file is: it keeps its old
// content unless the new one is complete, and a job given up leaves nothing; a file that cannot
// be written is known when the job begins. Failures throw common::EFileError naming the file and
// the reason.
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
  std::unique_ptr<TPdfFileOutput> pdf_;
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
  std::function<void(int page, double fraction, bool& cancel)> Progress{};
  // The defaults of the printed page: fonts, colours, margins (its picture cache is the job's own).
  TPageSettings Page{};
  // Paints a panel (PANEL) of the page into picture, which has the panel's size and is white;
  // false, or no handler, prints the panel as a plain framed box.
  std::function<bool(const TPanelObj& panel, QImage& picture)> OnPanelPrint{};
  // Of a document in parts, a label at the right of the header for a page that starts in item.
  std::function<std::string(size_t item)> HeaderLabel{};
};

// A page of HTML on the printer.
TPrintResult PrintHtmlPages(const std::string& html, QPrinter& printer, const TPrintRequest& request);
// A page that load fills (the page a viewer shows, with what the reader entered in its forms), with
// settings of its own and the host's header and footer, each drawn only when given.
struct TPageMargins {
  std::function<void(TPrintPageInfo& info)> Header, Footer;
};
TPrintResult PrintLoadedPage(const std::function<void(THtmlPage& page)>& load, QPrinter& printer,
                             const TPrintRequest& request, const TPrintSettings& settings, const TPageMargins& margins);
// A long document in parts (the questions of a bank).
TPrintResult PrintHtmlPages(const TPrintSource& source, QPrinter& printer, const TPrintRequest& request);

}  // namespace htmlviewer
