#include "common/Files.h"
#include "common/Translate.h"
#include "editor/EditorPlatform.h"
#include "images/GifAnimation.h"
#include "images/ImageLoader.h"

namespace editor {

namespace {

// A GIF shows its first frame, as a page shows it before its animation starts.
std::unique_ptr<images::TBitmap> LoadGifFirstFrame(std::string_view data, std::unique_ptr<images::TBitmap>& mask) {
  bool singleFrame = false;
  const std::unique_ptr<images::TGifAnimation> gif = images::LoadGifFromStream(data, singleFrame);
  if (!gif || gif->FrameCount < 1) return nullptr;
  auto bitmap = std::make_unique<images::TBitmap>(gif->GetBitmap());
  if (const images::TBitmap* gifMask = gif->GetMask()) mask = std::make_unique<images::TBitmap>(*gifMask);
  return bitmap;
}

}  // namespace

std::shared_ptr<const TLoadedPicture> TFilePictureLoader::Load(const fs::path& path) {
  // The user may pick a device or a pipe: only a regular file of a picture's size is read.
  const std::string data = common::ReadRegularFile(path, images::MaxImageFileBytes);
  const images::TImageType type = images::DetectImageType(data);
  auto transparency = images::TTransparency::tpNone;
  auto picture = std::make_shared<TLoadedPicture>();
  std::unique_ptr<images::TBitmap> bitmap;
  try {
    if (type == images::TImageType::itGIF87 || type == images::TImageType::itGIF89)
      bitmap = LoadGifFirstFrame(data, picture->Mask);
    else
      bitmap = images::LoadImageFromStream(data, transparency, picture->Mask);
  } catch (const std::exception& error) {
    // The decoders know what is wrong but not which file it is.
    throw common::Exception("\"" + path.string() + "\": " + common::UserMessage(error));
  }
  if (!bitmap || bitmap->Empty())
    throw common::Exception(
        common::Args(common::Tr("PictureLoader",
                                "\"%1\" is not a picture that can be shown (BMP, GIF, JPEG or PNG), or it is damaged."),
                     {path.string()}));
  picture->Bitmap = std::move(*bitmap);
  return picture;
}

}  // namespace editor
