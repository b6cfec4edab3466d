// The marking module's entry: built into libduz_marking_window.so only.
#include "editor/qt/MarkingDialog.h"
#include "editor/qt/MarkingModule.h"

extern "C" __attribute__((visibility("default"))) void DuzRunMarkingDialog(QWidget* parent, const QString& folder,
                                                                          common::TTranslator translator,
                                                                          common::TDateTimeFormatter dates) {
  // The module has copies of the libraries without Qt of its own: they speak as the editor's do.
  common::SetTranslator(translator);
  common::SetDateTimeFormatter(dates);
  editor::TMarkingDialog dialog(parent, folder);
  dialog.exec();
}
