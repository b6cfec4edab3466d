#pragma once
// Tools, Test results lives in a module of its own (libduz_results_window.so): its charts bring Qt
// Charts with OpenGL, which the editor need not load at every start. The editor loads the module
// the first time a test's results are asked for.
#include <string>

#include "common/Translate.h"
#include "editor/qt/ResultsWindow.h"

namespace editor {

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
