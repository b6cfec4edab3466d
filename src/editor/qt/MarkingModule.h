#pragma once
// Tools, Mark scanned answer sheets lives in a module of its own (libduz_marking_window.so): the
// reader of scans brings OpenCV and the PDF renderer with some twenty libraries, whose loading was
// a fifth of the editor's start-up. The editor loads the module at the first marking.
#include <QString>
#include <string>

#include "common/Translate.h"

class QWidget;

extern "C" {
// The module's one entry: the marking dialog, modal over parent, its file dialogs starting in
// folder; the module's texts and dates follow the editor's translator and formatter.
void DuzRunMarkingDialog(QWidget* parent, const QString& folder, common::TTranslator translator,
                         common::TDateTimeFormatter dates);
}

namespace editor {

inline constexpr const char* MarkingModule = "libduz_marking_window.so";

// Loads the module (once) and runs its dialog; false, with failure saying why, when the module
// cannot be loaded.
bool RunMarkingDialog(QWidget* parent, const QString& folder, std::string& failure);

}  // namespace editor
