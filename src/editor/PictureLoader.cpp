#include "common/Files.h"
#include "editor/EditorPlatform.h"
#include "images/ImageLoader.h"

namespace editor {

std::shared_ptr<const TLoadedPicture> TFilePictureLoader::Load(const fs::path& path) {
  // The user may pick a device or a pipe: only a regular file of a picture's size is read.
  const std::string data = common::ReadRegularFile(path, images::MaxImageFileBytes);
  const images::TImageType type = images::DetectImageType(data);
  if (type == images::TImageType::itGIF87 || type == images::TImageType::itGIF89) {
    std::string ext = path.extension().string();
    if (!ext.empty()) ext.erase(0, 1);
    throw common::Exception("Unknown picture file extension (." + (ext.empty() ? std::string("gif") : ext) + ")");
  }
  auto transparency = images::TTransparency::tpNone;
  auto picture = std::make_shared<TLoadedPicture>();
  std::unique_ptr<images::TBitmap> bitmap;
  try {
    bitmap = images::LoadImageFromStream(data, transparency, picture->Mask);
  } catch (const std::exception& error) {
    // The decoders know what is wrong but not which file it is.
    throw common::Exception("\"" + path.string() + "\": " + common::UserMessage(error));
  }
  if (!bitmap || bitmap->Empty())
    throw common::Exception("\"" + path.string() + "\" is not a picture that can be shown (BMP, JPEG or PNG), or it is damaged.");
  picture->Bitmap = std::move(*bitmap);
  return picture;
}

}  // namespace editor
