// In every language of the program, each menu of the main window gives each of its items an
// access key of its own: two items on one key would leave one of them out of reach of the keyboard.
#include <QApplication>
#include <QDir>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QTranslator>

#include "editor/EditorTestSupport.h"
#include "editor/qt/EditFrm.h"

using namespace editortest;

namespace {

class MenuAccessKeysTest : public EditorFixture {
protected:
  // "" for English, then the code of each translation built beside the program.
  static QStringList Languages() {
    QStringList languages{""};
    for (const QString& file : QDir(QString(DUZ_BIN) + "/translations").entryList({"duzoruvuro_*.qm"}, QDir::Files))
      languages << file.mid(QString("duzoruvuro_").size()).chopped(3);
    return languages;
  }

  // The items of one menu (the menu bar's own, or a menu's) that share an access key with another.
  static QStringList Clashes(const QString& where, const QList<QAction*>& items) {
    QStringList clashes;
    QMap<int, QString> taken;
    for (const QAction* item : items) {
      const QKeySequence key = QKeySequence::mnemonic(item->text());
      if (key.isEmpty()) continue;
      const int code = key[0].toCombined();
      if (taken.contains(code))
        clashes << where + ": \"" + taken[code] + "\" and \"" + item->text() + "\"";
      else
        taken[code] = item->text();
    }
    return clashes;
  }
};

TEST_F(MenuAccessKeysTest, EachMenuHasItsAccessKeysOnceInEveryLanguage) {
  const QStringList languages = Languages();
  ASSERT_GE(languages.size(), 1);
  for (const QString& language : languages) {
    QTranslator translator;
    if (!language.isEmpty()) {
      ASSERT_TRUE(translator.load(QString(DUZ_BIN) + "/translations/duzoruvuro_" + language + ".qm"))
          << language.toStdString();
      QCoreApplication::installTranslator(&translator);
    }
    {
      TEditFrm window(TEditFrmOptions{base, &messages, &dialogs, dir / "registry.ini"});
      QStringList clashes = Clashes("menu bar", window.menuBar()->actions());
      const QList<QMenu*> menus = window.findChildren<QMenu*>();
      EXPECT_GE(menus.size(), 5);
      for (QMenu* menu : menus) {
        emit menu->aboutToShow();  // the menus filled as they open: recent files, spelling languages
        clashes << Clashes(menu->title().isEmpty() ? menu->objectName() : menu->title(), menu->actions());
      }
      EXPECT_TRUE(clashes.isEmpty()) << (language.isEmpty() ? "English" : language.toStdString()) << ":\n"
                                     << clashes.join("\n").toStdString();
    }
    QCoreApplication::removeTranslator(&translator);
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
