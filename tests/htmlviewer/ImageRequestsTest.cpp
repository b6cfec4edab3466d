// A host that supplies a page's pictures: from memory, as bitmaps, from files, or later.
#include <gtest/gtest.h>

#include "htmlviewer/layout/ImageObj.h"
#include "htmlviewer/layout/Page.h"
#include "htmlviewer/layout/TextSection.h"
#include "support/TestSupport.h"

using namespace htmlviewer;

namespace {

std::string StillGif() { return testsupport::ReadFile(testsupport::Fixture("images/still.gif")); }  // 37 x 23

// The pictures of a page in text order (the pages here hold them in their first text section).
std::vector<TImageObj*> Pictures(THtmlPage& page) {
  std::vector<TImageObj*> pictures;
  for (const TTextPlace& place : page.Document().TextSections())
    for (auto& object : place.Section->Objects)
      if (TImageObj* image = object->AsImage()) pictures.push_back(image);
  return pictures;
}

struct TRequestedPage {
  TFakeTextMeasurer measurer;
  THtmlPage page{measurer};
  std::vector<std::string> asked;
  void Load(const std::string& html) {
    page.LoadHtml(html);
    page.LayOut(600);
  }
};

}  // namespace

TEST(ImageRequests, TheHostAnswersWithBytesAFileOrLater) {
  testsupport::TTempDir root;
  std::filesystem::create_directory(root / "Images");
  testsupport::WriteFile(root / "Images" / "file.gif", StillGif());
  TRequestedPage host;
  host.page.ServerRoot = root.path().string();
  host.page.ImageRequests.OnImageRequest = [&](const std::string& source) {
    host.asked.push_back(source);
    if (source == "mem.gif") return TImageReply{TImageAnswer::iaData, StillGif()};
    if (source == "junk.gif") return TImageReply{TImageAnswer::iaData, "not a picture at all, not at all"};
    if (source == "later.gif") return TImageReply{TImageAnswer::iaWait, {}};
    return TImageReply{};
  };
  host.Load("<p><img src=mem.gif><img src=/Images/file.gif><img src=junk.gif><img src=later.gif alt=Soon>"
            "<img src=MEM.gif><img src=later.gif>");
  // Asked once for each name, as the page writes it; letter case does not make another picture.
  EXPECT_EQ(host.asked, (std::vector<std::string>{"mem.gif", "/Images/file.gif", "junk.gif", "later.gif"}));
  const auto pictures = Pictures(host.page);
  ASSERT_EQ(pictures.size(), 6u);
  for (size_t i : {0u, 1u, 4u}) {
    ASSERT_NE(pictures[i]->Item, nullptr) << i;
    EXPECT_EQ(pictures[i]->Width, 37) << i;
  }
  EXPECT_TRUE(pictures[2]->Failed);
  for (size_t i : {3u, 5u}) {
    EXPECT_TRUE(pictures[i]->Delayed && !pictures[i]->Failed) << i;
    EXPECT_TRUE(pictures[i]->Waiting()) << i;
  }
  EXPECT_TRUE(host.page.Document().IsAwaited("LATER.GIF"));
}

TEST(ImageRequests, AnAwaitedPictureShowsWhenItComes) {
  TRequestedPage host;
  host.page.ImageRequests.OnImageRequest = [&](const std::string& source) {
    host.asked.push_back(source);
    return TImageReply{TImageAnswer::iaWait, {}};
  };
  host.Load("<p><img src=gear.gif alt=Gear><br><img src=gear.gif><br><img src=cam.gif><img src=lever.gif>");
  const int32_t before = host.page.Height();
  EXPECT_TRUE(host.page.InsertImage("GEAR.gif", StillGif()));
  const auto pictures = Pictures(host.page);
  for (size_t i : {0u, 1u}) {
    ASSERT_NE(pictures[i]->Item, nullptr) << i;
    EXPECT_FALSE(pictures[i]->Delayed || pictures[i]->Failed) << i;
  }
  EXPECT_TRUE(pictures[2]->Waiting());
  EXPECT_NE(host.page.Height(), before);  // laid out again around the picture's own size
  // Data that is no picture: the placeholder turns into the broken-picture one.
  EXPECT_FALSE(host.page.InsertImage("cam.gif", "GIF89a but nothing after it that makes a picture"));
  EXPECT_TRUE(pictures[2]->Failed && !pictures[2]->Delayed);
  EXPECT_EQ(host.asked.size(), 3u);  // nothing asked again
  // A picture gone before its data came is forgotten; a page without it takes the data calmly.
  host.Load("<p>no pictures");
  EXPECT_FALSE(host.page.Document().IsAwaited("lever.gif"));
  EXPECT_TRUE(host.page.InsertImage("lever.gif", StillGif()));
}

TEST(ImageRequests, ABitmapRequestComesFirstAndMayNameATransparentColour) {
  TRequestedPage host;
  bool imageAsked = false;
  host.page.ImageRequests.OnImageRequest = [&](const std::string&) {
    imageAsked = true;
    return TImageReply{};
  };
  host.page.ImageRequests.OnBitmapRequest = [&](const std::string& source, std::unique_ptr<images::TBitmap>& bitmap,
                                                TColor& transparent) {
    host.asked.push_back(source);
    if (source == "none.bmp") return;
    bitmap = std::make_unique<images::TBitmap>(8, 4, images::TPixelFormat::pf24bit);
    bitmap->SetPixel24(0, 0, {255, 0, 0});
    if (source == "red.bmp") transparent = 0x0000FF;  // red
  };
  host.Load("<p><img src=red.bmp><img src=plain.bmp><img src=plain.bmp transp><img src=none.bmp>");
  EXPECT_FALSE(imageAsked);
  EXPECT_EQ(host.asked, (std::vector<std::string>{"red.bmp", "plain.bmp", "none.bmp"}));
  const auto pictures = Pictures(host.page);
  ASSERT_EQ(pictures.size(), 4u);
  ASSERT_NE(pictures[0]->Item, nullptr);
  ASSERT_NE(pictures[0]->Item->Mask(), nullptr);
  EXPECT_TRUE(images::MaskBit(*pictures[0]->Item->Mask(), 0, 0));   // the red pixel
  EXPECT_FALSE(images::MaskBit(*pictures[0]->Item->Mask(), 1, 0));  // a black one
  EXPECT_EQ(pictures[1]->Item->Mask(), nullptr);
  // TRANSP takes the lower-left colour (black) out of a copy; the plain use stays opaque.
  ASSERT_NE(pictures[2]->Item->Mask(), nullptr);
  EXPECT_TRUE(images::MaskBit(*pictures[2]->Item->Mask(), 1, 0));
  EXPECT_TRUE(pictures[3]->Failed);
}
