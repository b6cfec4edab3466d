// The editor program: one window on a question bank, the one named on the command line (as a file
// manager passes it) or else the sample bank.
#include <QApplication>
#include <QCommandLineParser>
#include <QProcess>

#include <csignal>
#include <optional>

#include "common/ProgramFolders.h"
#include "editor/About.h"
#include "editor/qt/EditFrm.h"

int main(int argc, char* argv[]) {
  // A save past the file-size limit fails and says so, as on a full disk.
  std::signal(SIGXFSZ, SIG_IGN);
  QApplication app(argc, argv);
  QApplication::setApplicationName("Duzoruvuro question editor");
  QApplication::setApplicationVersion(QString::fromStdString(editor::ProgramVersion()));
  QApplication::setDesktopFileName("duzoruvuro");

  QCommandLineParser arguments;
  arguments.setApplicationDescription("Writes, previews, prints and checks banks of multiple-choice questions.");
  arguments.addHelpOption();
  arguments.addVersionOption();
  arguments.addPositionalArgument("FILE.vk", "The question bank to open (the sample bank when none is given).");
  // A recovery copy that the teacher chose to restore in a window of its own.
  QCommandLineOption restore("restore", "Restores unsaved work kept from an editor that did not stop normally.", "COPY");
  restore.setFlags(QCommandLineOption::HiddenFromHelp);
  arguments.addOption(restore);
  arguments.process(app);

  editor::TEditFrmOptions options{common::ProgramFolders()};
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
