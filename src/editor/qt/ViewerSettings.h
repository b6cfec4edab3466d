#pragma once
// The page defaults of the editor's two viewers, the preview and the printed page.
#include <filesystem>

#include "htmlviewer/layout/Page.h"

namespace editor {

// Arial for normal and preformatted text; the rest as the viewer has it.
htmlviewer::TPageSettings EditorPageDefaults();

// The defaults as the user keeps them in the settings store (registryFile, or the user's own
// store when it is empty); on a first run they are written there, where they can be changed.
htmlviewer::TPageSettings ReadViewerSettings(const std::filesystem::path& registryFile);

}  // namespace editor
