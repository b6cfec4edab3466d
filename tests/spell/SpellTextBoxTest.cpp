// Live spelling in a real text box: the marks drawn over the lines in view, the menu on a marked
// word, and the correction of a finished word as one undo step.
#include "spell/qt/SpellTextBox.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QTextBlock>
#include <QTextDocument>

#include "spell/CheckTestSupport.h"
#include "support/QtTestApp.h"

using namespace spell;

namespace {

class SpellTextBoxTest : public ::testing::Test, public spelltest::TCheckFixture {
protected:
  SpellTextBoxTest() {
    config.SetOptions({soLiveSpelling, soLiveCorrect, soRepeated});
    box.resize(400, 200);
    live.SetMarkRepeatedWords(true);
    box.SetLiveSpeller(&live);
    box.show();
  }
  std::vector<std::string> Marked() {
    std::vector<std::string> words;
    for (const auto& mark : box.VisibleMarks())
      words.push_back(box.document()->findBlockByNumber(mark.line).text().mid(mark.startColumn, mark.endColumn - mark.startColumn).toStdString());
    return words;
  }
  void Type(const QString& text) {
    for (const QChar ch : text) {
      QKeyEvent press(QEvent::KeyPress, ch == ' ' ? Qt::Key_Space : Qt::Key_A, Qt::NoModifier, QString(ch));
      QApplication::sendEvent(&box, &press);
    }
  }
  QPoint PointOf(int position) {
    QTextCursor cursor(box.document());
    cursor.setPosition(position);
    return box.cursorRect(cursor).center();
  }
  // Whether the box shows a wave anywhere.
  bool ShowsAMark() {
    const QImage painted = box.viewport()->grab().toImage();
    for (int y = 0; y < painted.height(); ++y)
      for (int x = 0; x < painted.width(); ++x)
        if (painted.pixelColor(x, y) == QColor(Qt::red)) return true;
    return false;
  }
  testsupport::TQtTestApp app;
  TLiveSpeller live{checker, config};
  TSpellTextBox box;
};

using TNames = std::vector<std::string>;

TEST_F(SpellTextBoxTest, MarksWithoutTouchingTheTextTheCaretOrTheUndoHistory) {
  box.setPlainText("the gaer turns\na levr and the the cam");
  box.document()->setModified(false);
  QTextCursor caret(box.document());
  caret.setPosition(5);
  box.setTextCursor(caret);
  EXPECT_EQ(Marked(), (TNames{"gaer", "levr", "the"}));

  // Painting marks with the wave below the words, and changes nothing.
  EXPECT_TRUE(ShowsAMark());
  EXPECT_FALSE(box.document()->isModified());
  EXPECT_FALSE(box.document()->isUndoAvailable());
  EXPECT_EQ(box.textCursor().position(), 5);

  // A read-only box shows marks only when asked to; its menu then ignores or adds the word but
  // changes nothing.
  box.setReadOnly(true);
  EXPECT_TRUE(Marked().empty());
  EXPECT_NE(box.CreateMenuAt(PointOf(6))->objectName(), "LiveSpellMenu");
  box.SetLiveSpellingReadOnly(true);
  EXPECT_EQ(Marked(), (TNames{"gaer", "levr", "the"}));
  const std::unique_ptr<QMenu> menu = box.CreateMenuAt(PointOf(6));
  EXPECT_EQ(menu->objectName(), "LiveSpellMenu");
  QStringList items, enabled;
  for (const QAction* action : menu->actions()) {
    if (action->isSeparator()) continue;
    items << action->text();
    if (action->isEnabled()) enabled << action->text();
  }
  // The spelling items, then the box's own editing items: in a read-only box only copying and
  // selecting, and copying only once something is selected.
  ASSERT_EQ(items.size(), 8) << items.join('|').toStdString();
  EXPECT_TRUE(items.front().contains("gnore")) << items.front().toStdString();
  EXPECT_EQ(items.mid(4), (QStringList{"Cu&t", "&Copy", "&Paste", "Select &All"}));
  EXPECT_TRUE(enabled.contains("Select &All"));
  EXPECT_FALSE(enabled.contains("&Copy"));
  EXPECT_FALSE(enabled.contains("Cu&t"));
  EXPECT_FALSE(enabled.contains("&Paste"));

  // Switched off in the options: no marks.
  config.SetOptions({soLiveCorrect});
  EXPECT_TRUE(Marked().empty());
}

// The window shows without waiting for the dictionaries: they open right after the box's first
// paint, and its marks follow without anything typed.
TEST_F(SpellTextBoxTest, TheFirstPaintDoesNotWaitForTheDictionariesAndTheMarksFollow) {
  box.setPlainText("the gaer turns");
  EXPECT_FALSE(ShowsAMark());
  EXPECT_FALSE(checker.DictionariesOpen());
  for (int i = 0; i < 100 && !checker.DictionariesOpen(); ++i) QApplication::processEvents();
  EXPECT_TRUE(checker.DictionariesOpen());
  EXPECT_TRUE(ShowsAMark());
}

TEST_F(SpellTextBoxTest, TheWordBeingTypedIsMarkedWhenTheUserMovesOn) {
  QApplication::setActiveWindow(&box);
  box.setFocus();
  if (!box.hasFocus()) GTEST_SKIP() << "no keyboard focus on this platform";
  Type("a levr");
  EXPECT_TRUE(Marked().empty());
  Type(" and");
  EXPECT_EQ(Marked(), (TNames{"levr"}));
}

TEST_F(SpellTextBoxTest, MenuReplacesTheWordAndAddsWordsToTheUserDictionary) {
  box.setPlainText("the gaer turns\na levr");
  std::unique_ptr<QMenu> menu = box.CreateMenuAt(PointOf(6));
  ASSERT_EQ(menu->objectName(), "LiveSpellMenu");
  const QList<QAction*> actions = menu->actions();
  ASSERT_FALSE(actions.isEmpty());
  EXPECT_EQ(actions.front()->text(), "gear");
  actions.front()->trigger();
  EXPECT_EQ(box.document()->firstBlock().text(), "the gear turns");

  // Cut and Select All work from the same menu.
  QTextCursor lever(box.document());
  lever.setPosition(17);
  lever.setPosition(21, QTextCursor::KeepAnchor);
  box.setTextCursor(lever);
  menu = box.CreateMenuAt(PointOf(18));
  for (QAction* action : menu->actions())
    if (action->text() == "Cu&t") action->trigger();
  EXPECT_EQ(box.document()->lastBlock().text(), "a ");
  box.undo();
  menu = box.CreateMenuAt(PointOf(18));
  for (QAction* action : menu->actions())
    if (action->text() == "Select &All") action->trigger();
  EXPECT_EQ(box.textCursor().selectedText().size(), box.document()->characterCount() - 1);
  box.setTextCursor(QTextCursor(box.document()));

  menu = box.CreateMenuAt(PointOf(18));
  for (QAction* action : menu->actions())
    if (action->text() == "&Add") action->trigger();
  EXPECT_EQ(Marked(), TNames{});
  TCustomDictionary written;
  ASSERT_TRUE(written.SetFileName(dir / "user.adu"));
  EXPECT_TRUE(written.IsAdded("levr"));
}

TEST_F(SpellTextBoxTest, ACorrectionAsYouTypeIsOneUndoStep) {
  live.LineErrors(0, "", -1);  // opens the dictionaries
  checker.Dictionaries().ActiveCustom()->AddAutoCorrect("teh", "the");
  box.setPlainText("");
  std::vector<QWidget*> editing;
  box.OnBeginEditing = [&](QWidget* edited) { editing.push_back(edited); };
  Type("a teh");
  EXPECT_EQ(box.toPlainText(), "a teh");
  EXPECT_TRUE(editing.empty());
  Type(" ");
  EXPECT_EQ(box.toPlainText(), "a the ");
  EXPECT_EQ(editing, (std::vector<QWidget*>{&box}));  // told before the edit, with the box
  EXPECT_EQ(box.textCursor().position(), 6);
  box.undo();
  EXPECT_EQ(box.toPlainText(), "a teh ");
  EXPECT_GE(box.textCursor().position(), 5);  // where the word was, not elsewhere

  box.setReadOnly(true);
  box.setPlainText("");
  Type("teh ");
  EXPECT_EQ(box.toPlainText(), "");
}

}  // namespace
