/*
 * Tests how the question editor adds, stores, shows and removes a question's picture, and how the
 * picture loader and the picture dialog's preview read files. A picture is chosen through the fake
 * dialogs with AddPicture, and the working question takes its name and a thumbnail rect. The file
 * is copied into Images() only when SetEditStatus(ebUpdate) stores the question, so a cancel or a
 * failed copy leaves the folder as it was. Names are matched without regard to case, and the
 * thumbnail fits within 200 x 150 while keeping the picture's shape.
 */
#include <sys/stat.h>
#include <unistd.h>

#include "EditorTestSupport.h"
#include "editor/PicturePreview.h"
#include "images/GifDecoder.h"
#include "images/ImageLoader.h"

using namespace editortest;
using Y = TMsgResult;
using questions::TRect;

namespace {

// Editing() starts the controller and switches to new-question mode, so AddPicture works on a
// fresh working question that has no picture yet.
class PicturesTest : public EditorFixture {
protected:
  // An editor in new-question mode, and a picture of w x h pixels elsewhere on disk.
  TEditController& Editing() {
    TEditController& e = Start();
    e.SetEditStatus(ebNew);
    return e;
  }
  // Writes only "w h" as text and creates any missing parent folder first. In these tests the
  // sizes the editor reports match these numbers, and reading a file back shows which picture
  // ended up in Images().
  fs::path Picture(const fs::path& path, int w, int h) {
    fs::create_directories(path.parent_path());
    testsupport::WriteFile(path, std::to_string(w) + " " + std::to_string(h));
    return path;
  }
};

TEST_F(PicturesTest, AddAPortraitPictureAndToggleTheThumbnail) {
  TEditController& e = Editing();
  e.ThumbnailTicked = false;
  dialogs.Pictures = {Picture(dir / "elsewhere" / "tall.png", 300, 400)};
  e.AddPicture();
  EXPECT_EQ(dialogs.Seen[0].Title, "Add a picture from file");
  EXPECT_EQ(dialogs.Seen[0].InitialDir, Images());
  EXPECT_TRUE(e.ThumbnailTicked);
  EXPECT_EQ(e.WorkQuestion.PictureName, "tall.png");
  // The thumbnail scales 300 x 400 by 150/400 = 0.375 to 112.5 x 150, which is kept as 113 x 150.
  EXPECT_EQ(e.WorkQuestion.PictureRect, (TRect{0, 0, 113, 150}));
  EXPECT_EQ(e.PicSizeLabel, "Actual size: 300 x 400");
  EXPECT_EQ(e.PicFileLabel, "FileName: tall.png");
  EXPECT_EQ(e.PicBox.Bounds, (TBounds{7, 49, 113, 150}));
  EXPECT_EQ(e.PictureDir, dir / "elsewhere");
  EXPECT_FALSE(fs::exists(Images() / "tall.png"));  // copied when the question is stored

  // Unticking stores the actual size in the question's rect, but the box on screen keeps showing
  // the thumbnail bounds.
  e.TNailChkClick(false);
  EXPECT_EQ(e.WorkQuestion.PictureRect, (TRect{0, 0, 300, 400}));
  EXPECT_EQ(e.PicBox.Bounds, (TBounds{7, 49, 113, 150}));
  e.SelectTab(1);
  e.SetEditText("a cam");
  e.SetAnswerSelection(0);
  // Storing the question is the step that copies the picture into Images(); until now the file was
  // only in dir/elsewhere.
  e.SetEditStatus(ebUpdate);
  EXPECT_EQ(testsupport::ReadFile(Images() / "tall.png"), "300 400");
  EXPECT_EQ(e.List.Question(0).PictureRect, (TRect{0, 0, 300, 400}));
  // Back in browse mode the stored rect is the actual size, so the test expects the thumbnail box
  // to read as unticked.
  e.QlistboxClick(0);
  EXPECT_FALSE(e.ThumbnailTicked);
  EXPECT_EQ(e.PicBox.Bounds, (TBounds{7, 49, 113, 150}));
  e.TNailChkClick(true);  // ignored while browsing
  EXPECT_EQ(e.List.Question(0).PictureRect, (TRect{0, 0, 300, 400}));
}

TEST_F(PicturesTest, APictureFromTheImagesFolderIsNeitherCopiedNorAsked) {
  TEditController& e = Editing();
  const fs::path inside = Picture(Images() / "cam.png", 400, 300);
  const auto written = fs::last_write_time(inside);
  // The same file under another spelling of its folder, and through a link.
  fs::create_symlink(Images(), dir / "link");
  // The same file is named directly and through the symlinked folder. No message appears and its
  // write time does not change, so it was neither asked about nor copied over itself.
  dialogs.Pictures = {inside, dir / "link" / "cam.png"};
  e.AddPicture();
  e.AddPicture();
  EXPECT_TRUE(messages.Shown.empty());
  EXPECT_EQ(testsupport::ReadFile(inside), "400 300");
  EXPECT_EQ(fs::last_write_time(inside), written);
  EXPECT_EQ(e.WorkQuestion.PictureName, "cam.png");
  // The thumbnail scales 400 x 300 by min(200/400, 150/300) = 0.5 to 200 x 150.
  EXPECT_EQ(e.WorkQuestion.PictureRect, (TRect{0, 0, 200, 150}));
}

TEST_F(PicturesTest, ADifferentPictureOfTheSameNameIsKeptBesideItUnlessReplaced) {
  // Two questions show Gear.PNG, a 10 x 10 picture, at its thumbnail size.
  Picture(Images() / "Gear.PNG", 10, 10);
  questions::TQuestionList bank;
  for (int i = 0; i < 2; ++i) {
    auto q = std::make_unique<questions::TMechQuestion>(QuestionWithText("uses the gear"));
    q->PictureName = "Gear.PNG";
    q->PictureRect = {0, 0, 200, 200};
    bank.Add("", std::move(q));
  }
  bank.Add("", std::make_unique<questions::TMechQuestion>(QuestionWithText("no picture")));
  bank.SaveQuestionFile(Questions() / "Test.vk");
  TEditController& e = Start();
  auto update = [&] {
    e.SetEditStatus(ebUpdate);
    ASSERT_EQ(e.EditMode, emBrowse);
  };

  // No, the default, keeps both: the question gets the new picture under a free name, with its size.
  e.QlistboxClick(2);
  e.SetEditStatus(ebEdit);
  dialogs.Pictures = {Picture(dir / "new" / "gear.png", 640, 480)};
  messages.Answers = {Y::No};
  e.AddPicture();
  EXPECT_EQ(messages.Buttons.back(), TMsgButtons::YesNoDefaultNo);
  EXPECT_NE(messages.Shown.back().find("used by 2 questions in this bank"), std::string::npos) << messages.Shown.back();
  // The free name keeps the chosen file's own spelling and adds -2. The thumbnail scales 640 x 480
  // by 0.3125 to 200 x 150.
  EXPECT_EQ(e.WorkQuestion.PictureName, "gear-2.png");
  EXPECT_EQ(e.WorkQuestion.PictureRect, (TRect{0, 0, 200, 150}));
  update();
  EXPECT_EQ(testsupport::ReadFile(Images() / "gear-2.png"), "640 480");
  EXPECT_EQ(testsupport::ReadFile(Images() / "Gear.PNG"), "10 10");
  EXPECT_EQ(e.PicSizeLabel, "Actual size: 640 x 480");  // shown from the stored name

  // An identical file needs no question: the question uses the one already there.
  e.SetEditStatus(ebEdit);
  // Here the name is in yet another case but the content is the same. No second message appears,
  // and the question takes the existing file's name and the 200 x 200 rect that the other
  // questions store.
  dialogs.Pictures = {Picture(dir / "same" / "GEAR.png", 10, 10)};
  e.AddPicture();
  EXPECT_EQ(messages.Shown.size(), 1u);
  EXPECT_EQ(e.WorkQuestion.PictureName, "Gear.PNG");
  EXPECT_EQ(e.WorkQuestion.PictureRect, (TRect{0, 0, 200, 200}));
  e.SetEditStatus(ebCancel);

  // Yes replaces the file when the question is stored; the questions that used it get its size.
  e.SetEditStatus(ebEdit);
  dialogs.Pictures = {Picture(dir / "tall" / "gear.png", 300, 400)};
  // With Yes the old content stays until the update. After it, all three questions point at
  // Gear.PNG and get the thumbnail of 300 x 400, which is 113 x 150.
  messages.Answers = {Y::Yes};
  e.AddPicture();
  EXPECT_EQ(e.WorkQuestion.PictureName, "Gear.PNG");
  EXPECT_EQ(testsupport::ReadFile(Images() / "Gear.PNG"), "10 10");
  update();
  EXPECT_EQ(testsupport::ReadFile(Images() / "Gear.PNG"), "300 400");
  for (size_t i : {0u, 1u, 2u}) {
    EXPECT_EQ(e.List.Question(i).PictureName, "Gear.PNG");
    EXPECT_EQ(e.List.Question(i).PictureRect, (TRect{0, 0, 113, 150})) << i;
  }
}

TEST_F(PicturesTest, ACancelledEditLeavesTheImagesFolderAsItWas) {
  TEditController& e = Editing();
  dialogs.Pictures = {Picture(dir / "big.png", 800, 600)};
  e.AddPicture();
  EXPECT_EQ(e.WorkQuestion.PictureName, "big.png");
  // Because the copy only happens on update, cancelling leaves nothing in Images().
  e.SetEditStatus(ebCancel);
  EXPECT_TRUE(fs::is_empty(Images()));
}

TEST_F(PicturesTest, AFailedLoadOrCopyChangesNothing) {
  TEditController& e = Editing();
  dialogs.Pictures = {Picture(dir / "first.png", 400, 300)};
  e.AddPicture();
  e.ThumbnailTicked = false;
  const auto before = e.WorkQuestion;
  const fs::path folder = e.PictureDir;

  fs::create_directories(dir / "other");
  testsupport::WriteFile(dir / "other" / "broken.png", "not a picture");
  dialogs.Pictures = {dir / "other" / "broken.png"};
  // A file with no picture in it is added through Run. The test expects exactly one error message,
  // and every picture field and label stays as it was before.
  e.Run([&] { e.AddPicture(); });
  ASSERT_EQ(messages.Shown.size(), 1u);
  EXPECT_EQ(messages.Icons[0], TMsgIcon::Error);

  EXPECT_EQ(e.WorkQuestion, before);
  EXPECT_EQ(e.PictureDir, folder);
  EXPECT_FALSE(e.ThumbnailTicked);
  EXPECT_EQ(e.PicFileLabel, "FileName: first.png");
  EXPECT_EQ(e.PicSizeLabel, "Actual size: 400 x 300");

  // A copy that fails keeps the question in the editor, to be stored once the folder is back.
  fs::remove_all(Images());
  e.SelectTab(1);
  e.SetEditText("a gear");
  e.SetAnswerSelection(0);
  // With Images() gone the copy fails, so the question stays in emNew and the list stays empty.
  // The second update, after the folder is back, stores the question and copies the file.
  e.SetEditStatus(ebUpdate);
  ASSERT_EQ(messages.Shown.size(), 2u);
  EXPECT_EQ(messages.Shown[1].rfind("Unable to copy file to images directory", 0), 0u);
  EXPECT_EQ(e.EditMode, emNew);
  EXPECT_EQ(e.List.Count(), 0u);
  fs::create_directories(Images());
  e.SetEditStatus(ebUpdate);
  EXPECT_EQ(e.List.Count(), 1u);
  EXPECT_EQ(testsupport::ReadFile(Images() / "first.png"), "400 300");
}

TEST_F(PicturesTest, ANameThatCannotBeStoredIsRefused) {
  TEditController& e = Editing();
  dialogs.Pictures = {Picture(dir / "\xE4\xB8\x80.png", 10, 10), Picture(dir / "a\tb.png", 10, 10)};
  // Both names are refused, each with its own message, and the working question keeps no picture
  // name.
  e.AddPicture();
  e.AddPicture();
  EXPECT_EQ(messages.Shown.size(), 2u);
  EXPECT_EQ(e.WorkQuestion.PictureName, "");
}

// Characters that mean something in HTML are fine in a file name: the pages escape them.
TEST_F(PicturesTest, NamesWithHtmlCharactersAreKeptAndFound) {
  TEditController& e = Editing();
  const char* names[] = {"nut&bolt.png", "say \"cheese\".png", "a<b>.png"};
  for (const char* name : names) {
    dialogs.Pictures = {Picture(dir / "elsewhere" / name, 40, 30)};
    e.AddPicture();
    EXPECT_EQ(e.WorkQuestion.PictureName, name);
    e.SelectTab(1);
    e.SetEditText("a bolt");
    e.SetAnswerSelection(0);
    // Each pass stores one question and opens a new one. The cancel after the loop drops the last,
    // empty one, leaving three questions to click through in order.
    e.SetEditStatus(ebUpdate);
    e.SetEditStatus(ebNew);
  }
  e.SetEditStatus(ebCancel);
  ASSERT_TRUE(messages.Shown.empty()) << messages.Shown.front();
  for (int i = 0; i < 3; ++i) {
    e.QlistboxClick(i);
    EXPECT_EQ(e.PicFileLabel, std::string("FileName: ") + names[i]);
    EXPECT_EQ(e.PicSizeLabel, "Actual size: 40 x 30");
  }
}

TEST_F(PicturesTest, ShowingStoredPictureNames) {
  Picture(Images() / "Lever.png", 1000, 900);
  Picture(base / "HTML" / "secret.png", 10, 10);
  questions::TQuestionList list;
  // lever.PNG is found as Lever.png. missing.png is absent. ../secret.png leads through .. to a
  // file the test made at base/HTML/secret.png, yet it is reported not found, as is the name
  // holding a quote.
  for (const char* name : {"lever.PNG", "missing.png", "../secret.png", "a\"b.png"}) {
    auto q = std::make_unique<questions::TMechQuestion>();
    q->PictureName = name;
    q->PictureRect = {0, 0, 200, 180};
    list.Add("", std::move(q));
  }
  list.SaveQuestionFile(Questions() / "Test.vk");
  TEditController& e = Start();
  EXPECT_EQ(e.PicFileLabel, "FileName: lever.PNG");
  EXPECT_EQ(e.PicSizeLabel, "Actual size: 1000 x 900");
  // The stored rect of 200 x 180 becomes the box bounds as it stands, and is not recomputed from
  // the actual size of 1000 x 900.
  EXPECT_EQ(e.PicBox.Bounds, (TBounds{7, 49, 200, 180}));
  EXPECT_TRUE(e.ThumbnailTicked);
  for (int i : {1, 2, 3}) {
    e.QlistboxClick(i);
    EXPECT_EQ(e.PicFileLabel, "File not found " + (Images() / e.List.Question(i).PictureName).string());
    EXPECT_EQ(e.PicSizeLabel, "Actual size: ");
    EXPECT_FALSE(e.PicBox.Picture);
    EXPECT_FALSE(e.PicBox.Placeholder);
    EXPECT_EQ(e.PicBox.Bounds, (TBounds{7, 49, 200, 180}));  // the box keeps its bounds
  }
  // Without a picture in the box the thumbnail toggle leaves the stored size alone.
  e.SetEditStatus(ebEdit);
  e.TNailChkClick(false);
  EXPECT_EQ(e.WorkQuestion.PictureRect, (TRect{0, 0, 200, 180}));
  // Removing the picture shows the placeholder.
  e.ClearPicture();
  EXPECT_EQ(e.WorkQuestion.PictureName, "");
  EXPECT_EQ(e.WorkQuestion.PictureRect, TRect{});
  EXPECT_TRUE(e.PicBox.Placeholder);
  // Once the picture is removed, the placeholder takes the full 200 x 150 area and the rect is
  // reset to empty.
  EXPECT_EQ(e.PicBox.Bounds, (TBounds{7, 49, 200, 150}));
  EXPECT_EQ(e.PicFileLabel, "FileName: ");
  EXPECT_EQ(e.PicSizeLabel, "Actual size: ");
}

// Checks the editor's loader against images::LoadImageFromFile on BMP, JPEG and PNG samples by
// width and height. It then expects each damaged, wrong, missing or special file to throw a
// common::Exception whose message contains the file name.
TEST(PictureLoaderTest, ReadsBmpGifJpegAndPngAndExplainsTheRest) {
  TFilePictureLoader loader;
  for (const char* name : {"bmp24.bmp", "jpeg.jpg", "rgb-trns.png"}) {
    auto picture = loader.Load(testsupport::Fixture(std::string("images/") + name));
    auto transparency = images::TTransparency::tpNone;
    std::unique_ptr<images::TBitmap> mask;
    auto expected = images::LoadImageFromFile(testsupport::Fixture(std::string("images/") + name), transparency, mask);
    ASSERT_TRUE(expected);
    EXPECT_EQ(picture->Width(), expected->Width()) << name;
    EXPECT_EQ(picture->Height(), expected->Height()) << name;
  }
  // A GIF shows its first frame, the size of its logical screen, with its transparency.
  for (const char* name : {"still.gif", "anim.gif"}) {
    const std::string data = testsupport::ReadFile(testsupport::Fixture(std::string("images/") + name));
    images::TGif gif;
    gif.LoadFromStream(data);
    auto picture = loader.Load(testsupport::Fixture(std::string("images/") + name));
    EXPECT_EQ(picture->Width(), gif.ScreenWidth) << name;
    EXPECT_EQ(picture->Height(), gif.ScreenHeight) << name;
    EXPECT_EQ(picture->Mask != nullptr, gif.Transparent()) << name;
  }
  testsupport::TTempDir dir;
  // These are real pictures cut short after 30 and 60 bytes, so each one begins as a valid file.
  testsupport::WriteFile(dir / "damaged.gif", testsupport::ReadFile(testsupport::Fixture("images/still.gif")).substr(0, 30));
  testsupport::WriteFile(dir / "damaged.png", testsupport::ReadFile(testsupport::Fixture("images/rgb8.png")).substr(0, 60));
  testsupport::WriteFile(dir / "text.jpg", "not a picture at all");
  ASSERT_EQ(::mkfifo((dir / "pipe.png").c_str(), 0600), 0);  // reading it would wait for ever
  // Every failure names the file.
  for (const char* name : {"damaged.png", "damaged.gif", "text.jpg", "missing.png", "pipe.png"}) {
    try {
      loader.Load(dir / name);
      ADD_FAILURE() << name << " was loaded";
    } catch (const common::Exception& e) {
      EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
    }
  }
  EXPECT_THROW(loader.Load(dir / "missing.png"), common::EFileError);
  EXPECT_THROW(loader.Load("/dev/zero"), common::EFileError);  // reading it would never end
}

}  // namespace

// PreviewPicture reads the file through the fixture's picture loader. A readable file gives the
// picture, its thumbnail (300 x 400 becomes 113 x 150) and its caption, and an unreadable one
// gives a caption naming the path. A folder, a missing file or an empty path gives no picture and
// an empty caption.
TEST_F(PicturesTest, TheDialogPreviewsAPictureWithItsSizesOrSaysWhyNot) {
  TPicturePreview preview = PreviewPicture(pictures, Picture(dir / "p" / "tall.png", 300, 400));
  ASSERT_TRUE(preview.Picture);
  EXPECT_EQ(preview.Thumbnail, (TSize{113, 150}));
  EXPECT_EQ(preview.Caption, "Actual size: 300 x 400");

  testsupport::WriteFile(dir / "p" / "broken.png", "not a picture");
  preview = PreviewPicture(pictures, dir / "p" / "broken.png");
  EXPECT_FALSE(preview.Picture);
  EXPECT_EQ(preview.Caption, "cannot read " + (dir / "p" / "broken.png").string());

  for (const fs::path& nothing : {dir / "p", dir / "p" / "missing.png", fs::path()}) {
    preview = PreviewPicture(pictures, nothing);
    EXPECT_FALSE(preview.Picture);
    EXPECT_EQ(preview.Caption, "") << nothing;
  }
}
