// Scanner throughput and style computation on large pages, beside libxml2's HTML parser reading
// the same page into its tree; then how the cost of styles grows with the page.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "BenchSupport.h"
#include "SampleDocument.h"
#include "htmlviewer/parse/PropStack.h"
#include "htmlviewer/parse/Scanner.h"
#include "htmlviewer/parse/StyleSheetParser.h"
#include "htmlviewer/parse/TextMeasurer.h"

#ifdef HAVE_LIBXML2
#include <libxml/HTMLparser.h>
#endif

namespace {

using namespace htmlviewer;


// An end tag closes its element and whatever is still open inside it (a list's items, which have
// no end symbol); an end tag with nothing open to match is ignored, as the parse driver does.
void PopTo(TPropStack& stack, std::string_view tag) {
  for (size_t i = stack.Count() - 1; i >= 1; --i) {
    if (stack[i].PropTag != tag) continue;
    while (stack.Count() > i) stack.Pop();
    return;
  }
}

// Scans the page and computes every element's style, as the parse driver does.
size_t ScanAndStyle(const std::string& page, TStyleList& styles) {
  THtmlScanner scanner(page, THtmlScanner::TBorrowed{});
  TPropStack stack(styles);
  size_t symbols = 0;
  scanner.Start();
  while (scanner.Sy != EofSym) {
    ++symbols;
    if (scanner.Sy == StyleSym) scanner.ReadStyleSheet(styles, "");
    else if (scanner.Sy != TextSym && !IsEndSymbol(scanner.Sy) && scanner.Sy != UnknownTagSym) {
      const std::string tag(ElementName(scanner.Sy));
      if (scanner.Sy != BRSym && scanner.Sy != ImgSym && stack.Push(tag, scanner.Attributes)) (void)stack.Last().GetFont(styles);
    } else if (IsEndSymbol(scanner.Sy)) {
      PopTo(stack, ElementName(scanner.Sy));
    }
    scanner.NextSymbol();
  }
  return symbols;
}

size_t ScanOnly(const std::string& page) {
  THtmlScanner scanner(page, THtmlScanner::TBorrowed{});
  size_t symbols = 0;
  scanner.Start();
  for (; scanner.Sy != EofSym; scanner.NextSymbol()) ++symbols;
  return symbols;
}

#ifdef HAVE_LIBXML2
// The whole page into libxml2's tree, which is then freed. Latin-1 is the encoding it reads
// fastest (no conversion through iconv) and takes every byte of the page.
void ParseWithLibxml2(const std::string& page) {
  const htmlDocPtr doc = htmlReadMemory(page.data(), static_cast<int>(page.size()), nullptr, "ISO-8859-1",
                                        HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET);
  if (!doc) {
    std::fprintf(stderr, "libxml2 failed\n");
    std::exit(1);
  }
  xmlFreeDoc(doc);
}
#endif

// A page with a sheet of 500 rules (tags, classes, descendants) and elements nested 100 deep.
std::string DeepStyledPage(size_t repeats) {
  std::string page = "<style>";
  for (int i = 0; i < 500; ++i) {
    switch (i % 4) {
      case 0: page += "div.c" + std::to_string(i) + " { color: #" + std::to_string(100000 + i) + " }\n"; break;
      case 1: page += "td p.c" + std::to_string(i) + " { margin: 1px 2px }\n"; break;
      case 2: page += ".c" + std::to_string(i) + " span { font: bold 12pt arial }\n"; break;
      default: page += "p.c" + std::to_string(i) + " { border: 1px solid red }\n"; break;
    }
  }
  page += "</style>";
  for (size_t r = 0; r < repeats; ++r) {
    for (int d = 0; d < 100; ++d) page += "<div class=c" + std::to_string(d * 4) + ">";
    page += "<p class=c3>deep <span>text</span></p>";
    for (int d = 0; d < 100; ++d) page += "</div>";
  }
  return page;
}

}  // namespace

// bench_htmlparse [--styles-only [QUESTIONS [RUNS]]]: --styles-only scans and styles the page of
// 5,000 questions (or as many as asked) once (or RUNS times) and prints nothing else, for profiling.
int main(int argc, char** argv) {
  TFakeTextMeasurer measurer;
  volatile size_t sink = 0;
  if (argc > 1 && std::string(argv[1]) == "--styles-only") {
    const std::string page = bench::SampleDocument(argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 5000);
    const unsigned long runs = argc > 3 ? std::strtoul(argv[3], nullptr, 10) : 1;
    TStyleList styles(measurer);
    const double best = bench::BestSeconds(static_cast<int>(runs), [&] { sink = ScanAndStyle(page, styles); });
    std::printf("%zu symbols, best %.3f ms\n", static_cast<size_t>(sink), best * 1e3);
    return 0;
  }
  for (size_t count : {500, 5000}) {
    const std::string page = bench::SampleDocument(count);
    const double mb = static_cast<double>(page.size()) / 1e6;
    TStyleList styles(measurer);
    const auto scan = [&] { sink = ScanOnly(page); };
    const auto scanAndStyle = [&] { sink = ScanAndStyle(page, styles); };
    const std::string what = "DocumentHtml of " + std::to_string(count) + " questions";
#ifdef HAVE_LIBXML2
    const auto libxml2 = [&] { ParseWithLibxml2(page); };
    const auto [scanSeconds, peerSeconds] = bench::BestSecondsInTurn(scan, libxml2);
    bench::PrintRatio((what + ", scanner").c_str(), scanSeconds, "libxml2 HTML", peerSeconds, "at most 0.3");
    const auto [styledSeconds, peerSeconds2] = bench::BestSecondsInTurn(scanAndStyle, libxml2);
    bench::PrintRatio((what + ", scanner + styles").c_str(), styledSeconds, "libxml2 HTML", peerSeconds2,
                      "at most 0.5");
#else
    const double scanSeconds = bench::BestSeconds(5, scan), styledSeconds = bench::BestSeconds(5, scanAndStyle);
    std::printf("libxml2 not installed: its ratios are skipped\n");
#endif
    std::printf("%s, %.2f MB: scanner %.1f MB/s, scanner + styles %.1f MB/s\n", what.c_str(), mb, mb / scanSeconds,
                mb / styledSeconds);
  }
  double previous = 0;
  for (size_t repeats : {20, 200}) {
    const std::string page = DeepStyledPage(repeats);
    TStyleList styles(measurer);
    const double styled = bench::BestSeconds(3, [&] {
      TStyleList fresh(measurer);
      ScanAndStyle(page, fresh);
    });
    std::printf("500 rules, nesting depth 100, %zu blocks (%.2f MB): %.1f MB/s (%.2f ms)%s\n", repeats,
                static_cast<double>(page.size()) / 1e6, static_cast<double>(page.size()) / 1e6 / styled, styled * 1e3,
                previous > 0 ? (" growth x" + std::to_string(styled / previous) + " for x10 the blocks").c_str() : "");
    previous = styled;
  }
  return 0;
}
