// Arbitrary bytes as a picture the user adds to a question, loaded as the editor loads it, and
// reduced for palette screens of 16 and 256 colours.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/Exception.h"
#include "common/Files.h"
#include "editor/EditorPlatform.h"
#include "images/ColorReduction.h"
#include "images/ScreenPalette.h"

namespace {

const std::filesystem::path& ScratchFile() {
  static const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("fuzz-picture-" + std::to_string(::getpid()) + ".png");
  return path;
}

struct TScratchCleanup {
  ~TScratchCleanup() {
    std::error_code ec;
    std::filesystem::remove(ScratchFile(), ec);
    images::SetScreenColorClass(24);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const TScratchCleanup cleanup;
  common::WriteFileAtomic(ScratchFile(), std::string_view(reinterpret_cast<const char*>(data), size));
  editor::TFilePictureLoader loader;
  std::shared_ptr<const editor::TLoadedPicture> picture;
  try {
    picture = loader.Load(ScratchFile());
  } catch (const common::Exception& error) {
    if (std::string(error.what()).empty()) std::abort();  // every failure says why
    return 0;
  }
  if (picture->Width() <= 0 || picture->Height() <= 0) std::abort();
  for (const int bits : {4, 8}) {
    images::SetScreenColorClass(bits);
    (void)images::PrepareForScreen(picture->Bitmap);
  }
  return 0;
}
