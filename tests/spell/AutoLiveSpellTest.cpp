// Live spelling for any text box: a small host window with two ordinary text boxes and the
// component, as a program that was not written for the spell checker would have.
#include "spell/qt/AutoLiveSpell.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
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
    second = new QPlainTextEdit(&window);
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
  QPlainTextEdit* second;
  TAutoLiveSpell spell{checker, config};
};

}  // namespace

TEST_F(AutoLiveSpellTest, FollowsTheFocusedBoxAndTellsTheHostInOrder) {
  spell.AutoSpellOnlyFocusedControl = true;
  Focus(first);
  ASSERT_TRUE(spell.DriverFor(first));
  EXPECT_FALSE(spell.DriverFor(second));
  EXPECT_EQ(Marks(first, first->toPlainText()), (TNames{"levr"}));

  // The underline follows the keyboard; the first box keeps its driver, without marks.
  Focus(second);
  ASSERT_TRUE(spell.DriverFor(second));
  EXPECT_TRUE(Marks(first, first->toPlainText()).empty());
  EXPECT_EQ(Marks(second, second->toPlainText()), (TNames{"gaer"}));
  spell.AutoSpellOnlyFocusedControl = false;
  spell.PushSettings();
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
  spell.PushSettings();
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
  spell.LiveSpellingOptions = false;
  spell.PushSettings();
  EXPECT_EQ(Marks(first, first->toPlainText()), (TNames{"levr"}));
  TConfigProperties properties = config.Properties();
  properties.ConfigAvailableOptions = {};
  config.SetProperties(properties);
  spell.LiveSpellingOptions = true;
  spell.PushSettings();
  EXPECT_TRUE(config.Properties().ConfigAvailableOptions.Has(soLiveSpelling));
  EXPECT_TRUE(config.Properties().ConfigAvailableOptions.Has(soLiveCorrect));
}
