#pragma once
// Windows bitmap files (.bmp): 1, 4 and 8 bits per pixel with a palette (uncompressed or RLE), and
// 16, 24 and 32 bits per pixel (uncompressed or with bit-field masks), which become 24-bit bitmaps.
#include <string_view>

#include "common/Translate.h"
#include "images/Bitmap.h"

namespace images {

class EBmpError : public EImageError {
public:
  EBmpError() : EImageError(common::Tr("BmpReader", "Bitmap image is not valid")) {}
};

// Reads a whole .bmp file. Throws EBmpError for a file that is damaged, cut short or of a kind
// not listed above, and EImageTooLarge past the limits.
TBitmap ReadBmp(std::string_view data);

}  // namespace images
