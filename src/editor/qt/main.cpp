// The editor program: one window on a question bank, the one named on the command line (as a file
// manager passes it) or else the sample bank.
#include <QApplication>
#include <QCommandLineParser>
#include <QLocale>
#include <QProcess>

#include <csignal>
#include <cstdlib>
#include <optional>

#include "common/ProgramFolders.h"
#include "common/RegistryStore.h"
#include "editor/About.h"
#include "editor/EditorSession.h"
#include "editor/LanguageChoice.h"
#include "editor/qt/EditFrm.h"
#include "editor/qt/ProgramLanguage.h"

int main(int argc, char* argv[]) {
  // A save past the file-size limit fails and says so, as on a full disk.
  std::signal(SIGXFSZ, SIG_IGN);
  QApplication app(argc, argv);
  const common::TProgramFolders folders = common::ProgramFolders();
  editor::TEditorSession session;
  session.Load(common::TRegistryStore(common::TRegistryStore::DefaultFile()));
  const editor::TProgramLanguage language =
      editor::LoadProgramLanguage(folders.Data / "translations", editor::LanguagesToLoad(session.Language, std::getenv));
  // Numbers and dates the program formats: the desktop's locale, or the chosen language's.
  if (!session.Language.empty())
    QLocale::setDefault(language.Code.empty() ? QLocale(QLocale::English) : QLocale(QString::fromStdString(language.Code)));
  editor::UseLocaleForDates();
  QApplication::setApplicationName(QCoreApplication::translate("EditorMain", "Duzoruvuro question editor"));
  QApplication::setApplicationVersion(QString::fromStdString(editor::ProgramVersion()));
  QApplication::setDesktopFileName("duzoruvuro");

  QCommandLineParser arguments;
  arguments.setApplicationDescription(QCoreApplication::translate(
      "EditorMain", "Writes, previews, prints and checks banks of multiple-choice questions."));
  arguments.addHelpOption();
  arguments.addVersionOption();
  arguments.addPositionalArgument(
      QCoreApplication::translate("EditorMain", "FILE.vk", "the argument's name in --help"),
      QCoreApplication::translate("EditorMain", "The question bank to open (the sample bank when none is given)."));
  // A recovery copy that the teacher chose to restore in a window of its own.
  QCommandLineOption restore("restore",
                             QCoreApplication::translate(
                                 "EditorMain", "Restores unsaved work kept from an editor that did not stop normally."),
                             "COPY");
  restore.setFlags(QCommandLineOption::HiddenFromHelp);
  arguments.addOption(restore);
  arguments.process(app);

  editor::TEditFrmOptions options{folders};
  options.Language = language.Code;
  if (!arguments.positionalArguments().isEmpty())
    options.Bank = std::filesystem::path(arguments.positionalArguments().front().toStdString());
  options.RecoveryFolder = common::UserDataHome();
  if (arguments.isSet(restore)) options.RestoreCopy = std::filesystem::path(arguments.value(restore).toStdString());
  options.RestoreInNewWindow = [](const std::filesystem::path& copy) {
    QProcess::startDetached(QCoreApplication::applicationFilePath(), {"--restore", QString::fromStdString(copy.string())});
  };
  editor::TEditFrm window(options);
  window.show();
  return app.exec();
}
