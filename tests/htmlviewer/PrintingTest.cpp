// Printing with the fake font (a 12-point line is 18 pixels, paragraphs 14 apart) on a recorded
// printer of 96 dots per inch, so that one logical unit is one dot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

#include "common/Exception.h"
#include "editor/BankPrintSource.h"
#include "htmlviewer/layout/Pagination.h"
#include "htmlviewer/layout/PrintJob.h"
#include "images/ImageCache.h"
#include "support/TestSupport.h"

using namespace htmlviewer;

namespace {

// Records what is printed; a text call also gives its colour.
class TColorCanvas : public TRecordingCanvas {
public:
  using TRecordingCanvas::TRecordingCanvas;
  void Text(int32_t x, int32_t baseline, TFontId font, std::u16string_view text, TColor color, TColor background,
            int32_t extra, int32_t spaces) override {
    TRecordingCanvas::Text(x, baseline, font, text, color, background, extra, spaces);
    char rgb[16];
    std::snprintf(rgb, sizeof rgb, " #%06X", color & 0xFFFFFF);
    Calls.back() += rgb;
  }
};

class TRecordedPrinter : public IPrintDevice {
public:
  explicit TRecordedPrinter(TFakeTextMeasurer& measurer) : canvas(measurer) {}
  TPaperGeometry Paper{96, 96, 600, 400, 0, 0, 0, 0, false};
  int FailOnPage = 0;  // NewPage throws when it would start this page
  TPaperGeometry Geometry() override { return Paper; }
  void BeginDoc(const std::string& title) override {
    Calls().push_back("begin " + title);
    pages = 1;
  }
  void NewPage() override {
    if (++pages == FailOnPage) throw common::Exception("The printer ran out of paper");
    Calls().push_back("page");
  }
  void EndDoc() override { Calls().push_back("end"); }
  void Abort() override { Calls().push_back("abort"); }
  ICanvas& Canvas(int32_t unitsPerInch, int32_t x, int32_t y) override {
    Calls().push_back("origin " + std::to_string(unitsPerInch) + " " + std::to_string(x) + " " + std::to_string(y));
    return canvas;
  }
  std::vector<std::string>& Calls() { return canvas.Calls; }
  // The texts printed on each sheet, header and footer left out.
  std::vector<std::vector<std::string>> Sheets() {
    std::vector<std::vector<std::string>> sheets;
    int origins = 0;  // the page's content comes first, then the header and the footer
    for (const std::string& call : Calls()) {
      if (call.rfind("begin", 0) == 0 || call == "page") {
        sheets.emplace_back();
        origins = 0;
      }
      if (call.rfind("origin", 0) == 0) ++origins;
      if (call.rfind("text ", 0) == 0 && origins == 1) {
        const size_t words = call.find(' ', call.find(' ', 5) + 1) + 1;
        sheets.back().push_back(call.substr(words, call.rfind(" #") - words));
      }
    }
    return sheets;
  }
  TColorCanvas canvas;
  int pages = 0;
};

struct TPrinted {
  TFakeTextMeasurer measurer;
  THtmlPage page{measurer};
  TRecordedPrinter printer{measurer};
  TPrintResult result;
  // Prints html on pages pageHeight high and 400 wide, without margins.
  TPrinted(const std::string& html, int32_t pageHeight, TPrintSettings settings = NoMargins()) {
    printer.Paper.Height = pageHeight;
    page.LoadHtml(html);
    TPrintJob job(printer, settings);
    result = job.Print(page);
  }
  static TPrintSettings NoMargins() {
    TPrintSettings settings;
    settings.MarginLeft = settings.MarginTop = settings.MarginRight = settings.MarginBottom = 0;
    return settings;
  }
  // The first text of each sheet.
  std::vector<std::string> FirstTexts() {
    std::vector<std::string> firsts;
    for (const auto& sheet : printer.Sheets()) firsts.push_back(sheet.empty() ? "" : sheet.front());
    return firsts;
  }
};

std::string Paragraphs(int from, int to) {
  std::string html;
  for (int i = from; i <= to; ++i) html += "<p>p" + std::to_string(i) + "</p>";
  return html;
}

// pattern count times, # standing for 1, 2, 3...
std::string Repeated(const std::string& pattern, int count) {
  std::string out;
  for (int i = 1; i <= count; ++i) {
    std::string one = pattern;
    one.replace(one.find('#'), 1, std::to_string(i));
    out += one;
  }
  return out;
}

}  // namespace

// Each paragraph takes 32 pixels (a line of 18 and the 14 between paragraphs); a page of 200
// holds the first one's top margin and six paragraphs.
struct TBreakCase {
  const char* name;
  std::string html;
  int32_t pageHeight;
  std::vector<std::string> firstTexts;
};

class PageBreaks : public testing::TestWithParam<TBreakCase> {};

TEST_P(PageBreaks, EachPageStartsWhereTheRulesSay) {
  const TBreakCase& c = GetParam();
  TPrinted printed(c.html, c.pageHeight);
  EXPECT_EQ(printed.FirstTexts(), c.firstTexts);
  // Nothing is printed twice, nothing is left out.
  std::vector<std::string> all;
  for (const auto& sheet : printed.printer.Sheets()) all.insert(all.end(), sheet.begin(), sheet.end());
  std::vector<std::string> sorted = all;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << testing::PrintToString(all);
}

INSTANTIATE_TEST_SUITE_P(
    Printing, PageBreaks,
    testing::Values(
        TBreakCase{"LinesAreNeverCut", Paragraphs(1, 14), 200, {"p1", "p7", "p13"}},
        TBreakCase{"BreakBefore", "<p>p1</p><p style=\"page-break-before: always\">p2</p><p>p3</p>", 200, {"p1", "p2"}},
        TBreakCase{"BreakAfter", "<p>p1</p><div style=\"page-break-after: always\"><p>p2</p></div><p>p3</p>", 200,
                   {"p1", "p3"}},
        TBreakCase{"BreakBeforeTheFirstBlockMakesNoEmptyPage", "<p style=\"page-break-before: always\">p1</p><p>p2</p>",
                   200, {"p1"}},
        TBreakCase{"ForcedBreak", "<p>p1</p><page><p>p2</p><page>", 200, {"p1", "p2"}},
        TBreakCase{"ForcedBreakAtThePageTopIsIgnored", "<page><p>p1</p>", 200, {"p1"}},
        TBreakCase{"ForcedBreakInPreformattedText", "<pre>p1\np2<page>p3\np4</pre>", 200, {"p1", "p3"}},
        // p5..p8 do not fit below p4: the block moves whole to the next page.
        TBreakCase{"AvoidBreakInsideMovesTheBlock",
                   Paragraphs(1, 4) + "<div style=\"page-break-inside: avoid\">" + Paragraphs(5, 8) + "</div>", 200,
                   {"p1", "p5"}},
        TBreakCase{"WithoutAvoidTheBlockIsCutBetweenLines", Paragraphs(1, 4) + "<div>" + Paragraphs(5, 8) + "</div>",
                   200, {"p1", "p7"}},
        TBreakCase{"AvoidIsIgnoredForABlockTallerThanAPage",
                   "<p>p0</p><div style=\"page-break-inside: avoid\">" + Paragraphs(1, 9) + "</div>", 200,
                   {"p0", "p6"}},
        // A table that would start in the last third of the page moves to the next one.
        TBreakCase{"TableLowOnThePageMoves",
                   Paragraphs(1, 4) + "<table><tr><td>r1</td></tr><tr><td>r2</td></tr><tr><td>r3</td></tr></table>",
                   200, {"p1", "r1"}},
        TBreakCase{"TableHighOnThePageIsCutBetweenRows",
                   Paragraphs(1, 2) + "<table>" + Repeated("<tr><td>r#</td></tr>", 12) + "</table>", 200,
                   {"p1", "r6"}},
        TBreakCase{"RowBreakBefore",
                   "<table><tr><td>r1</td></tr><tr style=\"page-break-before: always\"><td>r2</td></tr></table>", 200,
                   {"r1", "r2"}},
        TBreakCase{"RowBreakAfterFromACell",
                   "<table><tr><td style=\"page-break-after: always\">r1</td></tr><tr><td>r2</td></tr></table>", 200,
                   {"r1", "r2"}},
        // r3 is a row of three lines that does not fit below r2: it moves whole.
        TBreakCase{"RowAvoidBreakInside",
                   Paragraphs(1, 2) + "<table><tr><td>r1</td></tr><tr><td>r2</td></tr>"
                                      "<tr style=\"page-break-inside: avoid\"><td>r3<br>r3b<br>r3c<br>r3d</td></tr></table>",
                   160, {"p1", "r3"}},
        // Three rows of five lines: a row starting in the last third moves to the next page.
        TBreakCase{"RowLowOnThePageMoves",
                   "<p>p1</p><table><tr><td>a1<br>a2<br>a3<br>a4<br>a5<br>a6</td></tr>"
                   "<tr><td>b1<br>b2<br>b3<br>b4<br>b5</td></tr></table>",
                   200, {"p1", "b1"}},
        // The heading h would be the last line of the first page: it goes on with what follows it.
        TBreakCase{"AvoidBreakAfterKeepsAHeadingWithWhatFollows",
                   Paragraphs(1, 5) + "<p style=\"page-break-after: avoid\">h</p>" + Paragraphs(6, 7), 200,
                   {"p1", "h"}},
        TBreakCase{"AvoidBreakAfterKeepsNothingBackWhenWhatFollowsStartsOnThePage",
                   Paragraphs(1, 4) + "<p style=\"page-break-after: avoid\">h</p>" + Paragraphs(6, 7), 200,
                   {"p1", "p7"}},
        // A question taller than a page cannot be kept whole; when the first line of its body (a
        // picture) does not fit below its heading, the heading goes on with the body.
        TBreakCase{"AQuestionTallerThanAPageTakesItsHeadingAlong",
                   Paragraphs(1, 3) + "<div style=\"page-break-inside: avoid\"><p style=\"page-break-after: avoid\">"
                                      "Question</p><table><tr><td><font size=7>picture</font><br>" +
                       Repeated("q#<br>", 14) + "</td></tr></table></div>",
                   200, {"p1", "Question", "q7"}},
        TBreakCase{"ARowTallerThanAPageIsPrintedAcrossPages",
                   "<table><tr><td>" + Repeated("l#<br>", 20) + "</td></tr></table>", 120,
                   {"l1", "l7", "l13", "l19"}}),
    [](const testing::TestParamInfo<TBreakCase>& info) { return std::string(info.param.name); });

TEST(Printing, CellsSideBySideAreCutWhereNoLineIsCut) {
  // The lines of the two cells interleave: the page ends where both cells have a gap, and no line
  // is printed twice or lost.
  TPrinted printed("<table><tr><td>" + Repeated("a#<br>", 12) + "</td><td>" + Repeated("<font size=5>b#</font><br>", 6) +
                       "</td></tr></table>",
                   150);
  const auto sheets = printed.printer.Sheets();
  ASSERT_GE(sheets.size(), 2u);
  size_t total = 0;
  for (const auto& sheet : sheets) total += sheet.size();
  EXPECT_EQ(total, 18u);
  for (size_t i = 0; i < sheets.size(); ++i)
    for (const std::string& text : sheets[i])
      for (size_t j = i + 1; j < sheets.size(); ++j)
        EXPECT_EQ(std::count(sheets[j].begin(), sheets[j].end(), text), 0) << text;
}

TEST(Printing, MarginsHeaderFooterAndTheRange) {
  TFakeTextMeasurer measurer;
  THtmlPage page(measurer);
  TRecordedPrinter printer(measurer);
  printer.Paper = {96, 96, 96 * 8, 96 * 5, 10, 10, 10, 10, false};  // 8 by 5 inches
  page.LoadHtml(Paragraphs(1, 40));
  TPrintSettings settings;
  settings.MarginLeft = 2.54;  // an inch
  settings.MarginTop = 1.27;
  settings.MarginRight = 0.1;  // narrower than the strip the printer cannot reach
  settings.MarginBottom = 1.27;
  settings.FromPage = 2;
  settings.ToPage = 3;
  settings.Title = "Gears.vk";
  TPrintJob job(printer, settings);
  std::vector<int> numbers;
  job.OnPrintHeader = [&](TPrintPageInfo& info) {
    EXPECT_EQ(info.Width, 96 * 8);
    EXPECT_EQ(info.Height, 48);
    EXPECT_EQ(info.Left, 96);
    EXPECT_EQ(info.Right, 96 * 8 - 10);
    DrawTitleHeader(info, settings.Title);
  };
  job.OnPrintFooter = [&](TPrintPageInfo& info) {
    EXPECT_EQ(info.Height, 48);
    numbers.push_back(info.Page);
    DrawPageNumberFooter(info);
  };
  const TPrintResult result = job.Print(page);
  EXPECT_EQ(numbers, (std::vector<int>{2, 3}));
  EXPECT_EQ(result.Printed, 2);
  EXPECT_FALSE(result.Cancelled);
  // The page's text stands at the margins and is laid out for the width between them.
  EXPECT_EQ(page.LaidOutWidth(), 96 * 8 - 96 - 10);
  const std::vector<std::string>& calls = printer.Calls();
  ASSERT_GE(calls.size(), 3u);
  EXPECT_EQ(calls[0], "begin Gears.vk");
  EXPECT_EQ(calls[1], "origin 96 96 48");
  EXPECT_EQ(calls[2], "clip 0 0 662 384");
  EXPECT_EQ(calls.back(), "end");
  const auto has = [&](const std::string& prefix) {
    return std::count_if(calls.begin(), calls.end(), [&](const std::string& c) { return c.rfind(prefix, 0) == 0; });
  };
  EXPECT_EQ(has("page"), 1);
  EXPECT_EQ(has("text 96 34 Gears.vk"), 2);  // the title above the rule in the top margin
  EXPECT_EQ(has("line 96 40 758 40"), 2);
  EXPECT_EQ(result.Pages, 4);
  EXPECT_EQ(has("text 398 18 Page 2 of 4"), 1);  // centred between the margins
  EXPECT_EQ(has("text 398 18 Page 3 of 4"), 1);
}

TEST(Printing, CopiesCancelFailuresAndRangesBeyondTheEnd) {
  const std::string html = Paragraphs(1, 14);  // three pages of 200
  auto footers = [](TPrintJob& job, std::vector<int>& numbers) {
    job.OnPrintFooter = [&numbers](TPrintPageInfo& info) { numbers.push_back(info.Page); };
  };
  for (const bool collate : {true, false}) {
    TPrinted printed("", 200);
    TPrintSettings settings = TPrinted::NoMargins();
    settings.FromPage = 2;
    settings.Copies = 2;
    settings.Collate = collate;
    printed.page.LoadHtml(html);
    TPrintJob job(printed.printer, settings);
    std::vector<int> numbers;
    footers(job, numbers);
    EXPECT_EQ(job.Print(printed.page).Printed, 4);
    EXPECT_EQ(numbers, collate ? (std::vector<int>{2, 3, 2, 3}) : (std::vector<int>{2, 2, 3, 3}));
  }
  {  // cancelled from the progress: the job is given up
    TPrinted printed("", 200);
    printed.page.LoadHtml(html);
    TPrintJob job(printed.printer, TPrinted::NoMargins());
    std::vector<double> fractions;
    job.OnPrintProgress = [&](int page, double fraction, bool& cancel) {
      fractions.push_back(fraction);
      cancel = page == 2;
    };
    const TPrintResult result = job.Print(printed.page);
    EXPECT_TRUE(result.Cancelled);
    EXPECT_EQ(printed.printer.Calls().back(), "abort");
    ASSERT_EQ(fractions.size(), 2u);
    EXPECT_NEAR(fractions[0], 1.0 / 3, 1e-9);
  }
  {  // the printer fails: the job is given up and the error goes on to the caller
    TPrinted printed("", 200);
    printed.page.LoadHtml(html);
    printed.printer.FailOnPage = 2;
    TPrintJob job(printed.printer, TPrinted::NoMargins());
    EXPECT_THROW(
        try { job.Print(printed.page); } catch (const common::Exception& e) {
          EXPECT_STREQ(e.what(), "The printer ran out of paper");
          throw;
        },
        common::Exception);
    EXPECT_EQ(printed.printer.Calls().back(), "abort");
  }
  {  // a range beyond the end: nothing is begun
    TPrintSettings settings = TPrinted::NoMargins();
    settings.FromPage = 4;
    TPrinted printed(html, 200, settings);
    EXPECT_EQ(printed.result.Pages, 3);
    EXPECT_EQ(printed.result.Printed, 0);
    EXPECT_TRUE(printed.printer.Calls().empty());
  }
  {  // margins that leave nothing to print on, and a printer that is not valid
    TPrintSettings settings;
    settings.MarginLeft = settings.MarginRight = 7;
    EXPECT_THROW(TPrinted(html, 400, settings), common::Exception);
    TFakeTextMeasurer measurer;
    TRecordedPrinter printer(measurer);
    printer.Paper.DpiX = 0;
    THtmlPage page(measurer);
    page.LoadHtml("<p>x</p>");
    TPrintJob job(printer, {});
    try {
      job.Print(page);
      ADD_FAILURE();
    } catch (const common::Exception& e) {
      EXPECT_STREQ(e.what(), "Printer selected is not valid");
    }
  }
}

TEST(Printing, EveryPageOfALongDocumentIsPrinted) {
  // A print once stopped at page 9999 of 12243 and called that a success.
  TPrinted printed(Paragraphs(1, 30100), 96);  // three paragraphs a page
  EXPECT_GT(printed.result.Pages, 10000);
  EXPECT_EQ(printed.result.Printed, printed.result.Pages);
  EXPECT_EQ(printed.printer.Sheets().back().back(), "p30100");
}

TEST(Printing, AnEmptyDocumentPrintsNoBlankPage) {
  for (const char* html : {"", "<html><head><title>t</title></head><body bgcolor=red></body></html>", "<p></p><div></div>",
                           "<pre></pre>", "<!-- only a comment -->"}) {
    TPrinted printed(html, 200);
    EXPECT_EQ(printed.result.Pages, 0) << html;
    EXPECT_EQ(printed.result.Printed, 0) << html;
    EXPECT_TRUE(printed.printer.Calls().empty()) << html;  // no job is begun
  }
  for (const char* html : {"<hr>", "<img src=none.gif>", "<table border=1><tr><td></td></tr></table>"}) {
    TPrinted printed(html, 200);
    EXPECT_EQ(printed.result.Printed, 1) << html;
  }
}

TEST(Printing, ThePrinterRefusesCallsOutOfTurn) {
  TFakeTextMeasurer measurer;
  TRecordedPrinter device(measurer);
  TvwPrinter printer(device);
  auto message = [](auto call) {
    try {
      call();
    } catch (const common::Exception& e) {
      return std::string(e.what());
    }
    return std::string();
  };
  EXPECT_EQ(message([&] { printer.NewPage(); }), "Printer is not currently printing");
  EXPECT_EQ(message([&] { printer.EndDoc(); }), "Printer is not currently printing");
  printer.BeginDoc("A title longer than thirty-one characters");
  EXPECT_EQ(printer.PageNumber(), 1);
  EXPECT_EQ(message([&] { printer.BeginDoc("again"); }), "Printing in progress");
  printer.NewPage();
  EXPECT_EQ(printer.PageNumber(), 2);
  printer.EndDoc();
  EXPECT_EQ(printer.PageNumber(), 0);
  EXPECT_EQ(device.Calls(), (std::vector<std::string>{"begin A title longer than thirty-one ", "page", "end"}));
}

TEST(Printing, ColourRules) {
  const std::string html =
      "<body bgcolor=\"#FFFF00\"><div style=\"background-color: #FFE0E0\"><font color=\"#F0F0FF\">light</font> "
      "<font color=\"#0000FF\">blue</font> <font color=\"#FFFFFF\">white</font></div>"
      "<table border=1><tr><td bgcolor=\"#00FF00\">cell</td></tr></table>";
  struct TCase {
    bool backgrounds, monochromeBlack, blackAndWhite;
    const char *light, *white, *fills, *frame;
  };
  // Colours are recorded as 0xBBGGRR; frame is the dark side of the cell's frame (on screen the
  // system colour of button shadows).
  for (const TCase& c : {TCase{true, true, false, "#FFF0F0", "#FFFFFF", "#E0E0FF #00FF00", "system16"},
                         TCase{false, true, false, "#A0A0A0", "#A0A0A0", "", "system16"},
                         TCase{true, true, true, "#000000", "#FFFFFF", "#E0E0FF #00FF00", "#000000"},
                         TCase{true, false, true, "#FFF0F0", "#FFFFFF", "#E0E0FF #00FF00", "system16"}}) {
    TPrintSettings settings = TPrinted::NoMargins();
    settings.PrintBackgrounds = c.backgrounds;
    settings.MonochromeBlack = c.monochromeBlack;
    TFakeTextMeasurer measurer;
    THtmlPage page(measurer);
    TRecordedPrinter printer(measurer);
    printer.Paper.BlackAndWhite = c.blackAndWhite;
    page.LoadHtml(html);
    TPrintJob(printer, settings).Print(page);
    std::string texts, fills, frames;
    for (const std::string& call : printer.Calls()) {
      if (call.rfind("text ", 0) == 0 && call.find("text", 5) == std::string::npos && call.find("  #") == std::string::npos)
        texts += call.substr(call.find(' ', call.find(' ', 5) + 1) + 1) + ";";
      if (call.rfind("fill ", 0) == 0) fills += (fills.empty() ? "" : " ") + call.substr(call.rfind(' ') + 1);
      if (call.rfind("line ", 0) == 0 && frames.empty()) frames = call.substr(call.rfind(' ') + 1);
    }
    const std::string blue = c.blackAndWhite && c.monochromeBlack ? "#000000" : "#FF0000";
    EXPECT_EQ(texts, std::string("light ") + c.light + ";blue " + blue + ";white " + c.white + ";cell #000000;")
        << c.backgrounds << c.monochromeBlack << c.blackAndWhite;
    EXPECT_EQ(fills, c.fills);  // the page's own yellow never prints
    EXPECT_EQ(frames, c.frame);
  }
}

namespace {

// Items "i1".."iN" of 1 to 3 lines each, kept whole on a page.
std::string Items(size_t first, size_t count) {
  std::string html;
  for (size_t i = first; i < first + count; ++i) {
    html += "<div class=\"item\" style=\"page-break-inside: avoid\"><p>i" + std::to_string(i + 1) + "</p>";
    for (size_t line = 0; line < i % 3; ++line) html += "<p>more</p>";
    html += "</div>";
  }
  return html;
}

// The same items, each carrying 100 KB of source that shows nothing, as an answer sheet carries
// the markup of its boxes: parts of them are cut to their source's size.
std::string HeavyItems(size_t first, size_t count) {
  std::string html;
  for (size_t i = first; i < first + count; ++i) html += "<!--" + std::string(100 * 1024, 'x') + "-->" + Items(i, 1);
  return html;
}

}  // namespace

TEST(Printing, PartsOfHeavyItemsAreCutToTheirSourceAndPrintAsTheyWouldWhole) {
  TPrinted whole(HeavyItems(0, 40), 300);
  TFakeTextMeasurer measurer;
  THtmlPage page(measurer);
  TRecordedPrinter printer(measurer);
  printer.Paper.Height = 300;
  TPrintJob job(printer, TPrinted::NoMargins());
  size_t largestPart = 0;  // the largest source a part was laid out from
  job.OnPrintProgress = [&](int, double, bool&) { largestPart = std::max(largestPart, page.Source().size()); };
  const TPrintResult result = job.Print(TPrintSource{40, HeavyItems, "div.item"}, page);
  EXPECT_EQ(printer.Sheets(), whole.printer.Sheets());
  EXPECT_EQ(result.Pages, whole.result.Pages);
  EXPECT_GT(largestPart, 300u * 1024);
  EXPECT_LE(largestPart, 512u * 1024);
}

TEST(Printing, ALongDocumentInPartsPrintsAsItWouldWhole) {
  const TPrintSource items{40, Items, "div.item"};
  TPrinted whole(Items(0, 40), 300);
  for (const size_t partSize : {1u, 3u, 7u, 40u}) {
    TFakeTextMeasurer measurer;
    THtmlPage page(measurer);
    TRecordedPrinter printer(measurer);
    printer.Paper.Height = 300;
    std::vector<int> counts;
    TPrintJob job(printer, TPrinted::NoMargins());
    job.OnPrintFooter = [&](TPrintPageInfo& info) { counts.push_back(info.PageCount); };
    std::vector<double> progress;
    job.OnPrintProgress = [&](int, double fraction, bool&) { progress.push_back(fraction); };
    const TPrintResult result = job.Print(items, page, partSize);
    EXPECT_EQ(printer.Sheets(), whole.printer.Sheets()) << partSize;
    EXPECT_EQ(result.Pages, whole.result.Pages);
    EXPECT_EQ(counts, std::vector<int>(counts.size(), whole.result.Pages)) << "\"Page N of M\" on every page";
    ASSERT_FALSE(progress.empty());
    EXPECT_DOUBLE_EQ(progress.back(), 1.0);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  }
}

// A bank where every question has its own large picture: the job holds no more of them than its
// limit, printing in smaller parts, and still prints every picture.
TEST(Printing, AJobKeepsItsPicturesWithinItsLimit) {
  testsupport::TTempDir dir;
  const std::filesystem::path picture = testsupport::Fixture("../../data/HTML/Images/gears.png");
  for (int i = 1; i <= 12; ++i) std::filesystem::copy_file(picture, dir / ("p" + std::to_string(i) + ".png"));
  const uint64_t one = images::LoadImageItem(picture, false)->SizeInBytes();
  const auto html = [](size_t first, size_t count) {
    std::string out;
    for (size_t i = first + 1; i <= first + count; ++i)
      out += "<div class=\"item\" style=\"page-break-inside: avoid\"><p>i" + std::to_string(i) + "</p><img src=\"/p" +
             std::to_string(i) + ".png\" width=\"40\" height=\"30\"></div>";
    return out;
  };
  TPrintSettings settings = TPrinted::NoMargins();
  settings.MaxPictureBytes = 3 * one + one / 2;
  TFakeTextMeasurer measurer;
  THtmlPage page(measurer);
  page.ServerRoot = dir.path().string();
  TRecordedPrinter printer(measurer);
  TPrintJob job(printer, settings);
  uint64_t peak = 0;
  job.OnPrintProgress = [&](int, double, bool&) { peak = std::max(peak, page.ImageCache().Bytes()); };
  const TPrintResult result = job.Print(TPrintSource{12, html, "div.item"}, page);
  EXPECT_GT(peak, 0u);
  EXPECT_LE(peak, settings.MaxPictureBytes);
  const auto& calls = printer.Calls();
  const std::string drawn = "image " + std::to_string(images::LoadImageItem(picture, false)->Bitmap()->Width()) + "x";
  EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [&](const std::string& c) { return c.rfind(drawn, 0) == 0; }), 12);
  // Every question once, in order, though parts this small each start a page of their own.
  std::vector<std::string> texts, expected;
  for (const auto& sheet : printer.Sheets()) texts.insert(texts.end(), sheet.begin(), sheet.end());
  for (int i = 1; i <= 12; ++i) expected.push_back("i" + std::to_string(i));
  EXPECT_EQ(texts, expected);
  EXPECT_EQ(result.Printed, result.Pages);
}

// Paper has no scroll bar: a word wider than the page (a long number, a formula, a link) is broken
// where the line ends, in a paragraph as in the question pages' table cell, and nothing of it or of
// the sentence around it is lost. The screen keeps the word whole and scrolls.
TEST(Printing, AWordWiderThanThePageIsBrokenWhereTheLineEnds) {
  std::string digits;
  for (int i = 0; i < 30; ++i) digits += "1234567890";
  const std::string sentence = "Before it " + digits + " and the sentence after it.";
  for (const std::string& html :
       {"<p>" + sentence + "</p>",
        "<table border=0 width=\"100%\"><tr><td width=\"25%\">pic</td><td width=\"75%\">" + sentence + "</td></tr></table>"}) {
    SCOPED_TRACE(html.substr(0, 40));
    TPrinted printed(html, 400);
    std::string all;
    for (const auto& sheet : printed.printer.Sheets())
      for (const std::string& text : sheet) all += text;
    all.erase(std::remove(all.begin(), all.end(), ' '), all.end());
    EXPECT_NE(all.find("Beforeit" + digits + "andthesentenceafterit."), std::string::npos) << all;
    // The number is cut into lines, each within the page.
    for (const auto& sheet : printed.printer.Sheets())
      for (const std::string& text : sheet) EXPECT_LT(text.size(), 100u) << text;
    TFakeTextMeasurer measurer;
    THtmlPage paper(measurer);
    paper.LoadHtml(html);
    paper.LayOut(400, TLongWords::lwBreak);
    EXPECT_LE(paper.MaxWidth(), 400);
  }
  TFakeTextMeasurer measurer;
  THtmlPage screen(measurer);
  screen.LoadHtml("<p>" + sentence + "</p>");
  screen.LayOut(400);
  EXPECT_GT(screen.MaxWidth(), 1000);
}

// The same holds for a preformatted line: on paper it is broken where the page ends, on screen it
// runs on under the scroll bar.
TEST(Printing, APreformattedLineWiderThanThePageIsBrokenWhereTheLineEnds) {
  std::string words;
  for (int i = 0; i < 60; ++i) words += (i ? "_W" : "W") + std::string(i < 10 ? "00" : "0") + std::to_string(i);
  const std::string html = "<pre>" + words + " END</pre><pre>short</pre>";
  TPrinted printed(html, 400);
  std::string all;
  for (const auto& sheet : printed.printer.Sheets())
    for (const std::string& text : sheet) {
      all += text;
      EXPECT_LT(text.size(), 100u) << text;
    }
  EXPECT_NE(all.find(words + " END"), std::string::npos) << all;
  EXPECT_NE(all.find("short"), std::string::npos);
  TFakeTextMeasurer measurer;
  THtmlPage paper(measurer), screen(measurer);
  paper.LoadHtml(html);
  paper.LayOut(400, TLongWords::lwBreak);
  EXPECT_LE(paper.MaxWidth(), 400);
  screen.LoadHtml(html);
  screen.LayOut(400);
  EXPECT_GT(screen.MaxWidth(), 1000);
}

// A test in versions is several papers in one job: each version's questions, key and sheet count
// their pages by themselves, so that a pupil's copy starts at "Page 1".
TEST(Printing, EachVersionOfATestNumbersItsOwnPages) {
  std::vector<questions::TMechQuestion> bank(12);
  std::vector<const questions::TMechQuestion*> sequence;
  for (size_t i = 0; i < bank.size(); ++i) {
    bank[i].Text = "Question " + std::to_string(i + 1) + " about a lever";
    bank[i].Answers = {"one", "two", "three", "four", ""};
    bank[i].CorrectAnswer = 1;
    sequence.push_back(&bank[i]);
  }
  questions::TPrintOptions options;
  options.AnswerKey = questions::TAnswerKey::akAfterQuestions;
  options.Versions = {3, questions::TShuffle::shBoth, false, 7};
  const questions::TPrintedBank printed(sequence, options);
  TFakeTextMeasurer measurer;
  THtmlPage page(measurer);
  TRecordedPrinter printer(measurer);
  printer.Paper.Height = 300;
  TPrintJob job(printer, TPrinted::NoMargins());
  std::vector<std::pair<std::string, int>> shown;  // each page's version, and its number
  std::map<std::string, std::set<int>> counts;      // the page counts each version shows
  job.OnPrintFooter = [&](TPrintPageInfo& info) {
    shown.emplace_back(printed.VersionLabel(info.Item), info.Page);
    counts[printed.VersionLabel(info.Item)].insert(info.PageCount);
  };
  const TPrintResult result = job.Print(editor::BankPrintSource(printed), page, 5);
  ASSERT_EQ(counts.size(), 3u);
  for (size_t i = 0; i < shown.size(); ++i) {
    const bool first = i == 0 || shown[i].first != shown[i - 1].first;
    EXPECT_EQ(shown[i].second, first ? 1 : shown[i - 1].second + 1) << i;
  }
  int pages = 0;
  for (const auto& entry : counts) {
    const std::string& version = entry.first;
    const int count = *entry.second.begin();
    ASSERT_EQ(entry.second.size(), 1u) << version;
    EXPECT_EQ(count, std::count_if(shown.begin(), shown.end(), [&](auto& s) { return s.first == version; }));
    EXPECT_GT(count, 1) << "a version of several pages";
    pages += count;
  }
  EXPECT_EQ(result.Pages, pages);
}
