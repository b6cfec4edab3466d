#pragma once
// The tool bar's icons, drawn from shapes rather than from pictures, so that they are sharp at any
// size and on screens that scale by any factor.
#include <QIcon>

namespace editor {

enum class TToolIcon { tiOpen, tiSave, tiNew, tiEdit, tiUpdate, tiCancel, tiHtml };

QIcon ToolIcon(TToolIcon which);

}  // namespace editor
