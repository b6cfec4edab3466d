#pragma once
// The picture dialog's preview: the file under the cursor, decoded by the program's own loader,
// with the sizes the picture box would give it.
#include <filesystem>
#include <memory>
#include <string>

#include "editor/EditorLayout.h"
#include "editor/EditorPlatform.h"

namespace editor {

struct TPicturePreview {
  std::shared_ptr<const TLoadedPicture> Picture;  // null when the file cannot be shown
  TSize Thumbnail{0, 0};                           // the size the picture box shows it at
  std::string Caption;                             // its actual size, or why there is no preview
};

// Larger files are not decoded just to preview them.
constexpr uintmax_t MaxPreviewFileSize = 64u << 20;

// Never throws: a file that cannot be shown gives a caption that says why.
TPicturePreview PreviewPicture(IPictureLoader& loader, const fs::path& path);

}  // namespace editor
