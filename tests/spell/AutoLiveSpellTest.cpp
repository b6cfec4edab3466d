// Live spelling for any text box: a small host window with two ordinary text boxes and the
// component, as a program that was not written for the spell checker would have.
#include "spell/qt/AutoLiveSpell.h"

#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QContextMenuEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "spell/CheckTestSupport.h"
#include "support/QtTestApp.h"

using namespace spell;

namespace {

using TNames = std::vector<std::string>;

class AutoLiveSpellTest : public ::testing::Test, public spelltest::TCheckFixture {
protected:
  AutoLiveSpellTest() {
    config.SetOptions({soLiveSpelling, soLiveCorrect});
    auto* layout = new QVBoxLayout(&window);
    first = new QTextEdit(&window);
    second = new QTextEdit(&window);
    layout->addWidget(first);
    layout->addWidget(second);
    first->setPlainText("the levr");
    second->setPlainText("a gaer");
    window.resize(400, 300);
    window.show();
    window.activateWindow();
    QApplication::processEvents();
  }
  // The marked words of a box, as text.
  TNames Marks(QWidget* box, const QString& text) {
    TNames words;
    if (TLiveTextDriver* driver = spell.DriverFor(box))
      for (const TLiveTextDriver::TMark& mark : driver->VisibleMarks())
        words.push_back(text.mid(mark.startColumn, mark.endColumn - mark.startColumn).toStdString());
    return words;
  }
  void Focus(QWidget* box) {
    box->setFocus();
    QApplication::processEvents();
  }
  void Change(const std::function<void(TAutoLiveSpell::TSettings&)>& change) {
    TAutoLiveSpell::TSettings settings = spell.Settings();
    change(settings);
    spell.SetSettings(settings);
  }
  // The middle of the character at a position of a box, in its window.
  static QPoint PointOf(QTextEdit* box, int position) {
    QTextCursor cursor(box->document());
    cursor.setPosition(position);
    return box->cursorRect(cursor).center();
  }
  static QStringList Captions(const QMenu& menu) {
    QStringList captions;
    for (const QAction* action : menu.actions())
      if (!action->isSeparator()) captions << action->text();
    return captions;
  }
  // Where the popup menu the event opens shows (it is closed at once), or (-1, -1) for none.
  static QPoint PopupPlace(QWidget* target, QEvent& event) {
    QPoint shown(-1, -1);
    QTimer::singleShot(0, [&] {
      if (QWidget* popup = QApplication::activePopupWidget()) {
        shown = popup->pos();
        popup->close();
      }
    });
    QApplication::sendEvent(target, &event);
    QApplication::processEvents();
    return shown;
  }
  void Type(QWidget* box, const QString& text) {
    for (const QChar ch : text) {
      QKeyEvent press(QEvent::KeyPress, ch == ' ' ? Qt::Key_Space : Qt::Key_A, Qt::NoModifier, QString(ch));
      QKeyEvent release(QEvent::KeyRelease, ch == ' ' ? Qt::Key_Space : Qt::Key_A, Qt::NoModifier, QString(ch));
      QApplication::sendEvent(box, &press);
      QApplication::sendEvent(box, &release);
    }
  }

  testsupport::TQtTestApp app;
  QWidget window;
  QTextEdit* first;
  QTextEdit* second;
  TAutoLiveSpell spell{checker, config};
};

}  // namespace

TEST_F(AutoLiveSpellTest, FollowsTheFocusedBoxAndTellsTheHostInOrder) {
  Change([](auto& s) { s.AutoSpellOnlyFocusedControl = true; });
  Focus(first);
  ASSERT_TRUE(spell.DriverFor(first));
  EXPECT_FALSE(spell.DriverFor(second));
  EXPECT_EQ(Marks(first, first->toPlainText()), (TNames{"levr"}));

  // The underline follows the keyboard; the first box keeps its driver, without marks.
  Focus(second);
  ASSERT_TRUE(spell.DriverFor(second));
  EXPECT_TRUE(Marks(first, first->toPlainText()).empty());
  EXPECT_EQ(Marks(second, second->toPlainText()), (TNames{"gaer"}));
  Change([](auto& s) { s.AutoSpellOnlyFocusedControl = false; });  // at once, not at the next tick
  EXPECT_EQ(Marks(first, first->toPlainText()), (TNames{"levr"}));

  // Typing a delimiter after a word with an automatic correction: the word is judged, then the
  // host hears of the edit before it is made.
  checker.Dictionaries().ActiveCustom()->AddAutoCorrect("teh", "the");
  TNames events;
  spell.OnWordCheck = [&](const std::string& word, std::string&, TWordCheckType& verdict) {
    if (word == "teh") events.push_back("check " + word + " " + std::to_string(verdict));
  };
  spell.OnBeginEditing = [&](QWidget* box) {
    events.push_back(std::string("edit ") + (box == second ? "second" : "?") + " " + second->toPlainText().toStdString());
  };
  second->moveCursor(QTextCursor::End);
  Type(second, " teh ");
  EXPECT_EQ(second->toPlainText(), "a gaer the ");
  EXPECT_EQ(events, (TNames{"check teh 3", "edit second a gaer teh "}));
  EXPECT_EQ(spell.Version, std::string(TCheckEngine::Version));
}

TEST_F(AutoLiveSpellTest, ALiveControlIsAttachedOnceAndLeavesWithItsBox) {
  spell.SetLiveControl(first);
  EXPECT_FALSE(spell.AutoSpellWhenFocused);
  spell.SetLiveControl(first);
  EXPECT_EQ(spell.DriverCount(), 1u);
  Focus(second);  // no longer followed
  EXPECT_FALSE(spell.DriverFor(second));
  spell.SetLiveControl(second);  // the old one is detached
  EXPECT_FALSE(spell.DriverFor(first));
  EXPECT_EQ(Marks(second, second->toPlainText()), (TNames{"gaer"}));
  delete second;
  EXPECT_EQ(spell.DriverCount(), 0u);

  // The live switches decide without the options, and the options dialog offers them otherwise.
  spell.SetLiveControl(first);
  config.SetOptions({});
  EXPECT_TRUE(Marks(first, first->toPlainText()).empty());
  Change([](auto& s) { s.LiveSpellingOptions = false; });
  EXPECT_EQ(Marks(first, first->toPlainText()), (TNames{"levr"}));
  TConfigProperties properties = config.Properties();
  properties.ConfigAvailableOptions = {};
  config.SetProperties(properties);
  Change([](auto& s) { s.LiveSpellingOptions = true; });
  EXPECT_TRUE(config.Properties().ConfigAvailableOptions.Has(soLiveSpelling));
  EXPECT_TRUE(config.Properties().ConfigAvailableOptions.Has(soLiveCorrect));
}

// An attached box offers the speller's menu on a marked word, at the word's lower left corner
// whatever the point clicked, and answers the choice; elsewhere the box's own menu shows.
TEST_F(AutoLiveSpellTest, AnAttachedBoxOffersTheMenuAtTheMarkedWord) {
  spell.SetLiveControl(first);
  TLiveTextDriver* driver = spell.DriverFor(first);
  ASSERT_TRUE(driver);
  QPoint place;
  EXPECT_EQ(driver->CreateMenuAt(PointOf(first, 1), place), nullptr);  // "the" is right
  std::unique_ptr<QMenu> menu = driver->CreateMenuAt(PointOf(first, 6), place);
  ASSERT_TRUE(menu);
  EXPECT_EQ(menu->objectName(), "LiveSpellMenu");
  const QStringList captions = Captions(*menu);
  ASSERT_FALSE(captions.isEmpty());
  EXPECT_EQ(captions.front(), "lever");
  EXPECT_TRUE(captions.contains("&Ignore All") && captions.contains("&Add")) << captions.join("|").toStdString();
  EXPECT_FALSE(captions.contains("&Spelling ...")) << "offered only when the host checks a selection";
  QTextCursor wordStart(first->document());
  wordStart.setPosition(4);
  EXPECT_EQ(place, first->cursorRect(wordStart).bottomLeft());

  // The context menu of the box opens there; a click beside the words opens the box's own.
  QContextMenuEvent click(QContextMenuEvent::Mouse, PointOf(first, 7), first->viewport()->mapToGlobal(PointOf(first, 7)));
  EXPECT_EQ(PopupPlace(first->viewport(), click), first->viewport()->mapToGlobal(place));
  menu->actions().front()->trigger();
  EXPECT_EQ(first->toPlainText(), "the lever");

  // The host's menu options hold, and the host may check the word in its dialog.
  std::vector<QWidget*> checked;
  spell.SetOnCheckSelection([&](QWidget* box) { checked.push_back(box); });
  Change([](auto& s) { s.LiveMenuOptions = {spDialog, spAdd}; });
  spell.SetLiveControl(second);
  driver = spell.DriverFor(second);
  menu = driver->CreateMenuAt(PointOf(second, 3), place);
  ASSERT_TRUE(menu);
  EXPECT_EQ(Captions(*menu), (QStringList{"&Add", "&Spelling ..."}));
  menu->actions().back()->trigger();
  EXPECT_EQ(checked, std::vector<QWidget*>{second});
  EXPECT_EQ(second->textCursor().selectedText(), "gaer");
  menu = driver->CreateMenuAt(PointOf(second, 3), place);
  menu->actions().front()->trigger();
  EXPECT_TRUE(Marks(second, second->toPlainText()).empty());  // added to the user dictionary

  // With the menu on the right button going down, the press opens it.
  second->setPlainText("a levr");
  Change([](auto& s) { s.PopupOnRightButtonDown = true; });
  const QPoint at = PointOf(second, 4);
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(second->viewport()->mapToGlobal(at)), Qt::RightButton,
                    Qt::RightButton, Qt::NoModifier);
  wordStart = QTextCursor(second->document());
  wordStart.setPosition(2);
  EXPECT_EQ(PopupPlace(second->viewport(), press), second->viewport()->mapToGlobal(second->cursorRect(wordStart).bottomLeft()));
}

namespace {

// Collects the parts of a widget painted.
class TPaintedParts : public QObject {
public:
  QRegion painted;

protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
    return false;
  }
};

}  // namespace

// A word left unmarked while the caret was at its end is painted marked once the caret leaves its line.
TEST_F(AutoLiveSpellTest, AWordAtTheCaretIsMarkedWhenTheCaretLeavesItsLine) {
  first->setPlainText("the \nthe gear");
  spell.SetLiveControl(first);
  Focus(first);
  if (!first->hasFocus()) GTEST_SKIP() << "no keyboard focus on this platform";
  QTextCursor caret(first->document());
  caret.setPosition(4);
  first->setTextCursor(caret);
  first->insertPlainText("levr");  // as typed: the caret is at its end
  QApplication::processEvents();
  EXPECT_TRUE(Marks(first, "the levr").empty());
  auto* layer = first->viewport()->findChild<QWidget*>("LiveSpellLayer");
  ASSERT_TRUE(layer);
  TPaintedParts parts;
  layer->installEventFilter(&parts);
  caret.setPosition(12);
  first->setTextCursor(caret);
  QApplication::processEvents();
  EXPECT_EQ(Marks(first, "the levr"), (TNames{"levr"}));
  QTextCursor from(first->document()), to(first->document());
  from.setPosition(4);
  to.setPosition(8);
  const QRect underline(first->cursorRect(from).bottomLeft() - QPoint(0, 4), first->cursorRect(to).bottomLeft());
  EXPECT_TRUE(parts.painted.contains(underline)) << "the wave under the word is painted";
}

// The underline's place read from a line's pixels: the lowest row of ink right of the word.
TEST(MeasuredUnderline, TheBaselineIsTheLowestInkRowOfMostColumns) {
  const auto band = [](std::vector<std::pair<int, int>> runs) {  // (columns, lowest ink row) in turn
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    int x = 0;
    for (const auto& [columns, lowest] : runs) {
      painter.fillRect(x, 4, columns, lowest - 3, Qt::black);
      x += columns;
    }
    return image;
  };
  struct TCase {
    std::vector<std::pair<int, int>> runs;
    int offset;
  } cases[] = {
      {{{10, 12}}, 16},           // one baseline: 4 rows under it
      {{{7, 12}, {8, 15}}, 19},   // the row most columns end on
      {{{6, 12}, {6, 15}}, 16},   // of equals, the first
      {{{5, 12}}, 20},            // too few columns: the line's height
      {{}, 20},                   // no ink right of the word
  };
  for (const TCase& c : cases) EXPECT_EQ(MeasuredUnderlineOffset(band(c.runs), 20), c.offset) << c.runs.size();
  // Only 101 columns right of the word count.
  QImage wide(200, 20, QImage::Format_RGB32);
  wide.fill(Qt::white);
  QPainter(&wide).fillRect(101, 4, 99, 9, Qt::black);
  EXPECT_EQ(MeasuredUnderlineOffset(wide, 20), 20);
}

// With the underline placed by the pixels, the box is rendered for the measurement and the wave drawn.
TEST_F(AutoLiveSpellTest, AMeasuredUnderlineIsDrawnUnderTheWord) {
  first->setPlainText("a levr and the gear");
  spell.SetLiveControl(first);
  Change([](auto& s) { s.MeasureUnderline = true; });
  const QImage shot = first->viewport()->grab().toImage();
  QTextCursor from(first->document()), to(first->document());
  from.setPosition(2);
  to.setPosition(6);
  const QRect word = first->cursorRect(from).united(first->cursorRect(to));
  int red = 0;
  for (int y = word.top(); y < word.bottom() + 4; ++y)
    for (int x = word.left(); x < word.right(); ++x) red += shot.pixelColor(x, y) == QColor(Qt::red);
  EXPECT_GT(red, 4);
}
