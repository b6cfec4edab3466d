#include "editor/PicturePreview.h"

#include "common/Exception.h"

namespace editor {

TPicturePreview PreviewPicture(IPictureLoader& loader, const fs::path& path) {
  TPicturePreview preview;
  std::error_code error;
  if (!fs::is_regular_file(path, error)) return preview;  // a folder, or nothing chosen yet
  const uintmax_t size = fs::file_size(path, error);
  if (!error && size > MaxPreviewFileSize) {
    preview.Caption = "Too large to preview (" + std::to_string(size >> 20) + " MB)";
    return preview;
  }
  try {
    preview.Picture = loader.Load(path);
    preview.Thumbnail = ThumbnailSize(preview.Picture->Width(), preview.Picture->Height());
    preview.Caption = "Actual size: " + std::to_string(preview.Picture->Width()) + " x " +
                      std::to_string(preview.Picture->Height());
  } catch (const std::exception& e) {
    preview.Picture.reset();
    preview.Caption = common::UserMessage(e);
  }
  return preview;
}

}  // namespace editor
