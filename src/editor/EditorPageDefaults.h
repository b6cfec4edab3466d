#pragma once
// The page defaults of the editor's two viewers, the preview and the printed page; vktool prints
// a bank with them too, as the editor does.
#include "htmlviewer/layout/Page.h"

namespace editor {

// Arial for normal and preformatted text; the rest as the viewer has it.
inline htmlviewer::TPageSettings EditorPageDefaults() {
  htmlviewer::TPageSettings settings;
  settings.FontName = "Arial";
  settings.PreFontName = "Arial";
  return settings;
}

}  // namespace editor
