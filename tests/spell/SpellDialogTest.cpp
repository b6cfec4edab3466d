// The spelling dialog's window as the engine shows it: modal when asked, the host's fonts, and
// a modal dialog shown when the check starts starts the check once it is on the screen.
#include "spell/qt/SpellDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "spell/CheckTestSupport.h"
#include "support/QtTestApp.h"

using namespace spell;

namespace {

class SpellDialogTest : public ::testing::Test, public spelltest::TCheckFixture {
protected:
  SpellDialogTest() {
    engine.Dialog = &controller;
    controller.View = &window;
  }
  testsupport::TQtTestApp app;
  TSpellDialogController controller{engine};
  TSpellDialog window{controller, nullptr};
};

}  // namespace

TEST_F(SpellDialogTest, AModalDialogShownAtTheStartStartsTheCheckWithTheHostsFonts) {
  engine.DialogShowImmediate = true;
  engine.DialogShowModal = true;
  engine.UILanguageUseFonts = true;
  engine.UILanguageFontControls.Name = "Liberation Serif";
  engine.UILanguageFontControls.Height = -15;
  engine.UILanguageFontControls.Bold = true;
  engine.UILanguageFontText.Name = "Liberation Mono";
  std::string text = "the gaer";
  bool modal = false, prompted = false;
  QString buttonFont, editFont;
  int buttonPixels = 0;
  Answer(
      [&] {
        // The window appears; its show event starts the check.
        QApplication::processEvents();
        modal = window.windowModality() == Qt::ApplicationModal;
        prompted = engine.CurrentWord() == "gaer";
        const auto* ignore = window.findChild<QPushButton*>("IgnoreButton");
        buttonFont = ignore->font().family();
        buttonPixels = ignore->font().pixelSize();
        editFont = window.findChild<QLineEdit*>()->font().family();
      },
      [&] { controller.ClickChange(); });
  engine.CheckString(text);
  EXPECT_TRUE(modal);
  EXPECT_TRUE(prompted);
  EXPECT_EQ(buttonFont, "Liberation Serif");
  EXPECT_EQ(buttonPixels, 15);
  EXPECT_EQ(editFont, "Liberation Mono");
  EXPECT_EQ(text, "the gear");
  EXPECT_FALSE(window.isVisible());
}
