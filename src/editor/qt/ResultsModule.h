#pragma once
// Tools, Test results lives in a module of its own (libduz_results_window.so): its charts bring Qt
// Charts with OpenGL, which the editor need not load at every start. The editor loads the module
// the first time a test's results are asked for.
#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "common/Translate.h"
#include "editor/ResultsController.h"

class QWidget;

namespace editor {

// What the results window is given: where its file dialogs start (the open bank's test records),
// the bank open in the editor when there is one, and whom to tell of the bank whose records an
// analysis wrote.
struct TResultsWindowContext {
  QString Folder;
  std::function<std::optional<TOpenBank>()> OpenBank;
  std::function<void(const std::string& bank)> Recorded;
};

inline constexpr const char* ResultsModule = "libduz_results_window.so";

// Loads the module (once), asks for a test's record and marks and shows their results in a window
// of their own; false, with failure saying why, when the module cannot be loaded.
bool OpenTestResults(QWidget* parent, const TResultsWindowContext& context, std::string& failure);

}  // namespace editor

extern "C" {
// The module's one entry; its texts and dates follow the editor's translator and formatter.
void DuzShowTestResults(QWidget* parent, const editor::TResultsWindowContext& context, common::TTranslator translator,
                        common::TDateTimeFormatter dates);
}
