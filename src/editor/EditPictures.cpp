// The picture panel: showing a question's picture, adding and removing one, the thumbnail size.
#include "common/CodePage1252.h"
#include "common/Files.h"
#include "common/Translate.h"
#include "editor/EditController.h"
#include "images/Bitmap.h"

namespace editor {

namespace {

// Files of differing size are told apart without reading either one; otherwise both are read, at
// most MaxImageFileBytes each, and compared byte for byte.
bool SameContent(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  if (fs::file_size(a, ec) != fs::file_size(b, ec) || ec) return false;
  return common::ReadRegularFile(a, images::MaxImageFileBytes) == common::ReadRegularFile(b, images::MaxImageFileBytes);
}

// "gear-2.png", "gear-3.png"... the first name of that form not yet in the folder.
std::string FreePictureName(const fs::path& folder, const std::string& fileName) {
  // The stem and extension are split at the last dot, so "gear.tar.png" tries "gear.tar-2.png",
  // and a name without an extension such as "notes" tries "notes-2". Each candidate is looked up
  // through ResolvePathNoCase, so a file named "GEAR-2.PNG" already takes "gear-2.png". The loop
  // has no upper bound and ends only when a free name turns up.
  const fs::path name(fileName);
  const std::string stem = name.stem().string(), ext = name.extension().string();
  std::error_code ec;
  for (int n = 2;; ++n) {
    const std::string candidate = stem + "-" + std::to_string(n) + ext;
    // fs::exists with an error code returns false on error, so a candidate whose existence cannot
    // be checked counts as free.
    if (!fs::exists(common::ResolvePathNoCase(folder / candidate), ec)) return candidate;
  }
}

}  // namespace

// The box is always sized to the thumbnail, whatever the tick, and the label always gives the
// picture's real pixels. The returned rect depends on ThumbnailTicked: an unticked 800 x 600
// picture gives {0, 0, 800, 600}. Its origin is always 0, 0.
questions::TRect TEditController::CalcPictureRects(const TLoadedPicture& picture) {
  const TSize thumbnail = ThumbnailSize(picture.Width(), picture.Height());
  PicBox.Bounds.Width = thumbnail.Width;
  PicBox.Bounds.Height = thumbnail.Height;
  PicSizeLabel =
      common::Args(common::Tr("EditPictures", "Actual size: %1 x %2", "a picture's width and height in pixels"),
                   {std::to_string(picture.Width()), std::to_string(picture.Height())});
  if (ThumbnailTicked) return {0, 0, thumbnail.Width, thumbnail.Height};
  return {0, 0, picture.Width(), picture.Height()};
}

// The fixed 200 x 150 bounds replace the thumbnail size that CalcPictureRects left, and the
// emptied PictureFile means no picture is recorded as shown.
void TEditController::ShowPlaceholder() {
  PicFileLabel = common::Args(common::Tr("EditPictures", "FileName: %1", "%1 is the picture's file name"), {""});
  PictureFile.clear();
  PicSizeLabel = common::Args(common::Tr("EditPictures", "Actual size: %1", "%1 is empty: no picture"), {""});
  PicBox.Picture.reset();
  PicBox.Placeholder = true;
  PicBox.Bounds.Width = 200;
  PicBox.Bounds.Height = 150;
}

// An empty name gives the placeholder. Any other outcome short of a successful load shows the
// failure text prepared below: a name that is not plain, a missing or non-regular file, or a load
// that throws, whose own message then replaces the "not found" text.
void TEditController::ShowPicture(const std::string& name) {
  if (name.empty()) {
    ShowPlaceholder();
    return;
  }
  // Question names are kept in Windows-1252, so they are converted before becoming a path.
  const fs::path path = ImagesDir / common::Win1252ToUtf8(name);
  std::string failure =
      common::Args(common::Tr("EditPictures", "File not found %1", "%1 is a file's path"), {path.string()});
  // A name from a file is only ever looked up inside the images folder.
  if (questions::IsPlainPictureName(name)) {
    // The case-insensitive lookup finds the file even when the name's letter case differs from the
    // file on disk.
    const fs::path found = common::ResolvePathNoCase(path);
    std::error_code ec;
    if (fs::is_regular_file(found, ec)) {
      try {
        // Load runs before any other field changes, so a throw here leaves the labels and
        // PictureFile as they were until the failure branch below.
        PicBox.Picture = services_.Pictures.Load(found);
        PicBox.Placeholder = false;
        CalcPictureRects(*PicBox.Picture);
        // PictureFile keeps the Windows-1252 form, while the label shows the UTF-8 one.
        PictureFile = name;
        PicFileLabel = common::Args(common::Tr("EditPictures", "FileName: %1", "%1 is the picture's file name"),
                                    {common::Win1252ToUtf8(name)});
        return;
      } catch (const std::exception& error) {
        failure = common::UserMessage(error);
      }
    }
  }
  // Unlike ShowPlaceholder, this branch leaves PictureFile and the box bounds as they were, and it
  // clears the placeholder flag, so a failed name is not shown as "no picture".
  PicFileLabel = failure;
  PicSizeLabel = common::Args(common::Tr("EditPictures", "Actual size: %1", "%1 is empty: no picture"), {""});
  PicBox.Picture.reset();
  PicBox.Placeholder = false;
}

// Does nothing in browse mode. After the dialog and the checks, the picture is loaded; a throw
// from Load leaves everything unchanged. One of three cases then sets the stored name and the
// pending copy. The images folder itself is only written later, by CopyPendingPicture.
void TEditController::AddPicture() {
  if (EditMode == emBrowse) return;
  // Each filter is a "description|patterns" pair. The first lists all five extensions. The dialog
  // opens in PictureDir, which is set below to the chosen file's folder.
  const TFileDialog dialog{common::Tr("EditPictures", "Add a picture from file"),
                           common::Tr("EditPictures", "All (*.png;*.gif;*.jpg;*.jpeg;*.bmp;") +
                               "|*.png;*.gif;*.jpg;*.jpeg;*.bmp;|" +
                               common::Tr("EditPictures", "Portable Network Graphics (*.png)") + "|*.png|" +
                               common::Tr("EditPictures", "CompuServe GIF Image (*.gif)") + "|*.gif|" +
                               common::Tr("EditPictures", "JPEG Image File (*.jpg)") + "|*.jpg|" +
                               common::Tr("EditPictures", "JPEG Image File (*.jpeg)") + "|*.jpeg|" +
                               common::Tr("EditPictures", "Bitmaps (*.bmp)") + "|*.bmp",
                           "", PictureDir};
  const std::optional<fs::path> source = services_.Dialogs.OpenPicture(dialog);
  if (!source) return;

  // Nothing changes until the picture is read and, when needed, copied.
  const std::string fileName = common::BareFileName(*source);
  // The name must survive a round trip through Windows-1252: a character that the conversion
  // cannot hold changes on the way back, and the name is rejected.
  const std::string pictureName = common::Utf8ToWin1252(fileName);
  if (!questions::IsPlainPictureName(pictureName) || common::Win1252ToUtf8(pictureName) != fileName) {
    ShowError(common::Args(common::Tr("EditPictures",
                                      "The picture's file name \"%1\" cannot be kept in a question: rename the "
                                      "file without control characters, \"..\" or letters outside Western "
                                      "European ones."),
                           {fileName}));
    return;
  }
  std::shared_ptr<const TLoadedPicture> picture = services_.Pictures.Load(*source);

  // The question takes the name under which these very bytes are (or will be) in the images
  // folder, so that its name, its size and its picture always come from one file.
  std::string storedName = fileName;
  std::optional<TPendingPicture> pending;
  const fs::path target = common::ResolvePathNoCase(ImagesDir / fileName);
  std::error_code ec;
  // No file of that name is there yet, so the picture is copied later under its own name,
  // replacing nothing.
  if (!fs::exists(target, ec)) {
    pending = TPendingPicture{*source, picture, false};
  } else if (!common::SameFile(*source, target) && !SameContent(*source, target)) {
    storedName = FreePictureName(ImagesDir, fileName);
    // Uses are counted only among this bank's questions, and without regard to letter case.
    const size_t uses = PictureUses(common::Utf8ToWin1252(common::BareFileName(target)));
    const int useCount = common::TrCount(uses);  // a plain name: lupdate reads no call in the count
    const std::string text = common::Args(
        uses == 1 ? common::Tr("EditPictures",
                               "Replace %1?\r\n\r\nThe images folder already holds a different picture of that "
                               "name, used by %n question in this bank (other banks may use it too): every "
                               "question that uses it would show the new picture.\r\n\r\nNo keeps both: the "
                               "new picture is stored as %2.",
                               "%1 is a picture's path, %2 another file name", 1)
                  : common::Tr("EditPictures",
                               "Replace %1?\r\n\r\nThe images folder already holds a different picture of that "
                               "name, used by %n questions in this bank (other banks may use it too): every "
                               "question that uses it would show the new picture.\r\n\r\nNo keeps both: the "
                               "new picture is stored as %2.",
                               "%1 is a picture's path, %2 another file name", useCount),
        {target.string(), storedName});
    // The default button is No, so dismissing the question keeps both files.
    const bool replace = Ask(text, TMsgIcon::Confirmation, TMsgButtons::YesNoDefaultNo) == TMsgResult::Yes;
    if (replace) storedName = common::BareFileName(target);
    pending = TPendingPicture{*source, picture, replace};
  } else {
    // Same file, or identical bytes: nothing is copied, and the empty pending value below also
    // drops any copy waiting from an earlier add.
    storedName = common::BareFileName(target);  // that file, under the spelling it has there
  }

  pendingPicture_ = std::move(pending);
  // A newly added picture always starts as a thumbnail, so its rect is the thumbnail size.
  ThumbnailTicked = true;
  PictureDir = source->parent_path();
  PicBox.Picture = picture;
  PicBox.Placeholder = false;
  const questions::TRect rect = CalcPictureRects(*picture);
  PictureFile = common::Utf8ToWin1252(storedName);
  PicFileLabel =
      common::Args(common::Tr("EditPictures", "FileName: %1", "%1 is the picture's file name"), {storedName});
  WorkQuestion.PictureName = PictureFile;
  WorkQuestion.PictureRect = rect;
}

// Compares Windows-1252 names in lower case, so "Gear.png" and "gear.PNG" count as one picture.
size_t TEditController::PictureUses(const std::string& name) const {
  const std::string lower = common::Win1252ToLower(name);
  size_t uses = 0;
  for (const auto& entry : List.Entries)
    if (common::Win1252ToLower(entry.Question->PictureName) == lower) ++uses;
  return uses;
}

// Returns true when there is nothing to do: no pending copy, or the question's picture was cleared
// after adding. On any throw it shows the error, returns false and leaves the question's name
// untouched. Otherwise it writes the source's bytes under the question's name, or under a free
// name, and stores the final name in the question.
bool TEditController::CopyPendingPicture(questions::TMechQuestion& question) {
  if (!pendingPicture_ || question.PictureName.empty()) return true;
  const TPendingPicture& pending = *pendingPicture_;
  std::string name = common::Win1252ToUtf8(question.PictureName);
  fs::path target = common::ResolvePathNoCase(ImagesDir / name);
  std::error_code ec;
  try {
    // Without Replace, identical bytes already present need no write. A different file that
    // appeared meanwhile sends the copy to a free name: "gear.png" becomes "gear-2.png", and the
    // question is renamed to match at the end.
    if (fs::exists(target, ec) && !pending.Replace) {
      if (SameContent(pending.Source, target)) return true;
      // Another file of that name arrived while the question was edited: keep both.
      name = FreePictureName(ImagesDir, name);
      // No case-insensitive lookup is needed here: FreePictureName has already checked that no
      // file of that name exists in any case.
      target = ImagesDir / name;
    }
    std::shared_ptr<const TLoadedPicture> replaced;
    // The old picture is loaded before it is overwritten, because its sizes are needed to resize
    // the questions. If it cannot be loaded, replaced stays empty and nothing is resized.
    if (pending.Replace && fs::exists(target, ec)) {
      try {
        replaced = services_.Pictures.Load(target);
      } catch (const std::exception&) {
        // A file that cannot be shown has no size to carry over.
      }
    }
    common::WriteFileAtomic(target, common::ReadRegularFile(pending.Source, images::MaxImageFileBytes));
    // Resizing runs only after the write has succeeded.
    if (replaced) ResizeReplacedPictures(common::Utf8ToWin1252(name), *replaced, *pending.Picture);
  } catch (const std::exception& error) {
    Ask(common::Tr("EditPictures", "Unable to copy file to images directory") + "\r\n" + std::string(error.what()),
        TMsgIcon::Error, TMsgButtons::OK);
    return false;
  }
  question.PictureName = common::Utf8ToWin1252(name);
  return true;
}

// Each question of the list that uses the name, in any letter case, is checked. A rect equal to
// the old thumbnail gets the new thumbnail; a rect equal to the old full size gets the new full
// size. Any other rect is left alone. For example, with an old 800 x 600 picture and a new 400 x
// 300 one, {0, 0, 800, 600} becomes {0, 0, 400, 300}. The thumbnail test comes first, so it wins
// when both match. Each change goes through history_.Replace.
void TEditController::ResizeReplacedPictures(const std::string& name, const TLoadedPicture& before,
                                             const TLoadedPicture& after) {
  // Questions shown at the old picture's thumbnail or actual size get the new picture's.
  const TSize oldThumb = ThumbnailSize(before.Width(), before.Height());
  const TSize newThumb = ThumbnailSize(after.Width(), after.Height());
  const std::string lower = common::Win1252ToLower(name);
  for (size_t i = 0; i < List.Count(); ++i) {
    questions::TMechQuestion q = List.Question(i);
    if (common::Win1252ToLower(q.PictureName) != lower) continue;
    if (q.PictureRect == questions::TRect{0, 0, oldThumb.Width, oldThumb.Height})
      q.PictureRect = {0, 0, newThumb.Width, newThumb.Height};
    else if (q.PictureRect == questions::TRect{0, 0, before.Width(), before.Height()})
      q.PictureRect = {0, 0, after.Width(), after.Height()};
    else continue;
    history_.Replace(List, i, q);
  }
}

// The pending copy is kept, but CopyPendingPicture skips questions whose picture name is empty, so
// it writes nothing for this one.
void TEditController::ClearPicture() {
  if (EditMode == emBrowse) return;
  WorkQuestion.PictureName.clear();
  WorkQuestion.PictureRect = {};
  ShowPicture({});
}

// The tick is stored even without a picture, so the next CalcPictureRects uses it. With a picture,
// the rect follows its real pixels: an unticked 800 x 600 picture gives {0, 0, 800, 600}.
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
