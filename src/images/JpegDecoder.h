#pragma once
// JPEG reading through libjpeg. Every libjpeg error, and data that ends early, becomes an
// EJpegError: the library's own handler would end the program.
#include <string_view>

#include "images/Bitmap.h"

namespace images {

class EJpegError : public EImageError {
public:
  using EImageError::EImageError;
};

// Decodes a whole JPEG file for a screen of the given colour class (see ScreenColorClass):
// 24 gives a 24-bit bitmap; 8 or 4 give an 8-bit one: a grey ramp for greyscale images, the
// shared screen palette (class 8) or libjpeg's own 256-colour palette (class 4) for colour ones.
// CMYK images always come out as 24-bit.
TBitmap ReadJpeg(std::string_view data, int screenColorClass);

// Progressive files may hold at most this many scans: each scan costs a pass over the image.
constexpr int MaxJpegScans = 500;

}  // namespace images
