#pragma once
// Printing a page, or a long document in parts, on a printer: margins on each side, the scale,
// a page range, copies, the colour rules of printed pages, a header and footer on every page, and
// progress through which the job can be stopped. One logical unit is one screen pixel magnified
// by the scale, so a printed page looks like the screen.
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "htmlviewer/layout/Page.h"

namespace htmlviewer {

// The selected printer's paper.
struct TPaperGeometry {
  int32_t DpiX = 0, DpiY = 0;         // device pixels per inch
  int32_t Width = 0, Height = 0;      // device pixels
  int32_t UnprintableLeft = 0, UnprintableTop = 0, UnprintableRight = 0, UnprintableBottom = 0;
  bool BlackAndWhite = false;         // fewer than three colours
};

// What printing needs of a printer: the Qt printers and PDF files implement it, tests record it.
class IPrintDevice {
public:
  virtual ~IPrintDevice() = default;
  // Throws common::Exception when the printer cannot be used.
  virtual TPaperGeometry Geometry() = 0;
  virtual void BeginDoc(const std::string& title) = 0;  // and its first page
  virtual void NewPage() = 0;
  virtual void EndDoc() = 0;  // the job is complete: a file is written now
  virtual void Abort() = 0;   // the job is given up: nothing of it is kept
  // Where the page is painted: in logical units, unitsPerInch to the inch, with (0, 0) at origin
  // (logical units from the paper's top left corner).
  virtual ICanvas& Canvas(int32_t unitsPerInch, int32_t originX, int32_t originY) = 0;
};

// A printer's job as it goes: a document is begun once, then its pages; calls that do not fit the
// state are refused with the printer's messages.
class TvwPrinter {
public:
  explicit TvwPrinter(IPrintDevice& device) : device_(device) {}
  void BeginDoc(const std::string& title);
  void NewPage();
  void EndDoc();
  void Abort();
  bool Printing() const { return printing_; }
  int PageNumber() const { return page_; }  // 1 for the first page; 0 outside a job
  IPrintDevice& Device() { return device_; }

private:
  void CheckPrinting() const;
  IPrintDevice& device_;
  bool printing_ = false;
  int page_ = 0;
};

// The decoded pictures a print job keeps at once, in bytes. A picture can take up to 128 MB
// (images::MaxDecodedBytes) and one is decoded beyond this while it is checked, so that a job's
// pictures stay under 400 MB whatever the bank: a part of a long document whose pictures pass the
// limit is printed in smaller parts (each starts a page, so such a bank takes more paper), and
// only a single question whose own pictures pass it prints the rest of them as broken pictures.
// Banks of pictures of the usual size (a few hundred pixels across) never come near it.
constexpr uint64_t MaxPrintPictureBytes = uint64_t{256} << 20;

// The highest page number a range can name: a range that ends there prints to the document's end,
// however many pages it has.
constexpr int LastPage = std::numeric_limits<int>::max();

// The print magnification, kept within 0.25 to 4.0 (a value that is no number prints at 1.0).
double ClampedPrintScale(double scale);

struct TPrintSettings {
  int FromPage = 1, ToPage = LastPage;
  double MarginLeft = 2.0, MarginTop = 2.0, MarginRight = 2.0, MarginBottom = 2.0;  // centimetres
  double Scale = 1.0;  // 0.25 .. 4.0
  bool PrintBackgrounds = true;
  bool MonochromeBlack = true;  // on a black-and-white printer, everything not white prints black
  int Copies = 1;
  bool Collate = true;
  // Collated copies print the whole range again; the others print each sheet again at once.
  int Passes() const { return Collate ? Copies : 1; }
  int SheetsPerPage() const { return Collate ? 1 : Copies; }
  std::string Title;  // the job's name
  uint64_t MaxPictureBytes = MaxPrintPictureBytes;
};

// The item of a document printed in parts that a page starts in, for a page of another document.
constexpr size_t NoPrintItem = static_cast<size_t>(-1);

// What the header and footer are drawn with, in logical units from the paper's top left for the
// header, and from the bottom margin's top for the footer.
struct TPrintPageInfo {
  ICanvas& Canvas;
  int Page;
  int PageCount;          // the document's pages; 0 when they are not known
  int32_t Width, Height;  // the paper's width, and the margin's height
  int32_t Left, Right;    // where the printed text starts and ends across the page
  bool& StopPrinting;     // set to end the job after this page
  size_t Item = NoPrintItem;  // of a document in parts, the item that the page starts in
};

struct TPrintResult {
  int Pages = 0;    // pages of the document (as far as it was laid out, when printed in parts)
  int Printed = 0;  // sheets printed, copies included
  bool Cancelled = false;
};

// A long document given in parts: Html gives the items (questions) from first, count of them, as
// one page where each item is a block of tag and class ItemClass ("div.question").
struct TPrintSource {
  size_t Count = 0;
  std::function<std::string(size_t first, size_t count)> Html;
  std::string ItemClass;
};

class TPrintJob {
public:
  TPrintJob(IPrintDevice& device, TPrintSettings settings);
  std::function<void(TPrintPageInfo& info)> OnPrintHeader, OnPrintFooter;
  // After each page; fraction of the job done. Setting cancel gives the job up: nothing is kept.
  std::function<void(int page, double fraction, bool& cancel)> OnPrintProgress;

  // Prints a loaded page, laid out again for the paper.
  TPrintResult Print(THtmlPage& page);
  // Prints a long document part by part through page, partSize items at a time, so that memory
  // stays that of one part. An item that starts the last page of a part goes to the next part
  // instead, so parts join without a half-empty page. The parts are laid out once first, without
  // painting, so that every page knows how many there are.
  TPrintResult Print(const TPrintSource& source, THtmlPage& page, size_t partSize = 400);

  // The printed area in logical units, known once printing has started.
  struct TFrame {
    int32_t UnitsPerInch = 96;
    int32_t Left = 0, Top = 0, Width = 0, Height = 0;
    int32_t PaperWidth = 0, PaperHeight = 0;
  };
  static TFrame FrameFor(const TPaperGeometry& paper, const TPrintSettings& settings);

private:
  class TRun;
  struct TPart;
  std::vector<TPart> PlanParts(const TPrintSource& source, THtmlPage& page, size_t partSize, TRun& run);
  IPrintDevice& device_;
  TPrintSettings settings_;
};

// The header and footer of the editor's and vktool's pages: the title at the top left above a
// thin rule, and the page number centred at the bottom ("Page 3 of 12", or "Page 3").
// A label, when given, goes at the right end of the header ("Version B").
void DrawTitleHeader(TPrintPageInfo& info, const std::string& title, const std::string& label = {});
void DrawPageNumberFooter(TPrintPageInfo& info);

}  // namespace htmlviewer
