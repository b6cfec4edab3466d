#include "htmlviewer/qt/PageViewer.h"

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QPrinter>
#include <QCheckBox>
#include <QClipboard>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <fstream>

#include "support/QtTestApp.h"

#include "common/CodePage1252.h"
#include "common/Files.h"
#include "htmlviewer/layout/Find.h"
#include "htmlviewer/layout/PanelObj.h"
#include "htmlviewer/qt/FormWindows.h"
#include "htmlviewer/qt/QtCanvas.h"
#include "support/TestSupport.h"

using namespace htmlviewer;

namespace {

void Mouse(TPageViewer& viewer, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
  QMouseEvent event(type, QPointF(at), QPointF(viewer.viewport()->mapToGlobal(at)), button,
                    type == QEvent::MouseMove ? held : held, modifiers);
  QApplication::sendEvent(viewer.viewport(), &event);
}

void Click(TPageViewer& viewer, QPoint at) {
  Mouse(viewer, QEvent::MouseButtonPress, at);
  Mouse(viewer, QEvent::MouseButtonRelease, at);
}

void Key(TPageViewer& viewer, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QKeyEvent event(QEvent::KeyPress, key, modifiers);
  QApplication::sendEvent(&viewer, &event);
}

// The window point of the first link whose target is url, or (-1, -1).
QPoint LinkPoint(const TPageViewer& viewer, const std::string& url) {
  const int offset = viewer.verticalScrollBar()->value();
  for (int y = 0; y < viewer.viewport()->height(); y += 2)
    for (int x = 0; x < viewer.viewport()->width(); x += 2)
      if (const TUrlTarget* link = viewer.Document()->LinkAt(x, y + offset); link && link->Url == url) return {x, y};
  return {-1, -1};
}

struct TShown {
  TShown() {
    viewer.resize(480, 200);
    viewer.show();
    QApplication::processEvents();
  }
  testsupport::TQtTestApp app;
  TPageViewer viewer;
};

std::string LongPage(const std::string& top, const std::string& bottom) {
  std::string html = top;
  for (int i = 0; i < 40; ++i) html += "<p>paragraph " + std::to_string(i) + "</p>";
  return html + bottom;
}

}  // namespace

TEST(PageViewer, ShowsAPageAndReportsClickedAnswers) {
  TShown shown;
  TPageViewer& viewer = shown.viewer;
  viewer.SetServerRoot((std::filesystem::path(DUZ_FIXTURES) / "../../data/HTML").string());
  viewer.LoadHtmlText(common::ReadWholeFile(testsupport::Fixture("render/gears.html")));
  EXPECT_GT(viewer.DocumentHeight(), 200);
  EXPECT_GT(viewer.verticalScrollBar()->maximum(), 0);  // taller than the window: it scrolls

  std::vector<std::string> clicked;
  viewer.OnHotSpotClick = [&](const std::string& url, bool& handled) {
    clicked.push_back(url);
    handled = true;
  };
  viewer.verticalScrollBar()->setValue(viewer.verticalScrollBar()->maximum());
  const QPoint button = LinkPoint(viewer, "A");
  ASSERT_GE(button.x(), 0);
  // A release whose press was outside the viewer is no click.
  Mouse(viewer, QEvent::MouseButtonRelease, button);
  EXPECT_TRUE(clicked.empty());
  Click(viewer, button);
  EXPECT_EQ(clicked, std::vector<std::string>{"A"});
  // Dragging across the link selects text and follows nothing.
  Mouse(viewer, QEvent::MouseButtonPress, button + QPoint(60, 0));
  Mouse(viewer, QEvent::MouseMove, button);
  Mouse(viewer, QEvent::MouseButtonRelease, button);
  EXPECT_EQ(clicked.size(), 1u);
  EXPECT_FALSE(viewer.Selection().Empty());

  viewer.ClearDocument();
  EXPECT_EQ(viewer.DocumentHeight(), 0);
}

TEST(PageViewer, CopiesTheSelectionToTheClipboard) {
  TShown shown;
  TPageViewer& viewer = shown.viewer;
  viewer.LoadHtmlText("<p>Gears turn <b>slowly</b> here</p><p>and quickly there</p>");
  QGuiApplication::clipboard()->clear();
  Key(viewer, Qt::Key_A, Qt::ControlModifier);
  Key(viewer, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "Gears turn slowly here\nand quickly there");
  // A drag from inside "slowly" to inside "quickly".
  const TSectionList& document = *viewer.Document();
  int32_t x1, y1, h1, x2, y2, h2;
  ASSERT_TRUE(document.CaretToPoint(FindText(document, u"lowly", 0, true, false), x1, y1, h1));
  ASSERT_TRUE(document.CaretToPoint(FindText(document, u"ckly", 0, true, false), x2, y2, h2));
  Mouse(viewer, QEvent::MouseButtonPress, QPoint(x1 + 1, y1 + h1 / 2));
  Mouse(viewer, QEvent::MouseMove, QPoint(x2 + 1, y2 + h2 / 2));
  Mouse(viewer, QEvent::MouseButtonRelease, QPoint(x2 + 1, y2 + h2 / 2));
  Key(viewer, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "lowly here\nand qui");
  // Find selects the match; copying copies it.
  EXPECT_TRUE(viewer.FindNext(u"QUICKLY", false, false));
  viewer.CopyToClipboard();
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "quickly");
  EXPECT_FALSE(viewer.FindNext(u"QUICKLY", true, false));
}

TEST(PageViewer, AnchorsScrollAndHistoryGoesBackAndForward) {
  TShown shown;
  TPageViewer& viewer = shown.viewer;
  viewer.SetHistoryMaxCount(10);
  viewer.LoadHtmlText(LongPage("<p><a href=\"#end\">to the end</a></p>", "<p><a name=\"end\">The end</a></p>"));
  EXPECT_EQ(viewer.Position(), 0);
  Click(viewer, LinkPoint(viewer, "#end"));
  const int32_t end = viewer.Position();
  EXPECT_GT(end, 300);
  EXPECT_TRUE(viewer.CanGoBack());
  viewer.GoBack();
  EXPECT_EQ(viewer.Position(), 0);
  EXPECT_TRUE(viewer.CanGoForward());
  viewer.GoForward();
  EXPECT_EQ(viewer.Position(), end);
  EXPECT_FALSE(viewer.PositionTo("missing"));

  // Between files: a link to another page and one of its anchors; Alt+Left comes back.
  testsupport::TTempDir dir;
  std::ofstream(dir / "one.html") << "<p><a href=\"two.html#low\">two</a></p>";
  std::ofstream(dir / "two.html") << LongPage("<p>two</p>", "<p id=\"low\">low</p>");
  viewer.LoadFile((dir / "one.html").string());
  Click(viewer, LinkPoint(viewer, "two.html#low"));
  EXPECT_EQ(std::filesystem::path(viewer.CurrentFile()).filename(), "two.html");
  EXPECT_GT(viewer.Position(), 300);
  Key(viewer, Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(std::filesystem::path(viewer.CurrentFile()).filename(), "one.html");
  viewer.GoBack();  // the page given as text before
  EXPECT_TRUE(viewer.CurrentFile().empty());
  EXPECT_EQ(viewer.Position(), end);
  EXPECT_THROW(viewer.LoadFile((dir / "none.html").string()), common::Exception);

  // A lower count clears the history at once and says so; the page shown stays.
  int changes = 0;
  viewer.OnHistoryChange = [&] { ++changes; };
  viewer.SetHistoryMaxCount(-1);  // ignored
  EXPECT_EQ(viewer.HistoryMaxCount(), 10);
  const int32_t position = viewer.Position();
  viewer.SetHistoryMaxCount(2);
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(viewer.CanGoForward());
  EXPECT_FALSE(viewer.CanGoBack());
  EXPECT_EQ(viewer.Position(), position);

  // A page's BASE leads its links.
  std::filesystem::create_directory(dir / "sub");
  std::ofstream(dir / "sub/three.html") << "<p>three</p>";
  std::ofstream(dir / "base.html") << "<base href=\"sub/\"><p><a href=\"three.html\">three</a></p>";
  viewer.LoadFile((dir / "base.html").string());
  Click(viewer, LinkPoint(viewer, "three.html"));
  EXPECT_EQ(std::filesystem::path(viewer.CurrentFile()).parent_path().filename(), "sub");
}

TEST(PageViewer, AWindowThatOnlyGetsShorterStillReachesTheBottom) {
  TShown shown;
  TPageViewer& viewer = shown.viewer;
  viewer.resize(480, 500);
  QApplication::processEvents();
  viewer.LoadHtmlText(LongPage("", ""));
  viewer.resize(480, 150);
  QApplication::processEvents();
  EXPECT_EQ(viewer.verticalScrollBar()->maximum(), viewer.DocumentHeight() - viewer.viewport()->height());
  // A click beside the thumb pages as Page Down does: a window less a line.
  EXPECT_EQ(viewer.verticalScrollBar()->pageStep(), viewer.viewport()->height() - 16);
  Key(viewer, Qt::Key_End);
  EXPECT_EQ(viewer.Position(), viewer.DocumentHeight() - viewer.viewport()->height());
}

TEST(PageViewer, TheSideBarStepsAndAnyOtherButtonEndsPanning) {
  TShown shown;
  TPageViewer& viewer = shown.viewer;
  viewer.LoadHtmlText(LongPage("<table width=1500><tr><td>wide</td></tr></table>", ""));
  QApplication::processEvents();
  ASSERT_TRUE(viewer.horizontalScrollBar()->isVisible());
  EXPECT_EQ(viewer.horizontalScrollBar()->singleStep(), 15);
  EXPECT_EQ(viewer.horizontalScrollBar()->pageStep(), viewer.viewport()->width() - 20);

  // A middle click pans until another button goes down or up; its own release goes on panning.
  const QPoint at(100, 50);
  Mouse(viewer, QEvent::MouseButtonPress, at, Qt::MiddleButton);
  Mouse(viewer, QEvent::MouseButtonRelease, at, Qt::MiddleButton);
  EXPECT_EQ(viewer.viewport()->cursor().shape(), Qt::SizeVerCursor);
  Mouse(viewer, QEvent::MouseButtonRelease, at, Qt::RightButton);
  EXPECT_EQ(viewer.viewport()->cursor().shape(), Qt::ArrowCursor);
}

TEST(PageViewer, ReportsLayoutErrors) {
  TShown shown;
  std::vector<std::string> errors;
  shown.viewer.OnLayoutError = [&](const std::string& message) { errors.push_back(message); };
  std::string page = "<table><tr>";
  for (int i = 0; i < 201; ++i) page += "<td>x";
  shown.viewer.LoadHtmlText(page + "</table><p>after</p>");
  EXPECT_EQ(errors, std::vector<std::string>{"Table has too many Columns"});
}

TEST(PageViewer, RightClicksMetaElementsBordersAndScrollBars) {
  TShown shown;
  TPageViewer& viewer = shown.viewer;
  std::vector<std::string> metas, clicked;
  std::pair<int, std::string> refresh{-1, ""};
  viewer.Events().OnMeta = [&](const std::string& equiv, const std::string& name, const std::string& content) {
    metas.push_back(equiv + "|" + name + "|" + content);
  };
  viewer.OnMetaRefresh = [&](int delay, const std::string& url) { refresh = {delay, url}; };
  viewer.OnHotSpotClick = [&](const std::string& url, bool& handled) {
    clicked.push_back(url);
    handled = true;
  };
  viewer.LoadHtmlText("<meta name=author content=Me><meta http-equiv=refresh content=\"3; url=b.html\">"
                      "<p>Some <a href=\"go.html\" target=\"main\">linked words</a> here</p>");
  EXPECT_EQ(metas, (std::vector<std::string>{"|author|Me", "refresh||3; url=b.html"}));
  EXPECT_EQ(refresh, (std::pair<int, std::string>{3, "b.html"}));
  // The refresh is reported once the load is over: a host may load the page it names from there.
  viewer.OnMetaRefresh = [&](int delay, const std::string& url) {
    refresh = {delay, url};
    EXPECT_FALSE(viewer.Processing());
    viewer.LoadHtmlText("<title>Refreshed</title><p>The page it named</p>");
  };
  viewer.LoadHtmlText("<meta http-equiv=refresh content=\"0; url=next.html\"><title>Moving</title>");
  EXPECT_EQ(refresh, (std::pair<int, std::string>{1, "next.html"}));
  EXPECT_EQ(viewer.Title(), "Refreshed");
  viewer.OnMetaRefresh = nullptr;
  viewer.LoadHtmlText("<meta name=author content=Me><meta http-equiv=refresh content=\"3; url=b.html\">"
                      "<p>Some <a href=\"go.html\" target=\"main\">linked words</a> here</p>");

  std::vector<TRightClickParameters> rightClicks;
  viewer.OnRightClick = [&](const TRightClickParameters& p) { rightClicks.push_back(p); };
  const QPoint link = LinkPoint(viewer, "go.html");
  ASSERT_GE(link.x(), 0);
  Mouse(viewer, QEvent::MouseButtonPress, link, Qt::RightButton);
  Mouse(viewer, QEvent::MouseButtonRelease, link, Qt::RightButton);
  ASSERT_EQ(rightClicks.size(), 1u);
  EXPECT_EQ(rightClicks[0].LinkURL, "go.html");
  EXPECT_EQ(rightClicks[0].LinkTarget, "main");
  EXPECT_EQ(rightClicks[0].WordAtPoint, u"linked");
  EXPECT_EQ(rightClicks[0].ClickedImage, nullptr);
  EXPECT_TRUE(clicked.empty());  // a right click follows no link

  // Borders: none at all, or always one pixel; the page fills what is left.
  viewer.SetBorderStyle(htNone);
  QApplication::processEvents();
  EXPECT_EQ(viewer.frameShape(), QFrame::NoFrame);
  const int bare = viewer.viewport()->width();
  viewer.SetBorderStyle(htSingle);
  QApplication::processEvents();
  EXPECT_EQ(viewer.frameShape(), QFrame::Box);
  EXPECT_EQ(viewer.viewport()->width(), bare - 2);
  // Scroll bars can be refused: a long page then scrolls by keys only.
  viewer.LoadHtmlText(LongPage("", ""));
  viewer.SetScrollBars(ssNone);
  QApplication::processEvents();
  EXPECT_EQ(viewer.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_FALSE(viewer.verticalScrollBar()->isVisible());
  Key(viewer, Qt::Key_End);
  EXPECT_EQ(viewer.Position(), viewer.DocumentHeight() - viewer.viewport()->height());
  viewer.SetScrollBars(ssBoth);
  QApplication::processEvents();
  EXPECT_TRUE(viewer.verticalScrollBar()->isVisible());
}

TEST(PageViewer, ImageButtonsTakeTheFocusFromTheKeyboardAndSubmit) {
  TShown shown;
  TPageViewer& viewer = shown.viewer;
  QApplication::setActiveWindow(&viewer);
  viewer.SetServerRoot((std::filesystem::path(DUZ_FIXTURES) / "../../data/HTML").string());
  std::vector<std::vector<std::u16string>> submitted;
  viewer.OnFormSubmit = [&](const TFormSubmission& submission) { submitted.push_back(submission.Results); };
  viewer.LoadHtmlText("<form action=go><input name=q value=x> <textarea></textarea> "
                      "<input type=image name=pick src=\"/Images/button.gif\"></form>");
  const std::vector<TFormControlObj*>& controls = viewer.Document()->FormControls;
  ASSERT_EQ(controls.size(), 3u);
  QWidget* edit = FormWindowOf(*controls[0]);
  QWidget* memo = FormWindowOf(*controls[1]);
  QWidget* button = FormWindowOf(*controls[2]);
  ASSERT_TRUE(edit && memo && button);
  EXPECT_EQ(button->geometry(), QRect(controls[2]->Left, controls[2]->Top, controls[2]->Width, controls[2]->Height))
      << "the button's window lies over its picture";
  edit->setFocus();
  QApplication::processEvents();
  for (QWidget* from : {edit, memo}) {  // a text area passes Tab on too
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(from, &tab);
    QApplication::processEvents();
  }
  EXPECT_TRUE(button->hasFocus());
  EXPECT_TRUE(controls[2]->Active);
  QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
  QApplication::sendEvent(button, &space);
  QApplication::processEvents();
  ASSERT_EQ(submitted.size(), 1u);
  EXPECT_EQ(submitted[0], (std::vector<std::u16string>{u"q=x", u"pick.x=0", u"pick.y=0"}));
  // A click submits the point clicked.
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 4), button->mapToGlobal(QPointF(5, 4)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 4), button->mapToGlobal(QPointF(5, 4)), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(button, &press);
  QApplication::sendEvent(button, &release);
  QApplication::processEvents();
  ASSERT_EQ(submitted.size(), 2u);
  EXPECT_EQ(submitted[1].back(), u"pick.y=4");
}

TEST(PageViewer, GoingBackGivesAPageBackWhatTheReaderEntered) {
  TShown shown;
  TPageViewer& viewer = shown.viewer;
  QApplication::setActiveWindow(&viewer);
  viewer.SetHistoryMaxCount(10);
  testsupport::TTempDir dir;
  std::ofstream(dir / "one.html") << "<form><input name=q> <input type=checkbox name=c></form><p><a href=\"two.html\">two</a></p>";
  std::ofstream(dir / "two.html") << "<p>two</p>";
  viewer.LoadFile((dir / "one.html").string());
  auto* edit = static_cast<QLineEdit*>(FormWindowOf(*viewer.Document()->FormControls.at(0)));
  edit->setFocus();
  for (char letter : std::string("cam")) {
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A + (letter - 'a'), Qt::NoModifier, QString(QChar(letter)));
    QApplication::sendEvent(edit, &key);
  }
  static_cast<QCheckBox*>(FormWindowOf(*viewer.Document()->FormControls.at(1)))->click();
  Click(viewer, LinkPoint(viewer, "two.html"));
  ASSERT_EQ(std::filesystem::path(viewer.CurrentFile()).filename(), "two.html");
  viewer.GoBack();
  ASSERT_EQ(std::filesystem::path(viewer.CurrentFile()).filename(), "one.html");
  const std::vector<TFormControlObj*>& controls = viewer.Document()->FormControls;
  EXPECT_EQ(static_cast<QLineEdit*>(FormWindowOf(*controls.at(0)))->text(), "cam");
  EXPECT_TRUE(static_cast<QCheckBox*>(FormWindowOf(*controls.at(1)))->isChecked());
  EXPECT_EQ(controls[0]->Form.Items({}), (std::vector<std::u16string>{u"q=cam", u"c=on"}));
}

// Printing prints the page as the reader sees it, with what was typed into its forms, and new
// settings build the page again without losing it.
TEST(PageViewer, PrintsAndRebuildsThePageWithWhatTheReaderEntered) {
  TShown shown;
  TPageViewer& viewer = shown.viewer;
  QApplication::setActiveWindow(&viewer);
  viewer.LoadHtmlText("<title>Survey</title><form><input name=q size=30></form><p>Printed form</p>");
  auto* edit = static_cast<QLineEdit*>(FormWindowOf(*viewer.Document()->FormControls.at(0)));
  edit->setFocus();
  for (char letter : std::string("crank")) {
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A + (letter - 'a'), Qt::NoModifier, QString(QChar(letter)));
    QApplication::sendEvent(edit, &key);
  }
  testsupport::TTempDir dir;
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString((dir / "page.pdf").string()));
  std::vector<int> headers;
  viewer.OnPrintHeader = [&](TPrintPageInfo& info) { headers.push_back(info.Page); };
  EXPECT_EQ(viewer.PrintRange(printer, 1, 9999).Printed, 1);
  EXPECT_EQ(headers, std::vector<int>{1});
  const testsupport::TRunResult text = testsupport::RunProgram("/usr/bin/pdftotext", {(dir / "page.pdf").string(), "-"});
  EXPECT_NE(text.out.find("crank"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("Printed form"), std::string::npos) << text.out;
  // A page range past the end prints nothing.
  EXPECT_EQ(viewer.PrintRange(printer, 3, 9999).Printed, 0);
  // The scale is kept within its bounds as it is set.
  for (const auto& [asked, kept] : {std::pair{10.0, 4.0}, {0.1, 0.25}, {2.5, 2.5}}) {
    viewer.PrintOptions.SetScale(asked);
    EXPECT_EQ(viewer.PrintOptions.Scale(), kept) << asked;
  }

  TPageSettings settings = viewer.Settings();
  settings.FontSize = 14;
  viewer.SetSettings(settings);
  auto* rebuilt = static_cast<QLineEdit*>(FormWindowOf(*viewer.Document()->FormControls.at(0)));
  EXPECT_EQ(rebuilt->text(), "crank");
}

TEST(PageViewer, APageWithTheFocusInAFormCanBeReplaced) {
  TShown shown;
  TPageViewer& viewer = shown.viewer;
  QApplication::setActiveWindow(&viewer);
  viewer.OnFormSubmit = [&](const TFormSubmission&) { viewer.LoadHtmlText("<p>Thank you</p>"); };
  viewer.LoadHtmlText("<form><input name=q value=x></form>");
  QWidget* edit = FormWindowOf(*viewer.Document()->FormControls.at(0));
  edit->setFocus();
  QApplication::processEvents();
  ASSERT_TRUE(edit->hasFocus());
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(edit, &enter);
  QApplication::processEvents();
  EXPECT_TRUE(viewer.Document()->FormControls.empty());
  EXPECT_GT(viewer.DocumentHeight(), 0);
}

TEST(PageViewer, PanelsAreWindowsThatTheHostFillsAndThatGoWithTheirPage) {
  TShown shown;
  TPageViewer& viewer = shown.viewer;
  std::vector<std::string> created;
  std::vector<QWidget*> made, destroyed;
  viewer.OnPanelCreate = [&](const std::string& name, const std::string& type, const std::string& source, QWidget* panel) {
    created.push_back(name + "|" + type + "|" + source);
    made.push_back(panel);
  };
  viewer.OnPanelDestroy = [&](QWidget* panel) { destroyed.push_back(panel); };
  viewer.LoadHtmlText(LongPage("<p>A chart: <panel name=chart type=graph src=\"gears.csv\" width=80 height=50></p>", ""));
  ASSERT_EQ(created, std::vector<std::string>{"chart|graph|gears.csv"});
  const TPanelObj& panel = *viewer.Document()->Panels.at(0);
  EXPECT_EQ(made[0], PanelWindowOf(panel));
  EXPECT_EQ(made[0]->parentWidget(), viewer.viewport());
  EXPECT_TRUE(made[0]->isVisible());
  EXPECT_EQ(made[0]->geometry(), QRect(panel.Left(), panel.DrawY, 80, 50));
  viewer.ScrollToY(30);
  QApplication::processEvents();
  ASSERT_GT(viewer.Position(), 0);
  EXPECT_EQ(made[0]->geometry().top(), panel.DrawY - viewer.Position()) << "it scrolls with the page";
  EXPECT_TRUE(destroyed.empty());
  // Printed, the host paints each panel as a picture.
  std::vector<std::string> printed;
  viewer.OnPanelPrint = [&](const TPanelObj& p, QImage& picture) {
    printed.push_back(p.Name + " " + std::to_string(picture.width()) + "x" + std::to_string(picture.height()));
    return true;
  };
  testsupport::TTempDir dir;
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString((dir / "panels.pdf").string()));
  EXPECT_GE(viewer.PrintRange(printer, 1, 1).Printed, 1);
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(printed[0].substr(0, 6), "chart ");
  viewer.LoadHtmlText("<p>Another page</p>");
  EXPECT_EQ(destroyed, made);
}

// The host hears of loads, clicks on pictures and links, double clicks, in the order they happen.
TEST(PageViewer, ReportsLoadsClicksAndDoubleClicksInOrder) {
  TShown shown;
  TPageViewer& viewer = shown.viewer;
  viewer.SetServerRoot((std::filesystem::path(DUZ_FIXTURES) / "../../data/HTML").string() + "/ ");
  std::vector<std::string> log;
  viewer.OnProcessing = [&](bool on) { log.push_back(on ? "processing on" : "processing off"); };
  viewer.Events().OnProgress = [&](TProgressStage stage, int percent) {
    if (stage != TProgressStage::psRunning) log.push_back("progress " + std::to_string(percent));
  };
  viewer.Events().OnParseEnd = [&] { log.push_back("parse end"); };
  viewer.LoadHtmlText(common::ReadWholeFile(testsupport::Fixture("render/gears.html")));
  EXPECT_EQ(log, (std::vector<std::string>{"processing on", "progress 0", "parse end", "progress 100", "processing off"}));
  EXPECT_FALSE(viewer.Processing());

  log.clear();
  bool handle = true;
  viewer.OnHotSpotClick = [&](const std::string& url, bool& handled) {
    log.push_back("hot spot " + url);
    handled = handle;
  };
  viewer.OnImageOver = [&](const TImageObj&, Qt::KeyboardModifiers, int x, int y) {
    log.push_back("over " + std::to_string(x) + "," + std::to_string(y));
  };
  viewer.OnImageClick = [&](const TImageObj&, Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
    log.push_back("image click " + std::to_string(button) + " " + std::to_string(x) + "," + std::to_string(y));
  };
  viewer.OnMouseDouble = [&](Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
    log.push_back("double " + common::Utf16ToUtf8(viewer.SelectedText()));
  };
  viewer.verticalScrollBar()->setValue(viewer.verticalScrollBar()->maximum());
  const QPoint button = LinkPoint(viewer, "A");
  ASSERT_GE(button.x(), 0);
  Mouse(viewer, QEvent::MouseMove, button, Qt::NoButton);
  ASSERT_EQ(log.size(), 1u);
  const std::string inside = log[0].substr(5);  // the point inside the picture
  Click(viewer, button);
  EXPECT_EQ(log, (std::vector<std::string>{"over " + inside, "image click 1 " + inside, "hot spot A"}));
  // A double click on a link follows it once and selects nothing; on a word it selects the word.
  log.clear();
  Mouse(viewer, QEvent::MouseButtonDblClick, button);
  EXPECT_TRUE(log.empty());
  viewer.OnImageOver = nullptr;
  viewer.OnImageClick = nullptr;
  const QPoint word = LinkPoint(viewer, "A") + QPoint(30, 0);  // on "1:3"
  Mouse(viewer, QEvent::MouseButtonPress, word);
  Mouse(viewer, QEvent::MouseButtonDblClick, word);
  EXPECT_EQ(log, std::vector<std::string>{"double 1"});

  // A click the host leaves unhandled is followed: an in-page link scrolls and becomes visited.
  viewer.LoadHtmlText(LongPage("<p><a href=\"#end\">to the end</a></p>", "<p><a name=\"end\">The end</a></p>"));
  log.clear();
  Click(viewer, LinkPoint(viewer, "#end"));
  EXPECT_EQ(viewer.Position(), 0);  // handled: the viewer stays
  handle = false;
  Click(viewer, LinkPoint(viewer, "#end"));
  EXPECT_GT(viewer.Position(), 300);
  EXPECT_EQ(log, (std::vector<std::string>{"hot spot #end", "hot spot #end"}));
  EXPECT_TRUE(viewer.IsVisited("#end"));
}

// A followed link shows as visited once its target was shown; a text file stops the sound, and a
// picture, which has no source, is not reported as parsed.
TEST(PageViewer, LinksAreVisitedOnceTheirTargetsAreShown) {
  testsupport::TTempDir dir;
  testsupport::WriteFile(dir / "other.html", "<p>Other page</p>");
  testsupport::WriteFile(dir / "notes.txt", "plain notes");
  std::filesystem::copy_file(testsupport::Fixture("images/anim-opaque.gif"), dir / "pic.gif");
  const std::string start = "<p><a href=\"missing.html\">gone</a> <a href=\"#nowhere\">nowhere</a> "
                            "<a href=\"other.html\">other</a> <a href=\"notes.txt\">notes</a></p>";
  testsupport::WriteFile(dir / "start.html", start);
  TShown shown;
  TPageViewer& viewer = shown.viewer;
  std::vector<std::string> log;
  viewer.Events().OnParseEnd = [&] { log.push_back("parse end"); };
  viewer.Events().OnSoundRequest = [&](const std::string&, int, bool stop) {
    if (stop) log.push_back("sound stops");
  };
  const auto follow = [&](const std::string& url) {
    viewer.LoadFile((dir / "start.html").string());
    log.clear();
    Click(viewer, LinkPoint(viewer, url));
    QApplication::processEvents();
    return viewer.IsVisited(url);
  };
  EXPECT_FALSE(follow("missing.html"));  // "Can't locate file" is shown, and nothing is visited
  EXPECT_FALSE(follow("#nowhere"));
  EXPECT_TRUE(follow("other.html"));
  EXPECT_EQ(log, (std::vector<std::string>{"sound stops", "parse end"}));
  EXPECT_TRUE(follow("notes.txt"));
  EXPECT_EQ(log, (std::vector<std::string>{"sound stops", "parse end"}));
  // A plain-text file is shown as written, whatever the character set of the viewer's fonts: its
  // bytes are the program's own code page, markup is text.
  testsupport::WriteFile(dir / "euro.txt", "caf\xE9 \x80 <b>5</b>");
  TPageSettings cyrillic = viewer.Settings();
  cyrillic.CharSet = 204;
  viewer.SetSettings(cyrillic);
  viewer.LoadFile((dir / "euro.txt").string());
  viewer.SelectAll();
  EXPECT_EQ(viewer.SelectedText(), u"caf\u00E9 \u20AC <b>5</b>");
  log.clear();
  viewer.LoadFile((dir / "pic.gif").string());
  EXPECT_EQ(log, std::vector<std::string>{"sound stops"});
  EXPECT_GT(viewer.DocumentHeight(), 0);
  for (QWidget* box : QApplication::topLevelWidgets())
    if (auto* message = qobject_cast<QMessageBox*>(box)) message->close();
}

// Scrolling to a name marks it visited; a visited count of 0 forgets every visited link at once.
TEST(PageViewer, PositionToMarksVisitedAndZeroVisitedForgets) {
  TShown shown;
  TPageViewer& viewer = shown.viewer;
  viewer.LoadHtmlText(LongPage("<p><a href=\"#end\">to the end</a></p>", "<p><a name=\"end\">The end</a></p>"));
  EXPECT_FALSE(viewer.IsVisited("#end"));
  EXPECT_TRUE(viewer.PositionTo("#end"));
  EXPECT_TRUE(viewer.IsVisited("#end"));
  viewer.SetVisitedMaxCount(0);
  EXPECT_FALSE(viewer.IsVisited("#end"));
  EXPECT_TRUE(viewer.PositionTo("end"));
  EXPECT_FALSE(viewer.IsVisited("#end"));
  viewer.SetVisitedMaxCount(-3);
  EXPECT_EQ(viewer.VisitedMaxCount(), 0);
}

// Tab walks from the control before the viewer through the page itself, its links and its controls
// in page order and on to the control after it; Shift+Tab walks back. The focused link is framed,
// brought into view, and followed by Enter just as a click follows it.
TEST(PageViewer, TabWalksLinksAndControlsAndEnterFollowsTheFocusedLink) {
  testsupport::TQtTestApp app;
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* before = new QLineEdit(&window);
  auto* viewer = new TPageViewer(&window);
  auto* after = new QLineEdit(&window);
  for (QWidget* w : std::initializer_list<QWidget*>{before, viewer, after}) layout->addWidget(w);
  window.resize(480, 260);
  window.show();
  QApplication::setActiveWindow(&window);
  viewer->LoadHtmlText(LongPage("<p><a name=top href=\"#end\">to the end</a> <input name=q></p>",
                                "<p><a name=end href=\"#top\">back</a></p>"));
  QWidget* field = FormWindowOf(*viewer->Document()->FormControls.at(0));
  auto press = [](int key) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(QApplication::focusWidget(), &event);
    QApplication::processEvents();
  };
  auto focused = [&]() -> std::string {
    if (const TUrlTarget* link = viewer->FocusedLink()) return link->Url;
    QWidget* focus = QApplication::focusWidget();
    return focus == viewer ? "page" : focus == field ? "field" : focus == before ? "before" : focus == after ? "after" : "?";
  };
  before->setFocus();
  std::vector<std::string> walk;
  for (int i = 0; i < 5; ++i) {
    press(Qt::Key_Tab);
    walk.push_back(focused());
  }
  EXPECT_EQ(walk, (std::vector<std::string>{"page", "#end", "field", "#top", "after"}));
  walk.clear();
  for (int i = 0; i < 5; ++i) {
    press(Qt::Key_Backtab);
    walk.push_back(focused());
  }
  EXPECT_EQ(walk, (std::vector<std::string>{"#top", "field", "#end", "page", "before"}));

  // The last link lies far down: focusing it scrolls it into view, framed by a dotted line.
  after->setFocus();
  press(Qt::Key_Backtab);
  ASSERT_EQ(focused(), "#top");
  const TPageBox box = viewer->FocusOrder().Bounds(viewer->FocusOrder().IndexOfLink(viewer->FocusedLink()->ID));
  EXPECT_GT(viewer->Position(), 300);
  EXPECT_GE(box.Top - viewer->Position(), 20);
  const QImage shot = viewer->viewport()->grab().toImage();
  int framed = 0;
  for (int x = box.Left; x < box.Right; ++x) framed += shot.pixelColor(x, box.Top - 2 - viewer->Position()) == QColor(Qt::black);
  EXPECT_GT(framed, 2);

  // Enter: a host that handles the link keeps the viewer where it is; otherwise the link is followed.
  std::vector<std::string> log;
  bool handle = true;
  viewer->OnHotSpotClick = [&](const std::string& url, bool& handled) {
    log.push_back(url);
    handled = handle;
  };
  const int32_t bottom = viewer->Position();
  press(Qt::Key_Return);
  EXPECT_EQ(viewer->Position(), bottom);
  handle = false;
  press(Qt::Key_Enter);
  EXPECT_LT(viewer->Position(), 30);
  EXPECT_EQ(log, (std::vector<std::string>{"#top", "#top"}));
  EXPECT_TRUE(viewer->IsVisited("#top"));
  // A click on a link gives it the focus; a click elsewhere takes the focus back to the page.
  Click(*viewer, LinkPoint(*viewer, "#end"));
  EXPECT_EQ(focused(), "#end");
  // New settings build the page again: its links are new, and none has the focus.
  viewer->SetSettings(viewer->Settings());
  EXPECT_EQ(viewer->FocusedLink(), nullptr);
  press(Qt::Key_Tab);
  EXPECT_EQ(focused(), "#end");
  Click(*viewer, LinkPoint(*viewer, "#end"));
  viewer->ScrollToY(0);
  Click(*viewer, QPoint(300, 150));
  EXPECT_EQ(focused(), "page");
}

// Through Qt's accessibility tree: the page is a document of its text with the caret and the
// selection, its links are named, focusable, pressable children, and the moves of the focus and
// the selection, and the find bar's results, are told (a label's name changes with each result).
TEST(PageViewer, ScreenReadersSeeTextLinksCaretSelectionAndFindResults) {
  TShown shown;
  TPageViewer& viewer = shown.viewer;
  QApplication::setActiveWindow(&viewer);
  viewer.setFocus();
  std::vector<std::string> told;
  viewer.AccessibilityListener = [&](QAccessibleEvent& event) {
    if (event.type() == QAccessible::Focus && event.child() >= 0) told.push_back("focus " + std::to_string(event.child()));
    if (event.type() == QAccessible::TextSelectionChanged) {
      auto& selection = static_cast<QAccessibleTextSelectionEvent&>(event);
      told.push_back("selection " + std::to_string(selection.selectionStart()) + "-" + std::to_string(selection.selectionEnd()));
    }
  };
  viewer.LoadHtmlText("<title>Levers</title><p>Read <a href=\"#end\">to the end</a> or "
                      "<a href=\"B\"><img alt=\"Back\" width=8 height=8></a></p><p><a name=end>End</a></p>");
  QAccessibleInterface* page = QAccessible::queryAccessibleInterface(&viewer);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->role(), QAccessible::Document);
  EXPECT_EQ(page->text(QAccessible::Name), "Levers");
  ASSERT_GE(page->childCount(), 2);
  QAccessibleInterface* first = page->child(0);
  QAccessibleInterface* second = page->child(1);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->role(), QAccessible::Link);
  EXPECT_EQ(first->text(QAccessible::Name), "to the end");
  EXPECT_EQ(second->text(QAccessible::Name), "Back");
  EXPECT_EQ(page->indexOfChild(second), 1);
  EXPECT_EQ(first->parent(), page);
  EXPECT_TRUE(first->state().focusable);
  EXPECT_TRUE(QRect(viewer.mapToGlobal(QPoint(0, 0)), viewer.size()).contains(first->rect()));
  EXPECT_EQ(page->childAt(first->rect().center().x(), first->rect().center().y()), first);
  // A host may name links its own way.
  viewer.AccessibleLinkName = [](const TAccessibleLink& link) { return u"Answer " + common::Win1252ToUtf16(link.Url); };
  EXPECT_EQ(second->text(QAccessible::Name), "Answer B");

  QAccessibleTextInterface* text = page->textInterface();
  ASSERT_TRUE(text);
  EXPECT_EQ(text->text(0, text->characterCount()), "Read to the end or  \nEnd");
  text->setSelection(0, 5, 7);
  EXPECT_EQ(viewer.SelectedText(), u"to");
  int start = 0, end = 0;
  text->selection(0, &start, &end);
  EXPECT_EQ(std::make_pair(start, end), std::make_pair(5, 7));
  EXPECT_EQ(text->cursorPosition(), 7);
  EXPECT_EQ(text->offsetAtPoint(text->characterRect(12).center()), 12);

  // Pressing a link follows it as a click does, and gives it the focus.
  std::vector<std::string> clicked;
  viewer.OnHotSpotClick = [&](const std::string& url, bool& handled) {
    clicked.push_back(url);
    handled = true;
  };
  second->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QApplication::processEvents();
  EXPECT_EQ(clicked, std::vector<std::string>{"B"});
  EXPECT_TRUE(second->state().focused);
  EXPECT_EQ(page->focusChild(), second);
  Key(viewer, Qt::Key_Backtab);
  EXPECT_TRUE(first->state().focused);

  // The find bar's result is told by the name of its result label; a match also as the selection.
  viewer.ShowFindBar();
  auto* find = viewer.findChild<QLineEdit*>("FindEdit");
  auto* result = viewer.findChild<QLabel*>("FindResult");
  for (const char* sought : {"or", "nowhere"}) {
    find->setText(sought);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(find, &enter);
    told.push_back("result " + QAccessible::queryAccessibleInterface(result)->text(QAccessible::Name).toStdString());
  }
  EXPECT_EQ(told, (std::vector<std::string>{"selection 5-7", "focus 1", "focus 0", "selection 16-18", "result Found",
                                            "result Not found"}));
}

// Links light up under the mouse only when the page asks for it (BODY OLINK, in its colour) or the
// viewer's settings do (in the viewer's over colour).
TEST(PageViewer, OlinkOrTheSettingsTurnHoverColoursOn) {
  TShown shown;
  TPageViewer& viewer = shown.viewer;
  const QColor blue(0, 0, 255), green(0, 0xC0, 0), maroon(0x80, 0, 0);
  // The viewer's default colours, by name.
  const TPageSettings defaults;
  EXPECT_EQ(ToQColor(defaults.HotSpotColor), blue);
  EXPECT_EQ(ToQColor(defaults.OverLinkColor), blue);
  EXPECT_EQ(ToQColor(defaults.VisitedLinkColor), QColor(0x80, 0, 0x80));  // purple
  EXPECT_EQ(ToQColor(defaults.FontColor), QColor(0, 0, 0));
  EXPECT_EQ(defaults.Background, NoColor);  // the colour of the window's buttons

  struct TCase {
    const char* body;
    bool overLinksActive;
    QColor link, hover;
  } cases[] = {{"<body>", false, blue, blue},
               {"<body olink=\"#00C000\">", false, blue, green},
               {"<body link=\"#800000\">", true, maroon, blue}};  // the viewer's over colour
  for (const TCase& c : cases) {
    TPageSettings settings = viewer.Settings();
    settings.OverLinksActive = c.overLinksActive;
    viewer.SetSettings(settings);
    viewer.LoadHtmlText(std::string(c.body) + "<p><font size=7><b><a href=x>LINK</a></b></font></p>");
    const QPoint link = LinkPoint(viewer, "x");
    ASSERT_GE(link.x(), 0);
    auto pixelsOf = [&](const QColor& color) {
      const QImage shot = viewer.viewport()->grab().toImage();
      int count = 0;
      for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 200; ++x) count += shot.pixelColor(x, y) == color;
      return count;
    };
    EXPECT_GT(pixelsOf(c.link), 20) << c.body;
    Mouse(viewer, QEvent::MouseMove, link, Qt::NoButton);
    EXPECT_GT(pixelsOf(c.hover), 20) << c.body << c.overLinksActive;
    Mouse(viewer, QEvent::MouseMove, QPoint(400, 150), Qt::NoButton);  // off the link: its own colour again
    EXPECT_GT(pixelsOf(c.link), 20) << c.body;
  }
  // A page without a colour of its own shows on the colour of the window's buttons.
  EXPECT_EQ(viewer.viewport()->grab().toImage().pixelColor(470, 190), viewer.palette().color(QPalette::Button));
}

// htShowVScroll keeps the vertical bar, disabled while the page fits; htShowDummyCaret draws a
// 1-pixel caret where the reader's caret is.
TEST(PageViewer, OptionsShowTheVerticalBarAlwaysAndADummyCaret) {
  TShown shown;
  TPageViewer& viewer = shown.viewer;
  QApplication::setActiveWindow(&viewer);
  viewer.setFocus();
  QScrollBar* bar = viewer.verticalScrollBar();
  viewer.LoadHtmlText("<p>short</p>");
  QApplication::processEvents();
  EXPECT_FALSE(bar->isVisible());
  viewer.SetOption(htShowVScroll, true);
  QApplication::processEvents();
  EXPECT_TRUE(bar->isVisible());
  EXPECT_FALSE(bar->isEnabled());
  viewer.LoadHtmlText(LongPage("", ""));
  EXPECT_TRUE(bar->isEnabled());
  // Turned off on a page that fits, the bar works again on the next long page.
  viewer.LoadHtmlText("<p>short</p>");
  viewer.SetOption(htShowVScroll, false);
  viewer.LoadHtmlText(LongPage("", ""));
  QApplication::processEvents();
  EXPECT_TRUE(bar->isVisible());
  EXPECT_TRUE(bar->isEnabled());

  viewer.LoadHtmlText("<p><font size=7>ab cd</font></p>");
  const int32_t pos = FindText(*viewer.Document(), u"cd", 0, true, false);
  viewer.Select(pos, pos);
  int32_t x = 0, top = 0, height = 0;
  ASSERT_TRUE(viewer.Document()->CaretToPoint(pos, x, top, height));
  auto caretPixels = [&] {
    const QImage shot = viewer.viewport()->grab().toImage();
    int count = 0;
    for (int y = top; y < top + height; ++y) count += shot.pixelColor(x, y - viewer.Position()) == QColor(Qt::black);
    return count;
  };
  EXPECT_LT(caretPixels(), height);  // at most the edge of a letter
  viewer.SetOption(htShowDummyCaret, true);
  EXPECT_EQ(caretPixels(), height);
}

// Drags over the page ask the host whether they may be dropped; a drop reaches the host.
TEST(PageViewer, DragsOverThePageAskTheHostAndDropsReachIt) {
  TShown shown;
  TPageViewer& viewer = shown.viewer;
  viewer.LoadHtmlText("<p>target</p>");
  QMimeData data;
  data.setText("dragged");
  std::vector<std::string> heard;
  struct TCase {
    bool handled, welcome, accepted;
  } cases[] = {{false, false, false}, {true, false, false}, {true, true, true}};
  for (const TCase& c : cases) {
    heard.clear();
    viewer.OnDragOver = nullptr;
    if (c.handled)
      viewer.OnDragOver = [&heard, welcome = c.welcome](QDragMoveEvent& event) {
        heard.push_back("over " + event.mimeData()->text().toStdString() + " at " + std::to_string(event.position().toPoint().x()));
        return welcome;
      };
    // Qt hands the moves of a drag only to a window that welcomed its entry.
    QDragEnterEvent enter(QPoint(12, 8), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewer.viewport(), &enter);
    EXPECT_EQ(enter.isAccepted(), c.accepted);
    if (c.accepted) {
      QDragMoveEvent move(QPoint(30, 8), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(viewer.viewport(), &move);
      EXPECT_TRUE(move.isAccepted());
    }
    EXPECT_EQ(heard.size(), c.handled ? (c.accepted ? 2u : 1u) : 0u);
  }
  EXPECT_EQ(heard, (std::vector<std::string>{"over dragged at 12", "over dragged at 30"}));
  auto dropOnPage = [&] {
    QDragEnterEvent enter(QPoint(12, 8), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewer.viewport(), &enter);
    QDropEvent drop(QPointF(30, 8), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewer.viewport(), &drop);
    return drop.isAccepted();
  };
  EXPECT_FALSE(dropOnPage());  // no host takes drops
  viewer.OnDragDrop = [&](QDropEvent& event) { heard.push_back("drop " + event.mimeData()->text().toStdString()); };
  EXPECT_TRUE(dropOnPage());
  EXPECT_EQ(heard.back(), "drop dragged");
}
