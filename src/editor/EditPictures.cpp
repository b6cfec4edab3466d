// The picture panel: showing a question's picture, adding and removing one, the thumbnail size.
#include "common/CodePage1252.h"
#include "common/Files.h"
#include "editor/EditController.h"

namespace editor {

bool IsSafePictureName(std::string_view name) {
  if (name.empty() || name.find("..") != std::string_view::npos) return false;
  for (unsigned char ch : name)
    if (ch < 0x20 || ch == 0x7F || ch == '/' || ch == '\\' || ch == '"') return false;
  return true;
}

questions::TRect TEditController::CalcPictureRects(const TLoadedPicture& picture) {
  const TSize thumbnail = ThumbnailSize(picture.Width(), picture.Height());
  PicBox.Bounds.Width = thumbnail.Width;
  PicBox.Bounds.Height = thumbnail.Height;
  PicSizeLabel = "Actual size: " + std::to_string(picture.Width()) + " x " + std::to_string(picture.Height());
  if (ThumbnailTicked) return {0, 0, thumbnail.Width, thumbnail.Height};
  return {0, 0, picture.Width(), picture.Height()};
}

void TEditController::ShowPlaceholder() {
  PicFileLabel = "FileName: ";
  PictureFile.clear();
  PicSizeLabel = "Actual size: ";
  PicBox.Picture.reset();
  PicBox.Placeholder = true;
  PicBox.Bounds.Width = 200;
  PicBox.Bounds.Height = 150;
}

void TEditController::ShowPicture(const std::string& name) {
  if (name.empty()) {
    ShowPlaceholder();
    return;
  }
  const fs::path path = ImagesDir / common::Win1252ToUtf8(name);
  std::string failure = "File not found " + path.string();
  // A name from a file is only ever looked up inside the images folder.
  if (IsSafePictureName(name)) {
    const fs::path found = common::ResolvePathNoCase(path);
    std::error_code ec;
    if (fs::is_regular_file(found, ec)) {
      try {
        PicBox.Picture = services_.Pictures.Load(found);
        PicBox.Placeholder = false;
        CalcPictureRects(*PicBox.Picture);
        PictureFile = name;
        PicFileLabel = "FileName: " + common::Win1252ToUtf8(name);
        return;
      } catch (const std::exception& error) {
        failure = error.what();
      }
    }
  }
  PicFileLabel = failure;
  PicSizeLabel = "Actual size: ";
  PicBox.Picture.reset();
  PicBox.Placeholder = false;
}

void TEditController::AddPicture() {
  if (EditMode == emBrowse) return;
  const TFileDialog dialog{
      "Add a picture from file",
      "All (*.png;*.gif;*.jpg;*.jpeg;*.bmp;|*.png;*.gif;*.jpg;*.jpeg;*.bmp;|Portable Network Graphics (*.png)|*.png|"
      "CompuServe GIF Image (*.gif)|*.gif|JPEG Image File (*.jpg)|*.jpg|JPEG Image File (*.jpeg)|*.jpeg|"
      "Bitmaps (*.bmp)|*.bmp",
      "", PictureDir};
  const std::optional<fs::path> source = services_.Dialogs.OpenPicture(dialog);
  if (!source) return;

  // Nothing changes until the picture is read and, when needed, copied.
  const std::string fileName = common::BareFileName(*source);
  const std::string pictureName = common::Utf8ToWin1252(fileName);
  if (!IsSafePictureName(pictureName) || common::Win1252ToUtf8(pictureName) != fileName) {
    ShowError("The picture's file name \"" + fileName +
              "\" cannot be kept in a question: rename the file without quotes, control characters, "
              "\"..\" or letters outside Western European ones.");
    return;
  }
  std::shared_ptr<const TLoadedPicture> picture = services_.Pictures.Load(*source);

  const fs::path target = common::ResolvePathNoCase(ImagesDir / fileName);
  std::error_code ec;
  if (!common::SameFile(*source, target)) {
    bool copy = true;
    if (fs::exists(target, ec))
      copy = Ask("Replace " + target.string(), TMsgIcon::Confirmation, TMsgButtons::YesNo) == TMsgResult::Yes;
    if (copy) {
      try {
        common::WriteFileAtomic(target, common::ReadWholeFile(*source));
      } catch (const std::exception&) {
        Ask("Unable to copy file to images directory", TMsgIcon::None, TMsgButtons::OK);
        return;
      }
    }
  }

  ThumbnailTicked = true;
  PictureDir = source->parent_path();
  PicBox.Picture = picture;
  PicBox.Placeholder = false;
  const questions::TRect rect = CalcPictureRects(*picture);
  PictureFile = pictureName;
  PicFileLabel = "FileName: " + fileName;
  WorkQuestion.PictureName = pictureName;
  WorkQuestion.PictureRect = rect;
}

void TEditController::ClearPicture() {
  if (EditMode == emBrowse) return;
  WorkQuestion.PictureName.clear();
  WorkQuestion.PictureRect = {};
  ShowPicture({});
}

void TEditController::TNailChkClick(bool ticked) {
  if (EditMode == emBrowse) return;
  ThumbnailTicked = ticked;
  // Without a picture in the box there is no size to store: keep what the question has.
  if (WorkQuestion.PictureName.empty() || !PicBox.Picture) return;
  const int width = PicBox.Picture->Width(), height = PicBox.Picture->Height();
  const TSize thumbnail = ThumbnailSize(width, height);
  WorkQuestion.PictureRect = ticked ? questions::TRect{0, 0, thumbnail.Width, thumbnail.Height}
                                    : questions::TRect{0, 0, width, height};
}

}  // namespace editor
