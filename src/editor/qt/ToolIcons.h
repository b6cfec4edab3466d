#pragma once
// The tool bar's and the picture panel's icons, drawn from shapes rather than from pictures, so
// that they are sharp at any size and on screens that scale by any factor, and cost no picture
// decoding when the window first shows.
#include <QIcon>

namespace editor {

enum class TToolIcon { tiOpen, tiSave, tiNew, tiEdit, tiUpdate, tiCancel, tiHtml, tiAddPicture, tiClearPicture,
                       tiMore /* the menu bar's arrows to the menus that do not fit */ };

QIcon ToolIcon(TToolIcon which);

}  // namespace editor
