// Layout with the deterministic fake font: a 12-point line is 18 pixels (ascent 14, descent 4),
// characters are 8 pixels wide, spaces 4.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <tuple>

#include "common/Files.h"
#include "common/Base64.h"
#include "htmlviewer/layout/HoverImage.h"
#include "htmlviewer/layout/Page.h"
#include "htmlviewer/layout/PageSettingsStore.h"
#include "htmlviewer/layout/TextSection.h"
#include "htmlviewer/layout/HtmlParser.h"
#include "htmlviewer/layout/Tables.h"
#include "support/TestSupport.h"

using namespace htmlviewer;

namespace {

struct TLine {
  std::string text;
  int32_t x, top, baseline, height;
  const LineRec* rec;
};

class TPage {
public:
  explicit TPage(const std::string& html, int32_t width = 600, TImageGetter images = {}, int32_t windowHeight = 0)
      : page(measurer), document(Load(html, std::move(images))) {
    height = page.LayOut(width, TLongWords::lwOverflow, windowHeight);
    maxWidth = page.MaxWidth();
  }
  std::vector<TLine> Lines() const {
    std::vector<TLine> lines;
    Collect(document, lines);
    return lines;
  }
  template <class T>
  std::vector<T*> All() const {
    std::vector<T*> found;
    Find(document, found);
    return found;
  }
  std::vector<std::string> Paint(bool textColors = false) {
    TRecordingCanvas canvas(measurer);
    canvas.RecordTextColors = textColors;
    document.Paint(canvas, TClipRect{0, 0, 2000, 100000}, 0);
    return canvas.Calls;
  }

  TFakeTextMeasurer measurer;
  THtmlPage page;
  TSectionList& document;
  int32_t height = 0, maxWidth = 0;

private:
  TSectionList& Load(const std::string& html, TImageGetter images) {
    page.GetImageHook = std::move(images);
    page.LoadHtml(html);
    return page.Document();
  }
  // The cells inside a section: a block's content, or every cell of a table.
  static std::vector<const TCellBasic*> Inner(const TSectionBase* section) {
    std::vector<const TCellBasic*> cells;
    section->ForEachCell([&](const TCellBasic& cell) { cells.push_back(&cell); });
    return cells;
  }
  static void Collect(const TCellBasic& cell, std::vector<TLine>& lines) {
    for (const auto& section : cell.Sections) {
      for (const TCellBasic* inner : Inner(section.get())) Collect(*inner, lines);
      if (auto* text = dynamic_cast<const TSection*>(section.get())) {
        for (const LineRec& line : text->Lines) {
          const std::u16string_view chars = text->Buff.substr(line.Start, line.Count);
          lines.push_back({std::string(chars.begin(), chars.end()), text->X + line.LineIndent, line.Top,
                           line.Top + line.SpaceAbove + line.LineHeight - line.Descent, line.Total(), &line});
        }
      }
    }
  }
  template <class T>
  static void Find(const TCellBasic& cell, std::vector<T*>& found) {
    for (const auto& section : cell.Sections) {
      if (auto* match = dynamic_cast<T*>(section.get())) found.push_back(match);
      for (const TCellBasic* inner : Inner(section.get())) Find(*inner, found);
    }
  }
};

// What painting a page laid out 300 wide draws, text colours recorded.
std::vector<std::string> PaintedCalls(THtmlPage& page, TFakeTextMeasurer& measurer) {
  page.LayOut(300);
  TRecordingCanvas canvas(measurer);
  canvas.RecordTextColors = true;
  page.Paint(canvas, TClipRect{0, 0, 300, 1000}, 0);
  return canvas.Calls;
}

// A plain bitmap of the given size, served for every image name.
TImageGetter ImagesOf(int32_t width, int32_t height) {
  auto item = std::make_shared<images::TBitmapItem>(
      std::make_unique<images::TBitmap>(width, height, images::TPixelFormat::pf24bit), nullptr,
      images::TTransparency::tpNone);
  return [item](const std::string&) { return item.get(); };
}

}  // namespace

TEST(Layout, ParagraphMarginsCollapseTo14) {
  TPage page("<p>one</p><p>two</p><p>three</p>");
  const auto lines = page.Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].top, 5 + 14);  // body margin, then the first paragraph keeps its top margin
  EXPECT_EQ(lines[1].top, lines[0].top + 18 + 14);
  EXPECT_EQ(lines[2].top, lines[1].top + 18 + 14);
  EXPECT_EQ(page.height, lines[2].top + 18 + 14 + 5);
}

TEST(Layout, FirstParagraphOfAListItemHasNoTopMargin) {
  TPage page("<ol><li><p>item</p></ol>");
  const auto blocks = page.All<TBlockLI>();
  ASSERT_EQ(blocks.size(), 1u);
  const auto lines = page.Lines();
  EXPECT_EQ(lines[0].top, 5 + 14);  // the list's own margin only
  EXPECT_EQ(lines[0].x, 10 + 35);
}

TEST(Layout, MarkersSitOnTheBaselineBesideMiddleAlignedButtons) {
  TPage page(
      "<ol type=\"A\"><li><a href=\"A\"><img border=\"0\" src=\"b.gif\" align=\"middle\" width=\"20\" height=\"18\"></a>"
      " &nbsp;One</li><li><a href=\"B\"><img border=\"0\" src=\"b.gif\" align=\"middle\" width=\"20\" height=\"30\"></a>"
      " &nbsp;Two</li></ol>",
      600, ImagesOf(20, 18));
  const auto lines = page.Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].height, 18);   // an 18-pixel button on an 18-pixel line adds nothing
  EXPECT_EQ(lines[1].height, 30);   // a taller one grows the line evenly: 6 above, 6 below
  EXPECT_EQ(lines[1].rec->SpaceAbove, 6);
  EXPECT_EQ(lines[1].rec->SpaceBelow, 6);
  const auto calls = page.Paint();  // "A." ends 10 pixels left of the content (45): 45 - 10 - 16
  const std::string markerA = "text 19 " + std::to_string(lines[0].baseline) + " A.";
  const std::string markerB = "text 19 " + std::to_string(lines[1].baseline) + " B.";
  EXPECT_NE(std::find(calls.begin(), calls.end(), markerA), calls.end()) << testing::PrintToString(calls);
  EXPECT_NE(std::find(calls.begin(), calls.end(), markerB), calls.end());
}

TEST(Layout, AListStyleImageIsTheMarkerWhenItLoads) {
  // The picture stands left of the text on its baseline; a picture that cannot be had is dropped.
  const auto images = ImagesOf(9, 7);
  TPage page("<ul style=\"list-style-image: url(dot.gif)\"><li>One</li></ul>"
             "<ul style=\"list-style-image: url('none.gif')\"><li>Two</li></ul>",
             600, [&](const std::string& name) { return name == "dot.gif" ? images(name) : nullptr; });
  const auto lines = page.Lines();
  ASSERT_EQ(lines.size(), 2u);
  const auto calls = page.Paint();
  const int32_t left = lines[0].x - 16, baseline = lines[0].baseline;
  const std::string marker = "image 9x7 at " + std::to_string(left) + " " + std::to_string(baseline - 7) + " " +
                             std::to_string(left + 9) + " " + std::to_string(baseline);
  EXPECT_NE(std::find(calls.begin(), calls.end(), marker), calls.end()) << testing::PrintToString(calls);
  EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const std::string& call) { return call.starts_with("image"); }), 1);
  // The second list keeps its disc, on its own line's baseline.
  const std::string disc = "disc " + std::to_string(lines[1].x - 15) + " " + std::to_string(lines[1].baseline - 6);
  EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [&](const std::string& call) { return call.starts_with(disc); }), 1)
      << testing::PrintToString(calls);
}

TEST(Layout, MarkerTexts) {
  struct Case { TListStyle style; int number; const char* text; } cases[] = {
      {lsUpperAlpha, 1, "A"}, {lsUpperAlpha, 3, "C"}, {lsUpperAlpha, 27, "Z"}, {lsLowerAlpha, 2, "b"},
      {lsLowerRoman, 4, "iv"}, {lsUpperRoman, 21, "XX"}, {lsLowerRoman, 20, "xx"}, {lsDecimal, 12, "12"},
      {lsUpperAlpha, 0, "0"}, {lsLowerRoman, -3, "-3"}, {lsDisc, 1, ""}};
  for (const Case& c : cases) EXPECT_EQ(TBlockLI::MarkerText(c.style, c.number), c.text) << c.number;
}

TEST(Layout, FloatsNarrowLinesUntilTheirBottomAndClearGoesBelow) {
  TPage page("<img src=x width=50 height=40 align=left>aaaa bbbb cccc dddd eeee ffff gggg"
             "<br clear=left>after", 160, ImagesOf(50, 40));
  const auto lines = page.Lines();
  ASSERT_GE(lines.size(), 3u);
  const int32_t floatRight = 10 + 3 + 50 + 3;
  EXPECT_EQ(lines[0].x, floatRight);
  const TLine& after = lines.back();
  EXPECT_EQ(after.text, "after");
  EXPECT_EQ(after.x, 10);
  EXPECT_GE(after.top, 5 + 40);
  for (const TLine& line : lines)
    if (line.top < 5 + 40 && line.text != "after") EXPECT_EQ(line.x, floatRight) << line.text;
}

TEST(Layout, JustifiedLinesStretchExceptTheLast) {
  TPage page("<p align=justify>aaa bb c dddd ee fff gg hhhh i jj kkk</p><p align=justify>"
             "averyveryverylongwordwithoutanyspace end</p>", 120);
  const auto lines = page.Lines();
  ASSERT_GE(lines.size(), 4u);
  EXPECT_GT(lines[0].rec->Extra, 0);
  EXPECT_GT(lines[0].rec->Spaces, 0);
  for (const TLine& line : lines) {
    if (line.rec->Spaces == 0) EXPECT_EQ(line.rec->Extra, 0) << line.text;  // nothing to divide by
  }
  page.Paint();
}

TEST(Layout, LongWordsOverflowAndNonBreakingSpacesHold) {
  TPage page("<p>short averyveryverylongword x</p><p>one&nbsp;two three</p>", 100);
  const auto lines = page.Lines();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[1].text, "averyveryverylongword ");
  EXPECT_GT(page.maxWidth, 100);
  const auto joined = std::find_if(lines.begin(), lines.end(), [](const TLine& l) { return l.text.substr(0, 3) == "one"; });
  ASSERT_NE(joined, lines.end());
  EXPECT_EQ(joined->text.substr(0, 7), "one\xA0two");  // never broken at the non-breaking space
}

TEST(Layout, LineHeightSplitsTheDifference) {
  TPage page("<p style=\"line-height: 22px\">text</p>");
  const auto lines = page.Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].rec->SpaceAbove, 2);
  EXPECT_EQ(lines[0].rec->SpaceBelow, 2);
  EXPECT_EQ(lines[0].height, 22);
}

TEST(Layout, PreKeepsSpacesAndLines) {
  TPage page("<pre>a  b\ncc\n\n  d</pre>after");
  const auto lines = page.Lines();
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0].text, "a  b");
  EXPECT_EQ(lines[1].text, "cc");
  EXPECT_EQ(lines.back().text, "after");
  bool indented = false;
  for (const TLine& l : lines) indented |= l.text == "  d";
  EXPECT_TRUE(indented);
}

TEST(Layout, PreReadsScriptsParagraphsMapsAndForms) {
  struct Case { const char* html; std::vector<std::string> lines; size_t maps, blocks; } cases[] = {
      {"<pre>a<script>var t = \"<b>\";\nf();</script>b</pre>", {"ab"}, 0, 1},  // a script is no text
      {"<pre>one<p>\ntwo</p>three</pre>", {"one", "two", "three"}, 0, 2},      // the line end after P goes
      {"<pre>a<b>b</b><p>c<p>d</pre>e", {"ab", "c", "d", "e"}, 0, 3},           // nothing before P is lost
      {"<pre>a<map name=m><area coords=\"0,0,5,5\" href=x>\n</map>b</pre>", {"ab"}, 1, 1},
      {"<pre>a<map name=m><b><i></pre>b", {"a", "b"}, 0, 1},  // the symbol that abandons a map still counts
      {"<pre>a<form action=x><input name=q>b</form>c</pre>", {"a", "b", "c"}, 0, 2},
      {"<pre>a<form><p>b<form>c</pre>d", {"a", "b", "c", "d"}, 0, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.html);
    TPage page(c.html);
    std::vector<std::string> lines;
    for (TLine line : page.Lines()) {
      std::erase(line.text, '\x02');  // a control stands in the line as one character
      lines.push_back(line.text);
    }
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(page.document.MapList.size(), c.maps);
    EXPECT_EQ(page.All<TBlock>().size() - 1, c.blocks);  // the body's block aside
  }
  TPage edges("<pre>one\n<p>two\n</p>three</pre>");
  EXPECT_EQ(edges.All<TSection>().size(), 3u);  // no blank lines left at the edges of the P
  TPage form("<pre><form action=x><input name=q></form><input name=r></pre>");
  ASSERT_EQ(form.document.Forms.size(), 2u);  // the control after /FORM is in a form of its own
  EXPECT_EQ(form.document.Forms[0]->Controls.size(), 1u);
}

TEST(Layout, RawContentAndItsEndTagLeaveNothingBehind) {
  for (const char* html : {"<p>a<script>if (x < 1) y();</script>b</p>", "<p>a<textarea>some <b>text</b></textarea>b</p>",
                           "<p>a<SCRIPT>x</SCRIPT  >b</p>", "<p>a<script>x</script><!-- note -->b</p>"}) {
    TPage page(html);
    const auto lines = page.Lines();
    ASSERT_EQ(lines.size(), 1u) << html;
    std::string text = lines[0].text;
    std::erase(text, '\x02');  // a text area stands in the line as its control
    EXPECT_EQ(text, "ab") << html;
  }
}

TEST(Layout, BlocksWithBordersPaddingAndDisplayNone) {
  TPage page("<div style=\"border: 2px solid #000000; padding: 5px; margin: 0\">in</div>"
             "<div style=\"display: none\">gone</div><div style=\"visibility: hidden\">kept</div>");
  const auto lines = page.Lines();
  ASSERT_EQ(lines.size(), 2u);  // the hidden one keeps its line; display none has none
  EXPECT_EQ(lines[0].x, 10 + 2 + 5);
  EXPECT_EQ(lines[0].top, 5 + 2 + 5);
  EXPECT_EQ(lines[1].top, lines[0].top + 18 + 5 + 2);
  const auto calls = page.Paint();
  EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const std::string& c) { return c.find("kept") != std::string::npos; }), 0);
}

TEST(Layout, HostilePagesNeitherCrashNorHang) {
  std::string deep;
  for (int i = 0; i < 100000; ++i) deep += "<div><b><ol><li>";
  deep += "bottom";
  TPage nested(deep, 400);
  EXPECT_GT(nested.height, 0);
  TPage empty("", 400);
  EXPECT_GE(empty.height, 0);
  TPage narrow("<p>word&#128512;&#128512;&#128512;&#128512;</p><p align=justify>x</p>", 1);
  for (const TLine& line : narrow.Lines()) EXPECT_NE(line.text.back(), '\xD8') << "a surrogate pair split";
  // Font sizes of any magnitude are made within the font limits: no measurer overflows.
  TPage huge("<p style=\"font-size:99999999999pt\">big <span style=\"font-size:1e300em\">bigger</span></p>"
             "<p style=\"font-size:-4pt\">small</p>", 400);
  const std::vector<TLine> lines = huge.Lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_GT(lines.front().height, 1000);
  EXPECT_LE(huge.height, 20 * MaxFontSize);
  EXPECT_GT(lines.back().height, 0);
}

TEST(Layout, ALongParagraphCostsInProportionToItsLength) {
  // Counts the characters handed to the measurer: a line must never measure what follows it.
  class TCountingMeasurer : public TFakeTextMeasurer {
  public:
    int32_t TextWidth(TFontId font, std::u16string_view text) override {
      measured += text.size();
      return TFakeTextMeasurer::TextWidth(font, text);
    }
    TTextFit CharsThatFit(TFontId font, std::u16string_view text, int32_t maxWidth) override {
      measured += text.size();
      return TFakeTextMeasurer::CharsThatFit(font, text, maxWidth);
    }
    uint64_t measured = 0;
  };
  std::string words, bold, nested;
  for (int i = 0; i < 20000; ++i) words += "gear ";
  for (int i = 0; i < 20000; ++i) bold += i % 5 == 4 ? "<b>x</b> " : "<b>x</b>";
  // Tables nested as deep as they go: each level must not lay its cells out again.
  for (int i = 0; i < 12; ++i) nested += "<table><tr><td>";
  for (const std::string& html : {"<p>" + words + "</p>", "<p><b>x</b> <i>y</i> " + words + "</p>", "<p>" + bold + "</p>",
                                  nested + words.substr(0, 20000)}) {
    TCountingMeasurer measurer;
    THtmlPage page(measurer);
    page.LoadHtml(html);
    EXPECT_GT(page.LayOut(600), 250 * 18);  // hundreds of lines
    EXPECT_LT(measurer.measured, 20 * html.size());
  }
}

TEST(Layout, RunsShareTheirFonts) {
  std::string html = "<p>";
  for (int i = 0; i < 1000; ++i) html += "<b>x</b> y <a href=\"#n\">n</a> ";
  TPage page(html);
  const TSection& section = *page.All<TSection>().front();
  EXPECT_GT(section.Fonts.size(), 2000u);
  std::set<const TFontObj*> distinct;
  for (const TFontRun& run : section.Fonts) distinct.insert(run.Font.get());
  EXPECT_LE(distinct.size(), 1000u + 8);  // one per link (each is its own), and a few plain and bold ones
}

// A page of many alike paragraphs keeps one copy of each distinct style, not one per block (over
// two kilobytes each), while each block keeps its own values.
TEST(Layout, BlocksShareEqualStyles) {
  std::string html;
  for (int i = 0; i < 300; ++i) html += "<p>plain</p><div style=\"font-size:24pt; margin-left:1em\">big</div>";
  html += "<p style=\"margin-left:30px\">own</p><li>item</li>";
  TPage page(html);
  const std::vector<TBlock*> blocks = page.All<TBlock>();
  ASSERT_GT(blocks.size(), 600u);
  std::set<const TProperties*> distinct;
  for (const TBlock* block : blocks) distinct.insert(block->Props.get());
  EXPECT_LE(distinct.size(), 6u);
  std::map<std::string, std::set<int32_t>> lefts;
  for (const TLine& line : page.Lines()) lefts[line.text].insert(line.x);
  ASSERT_EQ(lefts["plain"].size(), 1u);
  ASSERT_EQ(lefts["big"].size(), 1u);
  const int32_t plain = *lefts["plain"].begin();
  EXPECT_EQ(*lefts["big"].begin(), plain + 32);  // 1em of 24 points
  EXPECT_EQ(lefts["own"], std::set<int32_t>{plain + 30});
  EXPECT_EQ(lefts["item"], std::set<int32_t>{plain + 16});  // an item outside a list makes room for its marker
}

TEST(Layout, APageBeyondTheSizeLimitIsRefusedWithAMessage) {
  TFakeTextMeasurer measurer;
  THtmlPage page(measurer);
  page.LoadHtml("<p>kept?</p>");
  std::string huge = "<p>";
  while (huge.size() <= MaxPageSize) huge += "<b>x</b> ";
  try {
    page.LoadHtml(huge);
    ADD_FAILURE() << "a page beyond the limit was loaded";
  } catch (const common::Exception& e) {
    EXPECT_EQ(std::string(e.what()), "The page is too large to show: it has 9 MB, and at most 8 MB can be shown.");
  }
  EXPECT_EQ(page.LayOut(400), 0);  // nothing of the old page or the refused one stays
}

TEST(Layout, RootedImageNamesIgnoreLetterCase) {
  testsupport::TTempDir dir;
  std::filesystem::create_directories(dir / "HTML/IMAGES");
  std::filesystem::copy_file(testsupport::Fixture("../../data/HTML/Images/button.gif"), dir / "HTML/IMAGES/Button.GIF");
  TFakeTextMeasurer measurer;
  TStyleList styles(measurer);
  TSectionList document(styles);
  document.ServerRoot = (dir / "HTML").string();
  EXPECT_NE(document.GetTheImage("/Images/button.gif"), nullptr);
  EXPECT_NE(document.GetTheImage("/images/BUTTON.gif"), nullptr);
  EXPECT_EQ(document.GetTheImage("/Images/missing.gif"), nullptr);
}

TEST(Layout, PicturesComeOnlyFromRegularFilesInsideTheServerRoot) {
  testsupport::TTempDir dir;
  namespace fs = std::filesystem;
  fs::create_directories(dir / "HTML/Images/folder.gif");
  const fs::path button = testsupport::Fixture("../../data/HTML/Images/button.gif");
  fs::copy_file(button, dir / "HTML/Images/ok.gif");
  fs::copy_file(button, dir / "outside.gif");
  fs::create_symlink(dir / "outside.gif", dir / "HTML/Images/link.gif");
  ASSERT_EQ(::mkfifo((dir / "HTML/Images/fifo.gif").c_str(), 0600), 0);
  {
    std::ofstream huge(dir / "HTML/Images/huge.gif");  // sparse: takes no disk
  }
  fs::resize_file(dir / "HTML/Images/huge.gif", images::MaxImageFileBytes + 1);
  TFakeTextMeasurer measurer;
  TStyleList styles(measurer);
  TSectionList document(styles);
  document.ServerRoot = (dir / "HTML").string();
  EXPECT_NE(document.GetTheImage("/Images/ok.gif"), nullptr);
  EXPECT_NE(document.GetTheImage("file:///Images/ok.gif"), nullptr);
  // Outside the root, through "..", "//", "file:", a link, or no regular file of a sane size: the
  // broken-picture icon, at once (before, /dev/zero and the pipe were read without end).
  const std::string outside = (dir / "outside.gif").string();
  for (const std::string& source : std::vector<std::string>{
           "/Images/../../outside.gif", "/" + outside, "file://" + outside, "/Images/link.gif",
           "../../../../../../dev/zero", "//dev/zero", "file:////dev/zero", "/Images/folder.gif", "/Images/fifo.gif",
           "/Images/huge.gif"})
    EXPECT_EQ(document.GetTheImage(source), nullptr) << source;
  // A body background and a style's background picture go the same way.
  THtmlPage page(measurer);
  page.ServerRoot = document.ServerRoot;
  page.LoadHtml("<body background=\"//dev/zero\"><div style=\"background-image: url(file:////dev/zero)\">x</div>"
                "<img src=\"../../../../../dev/zero\"><img src=\"/Images/ok.gif\">");
  page.LayOut(300);
  EXPECT_EQ(page.ImageCache().Count(), 1);
}

// BASE: the page's relative names are relative to it; what it lets a page read stays inside the
// server root and the page's folder.
TEST(Page, BaseResolvesPicturesLinksAndStyleSheets) {
  testsupport::TTempDir dir;
  namespace fs = std::filesystem;
  fs::create_directories(dir / "HTML/Images");
  fs::create_directories(dir / "HTML/pages/sub");
  fs::create_directories(dir / "outside");
  const fs::path button = testsupport::Fixture("../../data/HTML/Images/button.gif");
  fs::copy_file(button, dir / "HTML/Images/ok.gif");
  fs::copy_file(button, dir / "HTML/pages/sub/near.gif");
  fs::copy_file(button, dir / "outside/far.gif");
  testsupport::WriteFile(dir / "HTML/pages/sub/s.css", "p { color: #808080 }");
  TFakeTextMeasurer measurer;
  THtmlPage page(measurer);
  page.ServerRoot = (dir / "HTML").string();
  page.CurrentFile = (dir / "HTML/pages/p.html").string();
  struct Case { std::string base, src; bool found; } cases[] = {
      {"/Images/", "ok.gif", true}, {"sub/", "near.gif", true}, {"sub/page.htm", "near.gif", true},
      {"sub", "near.gif", true}, {"\\Images\\", "ok.gif", true},
      {"sub/", "/Images/ok.gif", true},  // rooted names do not use the base
      {"DosPath", "sub/near.gif", true},  // no base at all
      {"../../outside/", "far.gif", false}, {"/../../outside/", "far.gif", false},
      {"file://" + (dir / "outside/").string(), "far.gif", false}, {"//dev/", "zero", false},
      {"http://example.com/x/", "ok.gif", false},
  };
  for (const Case& c : cases) {
    page.LoadHtml("<base href=\"" + c.base + "\"><img src=" + c.src + ">");
    page.LayOut(300);
    const auto& image = *page.Document().TextSections().front().Section->Objects.front()->AsImage();
    EXPECT_EQ(!image.Failed, c.found) << c.base << " " << c.src;
    EXPECT_EQ(page.Document().GetTheImage(c.src) != nullptr, c.found) << c.base << " " << c.src;
  }

  page.LoadHtml("<base href=\"/Images/\">");
  EXPECT_EQ(page.ExpandName("a.htm"), (dir / "HTML/Images/a.htm").string());
  EXPECT_EQ(page.ExpandName("#top"), page.CurrentFile + "#top");  // anchors stay in the page
  page.LoadHtml("<base href=\"http://example.com/dir/x.htm\">");
  EXPECT_EQ(page.ExpandName("a.htm"), "http://example.com/dir/a.htm");
  EXPECT_EQ(page.ExpandName("../b.htm#x"), "http://example.com/b.htm#x");
  page.LoadHtml("<p>no base");
  EXPECT_EQ(page.ExpandName("a.htm"), (dir / "HTML/pages/a.htm").string());

  page.LoadHtml("<base href=sub/><link rel=stylesheet href=s.css><p>grey</p>");
  EXPECT_TRUE(page.Errors().empty()) << page.Errors().front();
  const std::vector<std::string> calls = PaintedCalls(page, measurer);
  EXPECT_NE(std::find(calls.begin(), calls.end(), "text 10 33 grey in #808080"), calls.end())
      << testing::PrintToString(calls);
}

TEST(Layout, AnimatedPicturesStepOnTheDocumentClock) {
  uint32_t now = 0;
  const images::TClock clock = [&now] { return now; };
  auto item = images::LoadImageItem(testsupport::Fixture("images/anim.gif"), false, clock);
  ASSERT_TRUE(item && item->Animation());
  ASSERT_GT(item->Animation()->FrameCount, 1);
  TPage page("<img src=a.gif><img src=a.gif>", 600, [&](const std::string&) { return item.get(); });
  const auto images = page.All<TSection>().front()->Objects.size();
  ASSERT_EQ(images, 2u);
  EXPECT_EQ(page.document.AnimList.size(), 2u);  // each occurrence animates by itself
  EXPECT_FALSE(page.document.StepAnimations());
  now += 100000;
  EXPECT_TRUE(page.document.StepAnimations());
  for (TImageObj* image : page.document.AnimList) EXPECT_EQ(image->Animation->CurrentFrame, 2);
  EXPECT_EQ(item->Animation()->CurrentFrame, 1);  // the cached picture itself does not move
  page.Paint();
}

// An animated picture that is a link shows its over and pressed frames under the mouse.
TEST(Layout, AnimatedLinkPicturesShowTheirOverAndPressedFrames) {
  auto item = images::LoadImageItem(testsupport::Fixture("images/anim.gif"), false, images::SystemClock());
  ASSERT_TRUE(item && item->Animation());
  const int frames = item->Animation()->FrameCount;
  ASSERT_GT(frames, 1);
  TPage page("<a href=go.html><img src=a.gif></a> <img src=a.gif>", 600, [&](const std::string&) { return item.get(); });
  ASSERT_EQ(page.document.AnimList.size(), 2u);
  const TImageObj& link = *page.document.AnimList[0];
  const TImageObj& plain = *page.document.AnimList[1];
  ASSERT_TRUE(link.InLink && !plain.InLink);
  const bool animating = link.Animation->Animate();
  THoverImage hover;
  EXPECT_TRUE(hover.Set(&link, false));
  EXPECT_EQ(link.Animation->CurrentFrame, 2);
  EXPECT_FALSE(link.Animation->Animate());
  EXPECT_FALSE(hover.Set(&link, false));  // nothing new to paint
  EXPECT_TRUE(hover.Set(&link, true));
  EXPECT_EQ(link.Animation->CurrentFrame, frames >= 3 ? 3 : 2);
  EXPECT_TRUE(hover.Set(&plain, false));  // not a link: the link's picture goes back
  EXPECT_EQ(link.Animation->CurrentFrame, 1);
  EXPECT_EQ(link.Animation->Animate(), animating);
  EXPECT_EQ(plain.Animation->CurrentFrame, 1);
  EXPECT_FALSE(hover.Set(nullptr, false));
}

TEST(Layout, ZOrderPositioningAndBackgroundPictures) {
  TPage page("<div style=\"position: relative; left: 7px; top: 3px; margin: 0\">moved</div>"
             "<div style=\"position: absolute; left: 200px; top: 100px; z-index: -1\">under</div>"
             "<div style=\"background-image: url(bg.gif); width: 50px; height: 30px; margin: 0\">tiled</div>after",
             600, ImagesOf(20, 20));
  const auto lines = page.Lines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].x, 10 + 7);   // painted away from its place...
  EXPECT_EQ(lines[0].top, 5 + 3);
  EXPECT_EQ(lines[2].top, 5 + 18);  // ...which the flow keeps; the absolute block takes none
  EXPECT_EQ(lines[1].x, 200);
  EXPECT_EQ(lines[1].top, 100);
  const auto calls = page.Paint();
  const auto first = [&](const std::string& text) {
    return std::find_if(calls.begin(), calls.end(), [&](const std::string& c) { return c.find(text) != std::string::npos; });
  };
  EXPECT_LT(first(" under"), first(" moved"));  // a negative z-index paints first
  const auto tiles = std::count_if(calls.begin(), calls.end(), [](const std::string& c) { return c.rfind("image 20x20", 0) == 0; });
  EXPECT_EQ(tiles, 6);  // 50 x 30 covered by 20 x 20 tiles: 3 across, 2 down
}

namespace {
const ThtmlTable& OnlyTable(const TPage& page) {
  const auto tables = page.All<TTableBlock>();
  if (tables.size() != 1) throw std::runtime_error("expected one table");
  return *tables.front()->Table();
}
}  // namespace

TEST(Tables, PercentageColumnsFitExactly) {
  // The body's 10-pixel margins leave 602 pixels; spacing 2 leaves a target of 600.
  TPage page("<table width=\"100%\"><tr><td width=\"25%\">a</td><td width=\"75%\">b</td></tr></table>", 622);
  EXPECT_EQ(OnlyTable(page).ColumnWidths, (std::vector<int32_t>{150, 450}));
  TPage wide("<table width=\"100%\"><tr><td width=\"25%\">averyveryverylongword</td><td width=\"75%\">b</td></tr></table>", 622);
  const auto& widths = OnlyTable(wide).ColumnWidths;
  EXPECT_GT(widths[0], 150);             // the first column keeps its content's width...
  EXPECT_EQ(widths[0] + widths[1], 600);  // ...and the other takes what is left
}

TEST(Tables, BareFullWidthTableAndSpacing) {
  TPage bare("<table border=0 cellspacing=0 cellpadding=0 width=\"100%\"><tr><td>x</td></tr></table>", 400);
  EXPECT_EQ(OnlyTable(bare).TableWidth, 380);
  struct Case { const char* attributes; int32_t spacing; } cases[] = {
      {"border=1", 4}, {"border=1 cellspacing=0", 2}, {"", 2}, {"cellspacing=99", 40}, {"cellspacing=-3", 2}};
  for (const Case& c : cases) {
    TPage page(std::string("<table ") + c.attributes + "><tr><td>x</td></tr></table>");
    EXPECT_EQ(OnlyTable(page).CellSpacing, c.spacing) << c.attributes;
  }
}

TEST(Tables, SpansMakeTheGrid) {
  TPage page("<table><tr><td>a<td>b</tr><tr><td colspan=3>wide</tr><tr><td rowspan=9>tall<td>c</tr></table>");
  const ThtmlTable& table = OnlyTable(page);
  EXPECT_EQ(table.ColumnWidths.size(), 3u);
  EXPECT_EQ(table.Rows[2]->Cells[0]->RowSpan, 1);  // clamped to the rows that remain
  TPage implied("<table><td>no row tag</td></table>");
  EXPECT_EQ(OnlyTable(implied).Rows.size(), 1u);
}

TEST(Tables, HeadersCentreAndRowsAlignCells) {
  TPage page("<table width=300><tr><th>head</th><td>cell</td></tr><tr valign=bottom><td height=60>low</td></tr></table>");
  const auto sections = page.All<TSection>();
  ASSERT_GE(sections.size(), 3u);
  EXPECT_EQ(sections[0]->Justify, jCenter);  // TH
  EXPECT_EQ(sections[1]->Justify, jLeft);    // TD
  const ThtmlTable& table = OnlyTable(page);
  const TCellObj& low = *table.Rows[1]->Cells[0];
  EXPECT_EQ(low.VAlign, cvBottom);
  EXPECT_GT(low.YIndent, 0);
}

TEST(Tables, APercentageHeightIsAShareOfTheWindowForOutermostTablesOnly) {
  const auto tableHeights = [](const std::string& html, int32_t windowHeight) {
    TPage page(html, 400, {}, windowHeight);
    std::vector<int32_t> heights;
    for (const ThtmlTable* table : page.All<ThtmlTable>()) heights.push_back(table->SectionHeight);
    return std::pair(heights, page.page.NeedsLayout(400, windowHeight + 1));
  };
  EXPECT_EQ(tableHeights("<table height=\"50%\"><tr><td>x</table>", 300), std::pair(std::vector<int32_t>{150}, true));
  EXPECT_EQ(tableHeights("<table height=\"200%\"><tr><td>x</table>", 300).first, std::vector<int32_t>{330});  // 110% at most
  EXPECT_EQ(tableHeights("<table height=\"150\"><tr><td>x</table>", 300), std::pair(std::vector<int32_t>{150}, false));
  // Without a window (a printed page) there is nothing to take a share of.
  EXPECT_LT(tableHeights("<table height=\"50%\"><tr><td>x</table>", 0).first.at(0), 50);
  // A nested table ignores it; the outer one takes its share.
  const auto nested = tableHeights("<table height=\"50%\"><tr><td><table height=\"90%\"><tr><td>x</table></table>", 300);
  ASSERT_EQ(nested.first.size(), 2u);
  EXPECT_EQ(nested.first[0], 150);
  EXPECT_LT(nested.first[1], 50);
}

TEST(Tables, TablesNestedTooDeepAreFlattenedAndLeaveTheCountAsItWas) {
  const auto nest = [](int depth) {
    std::string html;
    for (int i = 0; i < depth; ++i) html += "<table><tr><td>";
    html += "x";
    for (int i = 0; i < depth; ++i) html += "</td></tr></table>";
    return html;
  };
  // Ten levels are kept, however deep the nest went before.
  EXPECT_EQ(TPage(nest(10)).All<ThtmlTable>().size(), 10u);
  EXPECT_EQ(TPage(nest(12) + nest(10)).All<ThtmlTable>().size(), 20u);
}

TEST(Tables, TooManyColumnsDropTheTableAndKeepThePage) {
  std::string page = "<p>before</p><table><tr>";
  for (int i = 0; i < 201; ++i) page += "<td>x";
  page += "</table><p>after</p>";
  TPage laidOut(page);
  EXPECT_EQ(laidOut.document.LayoutErrors, (std::vector<std::string>{"Table has too many Columns"}));
  int32_t maxWidth = 0;
  laidOut.document.DoLayout(300, maxWidth);  // laying out again reports nothing new
  EXPECT_EQ(laidOut.document.LayoutErrors.size(), 1u);
  EXPECT_TRUE(laidOut.All<TTableBlock>().empty());
  const auto lines = laidOut.Lines();
  EXPECT_EQ(lines.front().text, "before");
  EXPECT_EQ(lines.back().text, "after");
}

TEST(Tables, NamesInsideADroppedTableAreForgotten) {
  std::string page = "<p><a name=before>before</a></p><table><tr><td><a name=inside>x</a><p id=para>y</p>";
  for (int i = 0; i < 201; ++i) page += "<td>x";
  page += "</table>";
  TPage laidOut(page);
  EXPECT_EQ(laidOut.document.IdNameList.Find("inside"), nullptr);  // its section is gone
  ASSERT_NE(laidOut.document.IdNameList.Find("before"), nullptr);
  EXPECT_EQ(laidOut.document.IdNameList.Find("before")->YPosition(), laidOut.Lines()[0].top);
}

TEST(Layout, PercentIndentIsAShareOfEachLayoutsWidth) {
  TPage page("<p style=\"text-indent: 10%\">one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen</p>", 420);
  const int32_t indent = page.Lines()[0].x - page.Lines()[1].x;
  EXPECT_EQ(indent, 40);  // 10 % of 400
  for (int32_t width : {220, 420, 420}) {
    int32_t maxWidth = 0;
    page.document.DoLayout(width, maxWidth);
    const auto lines = page.Lines();
    EXPECT_EQ(lines[0].x - lines[1].x, (width - 20) / 10) << "the indent may not grow at each layout";
    // The first line was broken for the width it is drawn in.
    EXPECT_LE(lines[0].x + lines[0].rec->Used, width - 10);
  }
}

TEST(Tables, DeepNestingAndContentBetweenRows) {
  std::string deep;
  for (int i = 0; i < 12; ++i) deep += "<table><tr><td>";
  deep += "core";
  TPage nested(deep);
  EXPECT_EQ(nested.All<TTableBlock>().size(), 10u);  // the 11th and 12th tables are not built
  TPage between("<table><tr><td>in</td></tr>stray<tr><td>in</td></tr></table>");
  const auto lines = between.Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].text, "stray");  // content between rows comes before the table
}

TEST(Tables, ABodyTagInsideATableIsIgnored) {
  TPage page("<table><tr><td>cell<body bgcolor=red>more</td></tr></table>after");
  const auto lines = page.Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].text, "cellmore");
  EXPECT_EQ(lines[1].text, "after");
}

TEST(Layout, LinksAreFoundUnderThePoint) {
  TPage page("<ol type=A><li><a href=\"A\"><img border=0 src=b.gif align=middle width=20 height=18></a> one"
             "<li><a href=\"B\"><img border=0 src=b.gif align=middle width=20 height=18></a> two</ol>"
             "<table><tr><td>x <a href=\"in-cell\">cell link</a></td></tr></table>",
             600, ImagesOf(20, 18));
  const auto lines = page.Lines();
  const TUrlTarget* a = page.document.LinkAt(lines[0].x + 5, lines[0].top + 5);
  const TUrlTarget* b = page.document.LinkAt(lines[1].x + 19, lines[1].top + 17);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->Url, "A");
  EXPECT_EQ(b->Url, "B");
  EXPECT_EQ(page.document.LinkAt(lines[0].x + 60, lines[0].top + 5), nullptr);  // the answer text is no link
  EXPECT_EQ(page.document.LinkAt(lines[0].x - 20, lines[0].top + 5), nullptr);
  const TLine& cell = lines[2];
  const TUrlTarget* inCell = page.document.LinkAt(cell.x + 20, cell.top + 3);
  ASSERT_TRUE(inCell);
  EXPECT_EQ(inCell->Url, "in-cell");
}

namespace {
// Records each text run with its colour.
class TColourCanvas : public TRecordingCanvas {
public:
  using TRecordingCanvas::TRecordingCanvas;
  void Text(int32_t, int32_t, TFontId, std::u16string_view text, TColor color, TColor, int32_t, int32_t) override {
    Colours[std::string(text.begin(), text.end())] = color & 0xFFFFFF;
  }
  std::map<std::string, TColor> Colours;
};
}  // namespace

TEST(Layout, TitlesShowOverTextAndPicturesAndLinksTakeTheirHoverAndVisitedColours) {
  TPage page("<style>a:hover { color: red } a:visited { color: green }</style>"
             "<p>plain <span title=\"A note\">noted <b>bold</b></span> <a href=\"seen.html\">seen</a> "
             "<a href=\"new.html\" title=\"Go\">new</a> <img src=p.gif width=20 height=18 alt=\"Alt text\"></p>",
             600, ImagesOf(20, 18));
  const auto lines = page.Lines();
  ASSERT_EQ(lines.size(), 1u);
  const int32_t y = lines[0].top + 5;
  auto at = [&](int32_t column) { return lines[0].x + column; };
  // The fake font: letters 8 pixels, spaces 4.
  EXPECT_EQ(page.document.TitleAt(at(8), y), "");                       // "plain"
  EXPECT_EQ(page.document.TitleAt(at(5 * 8 + 4 + 8), y), "A note");    // "noted"
  EXPECT_EQ(page.document.TitleAt(at(11 * 8 + 8 + 8), y), "A note");   // "bold", inside the span
  EXPECT_EQ(page.document.TitleAt(at(15 * 8 + 12 + 8), y), "");       // "seen"
  EXPECT_EQ(page.document.TitleAt(at(19 * 8 + 16 + 8), y), "Go");     // "new"
  EXPECT_EQ(page.document.TitleAt(at(22 * 8 + 20 + 10), y), "Alt text");

  const TUrlTarget* hovered = page.document.LinkAt(at(19 * 8 + 16 + 8), y);
  ASSERT_TRUE(hovered);
  EXPECT_EQ(hovered->Url, "new.html");
  TColourCanvas canvas(page.measurer);
  TPaintContext context(canvas, TClipRect{0, 0, 2000, 2000}, 0);
  context.HoverLink = hovered->ID;
  context.IsVisited = [](const std::string& url) { return url == "seen.html"; };
  page.document.Paint(context);
  EXPECT_EQ(canvas.Colours["new"], 0x0000FFu);   // red while the mouse is over it
  EXPECT_EQ(canvas.Colours["seen"], 0x008000u);  // green once followed
  EXPECT_EQ(canvas.Colours["bold"], 0u);         // plain text keeps its colour
  TPaintContext left(canvas, TClipRect{0, 0, 2000, 2000}, 0);
  page.document.Paint(left);
  EXPECT_EQ(canvas.Colours["new"], 0xFF0000u);  // blue again once the mouse has left
}

TEST(Layout, ABlocksTitleShowsOverItsWholeBox) {
  TPage page("<div title=\"Gear train\" style=\"padding: 20px\"><p title=\"Idler\">idler</p>driver</div>"
             "<p>plain</p>");
  const auto lines = page.Lines();
  ASSERT_EQ(lines.size(), 3u);
  const int32_t x = lines[0].x + 4;
  EXPECT_EQ(page.document.TitleAt(x, lines[0].top - 10), "Gear train");  // in the padding above
  EXPECT_EQ(page.document.TitleAt(x, lines[0].top + 2), "Idler");        // the inner title wins
  EXPECT_EQ(page.document.TitleAt(x + 300, lines[1].top + 2), "Gear train");  // right of its text
  EXPECT_EQ(page.document.TitleAt(x, lines[2].top + 2), "");
}

TEST(Layout, PicturesAndWordsAreFoundUnderThePointAfterScrolledPaints) {
  std::string html;
  for (int i = 0; i < 30; ++i) html += "<p>filler " + std::to_string(i) + "</p>";
  html += "<p><img src=f.gif align=left width=20 height=18 title=\"Float\">beside, "
          "<img src=i.gif width=20 height=18 hspace=3> inline</p>";
  TPage page(html, 600, ImagesOf(20, 18));
  const auto lines = page.Lines();
  const TLine& last = lines.back();
  ASSERT_GT(last.top, 500);
  // Painting scrolled down, twice, moves nothing in the page.
  for (int i = 0; i < 2; ++i) {
    TRecordingCanvas canvas(page.measurer);
    page.document.Paint(canvas, TClipRect{0, 0, 600, 400}, last.top - 100);
  }
  int32_t ix = -1, iy = -1;
  const TImageObj* floating = page.document.ImageAtPoint(15, last.top + 4, ix, iy);
  ASSERT_TRUE(floating);
  EXPECT_EQ(floating->Source, "f.gif");
  EXPECT_EQ(std::pair(ix, iy), std::pair(2, 4));  // the picture stands 3 pixels off the margin
  EXPECT_EQ(page.document.TitleAt(15, last.top + 4), "Float");
  // "beside, " is 6 letters, a comma and a space after the float's 20 pixels: the picture's box
  // starts there, with 3 pixels of space before it.
  const int32_t inlineLeft = last.x + 7 * 8 + 4;
  const TImageObj* inlineImage = page.document.ImageAtPoint(inlineLeft + 3 + 2, last.baseline - 1, ix, iy);
  ASSERT_TRUE(inlineImage);
  EXPECT_EQ(inlineImage->Source, "i.gif");
  EXPECT_EQ(std::pair(ix, iy), std::pair(2, 17));  // bottom-aligned on the baseline
  EXPECT_FALSE(page.document.ImageAtPoint(last.x + 8, last.top + 5, ix, iy));
  int32_t first, end;
  ASSERT_TRUE(page.document.WordAtPoint(last.x + 8, last.top + 5, first, end));
  EXPECT_EQ(page.document.CopyText(first, end), u"beside");
  EXPECT_FALSE(page.document.WordAtPoint(last.x + 6 * 8 + 2, last.top + 5, first, end));  // the comma
}

TEST(Layout, PictureStylesGiveTheSpaceAroundTheShiftAndAShareOfTheWidth) {
  TPage page("<p>a <img src=plain.gif width=20 height=18> b "
             "<img src=super.gif width=20 height=18 style=\"vertical-align: super; margin: 4px 6px\"> c "
             "<img src=sub.gif width=20 height=18 style=\"vertical-align: sub; margin-left: 90px\"></p>"
             "<p><img src=half.gif height=10 style=\"width: 50%\"></p>",
             600, ImagesOf(20, 18));
  std::map<std::string, const TImageObj*> images;
  for (const TSection* section : page.All<TSection>())
    for (const auto& object : section->Objects)
      if (const TImageObj* image = object->AsImage()) images[image->Source] = image;
  ASSERT_EQ(images.size(), 4u);
  const TImageObj& plain = *images["plain.gif"];
  const TImageObj& super = *images["super.gif"];
  const TImageObj& sub = *images["sub.gif"];
  EXPECT_EQ(std::tuple(super.Align, super.HSpace, super.VSpace), std::tuple(int{iaSuper}, 6, 4));
  EXPECT_EQ(std::tuple(sub.Align, sub.HSpace, sub.VSpace), std::tuple(int{iaSub}, 40, 0));  // at most 40
  // The superscript picture stands higher than the one on the baseline, the subscript one lower.
  EXPECT_LT(super.DrawY, plain.DrawY);
  EXPECT_GT(sub.DrawY, plain.DrawY);
  // A percentage width is a share of the width available, the height as given.
  const TImageObj& half = *images["half.gif"];
  EXPECT_TRUE(half.PercentWidth);
  EXPECT_GT(half.Width, 250);
  EXPECT_LE(half.Width, 300);
  EXPECT_EQ(half.Height, 10);
}

TEST(Layout, APicturesNameLeadsToIt) {
  std::string html;
  for (int i = 0; i < 30; ++i) html += "<p>filler " + std::to_string(i) + "</p>";
  html += "<p>see <img src=gear.gif name=Gear id=pinion width=20 height=18></p>";
  TPage page(html, 600, ImagesOf(20, 18));
  const TIDObject* byName = page.document.IdNameList.Find("gear");
  ASSERT_TRUE(byName);
  EXPECT_EQ(byName, page.document.IdNameList.Find("PINION"));
  EXPECT_EQ(byName->YPosition(), page.Lines().back().baseline - 18);
}

TEST(Page, RefreshAndOtherMetaElementsAreKept) {
  TPage page("<meta name=author content=\"A. Teacher\"><meta http-equiv=Refresh content=\"5; URL=Next.html\">"
             "<meta http-equiv=refresh content=\"soon; url=x\"><p>text</p>");
  ASSERT_EQ(page.page.Metas().size(), 3u);
  EXPECT_EQ(page.page.Metas()[0].Name, "author");
  EXPECT_EQ(page.page.Metas()[0].Content, "A. Teacher");
  const auto refresh = MetaRefreshOf(page.page.Metas());  // the one whose delay is no number is left out
  ASSERT_TRUE(refresh);
  EXPECT_EQ(refresh->Delay, 5);
  EXPECT_EQ(refresh->Url, "Next.html");
  struct TCase {
    const char* content;
    int delay;  // -1: no refresh
    const char* url;
  };
  for (const TCase& c : {TCase{"0", 1, ""}, TCase{" 10 ;url=a.html", 10, "a.html"}, TCase{"-3; url=a", -1, ""},
                         TCase{"", -1, ""}, TCase{"2x", -1, ""}}) {
    const auto found = MetaRefreshOf({TMeta{"REFRESH", "", c.content}});
    EXPECT_EQ(found ? found->Delay : -1, c.delay) << c.content;
    if (found) EXPECT_EQ(found->Url, c.url) << c.content;
  }
}

TEST(Page, TheDefaultCharacterSetDecodesPagesThatNameNone) {
  TFakeTextMeasurer measurer;
  THtmlPage page(measurer);
  page.Settings.CharSet = 204;  // Cyrillic
  page.LoadHtml("<p>\xC0\xE1</p>");
  page.LayOut(600);
  EXPECT_EQ(page.Document().CopyText(0, page.Document().CharCount()), u"\u0410\u0431");
  page.Settings.CharSet = 1;  // the default: Windows-1252
  page.LoadHtml("<p>\xC0\xE1</p>");
  page.LayOut(600);
  EXPECT_EQ(page.Document().CopyText(0, page.Document().CharCount()), u"\u00C0\u00E1");
}

TEST(Page, SettingsAreKeptInTheSettingsStore) {
  testsupport::TTempDir dir;
  const auto file = dir / "registry.ini";
  constexpr std::string_view key = "Software\\Orvane\\Duzoruvuro\\Viewer";
  {
    common::TRegistryStore store(file);
    EXPECT_TRUE(NoPageSettings(store, key));
    TPageSettings settings;
    settings.FontName = "Arial";
    settings.FontSize = 14;
    settings.HotSpotColor = 0x00AA00;
    settings.OverLinksActive = true;
    settings.CharSet = 238;
    WritePageSettings(store, key, settings);
    store.Flush();
  }
  common::TRegistryStore store(file);
  EXPECT_FALSE(NoPageSettings(store, key));
  TPageSettings read = ReadPageSettings(store, key);
  EXPECT_EQ(read.FontName, "Arial");
  EXPECT_EQ(read.FontSize, 14);
  EXPECT_EQ(read.HotSpotColor, 0x00AA00u);
  EXPECT_TRUE(read.OverLinksActive);
  EXPECT_EQ(read.CharSet, 238);
  EXPECT_EQ(read.MarginWidth, 10);
  // Hand-edited values that make no sense keep the default or are clamped.
  store.WriteString(key, "FontSize", "2");
  store.WriteString(key, "ImageCacheCount", "99");
  store.WriteString(key, "MarginWidth", "wide");
  store.WriteString(key, "CharSet", "4000");
  read = ReadPageSettings(store, key);
  EXPECT_EQ(read.FontSize, 6);
  EXPECT_EQ(read.ImageCacheCount, 20);
  EXPECT_EQ(read.MarginWidth, 10);
  EXPECT_EQ(read.CharSet, 1);
}

// The caller's defaults apply where the store holds nothing, and to font names that are the
// viewer's own former defaults (written there before the caller had defaults of its own).
TEST(Page, StoredFontNamesThatAreTheOldDefaultsFollowTheCallersDefaults) {
  testsupport::TTempDir dir;
  constexpr std::string_view key = "Software\\Test\\Viewer";
  TPageSettings defaults;
  defaults.FontName = defaults.PreFontName = "Arial";
  defaults.FontSize = 11;
  struct Case { const char* stored; const char* storedPre; const char* font; const char* pre; } cases[] = {
      {nullptr, nullptr, "Arial", "Arial"},
      {"Times New Roman", "Courier New", "Arial", "Arial"},
      {"Verdana", "Lucida Console", "Verdana", "Lucida Console"},
      {"times new roman", "Courier New ", "times new roman", "Courier New "},  // not exactly the old ones
      {"", "", "Arial", "Arial"},
  };
  for (const Case& c : cases) {
    common::TRegistryStore store(dir / (std::string("s") + (c.stored ? c.stored : "none") + ".ini"));
    if (c.stored) store.WriteString(key, "FontName", c.stored);
    if (c.storedPre) store.WriteString(key, "PreFontName", c.storedPre);
    const TPageSettings read = ReadPageSettings(store, key, defaults);
    EXPECT_EQ(read.FontName, c.font) << (c.stored ? c.stored : "none");
    EXPECT_EQ(read.PreFontName, c.pre) << (c.stored ? c.stored : "none");
    EXPECT_EQ(read.FontSize, 11);
  }
}

TEST(Page, PicturesStayCachedForAFewPagesAndSettingsAreClamped) {
  testsupport::TTempDir dir;
  std::filesystem::copy_file(testsupport::Fixture("../../data/HTML/Images/button.gif"), dir / "b.gif");
  TFakeTextMeasurer measurer;
  THtmlPage page(measurer);
  page.CurrentFile = (dir / "p.html").string();
  page.LoadHtml("<img src=b.gif>");
  page.LayOut(300);
  ASSERT_EQ(page.ImageCache().Count(), 1);
  for (int i = 0; i < 5; ++i) page.LoadHtml("<p>no picture</p>");
  EXPECT_EQ(page.ImageCache().Count(), 1);  // kept for ImageCacheCount (5) pages
  page.LoadHtml("<img src=b.gif>");          // shown again: its idle count starts over
  page.LayOut(300);
  for (int i = 0; i < 5; ++i) page.LoadHtml("<p>no picture</p>");
  EXPECT_EQ(page.ImageCache().Count(), 1);
  page.LoadHtml("<p>no picture</p>");
  EXPECT_EQ(page.ImageCache().Count(), 0);

  page.Settings.FontSize = 3;
  page.Settings.ImageCacheCount = 30;
  page.Settings.MarginWidth = 30;
  page.Apply();
  EXPECT_EQ(page.Settings.FontSize, 6);
  EXPECT_EQ(page.Settings.ImageCacheCount, 20);
  page.LoadHtml("<p>margins</p>");
  page.LayOut(300);
  EXPECT_EQ(page.Document().TextSections().front().Section->X, 30);
}

TEST(Page, BodyMarginsStartFromTheViewersMargins) {
  struct Case { const char* html; int32_t x, top; } cases[] = {
      {"<body>text", 30, 20}, {"<body marginwidth=3>text", 3, 20}, {"<body marginheight=0>text", 30, 0},
      {"text", 30, 20}, {"<style>body { margin-left: 7px }</style><body marginwidth=3>text", 7, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.html);
    TFakeTextMeasurer measurer;
    THtmlPage page(measurer);
    page.Settings.MarginWidth = 30;
    page.Settings.MarginHeight = 20;
    page.LoadHtml(c.html);
    const int32_t height = page.LayOut(300);
    const TSection* text = page.Document().TextSections().front().Section;
    EXPECT_EQ(text->X, c.x);
    ASSERT_FALSE(text->Lines.empty());
    EXPECT_EQ(text->Lines.front().Top, c.top);
    EXPECT_EQ(height, c.top + 18 + c.top);
  }
}

namespace {
std::vector<std::string> CallsStarting(const std::vector<std::string>& calls, const std::string& prefix) {
  std::vector<std::string> found;
  for (const std::string& call : calls)
    if (call.rfind(prefix, 0) == 0) found.push_back(call);
  return found;
}
}  // namespace

TEST(Rules, SizesShadesAndColours) {
  struct Case {
    const char* html;
    int height;
    const char *dark, *light;
  } cases[] = {
      {"<hr>", 2, "system16", "#C0C0C0"},  // the light side is silver on a white page
      {"<hr size=5>", 5, "system16", "#C0C0C0"},
      {"<hr size=30>", 2, "system16", "#C0C0C0"},  // sizes above 20 are ignored
      {"<hr size=0>", 2, "system16", "#C0C0C0"},
      {"<hr size=4 noshade>", 4, "#000000", "#000000"},
      {"<body bgcolor=navy><hr>", 2, "system16", "system20"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.html);
    TPage page(c.html);
    const auto lines = CallsStarting(page.Paint(), "line ");
    ASSERT_EQ(lines.size(), 4u);  // a sunken outline: all four sides
    const int top = std::stoi(lines[0].substr(lines[0].find(' ', 5) + 1));
    const std::string t = std::to_string(top), b = std::to_string(top + c.height - 1);
    EXPECT_EQ(lines[0], "line 10 " + t + " 589 " + t + " " + c.dark);
    EXPECT_EQ(lines[1], "line 10 " + t + " 10 " + b + " " + c.dark);
    EXPECT_EQ(lines[2], "line 10 " + b + " 589 " + b + " " + c.light);
    EXPECT_EQ(lines[3], "line 589 " + t + " 589 " + b + " " + c.light);
  }
  TPage coloured("<hr size=3 color=red>");
  const auto fills = CallsStarting(coloured.Paint(), "fill ");
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_NE(fills[0].find(" #0000FF"), std::string::npos);  // a solid bar (colours are stored BGR)
}

TEST(Painting, SystemColoursKeepTheirNumber) {
  TPage page("<font color=highlight>lit</font> <span style=\"color: buttonshadow\">dim</span> "
             "<font color=#808080>grey</font> <a href=x>link</a>");
  const auto calls = page.Paint(true);
  const auto has = [&](const std::string& suffix) {
    return std::any_of(calls.begin(), calls.end(), [&](const std::string& c) {
      return c.size() >= suffix.size() && c.compare(c.size() - suffix.size(), suffix.size(), suffix) == 0;
    });
  };
  EXPECT_TRUE(has("lit in system13")) << testing::PrintToString(calls);
  EXPECT_TRUE(has("dim in system16"));
  EXPECT_TRUE(has("grey in #808080"));  // the palette-relative flag goes, the colour stays
  EXPECT_TRUE(has("link in #FF0000"));
}

TEST(Layout, AFloatingTableLeavesNoMarginToCollapseWith) {
  TPage floating("<table align=left><tr><td>t</table><p>para</p>");
  auto lines = floating.Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].text, "para");
  EXPECT_EQ(lines[1].top, 5);  // beside the table, at the body's top: its default margin is dropped
  TPage inFlow("<table><tr><td>t</table><p>para</p>");
  lines = inFlow.Lines();
  const auto table = inFlow.All<TTableBlock>().front();
  EXPECT_EQ(lines[1].top, table->YDraw + table->SectionHeight + 14);
}

TEST(Painting, TheBodysPictureCoversTheWholeWindowAndScrollsWithThePage) {
  const std::string html = "<body background=bg.gif marginwidth=30 marginheight=25>text";
  TPage page(html, 100, ImagesOf(20, 20));
  EXPECT_TRUE(CallsStarting(page.Paint(), "image").empty());  // not the body block's to paint
  const auto paint = [&](TPage& p, int32_t yOffset) {
    TRecordingCanvas canvas(p.measurer);
    p.document.PaintBackground(canvas, TClipRect{0, 0, 100, 60}, yOffset, 0, 100);
    return canvas.Calls;
  };
  auto calls = paint(page, 0);
  ASSERT_EQ(calls.size(), 15u);  // 5 across, 3 down, from the window's corner
  EXPECT_EQ(calls.front(), "image 20x20 at 0 0 20 20");
  EXPECT_EQ(calls.back(), "image 20x20 at 80 40 100 60");
  calls = paint(page, 30);
  EXPECT_EQ(calls.front(), "image 20x20 at 0 0 20 10");  // the tiles move with the page
  TPage fixed("<body background=bg.gif bgproperties=fixed>text", 100, ImagesOf(20, 20));
  calls = paint(fixed, 30);
  EXPECT_EQ(calls.front(), "image 20x20 at 0 0 20 20");  // a fixed picture stays put
}

namespace {
// Pictures of a size of their own for each name (a name not listed cannot be loaded).
struct TPictureSet {
  std::map<std::string, std::shared_ptr<images::TBitmapItem>> items;
  TPictureSet(std::initializer_list<std::pair<const char*, int32_t>> sizes) {
    for (const auto& [name, size] : sizes)
      items[name] = std::make_shared<images::TBitmapItem>(
          std::make_unique<images::TBitmap>(size, size, images::TPixelFormat::pf24bit), nullptr,
          images::TTransparency::tpNone);
  }
  TImageGetter Getter() {
    return [this](const std::string& name) { return items.count(name) ? items[name].get() : nullptr; };
  }
};

size_t CountStarting(const std::vector<std::string>& calls, const std::string& prefix) {
  return CallsStarting(calls, prefix).size();
}
}  // namespace

TEST(Tables, CaptionsGoAboveOrBelowAndWidenTheTable) {
  for (const bool bottom : {false, true}) {
    SCOPED_TRACE(bottom ? "bottom" : "top");
    TPage page(std::string("<table cellspacing=0 cellpadding=0><caption") + (bottom ? " align=bottom" : "") +
               ">Captionwide</caption><tr><td>x</td></tr></table><p>after</p>");
    const auto lines = page.Lines();
    ASSERT_EQ(lines.size(), 3u);
    const TLine& caption = lines[bottom ? 1 : 0];
    const TLine& cell = lines[bottom ? 0 : 1];
    EXPECT_EQ(caption.text, "Captionwide");
    EXPECT_EQ(cell.text, "x");
    EXPECT_EQ(caption.x, 10);
    EXPECT_EQ(cell.x, 10 + (88 - 8) / 2);  // the one-column grid is centred under the wider caption
    EXPECT_EQ(caption.top, bottom ? 5 + 18 : 5);
    EXPECT_EQ(cell.top, bottom ? 5 : 5 + 18);
    EXPECT_EQ(lines[2].top, 5 + 36 + 14);  // the caption's height belongs to the table
    EXPECT_EQ(page.All<TTableBlock>().front()->Table()->Caption.Cell.Sections.size(), 1u);
  }
}

TEST(Tables, ColumnsAlignTheirCellsPastCellsSpanningFromAbove) {
  TPage page("<table><colgroup valign=bottom><col align=right valign=top><col align=middle></colgroup>"
             "<tr><td rowspan=2 align=left>a</td><td>b</td></tr><tr><td align=left valign=bottom>c</td></tr></table>");
  const ThtmlTable& table = *page.All<TTableBlock>().front()->Table();
  const auto cellText = [&](size_t row, size_t column) {
    return page.All<TTableBlock>().front()->Table()->Rows[row]->Cells[column].get();
  };
  const auto justify = [](const TCellObj* cell) { return dynamic_cast<const TSection&>(*cell->Cell.Sections.front()).Justify; };
  EXPECT_EQ(justify(cellText(0, 0)), jRight);  // the column's ALIGN beats the cell's
  EXPECT_EQ(cellText(0, 0)->VAlign, cvTop);
  EXPECT_EQ(justify(cellText(0, 1)), jCenter);
  EXPECT_EQ(cellText(0, 1)->VAlign, cvBottom);  // from the group
  // c stands in the second column: the first is taken by a from the row above.
  ASSERT_TRUE(table.Rows[1]->Cells[0]->Dummy);
  EXPECT_EQ(justify(cellText(1, 1)), jCenter);

  // Columns defined after the first cell are read past and not used.
  TPage late("<table><tr><td>a</td></tr><col align=right width=300><tr><td>b</td></tr></table>");
  const ThtmlTable& lateTable = *late.All<TTableBlock>().front()->Table();
  EXPECT_TRUE(lateTable.Columns.empty());
  EXPECT_EQ(justify(lateTable.Rows[1]->Cells[0].get()), jLeft);
  EXPECT_EQ(late.Lines().size(), 2u);

  // A percentage is kept in tenths when it is 1 to 100; any other leaves the group's width.
  TPage widths("<table><colgroup width=120><col width=\"40%\"><col width=\"150%\"><col width=\"0%\"><col width=80>"
               "</colgroup><tr><td>a<td>b<td>c<td>d</table>");
  const std::vector<TColObj>& columns = widths.All<TTableBlock>().front()->Table()->Columns;
  ASSERT_EQ(columns.size(), 4u);
  const auto widthOf = [](const TColObj& column) { return std::pair(column.Width, column.Percent); };
  EXPECT_EQ(widthOf(columns[0]), std::pair(400, true));
  EXPECT_EQ(widthOf(columns[1]), std::pair(120, true));
  EXPECT_EQ(widthOf(columns[2]), std::pair(120, true));
  EXPECT_EQ(widthOf(columns[3]), std::pair(80, false));
}

TEST(Tables, AFloatingTableKeepsItsHspaceAndVspaceFree) {
  const auto cellOf = [](const std::string& attributes) {
    TPage page("<table align=left width=100 " + attributes + "><tr><td>cell</td></tr></table><p>beside</p>");
    const auto lines = page.Lines();
    const auto cell = std::find_if(lines.begin(), lines.end(), [](const TLine& line) { return line.text == "cell"; });
    return std::pair(cell->x, cell->top);
  };
  const auto [x, top] = cellOf("");
  EXPECT_EQ(cellOf("hspace=12 vspace=7"), std::pair(x + 12, top + 7));
  EXPECT_EQ(cellOf("hspace=-90 vspace=900"), std::pair(x + 40, top + 200));  // at most 40 and 200
  EXPECT_EQ(cellOf("hspace=12 style=\"margin-left: 3px\""), std::pair(x + 3, top));  // its own margin wins
}

TEST(Tables, BorderColoursFillTheSpacingAndColourTheFrames) {
  TPage coloured("<table border=1 bordercolor=red><tr><td>a<td>b</tr><tr><td>c</tr></table>");
  const auto calls = coloured.Paint();
  const auto lines = CallsStarting(calls, "line ");
  ASSERT_EQ(lines.size(), 4u * 3 + 4);  // three cell frames and the table's
  for (const std::string& line : lines) EXPECT_NE(line.find("#0000FF"), std::string::npos) << line;
  const auto fills = CallsStarting(calls, "fill ");
  ASSERT_FALSE(fills.empty());
  for (const std::string& fill : fills) EXPECT_NE(fill.find("#0000FF"), std::string::npos) << fill;
  // The place no cell takes (row two is one cell short) is filled whole.
  const ThtmlTable& table = *coloured.All<TTableBlock>().front()->Table();
  const TCellList& second = *table.Rows[1];
  const int32_t slotLeft = 10 + table.ColumnWidths[0];
  const std::string slot = "fill " + std::to_string(slotLeft) + " " + std::to_string(second.Top) + " " +
                           std::to_string(10 + table.TableWidth - table.CellSpacing) + " " +
                           std::to_string(second.Top + second.Height) + " #0000FF";
  EXPECT_NE(std::find(fills.begin(), fills.end(), slot), fills.end()) << testing::PrintToString(fills);

  TPage lightAndDark("<table border=1 bordercolorlight=#00ff00 bordercolordark=#0000ff><tr><td>a</table>");
  const auto frames = CallsStarting(lightAndDark.Paint(), "line ");
  ASSERT_EQ(frames.size(), 8u);
  EXPECT_NE(frames[0].find("#FF0000"), std::string::npos);  // the cell's top line is dark (BGR)
  EXPECT_NE(frames[2].find("#00FF00"), std::string::npos);  // its bottom line light
  TPage plain("<table border=1><tr><td>a</table>");
  const auto defaults = CallsStarting(plain.Paint(), "line ");
  EXPECT_NE(defaults[0].find("system16"), std::string::npos);
  EXPECT_NE(defaults[2].find("#C0C0C0"), std::string::npos);  // silver on a white page
  EXPECT_TRUE(CallsStarting(plain.Paint(), "fill ").empty());
}

TEST(Tables, CellBordersFromStylesReplaceTheFrame) {
  TPage page("<table border=1 cellspacing=0 cellpadding=0><tr><td style=\"border: 2px solid blue\">ab</td>"
             "<td>cd</td></tr></table>");
  const auto lines = page.Lines();
  EXPECT_EQ(lines[0].x, 10 + 2 + 2);  // spacing 2 (a border adds it), then the cell's own border
  EXPECT_EQ(lines[0].top, 5 + 2 + 2);
  const ThtmlTable& table = *page.All<TTableBlock>().front()->Table();
  EXPECT_EQ(table.ColumnWidths[0], 2 + 16 + 4);  // spacing, text, both borders
  const auto calls = page.Paint();
  EXPECT_EQ(CountStarting(calls, "line "), 4u + 4u);  // the plain cell's frame and the table's, none for the styled cell
  const auto fills = CallsStarting(calls, "fill ");
  ASSERT_EQ(fills.size(), 4u);
  const TCellObj& cell = *table.Rows[0]->Cells[0];
  const int32_t top = table.Rows[0]->Top + 2, bottom = table.Rows[0]->Top + cell.Height;
  EXPECT_EQ(fills[0], "fill 12 " + std::to_string(top) + " 32 " + std::to_string(top + 2) + " #FF0000");
  EXPECT_EQ(fills[1], "fill 12 " + std::to_string(bottom - 2) + " 32 " + std::to_string(bottom) + " #FF0000");
}

TEST(Tables, BackgroundPicturesOfTablesRowsAndCells) {
  TPictureSet pictures{{"t.gif", 30}, {"r.gif", 20}, {"c.gif", 10}};
  TPage page("<table background=t.gif bgcolor=yellow><tr background=r.gif><td>a</td><td background=c.gif>b</td>"
             "<td background=missing.gif>c</td></tr></table>",
             600, pictures.Getter());
  const auto calls = page.Paint();
  EXPECT_GT(CountStarting(calls, "image 30x30"), 0u);  // behind the whole table
  EXPECT_GT(CountStarting(calls, "image 20x20"), 0u);  // the row's goes to its cells without one
  EXPECT_GT(CountStarting(calls, "image 10x10"), 0u);
  const auto fills = CallsStarting(calls, "fill ");
  ASSERT_EQ(fills.size(), 1u);  // with a picture, the table paints its colour once behind everything
  EXPECT_NE(fills[0].find("#00FFFF"), std::string::npos);
  const ThtmlTable& table = *page.All<TTableBlock>().front()->Table();
  EXPECT_EQ(table.Rows[0]->Cells[2]->BackgroundPicture, nullptr);  // one that cannot be loaded is dropped
  TPage coloured("<table bgcolor=yellow><tr><td>a</td></tr></table>");
  EXPECT_EQ(coloured.All<TTableBlock>().front()->Table()->Rows[0]->Cells[0]->Background, 0x00FFFFu);
}

TEST(Images, MapsLinkWhereTheirAreasAre) {
  const std::string map =
      "<map name=Nav><area shape=rect coords=\"0,0,49,49\" href=left><area shape=circle coords=\"75,25,20\" "
      "href=right target=t><area coords=\"0,0,99,49\" nohref></map>";
  for (const char* align : {"", " align=left"}) {
    SCOPED_TRACE(align);
    TPage page(std::string("<p>text <img src=m.gif usemap=#nav width=100 height=50 border=0") + align + ">" + map,
               600, ImagesOf(10, 10));
    TImageObj& image = *page.All<TSection>().front()->Objects.front()->AsImage();
    page.Paint();
    const int32_t x = image.Floating() ? image.FloatX : image.DrawX, y = image.DrawY;
    for (int32_t yOffset : {7, 7}) {  // painting scrolled, and again, leaves the picture where it is
      TRecordingCanvas canvas(page.measurer);
      page.document.Paint(canvas, TClipRect{0, 0, 600, 1000}, yOffset);
    }
    EXPECT_EQ(image.DrawY, y);
    ASSERT_NE(page.document.LinkAt(x + 10, y + 10), nullptr);
    EXPECT_EQ(page.document.LinkAt(x + 10, y + 10)->Url, "left");
    EXPECT_EQ(page.document.LinkAt(x + 75, y + 40)->Url, "right");
    EXPECT_EQ(page.document.LinkAt(x + 75, y + 40)->Target, "t");
    EXPECT_EQ(page.document.LinkAt(x + 95, y + 2), nullptr);  // NOHREF, and outside the others
  }
  // Outside its areas a mapped picture in a link takes the link.
  TPage linked("<a href=whole><img src=m.gif usemap=#nav width=100 height=50></a>" + map, 600, ImagesOf(10, 10));
  linked.Paint();
  const TImageObj& image = *linked.All<TSection>().front()->Objects.front()->AsImage();
  EXPECT_EQ(linked.document.LinkAt(image.DrawX + 11, image.DrawY + 11)->Url, "left");  // inside the link's frame
  EXPECT_EQ(linked.document.LinkAt(image.DrawX + 95, image.DrawY + 2)->Url, "whole");
  // A server-side map sends the point on the picture.
  TPage server("<a href=\"map.cgi\"><img src=m.gif ismap width=100 height=50></a>", 600, ImagesOf(10, 10));
  server.Paint();
  const TImageObj& pointed = *server.All<TSection>().front()->Objects.front()->AsImage();
  EXPECT_EQ(server.document.LinkAt(pointed.DrawX + 1 + 30, pointed.DrawY + 1 + 12)->Url, "map.cgi?30,12");
}

TEST(Images, TranspMakesTheLowerLeftColourSeeThroughOnlyWhereItIsAsked) {
  auto item = std::make_shared<images::TBitmapItem>(
      std::make_unique<images::TBitmap>(4, 4, images::TPixelFormat::pf24bit), nullptr, images::TTransparency::tpNone);
  item->Bitmap()->SetPixel24(3, 3, images::TRgb{255, 0, 0});  // the rest, the lower-left included, is black
  // One picture used twice on a page, once with TRANSP: the plain use stays opaque.
  TPage page("<img src=a.gif><img src=a.gif transp><img src=a.gif transp>", 600,
             [&](const std::string&) { return item.get(); });
  const auto& objects = page.All<TSection>().front()->Objects;
  ASSERT_EQ(objects.size(), 3u);
  const images::TBitmapItem* plain = objects[0]->AsImage()->Item;
  const images::TBitmapItem* seeThrough = objects[1]->AsImage()->Item;
  ASSERT_TRUE(plain && seeThrough);
  EXPECT_EQ(plain->Mask(), nullptr);
  EXPECT_EQ(item->Mask(), nullptr);  // the shared picture is left as it was
  EXPECT_EQ(item->Transparency, images::TTransparency::tpNone);
  ASSERT_NE(seeThrough->Mask(), nullptr);
  EXPECT_TRUE(images::MaskBit(*seeThrough->Mask(), 0, 3));
  EXPECT_FALSE(images::MaskBit(*seeThrough->Mask(), 3, 3));
  EXPECT_EQ(seeThrough->Transparency, images::TTransparency::tpLowerLeft);
  EXPECT_EQ(objects[2]->AsImage()->Item, seeThrough);  // made once for the page
}

// A picture carried inside the page (as the web page export writes them) is shown; a data URL
// that is no Base64 picture shows the broken-picture placeholder.
TEST(Images, PicturesInsideThePageAsDataUrlsAreShown) {
  std::string gif = "data:image/gif;base64,";
  common::AppendBase64(gif, common::ReadWholeFile(testsupport::Fixture("images/anim-opaque.gif")));
  TPage page("<img src=\"" + gif + "\"><img src=\" DATA:image/gif;BASE64," + gif.substr(22) + "\">"
             "<img src=\"data:image/png;base64,!!!\"><img src=\"data:text/plain,hello\">");
  const auto& images = page.All<TSection>().front()->Objects;
  ASSERT_EQ(images.size(), 4u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_FALSE(images[i]->AsImage()->Failed) << i;
    EXPECT_NE(images[i]->AsImage()->Item, nullptr) << i;
  }
  EXPECT_EQ(images[0]->AsImage()->Item, images[1]->AsImage()->Item);  // one picture, cached once
  EXPECT_TRUE(images[2]->AsImage()->Failed);
  EXPECT_TRUE(images[3]->AsImage()->Failed);
}

TEST(Images, PlaceholdersShowTheirIconAltTextAndFrame) {
  TPage page("<img src=missing.gif alt=\"A lever and its fulcrum under load\" width=120 height=60>"
             "<img src=missing.gif width=20 height=20>");
  const auto& images = page.All<TSection>().front()->Objects;
  ASSERT_EQ(images.size(), 2u);
  EXPECT_TRUE(images[0]->AsImage()->Failed);
  const auto calls = page.Paint();
  const TImageObj& big = *images[0]->AsImage();
  const auto icons = CallsStarting(calls, "image 16x16");
  ASSERT_EQ(icons.size(), 1u);  // the small box is too small for the icon
  EXPECT_EQ(icons[0], "image 16x16 at " + std::to_string(big.DrawX + 4) + " " + std::to_string(big.DrawY + 4) + " " +
                          std::to_string(big.DrawX + 20) + " " + std::to_string(big.DrawY + 20));
  const auto texts = CallsStarting(calls, "text ");
  ASSERT_GT(texts.size(), 1u);  // wrapped within the box
  for (const std::string& text : texts) EXPECT_EQ(std::stoi(text.substr(5)), big.DrawX + 24) << text;
  EXPECT_NE(std::find(calls.begin(), calls.end(), "clip " + std::to_string(big.DrawX + 24) + " " +
                                                      std::to_string(big.DrawY) + " " + std::to_string(big.DrawX + 118) +
                                                      " " + std::to_string(big.DrawY + 59)),
            calls.end());  // the text stays inside the box
  EXPECT_EQ(CountStarting(calls, "line "), 8u);  // both boxes get a sunken frame

  TFakeTextMeasurer measurer;
  THtmlPage off(measurer);
  off.Settings.ViewImages = false;
  off.GetImageHook = ImagesOf(10, 10);
  off.LoadHtml("<img src=a.gif width=40 height=30>");
  off.LayOut(300);
  const TImageObj& waiting = *off.Document().TextSections().front().Section->Objects.front()->AsImage();
  EXPECT_TRUE(waiting.Delayed);
  EXPECT_FALSE(waiting.Failed);
  EXPECT_EQ(waiting.Width, 40);
  EXPECT_EQ(waiting.Height, 30);
}

TEST(StyleSheets, LinkedSheetsAreReadFromBesideThePageAndBounded) {
  testsupport::TTempDir dir;
  std::filesystem::create_directories(dir / "css");
  testsupport::WriteFile(dir / "css/site.css", "p {\r\n\tcolor: #808080 }\n.pic { background-image: url(bg.gif) }");
  testsupport::WriteFile(dir / "css/huge.css", std::string(THtmlParser::MaxStyleSheetSize + 1, ' '));
  std::vector<std::string> asked;
  TFakeTextMeasurer measurer;
  THtmlPage page(measurer);
  page.CurrentFile = (dir / "page.html").string();
  page.GetImageHook = [&](const std::string& name) {
    asked.push_back(name);
    return nullptr;
  };
  page.LoadHtml("<link rel=StyleSheet href=\"css/site.css\"><link rel=stylesheet href=missing.css>"
                "<link rel=stylesheet href=css/huge.css><link rel=icon href=icon.css><p>grey</p>"
                "<div class=pic>x</div>");
  const std::vector<std::string> calls = PaintedCalls(page, measurer);
  EXPECT_NE(std::find(calls.begin(), calls.end(), "text 10 33 grey in #808080"), calls.end())
      << testing::PrintToString(calls);
  EXPECT_EQ(asked, std::vector<std::string>{"css/bg.gif"});  // the sheet's pictures are named from its folder
  // A sheet that cannot be read is left out without a word; the page is shown all the same.
  EXPECT_TRUE(page.Errors().empty()) << testing::PrintToString(page.Errors());
}

// A load tells its host, in order: the old sound stops, the source may be changed, the LINK,
// BGSOUND, include and SCRIPT met on the way (a comment right after a tag is read with the tag),
// the end of the parse; progress runs on towards 100.
TEST(PageEvents, ALoadReportsWhatItMeetsInOrder) {
  TFakeTextMeasurer measurer;
  THtmlPage page(measurer);
  std::vector<std::string> log;
  std::vector<int> progress;
  TPageEvents& events = page.Events;
  events.OnSoundRequest = [&](const std::string& source, int loop, bool stop) {
    log.push_back("sound '" + source + "' " + std::to_string(loop) + (stop ? " stop" : ""));
  };
  events.OnParseBegin = [&](std::string& source) {
    log.push_back("parse begin");
    source += "<p>added by the host</p>";
  };
  events.OnParseEnd = [&] { log.push_back("parse end"); };
  events.OnhtStreamRequest = [&](const std::string& href) -> std::optional<std::string> {
    log.push_back("style sheet " + href);
    return "b { color: red }";
  };
  events.OnLink = [&](const std::string& rel, const std::string& rev, const std::string& href) {
    log.push_back("link " + rel + " " + rev + " " + href);
  };
  events.OnInclude = [&](const std::string& command, const std::vector<std::string>& params) {
    log.push_back("include " + command + " " + params.at(0));
    return std::string("<b>included</b>");
  };
  events.OnScript = [&](const std::string& name, const std::string& language, const std::string& script) {
    log.push_back("script " + name + " " + language + " [" + script + "]");
  };
  events.OnMeta = [&](const std::string& equiv, const std::string& name, const std::string& content) {
    log.push_back("meta " + equiv + "|" + name + "|" + content);
  };
  events.OnProgress = [&](TProgressStage stage, int percent) {
    EXPECT_EQ(stage, TProgressStage::psRunning);
    progress.push_back(percent);
  };
  std::string filler;
  for (int i = 0; i < 300; ++i) filler += "<p>paragraph number " + std::to_string(i) + "</p>";
  page.LoadHtml("<link rel=next rev=prev href=\"b.html\"><meta name=author content=Me><link rel=stylesheet href=look.css>"
                "<bgsound src=\"s.wav\" loop=3><!--#echo var=\"x\" --><script language=js name=s1>if (a<b) go();</script>"
                "<meta http-equiv=refresh content=5>" + filler);
  page.LayOut(400);
  EXPECT_EQ(log, (std::vector<std::string>{"sound '' 0 stop", "parse begin", "link next prev b.html", "meta |author|Me",
                                           "style sheet look.css", "link stylesheet  look.css", "include echo VAR=x",
                                           "sound 's.wav' 3", "script s1 js [if (a<b) go();]", "meta refresh||5",
                                           "parse end"}));
  const std::u16string text = page.Document().CopyText(0, page.Document().CharCount());
  EXPECT_NE(text.find(u"included"), std::u16string::npos);
  EXPECT_NE(text.find(u"added by the host"), std::u16string::npos);
  EXPECT_EQ(text.find(u"go()"), std::u16string::npos);  // a script is not shown
  // Parsing counts up to 75, the layout after it from there to 100; a later layout from 0.
  ASSERT_GE(progress.size(), 4u);
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_LE(progress.front(), 75);
  EXPECT_GT(progress.back(), 90);
  EXPECT_LE(progress.back(), 100);
  progress.clear();
  page.LayOut(300);
  ASSERT_FALSE(progress.empty());
  EXPECT_LT(progress.front(), 75);
}

TEST(PageEvents, AScriptReachesTheHostWholeWithCrLfLineEnds) {
  TFakeTextMeasurer measurer;
  struct Case { std::string source, script; } cases[] = {
      {"<script><!--\nvar a=1;\n// --></script><p>after</p>", "<!--\r\nvar a=1;\r\n// -->"},
      {"<script language=js>a\r\nb\rc</SCRIPT ><p>after</p>", "a\r\nb\r\nc"},
      {"<script></script><p>after</p>", ""}};
  for (const Case& c : cases) {
    THtmlPage page(measurer);
    std::vector<std::string> scripts;
    page.Events.OnScript = [&](const std::string&, const std::string&, const std::string& script) {
      scripts.push_back(script);
    };
    page.LoadHtml(c.source);
    page.LayOut(400);
    EXPECT_EQ(scripts, std::vector<std::string>{c.script}) << c.source;
    EXPECT_EQ(page.Document().CopyText(0, page.Document().CharCount()), u"after") << c.source;
  }
  // Without a handler the script is passed over all the same.
  THtmlPage page(measurer);
  page.LoadHtml(cases[0].source);
  page.LayOut(400);
  EXPECT_EQ(page.Document().CopyText(0, page.Document().CharCount()), u"after");
}

TEST(PageEvents, ServerRootsAreTrimmedOfBlanksAndOneSeparator) {
  EXPECT_EQ(TrimmedServerRoot("  C:\\PROGRAM\\HTML\\ "), "C:\\PROGRAM\\HTML");
  EXPECT_EQ(TrimmedServerRoot("/opt/duz/HTML//"), "/opt/duz/HTML/");
  EXPECT_EQ(TrimmedServerRoot("/"), "/");
  EXPECT_EQ(TrimmedServerRoot(""), "");
}

// White space that shows nothing goes when a section is finished: leading spaces, a space after
// another, spaces beside a line break and after a floating picture. (Texts joined by |, a line
// break as ^ and a picture as #.)
TEST(Layout, DropsTheSpacesThatShowNothing) {
  const auto texts = [](const std::string& html) {
    TFakeTextMeasurer measurer;
    THtmlPage page(measurer);
    page.LoadHtml(html);
    page.LayOut(600);
    std::string out;
    for (const TTextPlace& place : page.Document().TextSections()) {
      for (const char16_t ch : place.Text)
        out += ch == LineBreakChar ? '^' : ch == ImageChar ? '#' : static_cast<char>(ch);
      out += '|';
    }
    return out;
  };
  const std::pair<std::string, std::string> cases[] = {
      {"<p>plain words</p>", "plain words|"},
      {"<p> <b> lead</b></p>", "lead|"},
      {"<p>a <b> b</b></p>", "a b|"},
      {"<p>a <br> b</p>", "a^|b|"},
      {"<p>a<img align=left width=8 height=8> b</p>", "a#b|"},
      {"<p>a<img width=8 height=8> b</p>", "a# b|"},
      {"<pre> a  b </pre>", " a  b |"},
  };
  for (const auto& [html, expected] : cases) EXPECT_EQ(texts(html), expected) << html;
}
