/*
 * Opens the test results window by calling DuzShowTestResults from the results module. The entry
 * is looked up once and kept in a static, and Run's result and failure text are passed back.
 */
#include "editor/qt/ResultsModule.h"

#include "common/ProgramModule.h"

namespace editor {

bool OpenTestResults(QWidget* parent, const TResultsWindowContext& context, std::string& failure) {
  static const common::TModuleEntry<decltype(&DuzShowTestResults)> results(ResultsModule, DUZ_BUILT_RESULTS_MODULE,
                                                                           "DuzShowTestResults");
  return results.Run(failure, parent, context, common::InstalledTranslator(), common::InstalledDateTimeFormatter());
}

}  // namespace editor
