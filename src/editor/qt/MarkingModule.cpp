/*
 * Finds the marking module's entry once and runs it, handing over the editor's installed
 * translator and date formatter so the module's texts match the editor.
 */
#include "editor/qt/MarkingModule.h"

#include "common/ProgramModule.h"

namespace editor {

bool RunMarkingDialog(QWidget* parent, const QString& folder, std::string& failure) {
  static const common::TModuleEntry<decltype(&DuzRunMarkingDialog)> marking(MarkingModule, DUZ_BUILT_MARKING_MODULE,
                                                                            "DuzRunMarkingDialog");
  return marking.Run(failure, parent, folder, common::InstalledTranslator(), common::InstalledDateTimeFormatter());
}

}  // namespace editor
