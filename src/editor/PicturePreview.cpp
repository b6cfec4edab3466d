/*
 * Builds the preview for one file: a size check comes first, then the loader runs, and every
 * failure is turned into a caption.
 */
#include "editor/PicturePreview.h"

#include "common/Exception.h"
#include "common/Translate.h"

namespace editor {

TPicturePreview PreviewPicture(IPictureLoader& loader, const fs::path& path) {
  TPicturePreview preview;
  std::error_code error;
  if (!fs::is_regular_file(path, error)) return preview;  // a folder, or nothing chosen yet
  const uintmax_t size = fs::file_size(path, error);
  // If the size cannot be read, the file is still tried. The megabytes in the caption round down,
  // so a 100.5 MiB file shows 100.
  if (!error && size > MaxPreviewFileSize) {
    preview.Caption =
        common::Args(common::Tr("PicturePreview", "Too large to preview (%1 MB)"), {std::to_string(size >> 20)});
    return preview;
  }
  try {
    preview.Picture = loader.Load(path);
    preview.Thumbnail = ThumbnailSize(preview.Picture->Width(), preview.Picture->Height());
    preview.Caption =
        common::Args(common::Tr("PicturePreview", "Actual size: %1 x %2", "a picture's width and height in pixels"),
                     {std::to_string(preview.Picture->Width()), std::to_string(preview.Picture->Height())});
  } catch (const std::exception& e) {
    // Nothing is shown when the load fails.
    preview.Picture.reset();
    preview.Caption = common::UserMessage(e);
  }
  return preview;
}

}  // namespace editor
