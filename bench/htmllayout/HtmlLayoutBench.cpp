// Parse + layout of the printable page of 500 and 5,000 questions: ours, Qt's QTextDocument and
// litehtml, all measuring with the same Liberation fonts through Qt. Also relayout at a new width
// and painting one screenful; and what a reader does on the 5,000 questions (hit-testing a point,
// selecting everything and copying it, finding a word that occurs once at the end) beside QTextDocument.
#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextDocument>
#include <QTextCursor>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "BenchSupport.h"
#include "SampleDocument.h"
#include "common/CodePage1252.h"
#include "htmlviewer/layout/Find.h"
#include "htmlviewer/layout/Page.h"
#include "htmlviewer/layout/Selection.h"
#include "htmlviewer/qt/QtCanvas.h"

#ifdef DUZ_HAVE_LITEHTML
#include <litehtml/litehtml.h>
#endif

namespace {

using namespace htmlviewer;


// One TQtTextMeasurer is reused by every page built here.
struct TOurs {
  TQtTextMeasurer measurer;
  // Parsing, layout and the destruction of the page all fall inside one call, so a timed run of
  // Layout includes all three.
  void Layout(const std::string& page, int32_t width) {
    THtmlPage document(measurer);
    document.LoadHtml(page);
    document.LayOut(width);
  }
  void RelayoutAndPaint(const std::string& page) {
    THtmlPage document(measurer);
    document.LoadHtml(page);
    document.LayOut(800);
    int32_t width = 800;  // every run at a new width: 600, 640, 600
    // The width alternates on every run, starting from 800: the first run lays out at 600, then
    // 640, then 600. No run finds the page already laid out at the width it is given.
    const double relayout = bench::BestSeconds(3, [&] { document.LayOut(width = width == 600 ? 640 : 600); });
    QImage screen(600, 800, QImage::Format_RGB32);
    // The painter and canvas are made inside each run. The clip is one 600 by 800 screen, and
    // Height()/2 is passed as the page position.
    const double paint = bench::BestSeconds(5, [&] {
      QPainter painter(&screen);
      TQtCanvas canvas(painter, measurer);
      document.Paint(canvas, TClipRect{0, 0, 600, 800}, document.Height() / 2);
    });
    std::printf("  ours: relayout at a new width %.2f ms (goal at most 25), painting one 600 x 800 screenful %.2f ms\n", relayout * 1e3,
                paint * 1e3);
  }
  // The reader's queries on a page with one word at its very end, ours and QTextDocument's (hit
  // test, the plain text of everything, find) taken in turn.
  void Reading(const std::string& page) {
    THtmlPage document(measurer);
    // The extra last paragraph gives the find a single match at the very end of the page. The page
    // is laid out once, and every query below works on that one layout.
    document.LoadHtml(page + "<p>Quokka</p>");
    const int32_t height = document.LayOut(600);
    const TSectionList& laidOut = document.Document();
    QTextDocument peer;
    // QTextDocument is given the same bytes, converted from Windows-1252 to UTF-16.
    peer.setHtml(QString::fromStdU16String(common::Win1252ToUtf16(page + "<p>Quokka</p>")));
    peer.setTextWidth(600);
    // Qt's own height bounds its points, just as height bounds ours.
    const double peerHeight = peer.documentLayout()->documentSize().height();
    constexpr int Points = 2000;
    // Writing each result into a volatile keeps the queries from being optimised away.
    volatile int32_t sink = 0;
    auto [hit, qtHit] = bench::BestSecondsInTurn(
        [&] {
          for (int i = 0; i < Points; ++i) {
            // Points spread across the page: x = i*37 % 600 and y = i*7919 % height. For example,
            // i = 3 gives x = 111 and y = 23,757 mod the height.
            const int32_t x = (i * 37) % 600, y = static_cast<int32_t>((int64_t{i} * 7919) % height);
            sink = sink + laidOut.CaretFromPoint(x, y) + (laidOut.LinkAt(x, y) != nullptr) +
                          static_cast<int32_t>(laidOut.TitleAt(x, y).size());
          }
        },
        [&] {
          for (int i = 0; i < Points; ++i)
            sink = sink + peer.documentLayout()->hitTest(QPointF((i * 37) % 600, std::fmod(i * 7919.0, peerHeight)),
                                                         Qt::FuzzyHit);
        });
    // Turns the best time for 2,000 points into seconds per point, which is printed in
    // microseconds.
    hit /= Points;
    qtHit /= Points;
    // The selection is made once, and every run selects everything again before taking its text.
    TSelection selection(document);
    size_t copied = 0;
    const auto [copy, qtCopy] = bench::BestSecondsInTurn(
        [&] {
          selection.SelectAll();
          copied = selection.Text().size();
        },
        [&] { sink = sink + static_cast<int>(peer.toPlainText().size()); });
    // Stays -1 if the word is not found, and the report then adds NOT FOUND.
    int32_t found = -1;
    const auto [find, qtFind] = bench::BestSecondsInTurn(
        [&] { found = FindText(laidOut, u"quokka", 0, false, false); },
        [&] { sink = sink + peer.find("quokka").position(); });
    std::printf("  ours: hit-test %.2f us (goal 10), select all + copy %.1f ms for %zu characters (goal 50), "
                "find the last word %.2f ms (goal 20)%s\n",
                hit * 1e6, copy * 1e3, copied, find * 1e3, found < 0 ? " NOT FOUND" : "");
    bench::PrintRatio("  hit-test, ours vs QTextDocument", hit, "QTextDocument", qtHit);
    bench::PrintRatio("  select all + copy, ours vs QTextDocument", copy, "QTextDocument", qtCopy, "at most 0.5");
    bench::PrintRatio("  find the last word, ours vs QTextDocument", find, "QTextDocument", qtFind);
  }
};

// Asking for the document size after setting the width makes the layout part of the timed call.
void QtLayout(const QString& page, int width) {
  QTextDocument document;
  document.setHtml(page);
  document.setTextWidth(width);
  (void)document.documentLayout()->documentSize();
}

#ifdef DUZ_HAVE_LITEHTML
// A measuring container on Qt's fonts; drawing calls do nothing.
class TLiteContainer : public litehtml::document_container {
public:
  // A missing face falls back to Times New Roman, and weights of 600 and up are bold. The metrics
  // are kept in fonts_, and their address is the handle litehtml passes back. Because delete_font
  // does nothing, every font lives until the container is destroyed.
  litehtml::uint_ptr create_font(const litehtml::tchar_t* face, int size, int weight, litehtml::font_style italic,
                                 unsigned int, litehtml::font_metrics* fm) override {
    QFont font(TQtTextMeasurer::FamilyFor(face ? face : "Times New Roman"));
    font.setPixelSize(size);
    font.setBold(weight >= 600);
    font.setItalic(italic == litehtml::fontStyleItalic);
    fonts_.push_back(std::make_unique<QFontMetrics>(font));
    const QFontMetrics& m = *fonts_.back();
    fm->ascent = m.ascent();
    fm->descent = m.descent();
    fm->height = m.height();
    fm->x_height = m.xHeight();
    return reinterpret_cast<litehtml::uint_ptr>(fonts_.back().get());
  }
  void delete_font(litehtml::uint_ptr) override {}
  // Measures the UTF-8 text with the metrics behind the handle.
  int text_width(const litehtml::tchar_t* text, litehtml::uint_ptr font) override {
    return reinterpret_cast<QFontMetrics*>(font)->horizontalAdvance(QString::fromUtf8(text));
  }
  void draw_text(litehtml::uint_ptr, const litehtml::tchar_t*, litehtml::uint_ptr, litehtml::web_color,
                 const litehtml::position&) override {}
  // Converts at 96 pixels to 72 points, so 12 pt becomes 16 px.
  int pt_to_px(int pt) const override { return pt * 96 / 72; }
  int get_default_font_size() const override { return 16; }
  const litehtml::tchar_t* get_default_font_name() const override { return "Times New Roman"; }
  void draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker&) override {}
  void load_image(const litehtml::tchar_t*, const litehtml::tchar_t*, bool) override {}
  // Every image gets a size of 20 by 18 without anything being loaded.
  void get_image_size(const litehtml::tchar_t*, const litehtml::tchar_t*, litehtml::size& sz) override {
    sz.width = 20;
    sz.height = 18;
  }
  void draw_background(litehtml::uint_ptr, const litehtml::background_paint&) override {}
  void draw_borders(litehtml::uint_ptr, const litehtml::borders&, const litehtml::position&, bool) override {}
  void set_caption(const litehtml::tchar_t*) override {}
  void set_base_url(const litehtml::tchar_t*) override {}
  void link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr&) override {}
  void on_anchor_click(const litehtml::tchar_t*, const litehtml::element::ptr&) override {}
  void set_cursor(const litehtml::tchar_t*) override {}
  void transform_text(litehtml::tstring&, litehtml::text_transform) override {}
  void import_css(litehtml::tstring&, const litehtml::tstring&, litehtml::tstring&) override {}
  void set_clip(const litehtml::position&, const litehtml::border_radiuses&, bool, bool) override {}
  void del_clip() override {}
  // The client area is width wide and 800 high, the same as the media features below.
  void get_client_rect(litehtml::position& client) const override { client = litehtml::position(0, 0, width, 800); }
  std::shared_ptr<litehtml::element> create_element(const litehtml::tchar_t*, const litehtml::string_map&,
                                                    const std::shared_ptr<litehtml::document>&) override {
    // Returning null leaves litehtml to make its own element for every tag.
    return nullptr;
  }
  void get_media_features(litehtml::media_features& media) const override {
    media.type = litehtml::media_type_screen;
    media.width = media.device_width = width;
    media.height = media.device_height = 800;
    media.color = 8;
    media.resolution = 96;
  }
  void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override {
    language = "en";
    culture = "";
  }
  // Set by LiteLayout before parsing, so the client area and media width match the render width.
  int width = 600;

private:
  std::vector<std::unique_ptr<QFontMetrics>> fonts_;
};

// The element defaults litehtml needs (it ships no master sheet of its own).
const char* MasterSheet =
    "html, body, div, p, ol, ul, li, table, tr, td, h1, h2, h3 { display: block; }"
    "li { display: list-item; } table { display: table; } tr { display: table-row; } td { display: table-cell; }"
    "b, strong { font-weight: bold; } p { margin: 1em 0; } ol { margin: 1em 0; padding-left: 40px; }"
    "ol { list-style-type: decimal; } body { margin: 8px; } img { display: inline-block; }";

// The context and master sheet are set up once, outside the clock; each run parses and renders.
// The container is shared by all runs, so the fonts it keeps add up across them.
double LiteLayout(const std::string& utf8, int width) {
  litehtml::context context;
  context.load_master_stylesheet(MasterSheet);
  TLiteContainer container;
  container.width = width;
  return bench::BestSeconds(3, [&] {
    auto document = litehtml::document::createFromString(utf8.c_str(), &container, &context);
    document->render(width);
  });
}
#endif

}  // namespace

// bench_htmllayout [--layout-only|--relayout-only|--copy-only [QUESTIONS [RUNS]]]: our side alone,
// for profiling: parse and layout, layout at a new width, or select all and copy, of the page of
// 5,000 questions (or as many as asked), once (or RUNS times); prints the best time.
int main(int argc, char** argv) {
  // The offscreen platform is set before QGuiApplication is made, so the bench runs without a
  // display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  TOurs ours;
  const std::string only = argc > 1 ? argv[1] : "";
  if (only == "--layout-only" || only == "--relayout-only" || only == "--copy-only") {
    // The question count comes from the second argument and defaults to 5,000; the run count comes
    // from the third and defaults to 1.
    const std::string page = bench::SampleDocument(argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 5000);
    const int runs = argc > 3 ? std::atoi(argv[3]) : 1;
    double best = 0;
    if (only == "--layout-only") {
      best = bench::BestSeconds(runs, [&] { ours.Layout(page, 600); });
    } else {
      THtmlPage document(ours.measurer);
      document.LoadHtml(page);
      document.LayOut(600);  // the width of the rows they profile
      TSelection selection(document);
      int32_t width = 600;  // every run at a new width: 640, 600, 640, ...
      // The branch that is not --relayout-only is --copy-only, which times selecting everything
      // and taking its text.
      if (only == "--relayout-only") best = bench::BestSeconds(runs, [&] { document.LayOut(width = width == 600 ? 640 : 600); });
      else best = bench::BestSeconds(runs, [&] {
        selection.SelectAll();
        (void)selection.Text();
      });
    }
    // Skipping the first two characters drops the "--", so this prints, for example, "layout-only
    // best".
    std::printf("%s best %.3f ms\n", only.c_str() + 2, best * 1e3);
    return 0;
  }
  // Holds the 500-question time, so the 5,000-question pass can print the growth.
  double previous = 0;
  for (size_t count : {500, 5000}) {
    const std::string page = bench::SampleDocument(count);
    const QString qtPage = QString::fromStdU16String(common::Win1252ToUtf16(page));
    // Three runs each at both sizes, so that the growth compares the best of as many runs.
    const auto [mine, qt] = bench::BestSecondsInTurn([&] { ours.Layout(page, 600); }, [&] { QtLayout(qtPage, 600); }, 0);
    std::printf("DocumentHtml of %zu questions (%.2f MB), parse + layout at 600 pixels:\n", count, page.size() / 1e6);
    // The goal is at most 0.2 at 500 questions and at most 0.15 at 5,000.
    bench::PrintRatio("  ours vs QTextDocument", mine, "QTextDocument", qt, count == 500 ? "at most 0.2" : "at most 0.15");
#ifdef DUZ_HAVE_LITEHTML
    // litehtml is given the page converted to UTF-8, the text its container reads with fromUtf8.
    const double lite = LiteLayout(common::Win1252ToUtf8(page), 600);
    bench::PrintRatio("  ours vs litehtml", mine, "litehtml", lite);
#else
    std::printf("  litehtml not installed (bench/run installs liblitehtml-dev)\n");
#endif
    // Only the second pass has a previous time. For example, 30 ms at 5,000 over 3 ms at 500
    // prints x10.00.
    if (previous > 0) std::printf("  growth 500 -> 5,000 questions: x%.2f (linear is x10; goal at most x11)\n", mine / previous);
    previous = mine;
    // Relayout, painting and the reader's queries run only on the 5,000-question page.
    if (count == 5000) {
      ours.RelayoutAndPaint(page);
      ours.Reading(page);
    }
  }
  return 0;
}
