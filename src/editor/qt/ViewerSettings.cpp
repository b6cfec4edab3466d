#include "editor/qt/ViewerSettings.h"

#include <string_view>

#include "common/RegistryStore.h"
#include "htmlviewer/layout/PageSettingsStore.h"

namespace editor {

htmlviewer::TPageSettings ReadViewerSettings(const std::filesystem::path& registryFile) {
  constexpr std::string_view key = "Software\\Orvane\\Duzoruvuro\\Viewer";
  common::TRegistryStore store(registryFile.empty() ? common::TRegistryStore::DefaultFile() : registryFile);
  if (htmlviewer::NoPageSettings(store, key)) {
    htmlviewer::WritePageSettings(store, key, EditorPageDefaults());
    try {
      store.Flush();
    } catch (const common::Exception&) {
      // A settings folder that cannot be written only means the defaults are not offered for editing.
    }
  }
  return htmlviewer::ReadPageSettings(store, key, EditorPageDefaults());
}

}  // namespace editor
