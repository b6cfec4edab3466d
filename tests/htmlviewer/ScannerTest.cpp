/*
 * Runs THtmlScanner over short pages and checks the symbols, text, attributes and errors it
 * yields. Symbols turns a whole scan into short words and records a thrown parse error as a final
 * "!" entry, so each test compares a single vector. Later tests check source indices and ID
 * targets, the hand-over to the style sheet reader and back, include directives whose returned
 * text is scanned in place, and the conversion of Japanese sources.
 */
#include "htmlviewer/parse/Scanner.h"

#include <gtest/gtest.h>

#include "common/CodePage1252.h"
#include "htmlviewer/parse/Properties.h"
#include "htmlviewer/parse/TextMeasurer.h"

using namespace htmlviewer;

namespace {

// The symbols of a page as short words: "<P>", "</P>", "text", "<H3>"; the parse stops quietly.
std::vector<std::string> Symbols(const std::string& page) {
  std::vector<std::string> out;
  THtmlScanner scanner(page);
  // Start reads the first symbol, each NextSymbol advances, and EofSym ends the loop.
  try {
    scanner.Start();
    while (scanner.Sy != EofSym) {
      if (scanner.Sy == TextSym) {
        out.push_back(common::Utf16ToUtf8(scanner.Token.GetString()));
      } else {
        std::string name(SymbolName(scanner.Sy));
        // A heading's level is appended, so H3 reads "<H3>".
        if (scanner.HeadingLevel) name += std::to_string(scanner.HeadingLevel);
        out.push_back("<" + name + ">");
      }
      scanner.NextSymbol();
    }
  } catch (const EParseError& e) {
    // The error message ends the list, and the symbols read before it are kept.
    out.push_back(std::string("!") + e.what());
  }
  return out;
}

using V = std::vector<std::string>;

// The first tag's attributes of a page.
TAttributeList FirstTagAttributes(const std::string& page) {
  // Start alone reads only the first tag, and its attributes are then copied out.
  THtmlScanner scanner(page);
  scanner.Start();
  return scanner.Attributes;
}

}  // namespace

// CR LF, LF CR, a lone CR or LF, and runs of spaces and tabs around them each become one space;
// even a blank line between words gives a single space.
TEST(Scanner, LineEndsBecomeOneSpace) {
  for (const char* page : {"a\r\nb", "a\n\rb", "a\rb", "a\nb", "a \t \r\n  b"}) EXPECT_EQ(Symbols(page), V{"a b"}) << page;
  EXPECT_EQ(Symbols("a\r\n\r\nb"), V{"a b"});
}

// A named reference is decoded even without its semicolon, while unknown names and malformed
// numeric references stay as written. Numeric references take decimal or hex, and one too large
// for any character still yields a single character instead of overflowing.
TEST(Scanner, CharacterReferences) {
  struct Case { const char* page; const char* text; } cases[] = {
      {"x &amp; y", "x & y"}, {"x &amp y", "x & y"}, {"&foo;", "&foo;"}, {"&#65;&#x41;&#X41", "AAA"},
      {"&#8364;", "\xE2\x82\xAC"}, {"&#1;", "?"}, {"&#233;", "\xC3\xA9"},  // a byte of the page's code page
      {"&#128512;", "\xF0\x9F\x98\x80"},                                    // above U+FFFF: a surrogate pair
      {"&#99999999999999999999;", "\xEF\xBF\xBD"},                          // cannot overflow
      {"&#;&#xg", "&#;&#xg"}, {"a & b", "a & b"}, {"&nbsp;x", "\xC2\xA0x"}, {"&Aacute;&aacute;", "\xC3\x81\xC3\xA1"},
  };
  for (const Case& c : cases) EXPECT_EQ(Symbols(c.page), V{c.text}) << c.page;
}

// A "<" not followed by a tag name is a text symbol of its own. Unknown tags, their end tags and
// an end tag such as </br> all come out as UnknownTag, and a tag cut off by the end of the page
// still gives its symbol.
TEST(Scanner, TagsAndLessThanSigns) {
  EXPECT_EQ(Symbols("a < b"), (V{"a ", "<", " b"}));
  EXPECT_EQ(Symbols("a<b>c</b>"), (V{"a", "<B>", "c", "</B>"}));
  EXPECT_EQ(Symbols("<h3 align=center>T</H3>"), (V{"<H3>", "T", "</H3>"}));
  EXPECT_EQ(Symbols("<br></br><blink>x</blink>"), (V{"<BR>", "<UnknownTag>", "<UnknownTag>", "x", "<UnknownTag>"}));
  EXPECT_EQ(Symbols("<p class=x"), V{"<P>"});  // a tag never closed
  EXPECT_EQ(Symbols("<o:p>x"), (V{"<UnknownTag>", "x"}));
}

// Declarations and comments vanish, including a comment with an inner "--" pair and an empty
// comment. A comment left open, or a control character or NUL in the text, throws and ends the
// scan.
TEST(Scanner, CommentsAndDeclarations) {
  EXPECT_EQ(Symbols("<!DOCTYPE html><!-- a -- b -->x<!---->y"), V{"xy"});
  // A line break between the closing dashes and ">" still closes the comment.
  EXPECT_EQ(Symbols("a<!-- c -- \r\n >b"), V{"ab"});
  EXPECT_EQ(Symbols("a<!-- one - >b"), (V{"a", "!Open Comment at End of HTML File"}));
  // The dash that ends a run of dashes and spaces may begin the closing "-->".
  for (const char* page : {"a<!-- x -- -->b", "a<!-- x --\r\n--->b", "a<!-- x -- - -->b", "a<!----- -->b"})
    EXPECT_EQ(Symbols(page), V{"ab"}) << page;
  // Here the last dash stands alone before ">", so no "-->" closes the comment.
  EXPECT_EQ(Symbols("a<!-- x -- ->b"), (V{"a", "!Open Comment at End of HTML File"}));
  EXPECT_EQ(Symbols("keep<!-- never closed"), (V{"keep", "!Open Comment at End of HTML File"}));
  EXPECT_EQ(Symbols("a\x01"), (V{"a", "!Not an HTML or Text document"}));
  EXPECT_EQ(Symbols(std::string("a\0<b>", 5)), (V{"a", "!Not an HTML or Text document"}));
}

// A bare attribute such as border gets the value 1. A number with a percent sign gets its number,
// and a number with another unit gets 0. Line breaks in a quoted value are dropped rather than
// replaced, and references in values are decoded.
TEST(Scanner, AttributeValues) {
  const TAttributeList a = FirstTagAttributes(
      "<td width=100% height=\"25%\" border size=50px title='two\r\nlines' class=Big alt=\"x &amp; &#8364;\" data-x=1>");
  struct Case { HtmlSymbol which; const char* text; int32_t value; } cases[] = {
      {WidthAttrSym, "100%", 100}, {HeightAttrSym, "25%", 25}, {BorderAttrSym, "", 1}, {SizeAttrSym, "50px", 0},
      {TitleAttrSym, "twolines", 0}, {ClassAttrSym, "Big", 0}, {AltAttrSym, "x & \x80", 0}, {OtherAttrSym, "1", 1},
  };
  for (const Case& c : cases) {
    const TAttribute* found = a.Find(c.which);
    ASSERT_TRUE(found) << SymbolName(c.which);
    EXPECT_EQ(found->Text, c.text) << SymbolName(c.which);
    EXPECT_EQ(found->Value, c.value) << SymbolName(c.which);
  }
  // The class text keeps its case, but GetClassAttr returns it in lower case for matching.
  EXPECT_EQ(a.GetClassAttr(), "big");
  // 2.5 rounds half to even, giving 2.
  EXPECT_EQ(FirstTagAttributes("<p width=\"2.5\">").Find(WidthAttrSym)->Value, 2);  // halves to even
}

// The ID is registered in lower case. Each text character maps to its source offset, and a
// reference maps to where it starts: after the 10-character tag, a is 10, b is 11, & is 12 (the
// reference spans 12 to 16), and c is 17.
TEST(Scanner, SourceIndicesAndIdTargets) {
  TIDNameList ids;
  THtmlScanner scanner("<p id=Top>ab&amp;c</p>");
  scanner.IdList = &ids;
  scanner.Start();
  EXPECT_EQ(scanner.TagPos, 0);
  EXPECT_NE(ids.Find("top"), nullptr);
  scanner.NextSymbol();
  EXPECT_EQ(scanner.Token.GetString(), u"ab&c");
  EXPECT_EQ(scanner.Token.Indices(), (std::vector<int32_t>{10, 11, 12, 17}));
}

// Start stops at the STYLE tag with Ch on its ">". ReadStyleSheet reads the sheet, skipping the
// comment marks around it, and leaves Ch on the "<" of the end tag, so NextSymbol yields
// StyleEndSym.
TEST(Scanner, StyleElementHandsOverAndBack) {
  TFakeTextMeasurer measurer;
  TStyleList styles(measurer);
  THtmlScanner scanner("<style><!-- h1 { color: red } --></style>after");
  scanner.Start();
  ASSERT_EQ(scanner.Sy, StyleSym);
  EXPECT_EQ(scanner.Ch, '>');
  scanner.ReadStyleSheet(styles, "");
  EXPECT_EQ(scanner.Ch, '<');
  scanner.NextSymbol();
  EXPECT_EQ(scanner.Sy, StyleEndSym);
  scanner.NextSymbol();
  EXPECT_EQ(scanner.Token.GetString(), u"after");
  // The rule's red is stored as 0x0000FF.
  EXPECT_EQ(styles.Rules().find("h1")->second->IntValue(piColor), 0x0000FF);

  THtmlScanner empty("<style></style>x");  // an empty sheet leaves the end tag alone
  empty.Start();
  empty.ReadStyleSheet(styles, "");
  empty.NextSymbol();
  EXPECT_EQ(empty.Sy, StyleEndSym);
}

// OnInclude receives the directive's command and its parameters, with names upper-cased and quotes
// removed. The text it returns is scanned in place of the directive, so its tags appear between a
// and c.
TEST(Scanner, IncludeDirectivesReadTheirText) {
  THtmlScanner scanner("a<!--#insert file=\"x.htm\" n=2 -->c");
  std::vector<std::string> seen;
  scanner.OnInclude = [&](const std::string& command, const std::vector<std::string>& params) {
    seen.push_back(command);
    seen.insert(seen.end(), params.begin(), params.end());
    return std::string("<b>B</b>");
  };
  std::vector<std::string> symbols;
  scanner.Start();
  while (scanner.Sy != EofSym) {
    symbols.push_back(scanner.Sy == TextSym ? common::Utf16ToUtf8(scanner.Token.GetString())
                                            : std::string(SymbolName(scanner.Sy)));
    scanner.NextSymbol();
  }
  EXPECT_EQ(seen, (V{"insert", "FILE=x.htm", "N=2"}));
  EXPECT_EQ(symbols, (V{"a", "B", "B", "/B", "c"}));
}

// Inside a directive, a "<!--" in a quoted value opens no nested comment and a lone "--" ends
// nothing; only the closing "-->" ends the directive, and references in values are decoded.
TEST(Scanner, CommentsDoNotNestInsideAnIncludeDirective) {
  std::vector<std::string> seen;
  auto read = [&seen](const std::string& page) {
    THtmlScanner scanner(page);
    scanner.OnInclude = [&seen](const std::string&, const std::vector<std::string>& params) {
      seen = params;
      return std::string();
    };
    V symbols;
    try {
      scanner.Start();
      for (; scanner.Sy != EofSym; scanner.NextSymbol()) symbols.push_back(common::Utf16ToUtf8(scanner.Token.GetString()));
    } catch (const EParseError& e) {
      symbols.push_back(std::string("!") + e.what());
    }
    return symbols;
  };
  EXPECT_EQ(read("<!--#x file=\"&#65<!-- inner -->\" -->after"), V{"after"});
  EXPECT_EQ(seen, V{"FILE=A<!-- inner -->"});
  EXPECT_EQ(read("<!--#x n=1 -- -->after"), V{"after"});
  EXPECT_EQ(seen, V{"N=1"});
  // The page ends inside the directive: an open comment, not a scan that never ends.
  EXPECT_EQ(read("<!--#x file=\"&#65<!-- inner -->"), V{"!Open Comment at End of HTML File"});
}

// The constructor detects the escape sequences, converts the source and sets JapaneseConverted.
// CodePage 932 is set before Start, so the converted bytes are read as Shift JIS.
TEST(Scanner, JapaneseSourcesAreReadAsShiftJis) {
  THtmlScanner scanner("x\x1B$B\x46\x7C\x1B(By");
  EXPECT_TRUE(scanner.JapaneseConverted);
  scanner.CodePage = 932;
  scanner.Start();
  EXPECT_EQ(scanner.Token.GetString(), u"x\u65E5y");
}
