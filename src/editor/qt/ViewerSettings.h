#pragma once
// The page defaults of the editor's two viewers, the preview and the printed page.
#include <filesystem>

#include "editor/EditorPageDefaults.h"
#include "htmlviewer/layout/Page.h"

namespace editor {

// The defaults as the user keeps them in the settings store (registryFile, or the user's own
// store when it is empty); on a first run they are written there, where they can be changed.
htmlviewer::TPageSettings ReadViewerSettings(const std::filesystem::path& registryFile);

}  // namespace editor
