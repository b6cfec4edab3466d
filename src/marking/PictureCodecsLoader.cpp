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

// Whether folder lies inside root.
bool Inside(const fs::path& folder, const fs::path& root) {
  const fs::path relative = folder.lexically_normal().lexically_relative(root.lexically_normal());
  return !relative.empty() && *relative.begin() != "..";
}

// Beside the program, then where an installed program keeps its private libraries. Only a program
// that runs from the build tree (a test, a benchmark) also looks where the build made the module:
// an installed program never loads code from a folder it was merely built in.
std::vector<fs::path> ModuleCandidates() {
  const fs::path program = common::ProgramFolder();
  std::vector<fs::path> candidates{program / PictureCodecsModule,
                                   program / DUZ_PRIVATE_LIBRARY_FOLDER / PictureCodecsModule};
  if (Inside(program, DUZ_BUILD_ROOT)) candidates.emplace_back(DUZ_BUILT_PICTURE_CODECS);
  return candidates;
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
