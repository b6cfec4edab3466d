#pragma once
// Decoding a scanned picture (PNG, JPEG, TIFF) to grey through the picture codecs' module, which
// is loaded on the first call: the programs that link the reader of scans start without it.
#include <cstddef>
#include <string_view>

#include <opencv2/core.hpp>

extern "C" {
// The module's one entry: decodes bytes to one byte a pixel; false, with grey empty, when the
// picture cannot be read.
bool DuzDecodeGreyPicture(const char* bytes, size_t size, cv::Mat* grey);
}

namespace marking {

// The module's file name, looked up beside the program, where an installed program keeps its
// private libraries, and where the build made it.
inline constexpr const char* PictureCodecsModule = "libduz_picture_codecs.so";

// Decodes bytes through the module; an empty picture when they cannot be read. Throws EScanFile
// when the module cannot be loaded.
cv::Mat DecodeGreyPicture(std::string_view bytes);

}  // namespace marking
