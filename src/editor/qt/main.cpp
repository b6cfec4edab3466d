// The editor program: one window on the question bank beside the executable.
#include <QApplication>

#include "common/ProgramFolders.h"
#include "editor/qt/EditFrm.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Duzoruvuro question editor");
  editor::TEditFrm window(editor::TEditFrmOptions{common::ProgramFolders()});
  window.show();
  return app.exec();
}
