// vktool html tokens: what a page scans to, one symbol per line.
#include "tools/vktool/HtmlCommands.h"

#include <iostream>

#include "common/CodePage1252.h"
#include "common/Files.h"
#include "htmlviewer/layout/Page.h"
#include "htmlviewer/parse/Properties.h"
#include "htmlviewer/parse/Scanner.h"
#include "htmlviewer/parse/TextMeasurer.h"
#include "common/Json.h"

namespace vktool {

using common::JsonString;
namespace {

using namespace htmlviewer;

void PrintSymbol(const THtmlScanner& scanner, std::ostream& out) {
  if (scanner.Sy == TextSym) {
    // A text symbol is placed at the source position of its first character when the token holds
    // any, and otherwise at the scanner's current position.
    out << "TEXT @" << (scanner.Token.Count() ? scanner.Token.Indices().front() : scanner.SourcePos) << " "
        << JsonString(common::Utf16ToUtf8(scanner.Token.GetString())) << "\n";
    return;
  }
  if (scanner.Sy == EofSym) {
    out << "EOF\n";
    return;
  }
  std::string name(SymbolName(scanner.Sy));
  // Heading symbols get their level appended to the symbol's name when the scanner has set one.
  if ((scanner.Sy == HSym || scanner.Sy == HEndSym) && scanner.HeadingLevel) name += std::to_string(scanner.HeadingLevel);
  out << "<" << name << "> @" << scanner.TagPos << "\n";
  for (const TAttribute& a : scanner.Attributes.Items()) {
    out << "  " << a.Name << (a.Which == OtherAttrSym ? " (other)" : "") << " = "
        << JsonString(common::Win1252ToUtf8(a.Text)) << " (" << a.Value << ")\n";
  }
}

int RunTokens(const std::string& file) {
  THtmlScanner scanner(common::ReadRegularFile(file, htmlviewer::MaxPageSize));
  // The style list needs a text measurer, and a fake one serves, because this command only scans
  // the page.
  TFakeTextMeasurer measurer;
  TStyleList styles(measurer);
  try {
    scanner.Start();
    for (;;) {
      PrintSymbol(scanner, std::cout);
      if (scanner.Sy == EofSym) break;
      // A style element's contents are read here as a style sheet. The count printed is the number
      // of rules it added, taken as the list's size after reading minus its size before.
      if (scanner.Sy == StyleSym) {
        const size_t before = styles.Rules().size();
        scanner.ReadStyleSheet(styles, "");
        std::cout << "  (style sheet: " << styles.Rules().size() - before << " new rules)\n";
      }
      scanner.NextSymbol();
    }
  } catch (const EParseError& e) {
    std::cout << "STOP " << JsonString(e.what()) << "\n";
  }
  return 0;
}

}  // namespace

int RunHtml(TArgs& args) {
  const std::vector<std::string> words = args.Expect(2);
  if (words[0] != "tokens") throw args.UsageError();
  return RunTokens(words[1]);
}

}  // namespace vktool
