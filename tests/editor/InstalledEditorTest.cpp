// The editor run from an installed tree: the install test (tests/install) installs the program into
// a scratch folder, makes it read-only and runs these tests with DUZ_INSTALLED_TREE set to its
// prefix and XDG_DATA_HOME to a scratch folder. Without those they are skipped.
#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include <cstdlib>

#include "common/ProgramFolders.h"
#include "EditorTestSupport.h"
#include "editor/qt/EditFrm.h"
#include "support/TestSupport.h"

using namespace editortest;

namespace {

class InstalledEditor : public EditorFixture {
protected:
  void SetUp() override {
    const char* tree = std::getenv("DUZ_INSTALLED_TREE");
    if (!tree || !std::getenv("XDG_DATA_HOME")) GTEST_SKIP() << "run by the install test";
    prefix = tree;
  }
  static QAction* MenuItem(QMainWindow& window, const QString& menu, const QString& item) {
    for (QAction* top : window.menuBar()->actions()) {
      if (top->text() != menu) continue;
      for (QAction* action : top->menu()->actions())
        if (QString(action->text()).remove('&') == QString(item).remove('&')) return action;
    }
    ADD_FAILURE() << item.toStdString();
    return nullptr;
  }
  fs::path prefix;
};

}  // namespace

TEST_F(InstalledEditor, OpensTheBankGivenAndAddsWordsToTheUsersOwnDictionary) {
  const common::TProgramFolders folders = common::FoldersForExecutable(prefix / "bin");
  ASSERT_EQ(folders.Kind, common::TInstallKind::ikInstalled);
  const fs::path userData = common::UserDataHome();
  const fs::path bank = dir / "gears.vk";
  WriteBank(bank, {"The drivr gear turns the driven gear"});

  TEditFrm window(TEditFrmOptions{folders, &messages, &dialogs, dir / "registry.ini", bank});
  window.show();
  EXPECT_EQ(window.windowTitle().toStdString(), "Duzoruvuro - Question Editor" + bank.string());
  EXPECT_EQ(window.Controller().EditText, "The drivr gear turns the driven gear");
  // The pages' pictures come from the user's copy of the samples.
  EXPECT_TRUE(fs::exists(userData / "HTML" / "Images" / "button.gif"));

  QTimer::singleShot(0, &window, [&window] {
    auto* dialog = window.findChild<QWidget*>("SpellDialog");
    ASSERT_TRUE(dialog && dialog->isVisible());
    dialog->findChild<QAbstractButton*>("AddButton")->click();
  });
  MenuItem(window, "&Tools", "Spell check current question")->trigger();
  EXPECT_EQ(messages.Shown.back(), "The spelling check is complete.");
  const std::string words = testsupport::ReadFile(userData / "Spell" / "mechanism.adu");
  EXPECT_NE(words.find("drivr"), std::string::npos);
}
