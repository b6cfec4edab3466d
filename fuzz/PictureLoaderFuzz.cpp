// Arbitrary bytes as a picture the user adds to a question, loaded as the editor loads it, and
// reduced for palette screens of 16 and 256 colours.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/Exception.h"
#include "ScratchFile.h"
#include "editor/EditorPlatform.h"
#include "images/ColorReduction.h"
#include "images/ScreenPalette.h"

namespace {

// Each run starts from a true-colour screen, whatever the run before it chose.
struct TScreenReset {
  ~TScreenReset() { images::SetScreenColorClass(24); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const TScreenReset screenReset;
  const fuzz::TScratchFile scratch("fuzz-picture", ".png");
  scratch.Write(std::string_view(reinterpret_cast<const char*>(data), size));
  editor::TFilePictureLoader loader;
  std::shared_ptr<const editor::TLoadedPicture> picture;
  try {
    picture = loader.Load(scratch.Path());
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
