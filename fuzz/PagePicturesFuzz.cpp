// Pictures of a page read from files, as the viewer and the printer read them: the input up to its
// first newline is the page, the rest the bytes of the pictures in a small tree made for the run.
// The page's names may climb out of the server root, go through links, or name a folder, a pipe or
// a device; only regular files inside the root may load, and nothing may crash or hang.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/Files.h"
#include "htmlviewer/layout/Page.h"

namespace {

namespace fs = std::filesystem;

// root/Images holds the picture under several names and the awkward entries; outside/ holds a copy
// that must never be read. Removed when the fuzzer ends.
class TPictureTree {
public:
  TPictureTree() : base_(fs::temp_directory_path() / ("fuzz-page-pictures-" + std::to_string(::getpid()))) {
    const fs::path images = Root() / "Images";
    fs::create_directories(images / "dir.gif");
    fs::create_directories(base_ / "outside");
    for (const char* name : {"a.gif", "a.png", "a.bmp", "a.jpg", "sub/b.gif"}) {
      fs::create_directories((images / name).parent_path());
      fs::create_symlink(images / "picture", images / name);
    }
    fs::create_symlink(base_ / "outside" / "secret.png", images / "out.png");
    fs::create_symlink("/dev/zero", images / "zero.gif");
    ::mkfifo((images / "fifo.gif").c_str(), 0600);
  }
  ~TPictureTree() {
    std::error_code ec;
    fs::remove_all(base_, ec);
  }
  fs::path Root() const { return base_ / "root"; }
  void Write(std::string_view bytes) const {
    common::WriteFileAtomic(Root() / "Images" / "picture", bytes);
    common::WriteFileAtomic(base_ / "outside" / "secret.png", bytes);
  }

private:
  fs::path base_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace htmlviewer;
  static const TPictureTree tree;
  const std::string input(reinterpret_cast<const char*>(data), size);
  const size_t newline = input.find('\n');
  const std::string html = input.substr(0, newline);
  tree.Write(newline == std::string::npos ? std::string() : input.substr(newline + 1));
  TFakeTextMeasurer measurer;
  THtmlPage page(measurer);
  page.ServerRoot = tree.Root().string();
  page.LoadHtml(html);
  page.LayOut(400);
  TRecordingCanvas canvas(measurer);
  page.Paint(canvas, TClipRect{0, 0, 400, 2000}, 0);
  // The outside copy has the same bytes; had it loaded, its own name would be in the cache.
  const fs::path outside = tree.Root().parent_path() / "outside" / "secret.png";
  if (page.ImageCache().IndexOf(outside.string()) >= 0) std::abort();
  return 0;
}
