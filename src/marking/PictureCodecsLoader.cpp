/*
 * The module entry is a function-local static built on the first call. While its Call is empty,
 * every call throws EScanFile; when Call returns false, the result is an empty picture.
 */
#include "common/ProgramModule.h"
#include "marking/PictureCodecs.h"
#include "marking/ScanFiles.h"

namespace marking {

cv::Mat DecodeGreyPicture(std::string_view bytes) {
  static const common::TModuleEntry<decltype(&DuzDecodeGreyPicture)> codecs(
      PictureCodecsModule, DUZ_BUILT_PICTURE_CODECS, "DuzDecodeGreyPicture");
  if (!codecs.Call)
    throw EScanFile("The pictures' decoders cannot be loaded (" + codecs.Failure + "): reinstall the program.");
  cv::Mat grey;
  if (!codecs.Call(bytes.data(), bytes.size(), &grey)) grey.release();
  return grey;
}

}  // namespace marking
