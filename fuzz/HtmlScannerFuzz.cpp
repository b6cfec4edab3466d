// Scans arbitrary bytes as a page, handing STYLE content to the style-sheet parser as the viewer does.
#include <cstdint>
#include <string>

#include "htmlviewer/parse/Properties.h"
#include "htmlviewer/parse/Scanner.h"
#include "htmlviewer/parse/TextMeasurer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace htmlviewer;
  TFakeTextMeasurer measurer;
  TStyleList styles(measurer);
  TIDNameList ids;
  THtmlScanner scanner(std::string(reinterpret_cast<const char*>(data), size));
  scanner.IdList = &ids;
  // The first byte picks the code page: 'U' reads as UTF-8, 'J' as 932, and any other byte, or
  // empty input, as 1252.
  scanner.CodePage = size > 0 && data[0] == 'U' ? Utf8CodePage : size > 0 && data[0] == 'J' ? 932 : 1252;
  // Every include is answered with the same fixed markup, so no file is ever read.
  scanner.OnInclude = [](const std::string&, const std::vector<std::string>&) { return std::string("<b>x</b>"); };
  // A parse error ends the run without failing it.
  try {
    scanner.Start();
    while (scanner.Sy != EofSym) {
      if (scanner.Sy == StyleSym) scanner.ReadStyleSheet(styles, "");
      if (scanner.Sy == MetaSym) scanner.ConvertEucJp();
      if (const TAttribute* style = scanner.Attributes.Find(StyleAttrSym)) (void)style;
      (void)scanner.Attributes.GetStyleProps();
      // The loop ends only once NextSymbol reaches EofSym.
      scanner.NextSymbol();
    }
  } catch (const EParseError&) {
  }
  return 0;
}
