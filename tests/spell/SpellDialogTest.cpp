// The spelling dialogs' windows: the spelling dialog as the engine shows it (modal when asked, the
// host's fonts, a modal dialog shown when the check starts starts the check once it is on the
// screen), the dictionary editing dialog's second look at a deselected pair, and the dictionaries
// dialog's in-place rename.
#include "spell/qt/SpellDialog.h"
#include "spell/qt/DictionariesDialog.h"
#include "spell/qt/DictionaryEditDialog.h"
#include "spell/qt/SpellOptionsDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QListWidget>
#include <QTreeWidget>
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

// A pair deselected in the dictionary editing dialog is looked at again a moment later: while the
// edit still names it, it is the selected pair again and can be deleted.
// A click on a main dictionary's name or file name ticks it, as a click on its box does (once);
// the file names fill the rest of the list's width.
TEST_F(SpellDialogTest, OptionsDialogTicksAMainDictionaryClickedByNameAndFitsTheFileColumn) {
  spelltest::WriteDictionary(dir, "Other.adm", {"cog"});
  TSpellOptionsController options(checker, config);
  TSpellOptionsDialog dialog(options, nullptr);
  auto* list = dialog.findChild<QTreeWidget*>("MainDictionaries");
  ASSERT_EQ(list->topLevelItemCount(), 3);  // English, Other and the folder browser
  const auto other = [&] { return list->topLevelItem(1); };
  ASSERT_EQ(other()->text(1), "Other.adm");
  const auto click = [&](int column, bool onTheBox) {
    emit list->itemPressed(other(), column);
    if (onTheBox) other()->setCheckState(0, other()->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    emit list->itemClicked(other(), column);
  };
  click(0, false);
  EXPECT_EQ(other()->checkState(0), Qt::Checked);
  EXPECT_EQ(config.MainDictionaries(), (std::vector<std::string>{"English.adm", "Other.adm"}));
  click(0, true);
  EXPECT_EQ(other()->checkState(0), Qt::Unchecked);
  click(1, false);
  EXPECT_EQ(other()->checkState(0), Qt::Checked);
  EXPECT_EQ(list->columnWidth(1), list->width() - list->columnWidth(0) - 4);
}

TEST(DictionaryEditDialog, ADeselectedPairIsLookedAtAgainAMomentLater) {
  testsupport::TQtTestApp app;
  TCustomDictionary dictionary;
  dictionary.AddAutoCorrect("levr", "lever");
  dictionary.AddAutoCorrect("gaer", "gear");
  TDictionaryEditController controller(dictionary, true, true);
  TDictionaryEditDialog dialog(controller, nullptr);
  auto* list = dialog.findChild<QTreeWidget*>("AutoCorrectList");
  auto* remove = dialog.findChild<QPushButton*>("DeleteAutoCorrectButton");
  list->setCurrentItem(list->topLevelItem(0));
  EXPECT_TRUE(remove->isEnabled());
  list->clearSelection();
  EXPECT_TRUE(list->selectedItems().isEmpty());
  QElapsedTimer clock;
  clock.start();
  while (list->selectedItems().isEmpty() && clock.elapsed() < 1000) QApplication::processEvents(QEventLoop::AllEvents, 10);
  ASSERT_EQ(list->selectedItems().size(), 1);
  EXPECT_EQ(list->indexOfTopLevelItem(list->selectedItems()[0]), 0);
  EXPECT_TRUE(remove->isEnabled());
}

TEST_F(SpellDialogTest, EnterEndsARenameInPlaceWithoutClosingTheDictionariesDialog) {
  checker.Configure(config);
  TDictionaryListController list{checker, config};
  TDictionariesDialog dialog(list, nullptr);
  dialog.show();
  auto* names = dialog.findChild<QListWidget*>("CustomDictionaries");
  auto* ok = dialog.findChild<QPushButton*>("OK");
  ASSERT_TRUE(names && ok);
  ASSERT_EQ(names->count(), 1);
  names->setCurrentRow(0);
  names->editItem(names->item(0));
  QApplication::processEvents();
  auto* editor = names->findChild<QLineEdit*>();
  ASSERT_TRUE(editor);
  EXPECT_FALSE(ok->isDefault());
  editor->setText("Mine.adu");
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
  QApplication::sendEvent(editor, &enter);
  QApplication::processEvents();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), 0);
  EXPECT_EQ(config.ActiveCustomDictionary(), "Mine.adu");
  EXPECT_TRUE(ok->isDefault());  // Enter closes the dialog again
}
