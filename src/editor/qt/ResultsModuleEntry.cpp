// The results module's entry: built into libduz_results_window.so only.
#include "editor/qt/ResultsModule.h"

extern "C" __attribute__((visibility("default"))) void DuzShowTestResults(QWidget* parent,
                                                                         const editor::TResultsWindowContext& context,
                                                                         common::TTranslator translator,
                                                                         common::TDateTimeFormatter dates) {
  // The module has copies of the libraries without Qt of its own: they speak as the editor's do.
  common::SetTranslator(translator);
  common::SetDateTimeFormatter(dates);
  auto* window = new editor::TResultsWindow(parent, context);
  window->setWindowFlag(Qt::Window);
  if (window->AskAndOpen()) window->show();
  else window->close();
}
