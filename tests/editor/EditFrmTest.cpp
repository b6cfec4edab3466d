/*
 * Tests the question editor's main window by finding its Qt widgets by object name, acting on them
 * as a user would, and checking both the widgets and the controller behind them; spelling,
 * printing, help, the about box and the remembered window place are covered too. Each test starts
 * from EditorFixture, whose `messages` and `dialogs` stubs record what was shown and give back
 * scripted answers, and whose `dir` holds the bank files and the settings file. Modal dialogs are
 * handled by a zero-delay QTimer armed before the call that opens them, so the callback runs
 * inside the dialog's own event loop and closes it. EditFrmSpellingTest adds a copied dictionary,
 * and main creates the QApplication before any test runs.
 */
#include <fstream>
#include <iterator>
#include <map>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QEnterEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QRadioButton>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QHoverEvent>
#include <QIcon>
#include <QImage>
#include <QStackedWidget>
#include <QTextCursor>
#include <QTimer>
#include <QSpinBox>
#include <QToolButton>
#include <QTreeWidget>
#include <QPrintDialog>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>

#include "EditorTestSupport.h"
#include "common/RegistryStore.h"
#include "editor/qt/AboutFrm.h"
#include "editor/LanguageChoice.h"
#include "editor/SpellSettings.h"
#include "editor/qt/EditFrm.h"
#include "editor/qt/PrintOptionsTab.h"
#include "editor/qt/QtPlatform.h"
#include "editor/qt/WindowMemory.h"
#include "htmlviewer/layout/ImageObj.h"
#include "htmlviewer/layout/TextSection.h"
#include "htmlviewer/qt/PageViewer.h"
#include "images/ScreenPalette.h"
#include "spell/qt/SpellTextBox.h"

using namespace editortest;

namespace {

// Fixture that adds lookups for widgets, list rows and menu items to EditorFixture, so that tests
// can reach the window's parts by object name or caption.
class EditFrmTest : public EditorFixture {
protected:
  // Builds the window over the fixture's base folder, its message and dialog stubs and a
  // registry.ini under the test's own folder, and shows it, because the tests grab, focus and
  // place it.
  std::unique_ptr<TEditFrm> Window() {
    // Each test has a settings store of its own: what one window remembers must not reach another.
    auto window = std::make_unique<TEditFrm>(TEditFrmOptions{base, &messages, &dialogs, dir / "registry.ini"});
    window->show();
    return window;
  }
  // findChild searches the whole widget tree by object name. If nothing is found, a failure naming
  // the widget is recorded and null is returned; the test then goes on, so callers that use the
  // result at once rely on it being found.
  template <class T>
  static T* Child(QWidget& window, const char* name) {
    T* child = window.findChild<T*>(name);
    EXPECT_TRUE(child) << name;
    return child;
  }
  static QString Text(QWidget& window, const char* label) { return Child<QLabel>(window, label)->text(); }
  // The question list's rows as the user sees and touches them.
  struct TRows {
    QListView* List;
    QModelIndex At(int row) const { return List->model()->index(row, 0); }
    int Count() const { return List->model()->rowCount(); }
    QString Label(int row) const { return At(row).data().toString(); }
    bool Ticked(int row) const { return At(row).data(Qt::CheckStateRole).toInt() == Qt::Checked; }
    // As the check box of the row does when clicked.
    void Tick(int row) { List->model()->setData(At(row), Qt::Checked, Qt::CheckStateRole); }
    int Current() const { return List->currentIndex().row(); }
    // A row of -1 gives an invalid index, which clears the current row; selecting a row again
    // afterwards makes the window reload that question.
    void Select(int row) { List->setCurrentIndex(At(row)); }
  };
  // The question list is the QListView named "Qlistbox".
  static TRows Rows(QWidget& window) { return TRows{Child<QListView>(window, "Qlistbox")}; }
  // Walks the menu bar's top-level actions, which needs the window to be a QMainWindow. It emits
  // aboutToShow so that items added as the menu opens are present, and compares captions with
  // every '&' removed. If no item matches, a failure is recorded and null is returned.
  static QAction* MenuItem(QWidget& window, const QString& menu, const QString& item) {
    for (QAction* top : static_cast<QMainWindow&>(window).menuBar()->actions()) {
      if (top->text() != menu) continue;
      emit top->menu()->aboutToShow();
      // Items are found by their captions without the access key's mark.
      for (QAction* action : top->menu()->actions())
        if (QString(action->text()).remove('&') == QString(item).remove('&')) return action;
    }
    ADD_FAILURE() << "no menu item " << item.toStdString();
    return nullptr;
  }
};

// With no bank to load, the window shows empty captions, a count of 0 of 0, the eleven topics with
// the thumbnail box ticked, and a placeholder drawing in the picture area.
TEST_F(EditFrmTest, StartsEmptyWithThePlaceholder) {
  auto w = Window();
  EXPECT_EQ(w->windowTitle(), "Duzoruvuro - Question Editor");
  EXPECT_EQ(Rows(*w).Count(), 0);
  EXPECT_EQ(Text(*w, "PicFileLabel"), "FileName: ");
  EXPECT_EQ(Text(*w, "PicSizeLabel"), "Actual size: ");
  EXPECT_EQ(Text(*w, "StatusPanel"), "Question 0 of 0");
  EXPECT_EQ(Text(*w, "EditLabel"), "");
  EXPECT_EQ(Child<QListWidget>(*w, "TopicListbox")->count(), 11);
  EXPECT_EQ(Child<QListWidget>(*w, "TopicListbox")->item(4)->text(), "Ratchet and pawl");
  EXPECT_TRUE(Child<QCheckBox>(*w, "TNailChk")->isChecked());

  // The picture area is fixed at 200x150. The black points lie on its border and on its two
  // diagonals: at x=40 the diagonal from the top-left corner is at y=40*150/200=30, and at x=160
  // the other diagonal is at y=150-30=30. The white points lie between these lines.
  QWidget* pic = Child<QWidget>(*w, "QPic");
  EXPECT_EQ(pic->geometry(), QRect(7, 49, 200, 150));
  const QImage image = pic->grab().toImage();
  ASSERT_EQ(image.size(), QSize(200, 150));
  for (QPoint black : {QPoint(0, 0), QPoint(100, 75), QPoint(199, 0), QPoint(0, 149), QPoint(199, 149), QPoint(50, 0),
                       QPoint(40, 30), QPoint(160, 30)})
    EXPECT_EQ(image.pixel(black), qRgb(0, 0, 0)) << black.x() << "," << black.y();
  for (QPoint white : {QPoint(100, 20), QPoint(20, 75), QPoint(180, 75), QPoint(100, 130)})
    EXPECT_EQ(image.pixel(white), qRgb(255, 255, 255)) << white.x() << "," << white.y();
}

namespace {

// The files this process has mapped: its libraries among them.
std::string LoadedFiles() {
  // /proc/self/maps lists every file this process has mapped, one per line with its path, so a
  // substring search tells whether a library has been loaded. The whole file is read into one
  // string.
  std::ifstream maps("/proc/self/maps");
  return {std::istreambuf_iterator<char>(maps), std::istreambuf_iterator<char>()};
}

}  // namespace

// The codecs of scanned pictures bring nearly ninety libraries with them: loaded at start, they
// were most of the editor's start-up, so they wait for the first scan. Nor does the first paint
// read any picture through Qt, whose first picture loads every image plugin on the system.
TEST_F(EditFrmTest, StartsWithoutLoadingPictureCodecs) {
  // A bank with one question, so that the first paint has a list row, a question text and a
  // picture area to draw.
  WriteBank(Questions() / "Test.vk", {"first"});
  auto w = Window();
  ASSERT_EQ(Rows(*w).Count(), 1);
  ASSERT_FALSE(w->grab().isNull());  // paints every part of the window
  const std::string loaded = LoadedFiles();
  // Qt Widgets is certainly mapped by now; if it were not found, the other searches in this test
  // would prove nothing.
  ASSERT_NE(loaded.find("libQt6Widgets"), std::string::npos);
  EXPECT_EQ(loaded.find("opencv_imgcodecs"), std::string::npos);
  EXPECT_EQ(loaded.find("libduz_picture_codecs"), std::string::npos);
  EXPECT_EQ(loaded.find("/imageformats/"), std::string::npos);
  // Nor the reader of scans, with OpenCV and the PDF renderer, until the first marking, nor the
  // results' charts until the first results, nor libzip with its cryptography until the first
  // content package.
  EXPECT_EQ(loaded.find("libopencv_core"), std::string::npos);
  EXPECT_EQ(loaded.find("libpoppler"), std::string::npos);
  EXPECT_EQ(loaded.find("libQt6Charts"), std::string::npos);
  EXPECT_EQ(loaded.find("libzip"), std::string::npos);
  EXPECT_EQ(loaded.find("libcrypto"), std::string::npos);
}

// Marking and test results come from their modules at their first use, over the window: the
// marking dialog, and the results window's first question, for the test's record.
TEST_F(EditFrmTest, MarkingAndResultsComeFromTheirModulesAtTheirFirstUse) {
  // The marking dialog and the results window are each opened once from the Tools menu; after
  // that, each one's library must be mapped.
  WriteBank(Questions() / "Test.vk", {"first"});
  auto w = Window();
  // Each case pairs a menu item with the library it must bring in.
  const struct {
    QAction* Item;
    const char* Module;
  } cases[] = {{MenuItem(*w, "&Tools", "&Mark scanned answer sheets..."), "libduz_marking_window"},
               {MenuItem(*w, "&Tools", "Test &results..."), "libduz_results_window"}};
  for (const auto& c : cases) {
    ASSERT_NE(c.Item, nullptr) << c.Module;
    bool shown = false;
    // Runs inside the modal loop that trigger() starts. It takes the active modal dialog and walks
    // its parent chain: `shown` becomes true only if the window is one of its ancestors. It then
    // rejects the dialog, so trigger() can return. If no modal dialog is open, `shown` stays
    // false.
    QTimer::singleShot(0, w.get(), [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      for (QWidget* up = dialog->parentWidget(); up; up = up->parentWidget()) shown = shown || up == w.get();
      dialog->reject();
    });
    c.Item->trigger();
    EXPECT_TRUE(shown) << c.Module;
    // The message text is streamed only when the check fails, and the check fails only when Shown
    // has an entry, so front() has something to read.
    EXPECT_TRUE(messages.Shown.empty()) << messages.Shown.front();
    EXPECT_NE(LoadedFiles().find(c.Module), std::string::npos);
  }
}

// At start the window loads Test.vk from the questions folder and selects its first question, in
// browse mode.
TEST_F(EditFrmTest, StartsWithTheDefaultFile) {
  // The bank's CR LF line break shows in the text box as a single '\n'.
  WriteBank(Questions() / "Test.vk", {"first\r\nline two", "second", "third"});
  auto w = Window();
  auto list = Rows(*w);
  ASSERT_EQ(list.Count(), 3);
  // The caption "Question 3" and the first words are joined by three spaces.
  EXPECT_EQ(list.Label(2), "Question 3   third");  // the caption and the first words
  EXPECT_EQ(list.Current(), 0);
  EXPECT_EQ(Child<QPlainTextEdit>(*w, "QEdit")->toPlainText(), "first\nline two");
  EXPECT_TRUE(Child<QPlainTextEdit>(*w, "QEdit")->isReadOnly());
  EXPECT_TRUE(Child<QAbstractButton>(*w, "AnswerA")->isChecked());
  EXPECT_EQ(Text(*w, "StatusPanel"), "Question 1 of 3");
  EXPECT_EQ(Text(*w, "EditLabel"), "Browsing questions");
  // The top panel stays disabled while the user is only browsing.
  EXPECT_FALSE(Child<QWidget>(*w, "TopPanel")->isEnabled());

  // Choosing another row updates both the status panel and the text box.
  list.Select(1);
  EXPECT_EQ(Text(*w, "StatusPanel"), "Question 2 of 3");
  EXPECT_EQ(Child<QPlainTextEdit>(*w, "QEdit")->toPlainText(), "second");
}

TEST_F(EditFrmTest, EveryListEntryHasACheckBoxTheUserCanTick) {
  WriteBank(Questions() / "Test.vk", {"one", "two"});
  auto w = Window();
  auto list = Rows(*w);
  // Without a check state of its own an entry draws no check box, and cannot be ticked.
  for (int i = 0; i < list.Count(); ++i) {
    // Both the check-state data and the user-checkable flag are needed; either one missing leaves
    // the row with no check box the user can click.
    EXPECT_TRUE(list.At(i).data(Qt::CheckStateRole).isValid()) << i;
    EXPECT_TRUE(list.At(i).flags() & Qt::ItemIsUserCheckable) << i;
  }
  list.Tick(1);
  // The model's tick reaches the controller's entry for the same index.
  EXPECT_TRUE(w->Controller().List.Entries[1].Checked);
  EXPECT_TRUE(MenuItem(*w, "&File", "Export selected questions")->isEnabled());
  // The platform exports say that they write the ticked question only.
  const QMenu* exports = MenuItem(*w, "&File", "Export")->menu();
  ASSERT_TRUE(exports);
  EXPECT_EQ(exports->actions().front()->text(), "as &Moodle XML (1 of the 2 questions, the ticked one)...");
}

// A new question's placeholder is selected whenever the box gets the focus, also after a click
// has put the cursor in it, so that typing replaces it; text of the teacher's own is left alone.
TEST_F(EditFrmTest, TheBoxSelectsThePlaceholderWhenItGetsTheFocus) {
  // The window is activated so that the focus changes below actually take effect.
  auto w = Window();
  w->activateWindow();
  // A new question starts with the placeholder text in the box.
  Child<QToolButton>(*w, "NewBtn")->click();
  auto* edit = Child<QPlainTextEdit>(*w, "QEdit");
  // Moves the focus away, puts the cursor at position 3 as a click would, and then gives the focus
  // back with the mouse as the reason; the box must still select the whole placeholder.
  auto refocus = [&] {
    Child<QWidget>(*w, "TopicListbox")->setFocus();
    QApplication::processEvents();
    QTextCursor cursor = edit->textCursor();
    cursor.setPosition(3);
    edit->setTextCursor(cursor);
    edit->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
  };
  refocus();
  EXPECT_EQ(edit->textCursor().selectedText(), "Enter the text for the question");
  // Once the box holds text of the user's own, getting the focus selects nothing.
  edit->setPlainText("How many");
  refocus();
  EXPECT_EQ(edit->textCursor().selectedText(), "");
}

TEST_F(EditFrmTest, TabsStoreAndLoadTheTextAndTheRadioGroupFollows) {
  WriteBank(Questions() / "Test.vk", {"one"});
  auto w = Window();
  TEditController& c = w->Controller();
  // -1 means the question has no correct answer. Selecting no row and then row 0 reloads the
  // question, so every radio button is left clear.
  c.List.Question(0).CorrectAnswer = -1;
  Rows(*w).Select(-1);
  Rows(*w).Select(0);
  for (QAbstractButton* radio : Child<QWidget>(*w, "AnswerRG")->findChildren<QAbstractButton*>())
    EXPECT_FALSE(radio->isChecked());

  Child<QToolButton>(*w, "EditBtn")->click();
  EXPECT_EQ(Text(*w, "EditLabel"), "Editing question 1");
  auto* edit = Child<QPlainTextEdit>(*w, "QEdit");
  auto* tabs = Child<QTabBar>(*w, "QTab");
  EXPECT_FALSE(edit->isReadOnly());
  // Tab index n shows answer n-1: the fixture's bank gives tab 2 the text "b of one".
  tabs->setCurrentIndex(2);
  EXPECT_EQ(edit->toPlainText(), "b of one");
  // Text typed on a tab is kept when another tab is chosen, and comes back when its tab is chosen
  // again.
  edit->setPlainText(QString::fromUtf8("typed \u20AC\nsecond line"));
  tabs->setCurrentIndex(3);
  EXPECT_EQ(edit->toPlainText(), "c of one");
  tabs->setCurrentIndex(2);
  EXPECT_EQ(edit->toPlainText(), QString::fromUtf8("typed \u20AC\nsecond line"));

  Child<QToolButton>(*w, "UpdateBtn")->click();  // no correct answer yet
  EXPECT_EQ(messages.Shown.back(), "Correct answer not set.");
  Child<QAbstractButton>(*w, "AnswerC")->click();
  // The radio buttons count from 0, so AnswerC gives index 2.
  EXPECT_EQ(c.AnswerIndex, 2);
  Child<QToolButton>(*w, "UpdateBtn")->click();
  EXPECT_EQ(c.EditMode, emBrowse);
  // In the bank, the euro sign is stored as the single code-page byte shown here, and the line
  // break as CR LF. Tab 2's text is answer 1.
  EXPECT_EQ(c.List.Question(0).GetAnswer(1), "typed \x80\r\nsecond line");
  EXPECT_EQ(c.List.Question(0).CorrectAnswer, 2);
  // After Update, browsing starts again on the question text's tab.
  EXPECT_EQ(tabs->currentIndex(), 0);
  EXPECT_TRUE(Child<QAbstractButton>(*w, "AnswerC")->isChecked());
}

// The text tabs are flat buttons: the chosen one pressed in, the one under the mouse lit.
TEST_F(EditFrmTest, TheTextTabsLightUpUnderTheMouse) {
  auto w = Window();
  auto* tabs = Child<QTabBar>(*w, "QTab");
  // The fourth tab's rectangle, grabbed on its own each time, so that only that tab's look is
  // compared.
  const QRect third = tabs->tabRect(3);
  const auto looks = [&] { return tabs->grab(third).toImage(); };
  const QImage plain = looks();
  // Sends a synthetic hover event giving the position, its global form and the earlier position,
  // as the tab bar would receive it from the mouse.
  const auto hover = [&](QEvent::Type type, QPoint at, QPoint from) {
    QHoverEvent event(type, at, tabs->mapToGlobal(at), from);
    QApplication::sendEvent(tabs, &event);
  };
  // Enter followed by a move within the tab, so the tab bar records which tab the mouse is over.
  hover(QEvent::HoverEnter, third.center(), QPoint(-1, -1));
  hover(QEvent::HoverMove, third.center(), third.center() - QPoint(1, 0));
  const QImage lit = looks();
  EXPECT_NE(plain, lit);
  // Leaving the bar restores exactly the plain look.
  hover(QEvent::HoverLeave, QPoint(-1, -1), third.center());
  EXPECT_EQ(looks(), plain);
  tabs->setCurrentIndex(3);
  EXPECT_NE(looks(), plain);  // pressed in
}

// On a screen that scales by 2 the tool bar's icons are drawn at its own pixels, not enlarged.
TEST_F(EditFrmTest, ToolBarIconsAreDrawnForTheScreensScale) {
  auto w = Window();
  // Every tool button's icon is checked in three ways.
  for (const char* name : {"FileOpenBtn", "FileSaveBtn", "NewBtn", "EditBtn", "UpdateBtn", "CancelBtn", "HTMLBtn"}) {
    const QIcon icon = Child<QToolButton>(*w, name)->icon();
    // 16x16 logical pixels at a device ratio of 2 must come back as 32x32 device pixels.
    const QImage sharp = icon.pixmap(QSize(16, 16), 2.0).toImage();
    ASSERT_EQ(sharp.size(), QSize(32, 32)) << name;
    const QImage small = icon.pixmap(QSize(16, 16), 1.0).toImage();
    // The 2x image must differ from the 1x image enlarged to 32x32, which shows that the icon has
    // its own drawing for the larger scale. Both images are converted to one format first, so that
    // the comparison looks at pixels rather than formats.
    EXPECT_NE(sharp.convertToFormat(QImage::Format_ARGB32), small.scaled(32, 32).convertToFormat(QImage::Format_ARGB32))
        << name;
    // The disabled state must have a look of its own, different from the normal one.
    EXPECT_NE(icon.pixmap(QSize(16, 16), QIcon::Disabled).toImage(), small) << name;
  }
}

// Letters outside the bank's code page are stored as decimal character references: U+2248 is 8776
// and U+03C9 is 969. Switching tabs and then updating must still show the letters themselves in
// the box.
TEST_F(EditFrmTest, TypedLettersOutsideTheCodePageAreStoredAsReferencesAndStayLetters) {
  WriteBank(Questions() / "Test.vk", {"one"});
  auto w = Window();
  Child<QToolButton>(*w, "EditBtn")->click();
  auto* edit = Child<QPlainTextEdit>(*w, "QEdit");
  edit->setPlainText(QString::fromUtf8("Speed \u2248 \u03C9r"));
  Child<QTabBar>(*w, "QTab")->setCurrentIndex(1);
  Child<QTabBar>(*w, "QTab")->setCurrentIndex(0);
  EXPECT_EQ(edit->toPlainText(), QString::fromUtf8("Speed \u2248 \u03C9r"));
  Child<QToolButton>(*w, "UpdateBtn")->click();
  EXPECT_TRUE(messages.Shown.empty());
  EXPECT_EQ(w->Controller().List.Question(0).Text, "Speed &#8776; &#969;r");
  EXPECT_EQ(edit->toPlainText(), QString::fromUtf8("Speed \u2248 \u03C9r"));
}

// Options, Language: the desktop's language or one of fourteen, each in its own language, kept in
// the settings for the next start, as the message says.
TEST_F(EditFrmTest, TheLanguageItemStoresTheChoiceForTheNextStart) {
  auto w = Window();
  QMenu* languages = MenuItem(*w, "&Options", "&Language")->menu();
  ASSERT_TRUE(languages);
  // The language list is filled when the submenu opens.
  emit languages->aboutToShow();
  QStringList names;
  for (QAction* item : languages->actions())
    if (!item->isSeparator()) names << QString(item->text()).remove('&');
  // Fifteen captions: the desktop's language and the fourteen languages, with separators not
  // counted.
  ASSERT_EQ(names.size(), 15);
  EXPECT_EQ(names.front(), "The desktop's language");
  // With nothing stored yet, the first item, the desktop's language, is the checked one.
  EXPECT_TRUE(languages->actions().front()->isChecked());
  EXPECT_TRUE(names.contains("Deutsch"));
  EXPECT_TRUE(names.contains(QString::fromUtf8("\u0420\u0443\u0441\u0441\u043A\u0438\u0439")));
  EXPECT_TRUE(names.contains(QString::fromUtf8("Portugu\u00EAs (Brasil)")));

  for (QAction* item : languages->actions())
    if (QString(item->text()).remove('&') == "Deutsch") item->trigger();
  ASSERT_FALSE(messages.Shown.empty());
  EXPECT_EQ(messages.Shown.back(), "The program will speak Deutsch from its next start.");
  std::string stored;
  // The choice is stored as the language code under the session key's "Language" value in the
  // settings file.
  EXPECT_TRUE(common::TRegistryStore(dir / "registry.ini").ReadString(TEditorSession::Key, "Language", stored));
  EXPECT_EQ(stored, "de");
  // The first window is destroyed before a second one is built over the same settings file.
  w.reset();

  auto again = Window();
  languages = MenuItem(*again, "&Options", "&Language")->menu();
  emit languages->aboutToShow();
  for (QAction* item : languages->actions())
    EXPECT_EQ(item->isChecked(), QString(item->text()).remove('&') == "Deutsch") << item->text().toStdString();
  // The stored "de" wins over a desktop locale of ru_RU.UTF-8, so German alone is loaded.
  EXPECT_EQ(LanguagesToLoad(stored, [](const char*) -> const char* { return "ru_RU.UTF-8"; }),
            (std::vector<std::string>{"de"}));
}

TEST_F(EditFrmTest, TheQuestionsMenuShowsTheCommandsAndTheirKeys) {
  WriteBank(Questions() / "Test.vk", {"one", "two"});
  auto w = Window();
  // Returns an empty string when the item is missing; MenuItem has already recorded that failure.
  auto keys = [&](const QString& menu, const QString& item) {
    QAction* action = MenuItem(*w, menu, item);
    return action ? action->shortcut().toString() : QString();
  };
  EXPECT_EQ(keys("&File", "New"), "Ctrl+N");
  EXPECT_EQ(keys("&File", "Save &As..."), "Ctrl+Shift+S");
  EXPECT_EQ(keys("&File", "Exit"), "Ctrl+Q");
  EXPECT_EQ(keys("&Questions", "&Edit"), "F2");
  EXPECT_EQ(keys("&Questions", "&Update"), "Ctrl+Return");
  EXPECT_EQ(keys("&Questions", "&Cancel"), "Esc");
  EXPECT_EQ(keys("&Questions", "&HTML preview"), "F5");
  EXPECT_EQ(keys("&Questions", "&Delete"), "Del");
  EXPECT_EQ(keys("&Questions", "&Find..."), "Ctrl+F");
  EXPECT_TRUE(MenuItem(*w, "&Questions", "&Edit")->isEnabled());
  // Update is enabled only while a question is being edited, and the window starts by browsing.
  EXPECT_FALSE(MenuItem(*w, "&Questions", "&Update")->isEnabled());

  // The items work: a duplicate, then undone.
  MenuItem(*w, "&Questions", "D&uplicate")->trigger();
  EXPECT_EQ(Rows(*w).Count(), 3);
  // The Undo item's caption names the last action, here the duplicate.
  QAction* undo = MenuItem(*w, "&Questions", "Und&o Duplicate");
  ASSERT_TRUE(undo);
  undo->trigger();
  EXPECT_EQ(Rows(*w).Count(), 2);
}

// Every item of every menu, submenus and the filter's menu included, has an access key of its
// own within its menu.
TEST_F(EditFrmTest, EveryMenuItemHasAnAccessKeyOfItsOwn) {
  WriteBank(Questions() / "Test.vk", {"one", "two"});
  auto w = Window();
  // The filter's menu is not in the menu bar, so it is queued explicitly at the start.
  QList<QMenu*> menus{Child<QMenu>(*w, "FilterMenu")};
  for (QAction* top : w->menuBar()->actions()) menus << top->menu();
  int items = 0;
  // Breadth-first walk: each menu is checked, and its submenus are queued behind the others.
  while (!menus.isEmpty()) {
    QMenu* menu = menus.takeFirst();
    // Caption-for-caption checking needs the items that are added as a menu opens.
    emit menu->aboutToShow();  // items filled as the menu opens are there
    std::map<QChar, QString> keys;
    for (QAction* action : menu->actions()) {
      if (action->isSeparator()) continue;
      ++items;
      // mnemonic() gives the Alt+letter sequence for the letter marked with '&', or an empty
      // sequence when the caption has no mark.
      const QKeySequence key = QKeySequence::mnemonic(action->text());
      EXPECT_FALSE(key.isEmpty()) << menu->title().toStdString() << ": " << action->text().toStdString();
      if (key.isEmpty()) continue;
      // For a letter, the key code is the letter's upper-case code; it is lowered so that "&a" and
      // "&A" count as the same key.
      const QChar letter = QChar(static_cast<char16_t>(key[0].key())).toLower();
      // emplace adds nothing when the letter is already used in this menu; `other` then points at
      // the earlier caption, which is named in the failure.
      const auto [other, added] = keys.emplace(letter, action->text());
      EXPECT_TRUE(added) << action->text().toStdString() << " and " << other->second.toStdString();
      if (action->menu()) menus << action->menu();
    }
  }
  // More than sixty items guards against a walk that finds almost nothing, where an empty check
  // would prove nothing.
  EXPECT_GT(items, 60);
}

TEST_F(EditFrmTest, EscapeAsksBeforeDroppingTypedTextAndUndoBringsBackACancel) {
  WriteBank(Questions() / "Test.vk", {"one"});
  auto w = Window();
  auto* edit = Child<QPlainTextEdit>(*w, "QEdit");
  Child<QToolButton>(*w, "EditBtn")->click();
  edit->moveCursor(QTextCursor::End);
  edit->insertPlainText(" with 180 characters typed after it");
  // The scripted answer to the discard question is No.
  messages.Answers = {TMsgResult::No};
  QAction* escape = nullptr;
  // The Escape action is found by its shortcut, not by a menu caption.
  for (QAction* action : w->findChildren<QAction*>())
    if (action->shortcut() == QKeySequence(Qt::Key_Escape)) escape = action;
  ASSERT_TRUE(escape);
  escape->trigger();
  ASSERT_EQ(messages.Shown.size(), 1u);
  EXPECT_EQ(messages.Shown[0], "Discard the changes to this question?");
  // After No, the editor stays in edit mode and the typed text is kept.
  EXPECT_EQ(w->Controller().EditMode, emEdit);
  EXPECT_EQ(edit->toPlainText(), "one with 180 characters typed after it");
  // The Cancel button drops the edit without a question; Undo brings it back.
  Child<QToolButton>(*w, "CancelBtn")->click();
  EXPECT_EQ(edit->toPlainText(), "one");
  MenuItem(*w, "&Questions", "Und&o Cancel")->trigger();
  EXPECT_EQ(w->Controller().EditMode, emEdit);
  EXPECT_EQ(edit->toPlainText(), "one with 180 characters typed after it");
  EXPECT_FALSE(edit->isReadOnly());
}

// A recovery copy left by an editor that ended without closing is offered before the bank is
// shown, and accepting it restores the edit in progress.
TEST_F(EditFrmTest, StartUpOffersTheRecoveryCopyBeforeTheBank) {
  WriteBank(Questions() / "Test.vk", {"one"});
  recovery = dir / "userdata";
  {
    // Start() gives the fixture's controller, which writes a recovery copy of the text being
    // edited into the recovery folder.
    TEditController& e = Start();
    e.SetEditStatus(ebEdit);
    e.SetEditText("one, and what was typed before the crash");
    e.KeepRecoveryCopy();
  }
  ed.reset();  // the editor ends without closing
  messages.Answers = {TMsgResult::Yes};
  // This window is built without a settings file path, with the recovery folder set.
  TEditFrmOptions options{base, &messages, &dialogs};
  options.RecoveryFolder = recovery;
  TEditFrm w(options);
  w.show();
  // The only question asked is the recovery offer, answered Yes; the window then shows the
  // recovered text and is in edit mode.
  ASSERT_EQ(messages.Shown.size(), 1u);
  EXPECT_EQ(Child<QPlainTextEdit>(w, "QEdit")->toPlainText(), "one, and what was typed before the crash");
  EXPECT_FALSE(Child<QPlainTextEdit>(w, "QEdit")->isReadOnly());
  EXPECT_EQ(Text(w, "EditLabel"), "Editing question 1");
}

// A row's label is made when it is asked for, and made again when the row shows another entry;
// its tick is always its entry's.
TEST_F(EditFrmTest, RowsShowTheLabelsAndTicksOfTheEntriesTheyNowShow) {
  WriteBank(Questions() / "Test.vk", {"Which gear?", "A lever", "Gears and levers"});
  auto w = Window();
  auto list = Rows(*w);
  const auto labels = [&] {
    QStringList all;
    for (int i = 0; i < list.Count(); ++i) all << list.Label(i);
    return all;
  };
  EXPECT_EQ(labels(), (QStringList{"Question 1   Which gear?", "Question 2   A lever", "Question 3   Gears and levers"}));
  const auto ticks = [&] {
    std::vector<bool> all;
    for (int i = 0; i < list.Count(); ++i) all.push_back(list.Ticked(i));
    return all;
  };
  // The tick goes onto bank entry 1 while no filter is on.
  list.Tick(1);
  EXPECT_TRUE(w->Controller().List.Entries[1].Checked);
  // "lever" matches entries 1 and 2, so row 0 now shows entry 1 and must carry that entry's tick.
  Child<QLineEdit>(*w, "FilterBox")->setText("lever");
  EXPECT_EQ(labels(), (QStringList{"Question 2   A lever", "Question 3   Gears and levers"}));
  EXPECT_EQ(ticks(), (std::vector<bool>{true, false}));
  Child<QLineEdit>(*w, "FilterBox")->clear();
  EXPECT_EQ(labels(), (QStringList{"Question 1   Which gear?", "Question 2   A lever", "Question 3   Gears and levers"}));
  // With the filter cleared, the tick shows on row 1 again, which is entry 1's row.
  EXPECT_EQ(ticks(), (std::vector<bool>{false, true, false}));
}

TEST_F(EditFrmTest, TheFilterBoxListsTheMatchesAndCountsThem) {
  WriteBank(Questions() / "Test.vk", {"Which gear?", "A lever", "Gears and levers"});
  auto w = Window();
  auto list = Rows(*w);
  Child<QLineEdit>(*w, "FilterBox")->setText("lever");
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Label(1), "Question 3   Gears and levers");
  EXPECT_EQ(Text(*w, "FilterPanel"), "2 of 3 questions match");
  // After filtering, the first matching row is the current one.
  EXPECT_EQ(list.Current(), 0);
  list.Select(1);
  // Row 1 of the filtered list is bank entry 2.
  EXPECT_EQ(w->Controller().List.ItemIndex, 2);
  EXPECT_EQ(Child<QPlainTextEdit>(*w, "QEdit")->toPlainText(), "Gears and levers");
  // Dragging the third entry above the second.
  list.List->model()->moveRows(QModelIndex(), 1, 1, QModelIndex(), 0);
  EXPECT_EQ(w->Controller().List.Question(1).Text, "Gears and levers");
  EXPECT_EQ(w->Controller().List.ItemIndex, 1);
  // Escape in the filter box clears the filter, which brings back all three rows and empties the
  // filter panel.
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(Child<QLineEdit>(*w, "FilterBox"), &escape);
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(Text(*w, "FilterPanel"), "");
}

TEST_F(EditFrmTest, TheFilterFindsCharactersOutsideTheCodePage) {
  // The first question holds θ as the reference &#952; (0x3B8 is 952). The second holds a '?', so
  // a filter that turned θ into '?' would match it as well.
  WriteBank(Questions() / "Test.vk", {"the angle &#952;", "what? a question mark", "no Greek"});
  auto w = Window();
  // Visible() lists the bank indexes shown; only entry 0 may match.
  Child<QLineEdit>(*w, "FilterBox")->setText(QString(QChar(0x03B8)));
  EXPECT_EQ(w->Controller().Visible(), std::vector<size_t>{0});
  EXPECT_EQ(Text(*w, "FilterPanel"), "1 of 3 questions match");
}

TEST_F(EditFrmTest, TabMovesOnAndArrowsChooseTheCorrectAnswer) {
  WriteBank(Questions() / "Test.vk", {"one"});
  auto w = Window();
  auto* edit = Child<QPlainTextEdit>(*w, "QEdit");
  QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
  // While browsing, Tab moves the focus on and asks nothing, as tabChangesFocus shows.
  QApplication::sendEvent(edit, &tab);
  EXPECT_TRUE(messages.Shown.empty());  // browsing: Tab asks nothing
  EXPECT_TRUE(edit->tabChangesFocus());
  Child<QToolButton>(*w, "EditBtn")->click();
  edit->moveCursor(QTextCursor::End);
  // Ctrl+Tab types a tab character at the cursor while editing.
  QKeyEvent ctrlTab(QEvent::KeyPress, Qt::Key_Tab, Qt::ControlModifier);
  QApplication::sendEvent(edit, &ctrlTab);
  EXPECT_EQ(edit->toPlainText(), "one\t");
  auto* answerA = Child<QAbstractButton>(*w, "AnswerA");
  QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  // The Down arrow on a radio button moves the choice to the next answer, and the controller's
  // index follows.
  QApplication::sendEvent(answerA, &down);
  EXPECT_EQ(w->Controller().AnswerIndex, 1);
  EXPECT_TRUE(Child<QAbstractButton>(*w, "AnswerB")->isChecked());
  // The topic list takes the focus by Tab.
  EXPECT_TRUE(Child<QWidget>(*w, "TopicListbox")->focusPolicy() & Qt::TabFocus);
}

TEST_F(EditFrmTest, KeysInTheTextBoxSwitchTheTextTabs) {
  WriteBank(Questions() / "Test.vk", {"one"});
  auto w = Window();
  auto* edit = Child<QPlainTextEdit>(*w, "QEdit");
  auto* tabs = Child<QTabBar>(*w, "QTab");
  // Sends a key to the text box and returns the tab that is current afterwards.
  auto press = [&](Qt::Key code, Qt::KeyboardModifiers modifiers) {
    QKeyEvent key(QEvent::KeyPress, code, modifiers);
    QApplication::sendEvent(edit, &key);
    return tabs->currentIndex();
  };
  // Browsing too, and without offering to edit.
  EXPECT_EQ(press(Qt::Key_3, Qt::AltModifier), 2);
  EXPECT_EQ(edit->toPlainText(), "b of one");
  EXPECT_EQ(press(Qt::Key_PageDown, Qt::ControlModifier), 3);
  EXPECT_EQ(press(Qt::Key_6, Qt::AltModifier), 5);
  // There are six tabs, 0 to 5, so Ctrl+PageDown wraps round from 5 to 0, and Ctrl+PageUp wraps
  // back from 0 to 5.
  EXPECT_EQ(press(Qt::Key_PageDown, Qt::ControlModifier), 0);  // round the end
  EXPECT_EQ(press(Qt::Key_PageUp, Qt::ControlModifier), 5);
  EXPECT_EQ(press(Qt::Key_7, Qt::AltModifier), 5);  // there is no seventh text
  EXPECT_TRUE(messages.Shown.empty());
  // While editing, what was typed stays with its tab.
  Child<QToolButton>(*w, "EditBtn")->click();
  // Text typed on tab 5 is kept when tab 0 is chosen and comes back with tab 5.
  edit->setPlainText("typed e");
  EXPECT_EQ(press(Qt::Key_1, Qt::AltModifier), 0);
  EXPECT_EQ(edit->toPlainText(), "one");
  EXPECT_EQ(press(Qt::Key_PageUp, Qt::ControlModifier), 5);
  EXPECT_EQ(edit->toPlainText(), "typed e");
}

TEST_F(EditFrmTest, AKeyInTheReadOnlyBoxOffersEditing) {
  WriteBank(Questions() / "Test.vk", {"one"});
  auto w = Window();
  auto* edit = Child<QPlainTextEdit>(*w, "QEdit");
  // The way to the menus and bare modifier keys ask nothing.
  for (auto [code, modifiers] : {std::pair{Qt::Key_Alt, Qt::AltModifier}, {Qt::Key_F, Qt::AltModifier},
                                 {Qt::Key_Shift, Qt::ShiftModifier}, {Qt::Key_C, Qt::ControlModifier}}) {
    QKeyEvent key(QEvent::KeyPress, code, modifiers);
    QApplication::sendEvent(edit, &key);
  }
  EXPECT_TRUE(messages.Shown.empty());
  messages.Answers = {TMsgResult::Yes};
  // A plain arrow key offers edit mode. Yes switches to it, and the key itself is not typed into
  // the text.
  QKeyEvent key(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
  QApplication::sendEvent(edit, &key);
  EXPECT_EQ(messages.Shown.back(), "Switch into edit mode?");
  EXPECT_EQ(w->Controller().EditMode, emEdit);
  EXPECT_EQ(edit->toPlainText(), "one");
}

TEST_F(EditFrmTest, MenusEnableByTheDocument) {
  WriteBank(Questions() / "Test.vk", {"one", "two"});
  auto w = Window();
  // With a bank loaded and nothing ticked, export of selected questions is off and the other File
  // items are on.
  EXPECT_TRUE(MenuItem(*w, "&File", "Save")->isEnabled());
  EXPECT_TRUE(MenuItem(*w, "&File", "Import file..")->isEnabled());
  EXPECT_FALSE(MenuItem(*w, "&File", "Export selected questions")->isEnabled());
  EXPECT_TRUE(MenuItem(*w, "&File", "Print")->isEnabled());
  EXPECT_TRUE(MenuItem(*w, "&File", "Print Setup...")->isEnabled());
  EXPECT_TRUE(MenuItem(*w, "&File", "Exit")->isEnabled());
  EXPECT_FALSE(MenuItem(*w, "&Questions", "Clear checks")->isEnabled());
  // Ticking every entry enables the export and Clear checks, and disables Check all entries.
  MenuItem(*w, "&Questions", "Check all entries")->trigger();
  EXPECT_EQ(Rows(*w).Ticked(1), true);
  EXPECT_TRUE(MenuItem(*w, "&File", "Export selected questions")->isEnabled());
  EXPECT_FALSE(MenuItem(*w, "&Questions", "Check all entries")->isEnabled());
  EXPECT_TRUE(MenuItem(*w, "&Questions", "Clear checks")->isEnabled());
  EXPECT_TRUE(MenuItem(*w, "&Tools", "Spell check all questions")->isEnabled());
  EXPECT_TRUE(MenuItem(*w, "&Help", "About...")->isEnabled());
  EXPECT_FALSE(MenuItem(*w, "&Help", "Contents")->isEnabled()) << "this program folder has no help pages";
  // While a new question is being written, importing, spell-checking every question and the list
  // are disabled, and the top panel is enabled.
  Child<QToolButton>(*w, "NewBtn")->click();
  EXPECT_FALSE(MenuItem(*w, "&File", "Import file..")->isEnabled());
  EXPECT_FALSE(MenuItem(*w, "&Tools", "Spell check all questions")->isEnabled());
  EXPECT_FALSE(Child<QListView>(*w, "Qlistbox")->isEnabled());
  EXPECT_TRUE(Child<QWidget>(*w, "TopPanel")->isEnabled());
}

TEST_F(EditFrmTest, HintsGoToTheStatusBarAndButtonsLineUp) {
  auto w = Window();
  const QPointF at(5, 5);
  // One enter event at (5,5), reused for the local, scene and global positions.
  QEnterEvent enter(at, at, at);
  QApplication::sendEvent(Child<QToolButton>(*w, "NewBtn"), &enter);
  EXPECT_EQ(Text(*w, "HintPanel"), "Add a new question");
  // The topic list's hint replaces the button's hint in the status bar.
  QApplication::sendEvent(Child<QWidget>(*w, "TopicListbox"), &enter);
  EXPECT_EQ(Text(*w, "HintPanel"), "Tick one or more boxes to show topic areas");
  EXPECT_EQ(Child<QToolButton>(*w, "NewBtn")->toolTip(), "Add a new question");

  // Width of 'm' in the window's font, the unit in which the button sizes are set.
  const int m = QFontMetrics(w->font()).horizontalAdvance(u'm');
  auto* update = Child<QToolButton>(*w, "UpdateBtn");
  EXPECT_EQ(Child<QToolButton>(*w, "NewBtn")->geometry().left(), 120);
  // The Update button is six 'm' widths wide.
  EXPECT_EQ(update->width(), 6 * m);
  // QRect::right() is left+width-1, so right()+1 is the first pixel after Update: Cancel starts
  // there with no gap.
  EXPECT_EQ(Child<QToolButton>(*w, "CancelBtn")->geometry().left(), update->geometry().right() + 1);
  EXPECT_EQ(Child<QToolButton>(*w, "HTMLBtn")->text(), "HTML");
}

TEST_F(EditFrmTest, ClosingAsksFirst) {
  auto w = Window();
  // Answering No to the exit question refuses the close, so close() returns false.
  messages.Answers = {TMsgResult::No};
  EXPECT_FALSE(w->close());
  EXPECT_EQ(messages.Shown.back(), "Exit program");
  messages.Answers = {TMsgResult::Yes};
  EXPECT_TRUE(w->close());
}

}  // namespace

int main(int argc, char** argv) {
  // A QApplication must exist before any widget is made; InitGoogleTest then removes gtest's own
  // flags from the arguments.
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

TEST_F(EditFrmTest, TheHtmlButtonShowsThePageAndItsAnswerButtonsReport) {
  WriteBank(Questions() / "Test.vk", {"one", "two"});
  auto w = Window();
  auto* pages = Child<QStackedWidget>(*w, "MainPC");
  auto* viewer = Child<htmlviewer::TPageViewer>(*w, "Viewer");
  auto* html = Child<QToolButton>(*w, "HTMLBtn");
  EXPECT_TRUE(html->isEnabled());
  // The HTML button switches the stacked pages to the viewer, which lays out a page with content.
  html->click();
  EXPECT_EQ(pages->currentWidget(), viewer);
  ASSERT_GT(viewer->DocumentHeight(), 0);
  bool handled = false;
  // A click on the hot spot "B" is handled by the window, which reports the answer chosen and the
  // correct answer.
  viewer->OnHotSpotClick("B", handled);
  EXPECT_TRUE(handled);  // the viewer does not look for a file named B
  ASSERT_FALSE(messages.Shown.empty());
  EXPECT_EQ(messages.Shown.back(), "Answer Bselected\r\nCorrect answer set as A");
  // A screen reader reads each button by its answer, and pressing it chooses that answer.
  QAccessibleInterface* page = QAccessible::queryAccessibleInterface(viewer);
  ASSERT_TRUE(page && page->childCount() >= 3);
  EXPECT_EQ(page->text(QAccessible::Name), "Question preview");
  EXPECT_EQ(page->child(0)->text(QAccessible::Name), "Answer A: a of one");
  EXPECT_EQ(page->child(2)->text(QAccessible::Name), "Answer C: c of one");
  messages.Shown.clear();
  // Pressing through the accessibility interface takes the same path as a click; processEvents
  // delivers it before the message is checked.
  page->child(2)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QApplication::processEvents();
  ASSERT_FALSE(messages.Shown.empty());
  EXPECT_EQ(messages.Shown.back(), "Answer Cselected\r\nCorrect answer set as A");
  // A second click on the HTML button leaves the viewer.
  html->click();
  EXPECT_NE(pages->currentWidget(), viewer);
}

// The page is laid out when the preview shows; the question chosen while the edit page showed is
// the one it shows then.
TEST_F(EditFrmTest, ThePreviewShowsTheQuestionChosenWhileItWasHidden) {
  WriteBank(Questions() / "Test.vk", {"one", "two"});
  auto w = Window();
  auto* viewer = Child<htmlviewer::TPageViewer>(*w, "Viewer");
  auto* html = Child<QToolButton>(*w, "HTMLBtn");
  // Name of the page's first accessible child, or an empty string when the page has none.
  const auto firstAnswer = [&] {
    QAccessibleInterface* page = QAccessible::queryAccessibleInterface(viewer);
    return page && page->childCount() > 0 ? page->child(0)->text(QAccessible::Name).toStdString() : std::string();
  };
  html->click();
  EXPECT_EQ(firstAnswer(), "Answer A: a of one");
  html->click();
  // Row 1 is chosen while the edit page is showing, before the preview is shown again.
  Rows(*w).Select(1);
  html->click();
  EXPECT_EQ(firstAnswer(), "Answer A: a of two");
}

TEST_F(EditFrmTest, APictureNameWithHtmlCharactersShowsInTheBoxAndThePage) {
  // A picture file whose name holds '&', '<' and '>'.
  const std::string name = "nut&bolt <M6>.png";
  fs::copy_file(testsupport::Fixture("images/rgb8.png"), Images() / name);
  questions::TQuestionList list;
  auto q = std::make_unique<questions::TMechQuestion>(QuestionWithText("Which bolt?"));
  q->PictureName = name;
  // A picture rectangle, so that the question has a picture to show.
  q->PictureRect = {0, 0, 50, 40};
  list.Add("", std::move(q));
  list.SaveQuestionFile(Questions() / "Test.vk");
  auto w = Window();
  EXPECT_EQ(Text(*w, "PicFileLabel").toStdString(), "FileName: " + name);
  Child<QToolButton>(*w, "HTMLBtn")->click();
  std::vector<std::pair<std::string, bool>> pictures;  // source, shown
  // Collects each image in the laid-out page, except the answer buttons' button.gif, with its
  // source and whether it loaded. Exactly one is expected: the picture under its own name, loaded.
  for (const auto& place : Child<htmlviewer::TPageViewer>(*w, "Viewer")->Document()->TextSections())
    for (const auto& object : place.Section->Objects)
      if (const auto* image = object->AsImage(); image && image->Source != "/Images/button.gif")
        pictures.emplace_back(image->Source, !image->Failed);
  EXPECT_EQ(pictures, (std::vector<std::pair<std::string, bool>>{{"/Images/" + name, true}}));
}

TEST_F(EditFrmTest, ThePreviewUsesArialUnlessTheUserChoseAnotherFont) {
  constexpr std::string_view key = "Software\\Orvane\\Duzoruvuro\\Viewer";
  // Builds a new window each time and reads the viewer's body and preformatted font names; the
  // window is destroyed when the lambda returns.
  auto fonts = [&] {
    auto w = Window();
    const auto& settings = Child<htmlviewer::TPageViewer>(*w, "Viewer")->Settings();
    return std::pair<std::string, std::string>{settings.FontName, settings.PreFontName};
  };
  using Fonts = std::pair<std::string, std::string>;
  EXPECT_EQ(fonts(), Fonts("Arial", "Arial"));
  {
    // The first run wrote "Arial" into the viewer's settings, so the user has a value to edit.
    common::TRegistryStore store(dir / "registry.ini");  // what the first run offered for editing
    std::string stored;
    EXPECT_TRUE(store.ReadString(key, "FontName", stored));
    EXPECT_EQ(stored, "Arial");
    // As an earlier version wrote them: they follow the new defaults.
    store.WriteString(key, "FontName", "Times New Roman");
    store.WriteString(key, "PreFontName", "Courier New");
    store.Flush();
  }
  EXPECT_EQ(fonts(), Fonts("Arial", "Arial"));
  {
    common::TRegistryStore store(dir / "registry.ini");
    // Verdana is not an old default, so it is kept, while the preformatted font still reads Arial.
    store.WriteString(key, "FontName", "Verdana");  // the user's own choice stays
    store.Flush();
  }
  EXPECT_EQ(fonts(), Fonts("Verdana", "Arial"));
}

TEST_F(EditFrmTest, TheWindowShowsTheHourglassWhileThePrintDialogIsOpen) {
  QWidget window;
  window.show();
  // The printer is used on its own, over a plain widget, with no editor window.
  TQtPrinter printer(&window, base.string(), {});
  bool dialogSeen = false, hourglass = false, choicesShown = false;
  // Runs inside the print dialog's modal loop. It records whether a dialog is open, whether the
  // window shows the wait cursor, and whether the dialog shows pages 2 to 4 with the answer key
  // and the name line ticked; it then rejects the dialog.
  QTimer::singleShot(0, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    dialogSeen = dialog != nullptr;
    hourglass = window.cursor().shape() == Qt::WaitCursor;
    // The range and the options chosen before show in the dialog.
    if (auto* print = qobject_cast<QPrintDialog*>(dialog))
      choicesShown = print->printRange() == QAbstractPrintDialog::PageRange && print->fromPage() == 2 &&
                     print->toPage() == 4 && print->findChild<QAbstractButton*>("WithAnswerKey")->isChecked() &&
                     print->findChild<QAbstractButton*>("NameLine")->isChecked();
    if (auto* box = qobject_cast<QDialog*>(dialog)) box->reject();
  });
  questions::TMechQuestion question;
  question.Text = "Which gear?";
  // Pages 2 to 4, the answer key after the questions, and the name line on, which are the choices
  // the dialog must show.
  TPrintChoices choices{TPageRange::prPages, 2, 4, {questions::TAnswerKey::akAfterQuestions, true}};
  const TPrintChoices before = choices;
  EXPECT_EQ(printer.Print(TPrintDocument{"bank.vk", {&question}}, choices).Outcome, TPrintOutcome::Cancelled);
  // Cancelling leaves the caller's choices exactly as they were.
  EXPECT_EQ(choices, before);  // cancelled: what was chosen before stays
  EXPECT_TRUE(dialogSeen);
  EXPECT_TRUE(hourglass);
  EXPECT_TRUE(choicesShown);
  // After the dialog, the window's cursor is the arrow again.
  EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);  // the normal cursor again
}

TEST_F(EditFrmTest, ThePrintDialogsQuestionsTabChoosesVersions) {
  using namespace questions;
  // What the tab is given comes back, but the seed: a new one each time, the last one a click away.
  const TPrintOptions last{TAnswerKey::akAfterQuestions, true, {3, TShuffle::shAnswers, true, 4242},
                           TKeyPlacement::kpAtTheEnd, true};
  // 777 is the new seed. Options() gives back the earlier options with only the seed replaced, and
  // LastSeed brings back 4242.
  TPrintOptionsTab tab(last, 777);
  EXPECT_EQ(tab.Seed->text(), "777");
  TPrintOptions expected = last;
  expected.Versions.Seed = 777;
  EXPECT_EQ(tab.Options(), expected);
  tab.LastSeed->click();
  EXPECT_EQ(tab.Options(), last);

  // One version to several shuffles both; the seed and the key's place follow what they serve.
  TPrintOptionsTab fresh(TPrintOptions{}, 12);
  EXPECT_FALSE(fresh.Seed->isEnabled());
  EXPECT_FALSE(fresh.LastSeed->isVisibleTo(&fresh));
  // Two versions tick both shuffles and enable the seed box; the keys' place stays disabled until
  // the answer key is ticked.
  fresh.Versions->setValue(2);
  EXPECT_TRUE(fresh.ShuffleQuestions->isChecked() && fresh.ShuffleAnswers->isChecked());
  EXPECT_TRUE(fresh.Seed->isEnabled());
  EXPECT_FALSE(fresh.KeysAtTheEnd->isEnabled());
  fresh.WithAnswerKey->setChecked(true);
  EXPECT_TRUE(fresh.KeysAtTheEnd->isEnabled());
  fresh.ShuffleQuestions->setChecked(false);
  const TPrintOptions chosen = fresh.Options();
  // After unticking the question shuffle, only the answers are shuffled, for two versions with the
  // seed 12.
  EXPECT_EQ(chosen.Versions, (TVersionOptions{2, TShuffle::shAnswers, false, 12}));
  EXPECT_EQ(chosen.AnswerKey, TAnswerKey::akAfterQuestions);
}

// ---- Spelling ----

namespace {

// Adds a British dictionary and a helper that clicks a button in the spelling dialog while the
// check waits.
class EditFrmSpellingTest : public EditFrmTest {
protected:
  std::unique_ptr<TEditFrm> SpellingWindow(bool withDictionary = true) {
    // The dictionary is copied into base/Spell before the window is built.
    if (withDictionary) WithBritishDictionary();
    auto window = std::make_unique<TEditFrm>(TEditFrmOptions{base, &messages, &dialogs, dir / "registry.ini"});
    window->show();
    return window;
  }
  void WithBritishDictionary() {
    fs::create_directories(base / "Spell");
    fs::copy_file(testsupport::BuiltProgram("Spell/British.adm"), base / "Spell" / "British.adm");
  }
  // Clicks a button of the spelling dialog once the check waits for the user.
  static void ClickLater(QWidget& window, const char* button) {
    // The timer fires on the window's next pass through the event loop, which is inside the
    // spelling dialog's wait. If the wanted button is disabled, the failure is recorded and Cancel
    // is clicked instead, so the check still ends. The ASSERT returns from the lambda only.
    QTimer::singleShot(0, &window, [&window, button] {
      auto* dialog = window.findChild<QWidget*>("SpellDialog");
      ASSERT_TRUE(dialog && dialog->isVisible());
      auto* wanted = Child<QAbstractButton>(*dialog, button);
      EXPECT_TRUE(wanted->isEnabled()) << button;
      (wanted->isEnabled() ? wanted : Child<QAbstractButton>(*dialog, "CancelButton"))->click();
    });
  }
};

}  // namespace

TEST_F(EditFrmSpellingTest, TheDialogCorrectsTheQuestionInTheList) {
  WriteBank(Questions() / "Test.vk", {"The lever is a simpel machine"});
  auto w = SpellingWindow();
  ClickLater(*w, "ChangeAllButton");  // the answers repeat the text: they are corrected too
  MenuItem(*w, "&Tools", "Spell check current question")->trigger();
  // The answer texts repeat the question's text, so Change All corrects them too: answer 2 ("c of
  // ...") included.
  EXPECT_EQ(w->Controller().List.Question(0).Text, "The lever is a simple machine");
  EXPECT_EQ(w->Controller().List.Question(0).GetAnswer(2), "c of The lever is a simple machine");
  EXPECT_EQ(Child<QPlainTextEdit>(*w, "QEdit")->toPlainText(), "The lever is a simple machine");
  EXPECT_EQ(messages.Shown.back(), "The spelling check is complete.");
  EXPECT_EQ(messages.Titles.back(), "Spelling");
  // The corrected bank is marked as saved but modified.
  EXPECT_EQ(w->Controller().List.FileState, questions::dsSavedModified);
  EXPECT_TRUE(fs::exists(base / "Spell" / "mechanism.adu"));  // the user's dictionary, created on first use
}

TEST_F(EditFrmSpellingTest, ChangeAllInOneBankDoesNotChangeTheNextBankUnseen) {
  WriteBank(Questions() / "Test.vk", {"The lever is a simpel machine"});
  WriteBank(dir / "other.vk", {"Another simpel machine, and teh pulley"});
  auto w = SpellingWindow();
  ClickLater(*w, "ChangeAllButton");
  MenuItem(*w, "&Tools", "Spell check current question")->trigger();
  ASSERT_EQ(w->Controller().List.Question(0).Text, "The lever is a simple machine");
  // The scripted answer declines saving the first bank; Open then reads the other bank.
  messages.Answers = {TMsgResult::No};  // do not save the first bank
  dialogs.Opens = {dir / "other.vk"};
  MenuItem(*w, "&File", "Open...")->trigger();
  ASSERT_EQ(w->Controller().List.Question(0).Text, "Another simpel machine, and teh pulley");
  // The check stops at the word again instead of changing it unseen: Ignore, then Cancel at "teh".
  ClickLater(*w, "IgnoreButton");
  QTimer::singleShot(0, w.get(), [&] { ClickLater(*w, "CancelButton"); });
  MenuItem(*w, "&Tools", "Spell check current question")->trigger();
  EXPECT_EQ(w->Controller().List.Question(0).Text, "Another simpel machine, and teh pulley");
}

TEST_F(EditFrmSpellingTest, WithoutTheMainDictionaryTheEditorSaysSoAndGoesOn) {
  WriteBank(Questions() / "Test.vk", {"teh lever"});
  auto w = SpellingWindow(false);
  // Without British.adm the check does not start.
  MenuItem(*w, "&Tools", "Spell check current question")->trigger();
  // The only message names the dictionary that cannot be opened; the text is unchanged and no
  // check is running.
  ASSERT_EQ(messages.Shown.size(), 1u);
  EXPECT_NE(messages.Shown[0].find("\"British.adm\" cannot be opened"), std::string::npos) << messages.Shown[0];
  EXPECT_EQ(w->Controller().List.Question(0).Text, "teh lever");
  EXPECT_FALSE(w->Controller().SpellChecking);
}

TEST_F(EditFrmSpellingTest, ClosingTheWindowDuringACheckEndsTheCheckFirst) {
  WriteBank(Questions() / "Test.vk", {"teh lever", "a simpel one"});
  auto w = SpellingWindow();
  // push_back keeps any earlier scripted answers and adds the Yes for the exit question.
  messages.Answers.push_back(TMsgResult::Yes);  // "Exit program"
  QTimer::singleShot(0, w.get(), [&] {
    // The close is made during the check. The window stays visible while the check is cancelled,
    // and closes once processEvents lets it finish.
    w->close();  // refused for now: the check is cancelled, and the window closes after it
    EXPECT_TRUE(w->isVisible());
  });
  MenuItem(*w, "&Tools", "Spell check all questions")->trigger();
  EXPECT_FALSE(w->Controller().SpellChecking);
  QApplication::processEvents();
  EXPECT_FALSE(w->isVisible());
  // Cancelled at the first stop, the first question is left as it was.
  EXPECT_EQ(w->Controller().List.Question(0).Text, "teh lever");
}

// Live spelling and the spelling commands share the checker's dictionaries: after a change of the
// settings they are opened once, by whichever needs them first, and not again for the other.
TEST_F(EditFrmSpellingTest, OneChangeOfTheSettingsOpensTheDictionariesOnce) {
  WithBritishDictionary();
  spell::TSpellTextBox box;
  box.resize(300, 100);
  box.show();
  TEditorSpelling spelling(box, messages, base, dir / "registry.ini");
  int loads = 0;
  // Counts each opening of the dictionaries.
  spelling.Engine().OnDictionariesChanged = [&] { ++loads; };
  // Setting the text makes live spelling mark "leverr", which needs the dictionaries; the check
  // sequence then starts and ends. If BeginCheckSequence fails, the ASSERT returns from the lambda
  // only.
  const auto markThenCheck = [&] {
    box.setPlainText("the leverr turns");
    EXPECT_EQ(box.VisibleMarks().size(), 1u);
    ASSERT_TRUE(spelling.BeginCheckSequence());
    spelling.EndCheckSequence();
  };
  // First use: one opening, shared by live spelling and the check.
  markThenCheck();
  EXPECT_EQ(loads, 1);
  // A change of the main dictionaries makes the next use open them again: two openings.
  spelling.Config().SetMainDictionaries({"British.adm"});
  markThenCheck();
  EXPECT_EQ(loads, 2);
  // Options that change no dictionary leave the count at two.
  spelling.Config().SetOptions({spell::soLiveSpelling, spell::soRepeated});  // no dictionary changes
  markThenCheck();
  EXPECT_EQ(loads, 2);
}

// The dialog takes the keyboard when it opens, window manager or not: Enter changes the word
// rather than breaking the line in the text box, and the change can be undone in the box.
TEST_F(EditFrmSpellingTest, TheDialogTakesTheKeyboardAndItsChangesAreUndoneInTheBox) {
  {
    questions::TQuestionList bank;
    // A question whose first word is misspelt and whose answer is spelt correctly, so the check
    // stops once, at "teh".
    auto question = std::make_unique<questions::TMechQuestion>(QuestionWithText("teh lever\r\nturns"));
    question->Answers = {"the gear"};
    bank.Add("", std::move(question));
    bank.SaveQuestionFile(Questions() / "Test.vk");
  }
  auto w = SpellingWindow();
  MenuItem(*w, "&Questions", "&Edit")->trigger();
  auto* box = Child<QPlainTextEdit>(*w, "QEdit");
  box->setFocus();
  QApplication::processEvents();
  bool dialogHasKeyboard = false;
  // Runs in the spelling dialog's wait. It lets the dialog take the focus, then records whether
  // the focused widget is inside the active dialog. It sends Enter to that widget, or to the box
  // when nothing has focus, and cancels the dialog if it is still open.
  QTimer::singleShot(0, w.get(), [&] {
    auto* dialog = w->findChild<QWidget*>("SpellDialog");
    QApplication::processEvents();
    QWidget* focus = QApplication::focusWidget();
    dialogHasKeyboard = focus && dialog->isAncestorOf(focus) && dialog->isActiveWindow();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(focus ? focus : box, &enter);
    if (dialog->isVisible()) Child<QAbstractButton>(*dialog, "CancelButton")->click();
  });
  MenuItem(*w, "&Tools", "Spell check current question")->trigger();
  EXPECT_TRUE(dialogHasKeyboard);
  // Enter changed "teh" to "the" and broke no line, and undo in the box brings the misspelling
  // back.
  EXPECT_EQ(box->toPlainText(), "the lever\nturns");
  box->undo();
  EXPECT_EQ(box->toPlainText(), "teh lever\nturns");
}

// In Russian, the spelling dialogs speak Russian and a first run checks with the Russian
// dictionary; a question's letters, stored as references, are checked as words and stay references.
TEST_F(EditFrmSpellingTest, ARussianQuestionIsCheckedAsWordsWithTheDictionaryOfTheLanguage) {
  fs::create_directories(base / "Spell");
  fs::copy_file(testsupport::BuiltProgram("Spell/Russian.adm"), base / "Spell" / "Russian.adm");
  // рычаг рычак: the second is a slip.
  const std::string text = "&#1088;&#1099;&#1095;&#1072;&#1075; &#1088;&#1099;&#1095;&#1072;&#1082;";
  {
    questions::TQuestionList bank;
    auto question = std::make_unique<questions::TMechQuestion>(QuestionWithText(text));
    question->Answers = {"&#1074;&#1072;&#1083;"};  // вал
    bank.Add("", std::move(question));
    bank.SaveQuestionFile(Questions() / "Test.vk");
  }
  TEditFrmOptions options{base, &messages, &dialogs, dir / "registry.ini"};
  // The window is told to speak Russian, so a first run uses the Russian dictionary.
  options.Language = "ru";
  auto w = std::make_unique<TEditFrm>(options);
  w->show();
  // The references show in the box as the letters themselves.
  EXPECT_EQ(Child<QPlainTextEdit>(*w, "QEdit")->toPlainText(),
            QString::fromUtf8("\u0440\u044B\u0447\u0430\u0433 \u0440\u044B\u0447\u0430\u043A"));
  QString notFound;
  // Records the word the dialog stops at and ignores it, which ends the check.
  QTimer::singleShot(0, w.get(), [&] {
    auto* dialog = w->findChild<QWidget*>("SpellDialog");
    ASSERT_TRUE(dialog && dialog->isVisible());
    notFound = Child<QLineEdit>(*dialog, "NotFoundEdit")->text();
    Child<QAbstractButton>(*dialog, "IgnoreButton")->click();
  });
  MenuItem(*w, "&Tools", "Spell check current question")->trigger();
  EXPECT_EQ(notFound, QString::fromUtf8("\u0440\u044B\u0447\u0430\u043A"));
  // The message box's title is the Russian "Spelling" text.
  EXPECT_EQ(messages.Titles.back(), spell::SpellLanguageText(spell::lsSpelling, spell::ltRussian));
  // Ignoring the word leaves the stored text as references.
  EXPECT_EQ(w->Controller().List.Question(0).Text, text);
}

// Question texts are pieces of pages: no part of a character reference is marked.
TEST_F(EditFrmSpellingTest, LiveSpellingLeavesCharacterReferencesAlone) {
  WithBritishDictionary();
  spell::TSpellTextBox box;
  box.resize(400, 100);
  box.show();
  TEditorSpelling spelling(box, messages, base, dir / "registry.ini");
  // The references must not be marked. Counting from 0, "Gears " takes 6, "&amp; " 6, "levers " 7,
  // "&lt;b&gt;" 9, "turn" 4, "&lt;/b&gt; " 11, "the" 3, "&#160;" 6 and "cam, " 5, so "levr" starts
  // at column 57.
  box.setPlainText("Gears &amp; levers &lt;b&gt;turn&lt;/b&gt; the&#160;cam, levr");
  const std::vector<spell::TSpellTextBox::TMark> marks = box.VisibleMarks();
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_EQ(marks[0].startColumn, 57);  // "levr"

  // Repeated words are marked only with the editor's own option, which is off at first.
  box.setPlainText("the the gear");
  EXPECT_TRUE(box.VisibleMarks().empty());
  spell::TSpellOptions options = spelling.Config().Options();
  // Marks for repeated words follow the editor's own option, which is turned on here; "the the"
  // then gets one mark.
  options.Set(editor::RepeatedMarksOption, true);
  spelling.Config().SetOptions(options);
  EXPECT_EQ(box.VisibleMarks().size(), 1u);
}

// The editor's live-spelling component follows the keyboard into any other text box; the
// question box keeps its own live spelling.
TEST_F(EditFrmSpellingTest, TheComponentSpellsInOtherTextBoxesAsTheyGetTheKeyboard) {
  WithBritishDictionary();
  QWidget window;
  auto* box = new spell::TSpellTextBox(&window);
  auto* other = new QPlainTextEdit(&window);
  other->move(0, 120);
  other->setPlainText("a levr");
  window.resize(400, 300);
  window.show();
  // The spelling is attached to the spell box while the focus goes to the plain text box.
  TEditorSpelling spelling(*box, messages, base, dir / "registry.ini");
  other->setFocus();
  QApplication::processEvents();
  // After the focus moves, the plain box has a live-spelling driver, which marks only the misspelt
  // word.
  spell::TLiveTextDriver* driver = spelling.SpellChk().DriverFor(other);
  ASSERT_NE(driver, nullptr);
  EXPECT_EQ(driver->VisibleMarks(), (std::vector<spell::TLiveTextDriver::TMark>{{0, 2, 6}}));
  box->setFocus();
  QApplication::processEvents();
  // The spell box does its own live spelling, so it gets no driver.
  EXPECT_EQ(spelling.SpellChk().DriverFor(box), nullptr);
}

// A host may show its own dialogs in place of the spelling options and dictionaries dialogs.
TEST_F(EditFrmSpellingTest, TheHostsOwnDialogsReplaceTheBuiltInOnes) {
  spell::TSpellTextBox box;
  TEditorSpelling spelling(box, messages, base, dir / "registry.ini");
  std::vector<std::string> shown;
  // With these handlers set, ShowOptions and ShowDictionaries call them, in that order, and no
  // modal dialog is left open.
  spelling.Engine().OnShowConfigDialog = [&] { shown.push_back("options"); };
  spelling.Engine().OnShowCustomDictionariesDialog = [&] { shown.push_back("dictionaries"); };
  spelling.ShowOptions();
  spelling.ShowDictionaries();
  EXPECT_EQ(shown, (std::vector<std::string>{"options", "dictionaries"}));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The commands a host hides or disables are hidden or disabled in every spelling dialog, not only
// in the spelling dialog itself.
TEST_F(EditFrmSpellingTest, TheHostsCommandsReachTheOptionsAndDictionariesDialogs) {
  spell::TSpellTextBox box;
  TEditorSpelling spelling(box, messages, base, dir / "registry.ini");
  // A help handler is set, so the Help command exists before it is disabled.
  spelling.OnHelp = [](int) {};
  spelling.DialogController().CommandsVisible = spell::TSpellDialogCommands::All().Without({spell::sdcResetDefaults});
  spelling.DialogController().CommandsEnabled = spell::TSpellDialogCommands::All().Without({spell::sdcHelp});
  std::map<std::string, bool> seen;
  // Arms a timer before a Show call, so the callback runs in that dialog's modal loop. For the
  // reset button it records whether the button is shown, for the help button whether it is
  // enabled, and then it rejects the dialog. The names are captured by value, because the timer
  // outlives this call.
  const auto look = [&](const char* dialogName, const char* button, const char* key) {
    QTimer::singleShot(0, &box, [&, dialogName, button, key] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      ASSERT_TRUE(dialog && dialog->objectName() == dialogName);
      auto* wanted = Child<QWidget>(*dialog, button);
      seen[key] = std::string(key) == "reset shown" ? !wanted->isHidden() : wanted->isEnabled();
      dialog->reject();
    });
  };
  look("SpellCheckConfigDialog", "ResetButton", "reset shown");
  spelling.ShowOptions();
  look("CustomDictionariesDialog", "HelpButton", "help enabled");
  spelling.ShowDictionaries();
  EXPECT_EQ(seen, (std::map<std::string, bool>{{"reset shown", false}, {"help enabled", false}}));
}

TEST_F(EditFrmTest, HelpOpensAtTheFocusedControlsPageAndSearchesThePages) {
  // The built help pages are copied in, which enables the Help items.
  fs::copy(testsupport::BuiltProgram("Help"), base / "Help", fs::copy_options::recursive);
  auto w = Window();
  ASSERT_TRUE(MenuItem(*w, "&Help", "Contents")->isEnabled());
  ASSERT_TRUE(MenuItem(*w, "&Help", "Search for Help On...")->isEnabled());
  EXPECT_EQ(w->HelpWindow(), nullptr) << "the help window is made when first asked for";

  auto shownPage = [&] { return fs::path(w->HelpWindow()->Viewer()->CurrentFile()).filename().string(); };
  // The page and the contents entry chosen follow the control that has the focus.
  Child<QListView>(*w, "Qlistbox")->setFocus();
  w->ContextHelp();  // F1
  ASSERT_NE(w->HelpWindow(), nullptr);
  EXPECT_TRUE(w->HelpWindow()->isVisible());
  EXPECT_EQ(shownPage(), "main-window.htm");
  EXPECT_GT(w->HelpWindow()->Viewer()->Position(), 0) << "scrolled to the question list's part";
  EXPECT_EQ(w->HelpWindow()->ContentsList()->currentItem()->text(0), "The question list");
  Child<QPlainTextEdit>(*w, "QEdit")->setFocus();
  w->ContextHelp();
  EXPECT_EQ(shownPage(), "writing-questions.htm");

  MenuItem(*w, "&Help", "Search for Help On...")->trigger();
  // Search starts with an empty search box.
  EXPECT_TRUE(w->HelpWindow()->SearchBox()->text().isEmpty());
  w->HelpWindow()->SearchBox()->setText("thumbnail size");
  QListWidget* results = w->HelpWindow()->Results();
  ASSERT_GT(results->count(), 0);
  EXPECT_EQ(results->item(0)->text(), "Pictures");
  // Choosing a result selects its first matching word on the page.
  results->setCurrentRow(results->count() - 1);
  EXPECT_EQ(QString::fromStdU16String(w->HelpWindow()->Viewer()->SelectedText()).toLower(), "thumbnail")
      << "the first word is shown on the page";

  MenuItem(*w, "&Help", "Contents")->trigger();
  EXPECT_EQ(shownPage(), "getting-started.htm");
  // Going back leaves the contents page.
  w->HelpWindow()->Viewer()->GoBack();
  EXPECT_NE(shownPage(), "getting-started.htm");
}

TEST_F(EditFrmTest, TheAboutBoxShowsThePictureAndTheVersion) {
  fs::create_directories(base / "HTML" / "Images");
  fs::copy_file(testsupport::BuiltProgram("HTML/Images/Splash_NB.jpg"), base / "HTML" / "Images" / "Splash_NB.jpg");
  // Built from the program folder that holds the splash picture.
  TAboutFrm about(nullptr, base);
  EXPECT_EQ(about.size(), QSize(412, 341));
  EXPECT_FALSE(about.Image1->pixmap().isNull());
  EXPECT_EQ(about.Image1->pos(), QPoint(8, 2));
  EXPECT_TRUE(about.VersionLabel->text().startsWith("Question Editor- version "));
  EXPECT_TRUE(about.VersionLabel->font().bold());
  EXPECT_EQ(about.SpeedButton1->text(), "OK");
  about.SpeedButton1->click();
  EXPECT_EQ(about.result(), QDialog::Accepted);
  EXPECT_FALSE(about.HelpLinkClicked);
  // The link leads to the help page about the editor: the box closes so that the help can be read.
  TAboutFrm linked(nullptr, base);
  EXPECT_TRUE(linked.Label1->text().contains(AboutLinkText));
  // The help link accepts the box and sets HelpLinkClicked, so the caller can open the help.
  emit linked.Label1->linkActivated("help");
  EXPECT_TRUE(linked.HelpLinkClicked);
  EXPECT_EQ(linked.result(), QDialog::Accepted);

  // A folder with no picture gives an about box with an empty picture area.
  TAboutFrm empty(nullptr, base / "nowhere");
  EXPECT_TRUE(empty.Image1->pixmap().isNull()) << "no picture, an empty picture area";
}

// ---- Remembered between sessions ----

TEST_F(EditFrmTest, RecentFilesAndTheWindowsPlaceAreRememberedBetweenSessions) {
  WriteBank(dir / "gears.vk", {"gears"});
  // A file name with '&', which the Recent menu must show as "&&", so that it is not read as an
  // access key.
  WriteBank(dir / "levers & links.vk", {"levers"});
  QList<int> splitterSizes;
  {
    auto w = Window();
    // The two Open calls read these paths in order.
    dialogs.Opens = {dir / "gears.vk", dir / "levers & links.vk"};
    MenuItem(*w, "&File", "Open...")->trigger();
    MenuItem(*w, "&File", "Open...")->trigger();
    w->setGeometry(60, 50, 700, 500);
    auto* split = Child<QSplitter>(*w, "MainSplitter");
    // Both the window's size and the splitter's sizes are kept for the next window.
    split->setSizes({200, 500});
    splitterSizes = split->sizes();
    // Yes to the exit question, so the window closes through the normal path.
    messages.Answers = {TMsgResult::Yes};  // "Exit program"
    w->close();
  }
  auto w = Window();
  EXPECT_EQ(w->geometry().size(), QSize(700, 500));
  EXPECT_EQ(Child<QSplitter>(*w, "MainSplitter")->sizes(), splitterSizes);
  auto* recent = Child<QMenu>(*w, "RecentMenu");
  emit recent->aboutToShow();
  ASSERT_EQ(recent->actions().size(), 2);
  // The newest file comes first, numbered "&1".
  EXPECT_EQ(recent->actions()[0]->text().toStdString(), "&1 " + (dir / "levers && links.vk").string());
  recent->actions()[1]->trigger();
  // Opening the second recent entry puts its path at the end of the window title.
  EXPECT_EQ(w->windowTitle().toStdString(), "Duzoruvuro - Question Editor" + (dir / "gears.vk").string());
  // The Open dialog starts where it was last left.
  dialogs.Opens = {std::nullopt};
  MenuItem(*w, "&File", "Open...")->trigger();
  EXPECT_EQ(dialogs.Seen.back().InitialDir, dir.path());
}

TEST_F(EditFrmTest, RecentFilesThePlaceAndThePrintChoicesOutliveACrash) {
  WriteBank(dir / "gears.vk", {"gears"});
  {
    auto w = Window();
    dialogs.Opens = {dir / "gears.vk"};
    MenuItem(*w, "&File", "Open...")->trigger();
    w->setGeometry(80, 70, 720, 520);
    TPrintChoices& print = w->Controller().PrintChoices;  // as the print dialog leaves them
    print.Options.NameLine = true;
    print.Options.Versions.Versions = 3;
    print.Options.Versions.Shuffle = questions::TShuffle::shBoth;
    // The seed needs more than 32 bits, so it must be stored and read back whole.
    print.Options.Versions.Seed = 9876543210123;
    dialogs.Opens = {std::nullopt};
    MenuItem(*w, "&File", "Open...")->trigger();
    QEventLoop wait;  // the place is stored once the window has stopped moving
    // Waiting PlaceDelayMs plus 300 ms lets the delayed storing of the place happen before the
    // window is destroyed without closing.
    QTimer::singleShot(TEditFrm::PlaceDelayMs + 300, &wait, &QEventLoop::quit);
    wait.exec();
    // The window goes without closing, as when the editor is killed.
  }
  auto w = Window();
  EXPECT_EQ(w->geometry().size(), QSize(720, 520));
  // The recent file and the print options were stored without a close.
  EXPECT_EQ(w->Controller().RecentFiles.Items(), std::vector<fs::path>{dir / "gears.vk"});
  const questions::TPrintOptions& options = w->Controller().PrintChoices.Options;
  EXPECT_TRUE(options.NameLine);
  EXPECT_EQ(options.Versions.Versions, 3);
  EXPECT_EQ(options.Versions.Shuffle, questions::TShuffle::shBoth);
  EXPECT_EQ(options.Versions.Seed, 9876543210123u);  // the "Last" seed of the print dialog
}

TEST_F(EditFrmTest, AWindowLargerThanItsScreenIsBroughtInside) {
  auto w = Window();
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  // Starts 100 pixels from the bottom-right corner of the available area, and larger than it by
  // 300 by 200.
  w->setGeometry(area.right() - 100, area.bottom() - 100, area.width() + 300, area.height() + 200);
  KeepOnScreen(*w);
  EXPECT_TRUE(area.contains(w->frameGeometry())) << w->frameGeometry().x() << "," << w->frameGeometry().y();
}

TEST_F(EditFrmTest, ASavedPlaceFarOffOrTinyComesBackWhollyOnTheScreenAtAUsableSize) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  // Far off to the upper left; hanging off the bottom-right corner; huge, at 2^28 with a size of
  // 2^20; 1x1; and a 40x8 window partly below the left edge.
  const QRect saved[] = {{-30000, -30000, 700, 500}, {area.right() - 20, area.bottom() - 20, 700, 500},
                         {1 << 28, 1 << 28, 1 << 20, 1 << 20}, {100, 100, 1, 1}, {-5, area.bottom() - 3, 40, 8}};
  for (const QRect& place : saved) {
    // The place goes through a session object, remembered from one window and restored to the
    // next, without a settings file.
    TEditorSession session;
    {
      auto w = Window();
      w->setGeometry(place);
      RememberWindow(*w, {}, session);
    }
    auto w = Window();
    RestoreWindow(*w, {}, session);
    const QRect frame = w->frameGeometry();
    EXPECT_TRUE(area.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
    // At least the usable size, limited by the area less a margin when the screen is smaller than
    // that size.
    EXPECT_GE(w->width(), std::min(UsableWindowSize.width(), area.width() - 8)) << place.x();
    EXPECT_GE(w->height(), std::min(UsableWindowSize.height(), area.height() - 34)) << place.x();
  }
}

TEST_F(EditFrmSpellingTest, TheSpellingDialogsHelpButtonsOpenTheirPages) {
  fs::copy(testsupport::BuiltProgram("Help"), base / "Help", fs::copy_options::recursive);
  WriteBank(Questions() / "Test.vk", {"The levr turns"});
  auto w = SpellingWindow();
  // Help from the spelling dialog, followed by Cancel to end the check.
  QTimer::singleShot(0, w.get(), [&] {
    auto* dialog = w->findChild<QWidget*>("SpellDialog");
    ASSERT_TRUE(dialog && dialog->isVisible());
    auto* help = Child<QAbstractButton>(*dialog, "HelpButton");
    EXPECT_TRUE(help->isVisible());
    help->click();
    Child<QAbstractButton>(*dialog, "CancelButton")->click();
  });
  MenuItem(*w, "&Tools", "Spell check current question")->trigger();
  ASSERT_NE(w->HelpWindow(), nullptr);
  EXPECT_TRUE(w->HelpWindow()->isVisible());
  EXPECT_EQ(fs::path(w->HelpWindow()->Viewer()->CurrentFile()).filename(), "spelling.htm");
  const int atTheDialog = w->HelpWindow()->Viewer()->Position();
  EXPECT_GT(atTheDialog, 0) << "scrolled to the spelling dialog's part";

  // The options dialog's Help opens the options' part of the same page.
  QTimer::singleShot(0, w.get(), [&] {
    auto* options = QApplication::activeModalWidget();
    ASSERT_TRUE(options);
    Child<QAbstractButton>(*options, "HelpButton")->click();
    static_cast<QDialog*>(options)->accept();
  });
  MenuItem(*w, "&Tools", "Spelling &options...")->trigger();
  // The options' part of the page lies further down than the dialog's part.
  EXPECT_GT(w->HelpWindow()->Viewer()->Position(), atTheDialog);
}

TEST_F(EditFrmSpellingTest, SpellingFromTheMenuOpensTheDialogUnderTheWord) {
  WriteBank(Questions() / "Test.vk", {"The levr turns"});
  auto w = SpellingWindow();
  auto* box = Child<spell::TSpellTextBox>(*w, "QEdit");
  QTextCursor word(box->document());
  // Positions 4 to 8 select "levr" in "The levr turns".
  word.setPosition(4);
  word.setPosition(8, QTextCursor::KeepAnchor);
  box->setTextCursor(word);
  // The bottom of the selected word, in global coordinates.
  const int wordBottom = box->viewport()->mapToGlobal(box->cursorRect(word).bottomLeft()).y();
  int dialogTop = -1;
  QTimer::singleShot(0, w.get(), [&] {
    auto* dialog = w->findChild<QWidget*>("SpellDialog");
    ASSERT_TRUE(dialog && dialog->isVisible());
    dialogTop = dialog->frameGeometry().top();
    Child<QAbstractButton>(*dialog, "CancelButton")->click();
  });
  // The dialog's frame must start at or below the word's bottom, so that it does not cover the
  // word.
  box->OnCheckSelection();  // the menu's "Spelling..."
  EXPECT_GE(dialogTop, wordBottom);
}

TEST_F(EditFrmTest, ADisplayOfFewColoursGetsPicturesReducedToItsPalette) {
  struct TFakeScreen : IScreen {
    int depth;
    explicit TFakeScreen(int bits) : depth(bits) {}
    int ColorDepth() const override { return depth; }
  };
  for (const int bits : {4, 8, 16, 24}) {
    const TFakeScreen screen(bits);
    TEditFrmOptions options{base, &messages, &dialogs, dir / "registry.ini"};
    options.Screen = &screen;
    TEditFrm window(options);
    // Building each window sets the colour class: 4 and 8 bits stay as they are, while 16 and 24
    // both give 24.
    EXPECT_EQ(images::ScreenColorClass(), bits <= 8 ? bits : 24) << bits;
  }
}
