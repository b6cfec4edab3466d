#include "htmlviewer/layout/PrintJob.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/CodePage1252.h"
#include "common/Exception.h"
#include "common/MulDiv.h"
#include "common/Translate.h"
#include "htmlviewer/layout/Blocks.h"
#include "htmlviewer/layout/Pagination.h"
#include "htmlviewer/layout/TextSection.h"

namespace htmlviewer {

// ---- TvwPrinter ----

void TvwPrinter::CheckPrinting() const {
  if (!printing_) throw common::Exception(common::Tr("PrintJob", "Printer is not currently printing"));
}

void TvwPrinter::BeginDoc(const std::string& title) {
  if (printing_) throw common::Exception(common::Tr("PrintJob", "Printing in progress"));
  device_.BeginDoc(title.substr(0, 31));
  printing_ = true;
  page_ = 1;
}

void TvwPrinter::NewPage() {
  CheckPrinting();
  device_.NewPage();
  ++page_;
}

void TvwPrinter::EndDoc() {
  CheckPrinting();
  printing_ = false;
  page_ = 0;
  device_.EndDoc();
}

void TvwPrinter::Abort() {
  CheckPrinting();
  printing_ = false;
  page_ = 0;
  device_.Abort();
}

// ---- The job ----

double ClampedPrintScale(double scale) { return std::isnan(scale) ? 1.0 : std::clamp(scale, 0.25, 4.0); }

TPrintJob::TPrintJob(IPrintDevice& device, TPrintSettings settings) : device_(device), settings_(std::move(settings)) {
  TPrintSettings& s = settings_;
  s.Scale = ClampedPrintScale(s.Scale);
  for (double* margin : {&s.MarginLeft, &s.MarginTop, &s.MarginRight, &s.MarginBottom})
    *margin = std::clamp(*margin, 0.0, 100.0);
  s.FromPage = std::max(1, s.FromPage);
  s.ToPage = std::max(s.FromPage, s.ToPage);
  s.Copies = std::clamp(s.Copies, 1, 999);
}

TPrintJob::TFrame TPrintJob::FrameFor(const TPaperGeometry& paper, const TPrintSettings& settings) {
  if (paper.DpiX <= 0 || paper.DpiY <= 0 || paper.Width <= 0 || paper.Height <= 0)
    throw common::Exception(common::Tr("PrintJob", "Printer selected is not valid"));
  auto pixels = [](double cm, int32_t dpi) { return static_cast<int32_t>(std::lround(cm / 2.54 * dpi)); };
  // A margin is never narrower than the strip the printer cannot print on.
  const int32_t left = std::max(pixels(settings.MarginLeft, paper.DpiX), paper.UnprintableLeft);
  const int32_t right = std::max(pixels(settings.MarginRight, paper.DpiX), paper.UnprintableRight);
  const int32_t top = std::max(pixels(settings.MarginTop, paper.DpiY), paper.UnprintableTop);
  const int32_t bottom = std::max(pixels(settings.MarginBottom, paper.DpiY), paper.UnprintableBottom);
  const int32_t width = paper.Width - left - right, height = paper.Height - top - bottom;
  // At least an inch each way is left to print on.
  if (width < paper.DpiX || height < paper.DpiY)
    throw common::Exception(common::Args(
        common::Tr("PrintJob",
                   "The margins leave too little of the paper to print on: at most %1 mm across and %2 mm down "
                   "may go to margins."),
        {std::to_string(std::max(0, paper.Width - paper.DpiX) * 254 / 100 / paper.DpiX),
         std::to_string(std::max(0, paper.Height - paper.DpiY) * 254 / 100 / paper.DpiY)}));
  TFrame frame;
  frame.UnitsPerInch = static_cast<int32_t>(std::lround(96 * ClampedPrintScale(settings.Scale)));
  const int32_t n = frame.UnitsPerInch;
  frame.Left = common::MulDiv(left, n, paper.DpiX);
  frame.Width = common::MulDiv(width, n, paper.DpiX);
  frame.Top = common::MulDiv(top, n, paper.DpiY);
  frame.Height = common::MulDiv(height, n, paper.DpiY);
  frame.PaperWidth = common::MulDiv(paper.Width, n, paper.DpiX);
  frame.PaperHeight = common::MulDiv(paper.Height, n, paper.DpiY);
  return frame;
}

namespace {

// The border tops of the blocks of a tag and class, in document order.
void CollectBlockTops(const TCellBasic& cell, const std::string& tagClass, std::vector<int32_t>& tops) {
  for (const auto& section : cell.Sections) {
    if (const auto* block = dynamic_cast<const TBlock*>(section.get()); block && block->TagClass() == tagClass) {
      tops.push_back(block->BorderTop());
      continue;
    }
    section->ForEachCell([&](const TCellBasic& inner) { CollectBlockTops(inner, tagClass, tops); });
  }
}

// The items of a part of a long document, where its layout puts them: which item a page starts in.
struct TPartItems {
  size_t First = NoPrintItem;  // the part's first item
  std::vector<int32_t> Tops;   // the border tops of its items
  size_t ItemAt(int32_t top) const {
    if (First == NoPrintItem) return NoPrintItem;
    const auto after = std::upper_bound(Tops.begin(), Tops.end(), top);
    return First + static_cast<size_t>(std::max<ptrdiff_t>(after - Tops.begin() - 1, 0));
  }
};

}  // namespace

// One run of the job: the printer's state, the page count, and what stops it.
class TPrintJob::TRun {
public:
  TRun(TPrintJob& job) : job_(job), printer_(job.device_) {
    const TPaperGeometry paper = job.device_.Geometry();
    frame_ = FrameFor(paper, job.settings_);
    colors_.Backgrounds = job.settings_.PrintBackgrounds;
    colors_.Black = job.settings_.MonochromeBlack && paper.BlackAndWhite;
  }
  ~TRun() {
    if (printer_.Printing()) printer_.Abort();  // an error went by: nothing is kept
  }
  const TFrame& Frame() const { return frame_; }
  // The job ends (a header or footer stopped it, or it was cancelled), or this copy is done.
  bool Ended() const { return stop_ || cancel_; }
  bool Stopped() const { return Ended() || pageNumber_ >= job_.settings_.ToPage; }
  void StartCopy() { pageNumber_ = 0; }
  void CountPages(int pages) { result_.Pages = pages; }

  // Prints the pages [from, to) of a laid-out document; items tells which item each page starts in.
  void PrintPages(TSectionList& document, const TPageList& pages, size_t from, size_t to, int pageCount,
                  const TPartItems& items) {
    const TPrintSettings& s = job_.settings_;
    for (size_t i = from; i < to && !Stopped(); ++i) {
      ++pageNumber_;
      result_.Pages = std::max(result_.Pages, pageNumber_);
      if (pageNumber_ < s.FromPage) continue;
      for (int copy = 0; copy < s.SheetsPerPage(); ++copy)
        PrintSheet(document, pages.Starts[i], pages.EndOf(i), pageCount, items.ItemAt(pages.Starts[i]));
    }
  }

  void Progress(double fraction) {
    if (job_.OnPrintProgress) job_.OnPrintProgress(pageNumber_, std::clamp(fraction, 0.0, 1.0), cancel_);
  }

  TPrintResult Finish() {
    if (cancel_) {
      if (printer_.Printing()) printer_.Abort();
      result_.Cancelled = true;
    } else if (printer_.Printing()) {
      printer_.EndDoc();
    }
    return result_;
  }

private:
  void PrintSheet(TSectionList& document, int32_t top, int32_t end, int pageCount, size_t item) {
    if (printer_.Printing()) printer_.NewPage();
    else printer_.BeginDoc(job_.settings_.Title);
    ++result_.Printed;
    IPrintDevice& device = printer_.Device();
    const int32_t n = frame_.UnitsPerInch;
    document.PrintPage(device.Canvas(n, frame_.Left, frame_.Top), top, end, frame_.Width, colors_);
    if (job_.OnPrintHeader) {
      TPrintPageInfo info{device.Canvas(n, 0, 0), pageNumber_, pageCount, frame_.PaperWidth, frame_.Top,
                          frame_.Left, frame_.Left + frame_.Width, stop_, item};
      job_.OnPrintHeader(info);
    }
    if (job_.OnPrintFooter) {
      const int32_t footerTop = frame_.Top + frame_.Height;
      TPrintPageInfo info{device.Canvas(n, 0, footerTop), pageNumber_, pageCount, frame_.PaperWidth,
                          frame_.PaperHeight - footerTop, frame_.Left, frame_.Left + frame_.Width, stop_, item};
      job_.OnPrintFooter(info);
    }
  }

  TPrintJob& job_;
  TvwPrinter printer_;
  TFrame frame_;
  TPrintColors colors_;
  TPrintResult result_;
  int pageNumber_ = 0;
  bool stop_ = false, cancel_ = false;
};

namespace {

// Whether a cell holds nothing that prints: only blocks that hold nothing, and text sections
// without text, pictures or controls (the empty line of an empty PRE). Rules and list items draw
// something of their own.
bool HoldsNothing(const TCellBasic& cell) {
  return std::all_of(cell.Sections.begin(), cell.Sections.end(), [](const std::unique_ptr<TSectionBase>& section) {
    if (const auto* text = dynamic_cast<const TSection*>(section.get())) return text->IsEmpty();
    const auto* block = dynamic_cast<const TBlock*>(section.get());
    return block && !dynamic_cast<const THRBlock*>(block) && !dynamic_cast<const TBlockLI*>(block) &&
           HoldsNothing(block->Content);
  });
}

}  // namespace

TPrintResult TPrintJob::Print(THtmlPage& page) {
  if (HoldsNothing(page.Document())) return {};  // an empty document: no job, no blank page
  TRun run(*this);
  page.ImageCache().SetByteLimit(settings_.MaxPictureBytes);
  page.LayOut(run.Frame().Width, TLongWords::lwBreak);
  const TPageList pages = Paginate(page.Document(), run.Frame().Height);
  const int count = static_cast<int>(pages.Count());
  run.CountPages(count);
  const int last = std::min(count, settings_.ToPage);
  for (int copy = 0; copy < settings_.Passes() && !run.Ended(); ++copy) {
    run.StartCopy();
    // Page by page, so that progress is shown and the job can be stopped between pages.
    for (size_t i = 0; i < pages.Count() && !run.Stopped(); ++i) {
      run.PrintPages(page.Document(), pages, i, i + 1, count, TPartItems{});
      const int done = copy * last + std::min(static_cast<int>(i) + 1, last);
      run.Progress(static_cast<double>(done) / (std::max(1, last) * settings_.Passes()));
    }
  }
  return run.Finish();
}

namespace {

// The most page source a part of a long document is laid out from at once, in bytes: 400 questions
// of the usual size take about 250 KB, and a part's layout takes a few tens of times its source.
constexpr size_t MaxPartSource = 512 * 1024;

// Laying a part out without painting it takes about 0.4 of the time of printing it (5,000
// questions to a PDF file: 0.38 s of 1.04 s); progress gives the planning that share.
constexpr double PlanningShare = 0.4;

}  // namespace

// A part of a long document: the items it is loaded with, where its pages break, how many of them
// it prints, and where its items lie (the layout for printing is the planning's again).
struct TPrintJob::TPart {
  size_t First = 0, Count = 0;
  TPageList Breaks;
  size_t Pages = 0;
  TPartItems Items;
};

// Lays the document out part by part without painting, to know where each part ends and so how
// many pages the whole document has before its first page is printed.
std::vector<TPrintJob::TPart> TPrintJob::PlanParts(const TPrintSource& source, THtmlPage& page, size_t partSize,
                                                   TRun& run) {
  std::vector<TPart> parts;
  const size_t count = source.Count;
  // Parts whose pictures pass the job's limit are made smaller, for the rest of the job.
  size_t fitting = std::numeric_limits<size_t>::max();
  size_t size = partSize;
  size_t heavyFrom = std::numeric_limits<size_t>::max();  // a part cut to its source's size starts here
  for (size_t first = 0; first < count && !run.Ended();) {
    const size_t n = std::min(size, count - first);
    const bool lastPart = first + n == count;
    const std::string html = source.Html(first, n);
    // A part of heavy items (answer sheets are tables of boxes) is made smaller, so that the
    // memory of a part stays about that of a part of questions; it is not joined to more again.
    if (html.size() > MaxPartSource && n > 1) {
      size = std::max<size_t>(1, n * MaxPartSource / html.size());
      heavyFrom = first;
      continue;
    }
    page.LoadHtml(html);
    page.LayOut(run.Frame().Width, TLongWords::lwBreak);
    if (page.Document().PicturesLeftOut && n > 1) {
      size = fitting = n / 2;
      continue;
    }
    TPageList pages = Paginate(page.Document(), run.Frame().Height);
    const size_t pageCount = pages.Count();
    size_t next = first + n;
    // A part that fits on one page is joined to more of the document.
    if (!lastPart && pageCount == 1 && size < fitting && first != heavyFrom) {
      size = std::min(size * 2, fitting);
      continue;
    }
    TPartItems items{first, {}};
    CollectBlockTops(page.Document(), source.ItemClass, items.Tops);
    if (!lastPart) {
      const std::vector<int32_t>& tops = items.Tops;
      const auto starter = std::find(tops.begin(), tops.end(), pages.Starts.back());
      if (tops.size() == n && starter != tops.end() && starter != tops.begin())
        next = first + static_cast<size_t>(starter - tops.begin());
    }
    // A part whose last page starts a question that does not end in it leaves that page to the next.
    const size_t printed = next == first + n ? pageCount : pageCount - 1;
    parts.push_back(TPart{first, n, std::move(pages), printed, std::move(items)});
    first = next;
    size = std::min(partSize, fitting);
    run.Progress(PlanningShare * static_cast<double>(first) / static_cast<double>(count) /
                 (PlanningShare + settings_.Passes()));
  }
  return parts;
}

TPrintResult TPrintJob::Print(const TPrintSource& source, THtmlPage& page, size_t partSize) {
  TRun run(*this);
  page.ImageCache().SetByteLimit(settings_.MaxPictureBytes);
  const std::vector<TPart> parts = PlanParts(source, page, std::max<size_t>(partSize, 1), run);
  size_t total = 0;
  for (const TPart& part : parts) total += part.Pages;
  run.CountPages(static_cast<int>(total));
  const double whole = PlanningShare + settings_.Passes();
  for (int copy = 0; copy < settings_.Passes() && !run.Ended(); ++copy) {
    run.StartCopy();
    for (size_t i = 0; i < parts.size() && !run.Stopped(); ++i) {
      const TPart& part = parts[i];
      // A document of one part is still laid out from the planning.
      if (parts.size() > 1) {
        page.LoadHtml(source.Html(part.First, part.Count));
        page.LayOut(run.Frame().Width, TLongWords::lwBreak);
      }
      run.PrintPages(page.Document(), part.Breaks, 0, part.Pages, static_cast<int>(total), part.Items);
      const size_t through = i + 1 < parts.size() ? parts[i + 1].First : source.Count;
      run.Progress((PlanningShare + copy + static_cast<double>(through) / static_cast<double>(source.Count)) / whole);
    }
  }
  return run.Finish();
}

// ---- Header and footer ----

namespace {

TFontId MarginFont(ICanvas& canvas) { return canvas.Measurer().CreateFont(ThtFontInfo{"Arial", 9, 0, 0, NoColor, 0}); }

}  // namespace

void DrawTitleHeader(TPrintPageInfo& info, const std::string& title, const std::string& label) {
  const TFontId font = MarginFont(info.Canvas);
  const TFontMetrics& metrics = info.Canvas.Measurer().Metrics(font);
  const int32_t rule = info.Height - 8;
  if (rule - metrics.Height - 2 < 0) return;  // no room above the text
  const int32_t baseline = rule - 3 - metrics.Descent;
  const std::u16string text = common::Utf8ToUtf16(title);
  const std::u16string right = common::Utf8ToUtf16(label);
  const int32_t labelWidth = right.empty() ? 0 : info.Canvas.Measurer().TextWidth(font, right);
  // The label is never covered: a long title is cut short before it.
  info.Canvas.PushClip(TClipRect{info.Left, 0, info.Right - (right.empty() ? 0 : labelWidth + 12), info.Height});
  info.Canvas.Text(info.Left, baseline, font, text, 0, NoColor);
  info.Canvas.PopClip();
  info.Canvas.PushClip(TClipRect{info.Left, 0, info.Right, info.Height});
  if (!right.empty()) info.Canvas.Text(info.Right - labelWidth, baseline, font, right, 0, NoColor);
  info.Canvas.PopClip();
  info.Canvas.Line(info.Left, rule, info.Right, rule, 0x808080);
}

void DrawPageNumberFooter(TPrintPageInfo& info) {
  const TFontId font = MarginFont(info.Canvas);
  const TFontMetrics& metrics = info.Canvas.Measurer().Metrics(font);
  if (info.Height < metrics.Height + 8) return;
  const std::string text =
      info.PageCount > 0
          ? common::Args(common::Tr("PrintJob", "Page %1 of %2", "a printed page's footer"),
                         {std::to_string(info.Page), std::to_string(info.PageCount)})
          : common::Args(common::Tr("PrintJob", "Page %1", "a printed page's footer"), {std::to_string(info.Page)});
  const std::u16string wide = common::Utf8ToUtf16(text);
  const int32_t width = info.Canvas.Measurer().TextWidth(font, wide);
  info.Canvas.Text((info.Left + info.Right - width) / 2, 8 + metrics.Ascent, font, wide, 0, NoColor);
}

}  // namespace htmlviewer
