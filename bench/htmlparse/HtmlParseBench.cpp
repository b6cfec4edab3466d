// Scanner throughput and style computation on large pages; the figures to watch are MB/s and
// how the cost grows with the page.
#include <cstdio>
#include <string>

#include "BenchSupport.h"
#include "SampleDocument.h"
#include "htmlviewer/parse/PropStack.h"
#include "htmlviewer/parse/Scanner.h"
#include "htmlviewer/parse/StyleSheetParser.h"
#include "htmlviewer/parse/TextMeasurer.h"

namespace {

using namespace htmlviewer;


// Scans the page and computes every element's style, as the parse driver does.
size_t ScanAndStyle(const std::string& page, TStyleList& styles) {
  THtmlScanner scanner(page);
  TPropStack stack(styles);
  size_t symbols = 0;
  scanner.Start();
  while (scanner.Sy != EofSym) {
    ++symbols;
    if (scanner.Sy == StyleSym) scanner.ReadStyleSheet(styles, "");
    else if (scanner.Sy != TextSym && !IsEndSymbol(scanner.Sy) && scanner.Sy != UnknownTagSym) {
      const std::string tag(ElementName(scanner.Sy));
      if (scanner.Sy != BRSym && scanner.Sy != ImgSym && stack.Push(tag, scanner.Attributes)) (void)stack.Last().GetFont(styles);
    } else if (IsEndSymbol(scanner.Sy) && stack.Count() > 1) {
      stack.Pop();
    }
    scanner.NextSymbol();
  }
  return symbols;
}

double ScanOnly(const std::string& page) {
  return bench::BestSeconds(5, [&] {
    THtmlScanner scanner(page);
    scanner.Start();
    while (scanner.Sy != EofSym) scanner.NextSymbol();
  });
}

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

int main() {
  TFakeTextMeasurer measurer;
  for (size_t count : {500, 5000}) {
    const std::string page = bench::SampleDocument(count);
    const double mb = static_cast<double>(page.size()) / 1e6;
    const double scan = ScanOnly(page);
    TStyleList styles(measurer);
    const double styled = bench::BestSeconds(5, [&] { ScanAndStyle(page, styles); });
    std::printf("DocumentHtml of %zu questions, %.2f MB: scanner %.1f MB/s (%.2f ms), scanner + styles %.1f MB/s (%.2f ms)\n",
                count, mb, mb / scan, scan * 1e3, mb / styled, styled * 1e3);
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
