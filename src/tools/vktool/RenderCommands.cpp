// vktool render and layout: a page parsed, laid out and painted as the viewer does it.
#include "tools/vktool/RenderCommands.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <charconv>
#include <iostream>

#include "common/CodePage1252.h"
#include "common/Files.h"
#include "htmlviewer/layout/Find.h"
#include "htmlviewer/layout/Selection.h"
#include "htmlviewer/layout/Page.h"
#include "htmlviewer/qt/PagePrinter.h"
#include "htmlviewer/qt/QtCanvas.h"

namespace vktool {
namespace {

using namespace htmlviewer;

// Qt's font services need an application while they are used; the tool always draws off screen.
class TGuiScope {
public:
  TGuiScope() : app_((qputenv("QT_QPA_PLATFORM", "offscreen"), argc_), argv_) {}

private:
  int argc_ = 1;
  char name_[7] = "vktool";
  char* argv_[2] = {name_, nullptr};
  QGuiApplication app_;
};

struct TPageOptions {
  std::string page;
  int32_t width = 0;
  std::string root;
};

TPageOptions ReadOptions(TArgs& args, const char* synopsis, size_t words = 1) {
  TPageOptions options;
  const std::optional<std::string> width = args.TakeOption("--width");
  const std::optional<std::string> root = args.TakeOption("--root");
  options.page = args.Expect(words, synopsis)[0];
  if (!width) throw EUsage(std::string("usage: vktool ") + synopsis);
  options.width = static_cast<int32_t>(ParsePosition(*width, 100000));
  options.root = std::filesystem::absolute(root ? std::filesystem::path(*root) : common::ProgramFolder() / "HTML").string();
  return options;
}

struct TLaidOutPage {
  THtmlPage document;
  int32_t height = 0, maxWidth = 0;
  TLaidOutPage(ITextMeasurer& measurer, const TPageOptions& options) : document(measurer) {
    document.ServerRoot = options.root;
    document.CurrentFile = options.page;
    try {
      document.LoadHtml(common::ReadWholeFile(options.page));
    } catch (const common::EFileError&) {
      throw;  // it names the file already
    } catch (const common::Exception& error) {
      throw common::Exception("\"" + options.page + "\": " + error.what());
    }
    height = document.LayOut(options.width);
    maxWidth = document.MaxWidth();
    for (const std::string& message : document.Errors()) std::cerr << "vktool: " << message << '\n';
  }
};

}  // namespace

int RunLayout(TArgs& args) {
  const bool fake = args.TakeFlag("--fake-fonts");
  const TPageOptions options = ReadOptions(args, "layout PAGE.html --width W [--root DIR] [--fake-fonts]");
  std::unique_ptr<TGuiScope> gui;
  std::unique_ptr<ITextMeasurer> measurer;
  if (fake) {
    measurer = std::make_unique<TFakeTextMeasurer>();
  } else {
    gui = std::make_unique<TGuiScope>();
    measurer = std::make_unique<TQtTextMeasurer>();
  }
  TLaidOutPage page(*measurer, options);
  std::cout << page.document.Document().DumpLayout();
  return 0;
}

// "X,Y" as a point of the page.
std::pair<int32_t, int32_t> ReadPoint(const std::optional<std::string>& text, const char* synopsis) {
  int32_t x = 0, y = 0;
  const char* end = text ? text->data() + text->size() : nullptr;
  if (text) {
    const auto [afterX, xError] = std::from_chars(text->data(), end, x);
    if (xError == std::errc() && afterX != end && *afterX == ',') {
      const auto [afterY, yError] = std::from_chars(afterX + 1, end, y);
      if (yError == std::errc() && afterY == end) return {x, y};
    }
  }
  throw EUsage(std::string("usage: vktool ") + synopsis);
}

int RunFind(TArgs& args) {
  const char* synopsis = "find PAGE.html --width W [--match-case] [--root DIR] TEXT";
  const bool matchCase = args.TakeFlag("--match-case");
  const TPageOptions options = ReadOptions(args, synopsis, 2);
  const std::u16string text = common::Utf8ToUtf16(args.Expect(2, synopsis)[1]);
  TGuiScope gui;
  TQtTextMeasurer measurer;
  TLaidOutPage page(measurer, options);
  const TSectionList& document = page.document.Document();
  const int32_t n = static_cast<int32_t>(text.size());
  for (int32_t at = FindText(document, text, 0, matchCase, false); at >= 0;
       at = FindText(document, text, at + 1, matchCase, false))
    if (const auto box = BoxOf(document, at, at + n))
      std::cout << box->X << '\t' << box->Y << '\t' << box->Width << '\t' << box->Height << '\n';
  return 0;
}

int RunSelect(TArgs& args) {
  const char* synopsis = "select PAGE.html --width W --from X,Y --to X,Y [--root DIR]";
  const auto from = ReadPoint(args.TakeOption("--from"), synopsis);
  const auto to = ReadPoint(args.TakeOption("--to"), synopsis);
  const TPageOptions options = ReadOptions(args, synopsis);
  TGuiScope gui;
  TQtTextMeasurer measurer;
  TLaidOutPage page(measurer, options);
  TSelection selection(page.document);
  selection.Press(from.first, from.second, false);
  selection.Release(to.first, to.second);
  std::cout << common::Utf16ToUtf8(selection.Text()) << '\n';
  return 0;
}

int RunPrint(TArgs& args) {
  const std::optional<std::string> output = args.TakeOption("-o");
  const std::optional<std::string> root = args.TakeOption("--root");
  const std::string page = args.Expect(1, "print PAGE.html [--root DIR] -o OUT.pdf")[0];
  if (!output) throw EUsage("an output file is needed: -o OUT.pdf");
  const std::string html = common::ReadWholeFile(page);
  TGuiScope gui;
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(*output));
  const int pages = PrintHtmlPages(
      html, printer, std::filesystem::absolute(root ? std::filesystem::path(*root) : common::ProgramFolder() / "HTML").string());
  std::cout << pages << (pages == 1 ? " page\n" : " pages\n");
  return 0;
}

int RunRender(TArgs& args) {
  const std::optional<std::string> output = args.TakeOption("-o");
  const TPageOptions options = ReadOptions(args, "render PAGE.html --width W [--root DIR] -o OUT.png");
  if (!output) throw EUsage("an output file is needed: -o OUT.png");
  TGuiScope gui;
  TQtTextMeasurer measurer;
  TLaidOutPage page(measurer, options);
  const int32_t width = std::max(options.width, page.maxWidth);
  const int32_t height = std::clamp(page.height, 1, 32000);
  QImage image(width, height, QImage::Format_RGB32);
  const std::string size = std::to_string(width) + " x " + std::to_string(height);
  if (image.isNull()) throw common::Exception("Cannot save \"" + *output + "\": a picture of " + size + " pixels is too large");
  const TColor background = page.document.Document().Background;
  image.fill(background == NoColor ? QColor(Qt::white) : ToQColor(background));
  {
    QPainter painter(&image);
    TQtCanvas canvas(painter, measurer);
    page.document.Document().PaintBackground(canvas, TClipRect{0, 0, width, height}, 0, 0, width);
    page.document.Paint(canvas, TClipRect{0, 0, width, height}, 0);
  }
  QByteArray png;
  {
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
      throw common::Exception("Cannot save \"" + *output + "\": the " + size + " picture could not be encoded as PNG");
  }
  WriteOutput(*output, std::string_view(png.constData(), static_cast<size_t>(png.size())));
  return 0;
}

}  // namespace vktool
