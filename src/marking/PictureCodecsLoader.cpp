#include <dlfcn.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/Files.h"
#include "marking/PictureCodecs.h"
#include "marking/ScanFiles.h"

namespace marking {

namespace {

namespace fs = std::filesystem;

using TDecodeGrey = decltype(&DuzDecodeGreyPicture);

// The module's entry, or the reason it could not be loaded. Loaded once for the process and kept.
struct TPictureCodecs {
  TDecodeGrey Decode = nullptr;
  std::string Failure;
};

std::vector<fs::path> ModuleCandidates() {
  const fs::path program = common::ProgramFolder();
  return {program / PictureCodecsModule, program / DUZ_PRIVATE_LIBRARY_FOLDER / PictureCodecsModule,
          fs::path(DUZ_BUILT_PICTURE_CODECS)};
}

TPictureCodecs LoadPictureCodecs() {
  TPictureCodecs codecs;
  for (const fs::path& candidate : ModuleCandidates()) {
    std::error_code ec;
    if (!fs::is_regular_file(candidate, ec)) continue;
    void* module = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
      const char* why = dlerror();
      codecs.Failure = why ? why : candidate.string();
      continue;
    }
    codecs.Decode = reinterpret_cast<TDecodeGrey>(dlsym(module, "DuzDecodeGreyPicture"));
    if (codecs.Decode) return codecs;
    codecs.Failure = candidate.string() + " has no picture decoder";
    dlclose(module);
  }
  if (codecs.Failure.empty()) codecs.Failure = std::string(PictureCodecsModule) + " was not found beside the program";
  return codecs;
}

}  // namespace

cv::Mat DecodeGreyPicture(std::string_view bytes) {
  static const TPictureCodecs codecs = LoadPictureCodecs();
  if (!codecs.Decode)
    throw EScanFile("The pictures' decoders cannot be loaded (" + codecs.Failure + "): reinstall the program.");
  cv::Mat grey;
  if (!codecs.Decode(bytes.data(), bytes.size(), &grey)) grey.release();
  return grey;
}

}  // namespace marking
