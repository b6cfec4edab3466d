#pragma once
// Loading pictures for the viewer and the editor's picture box: the format is told from the
// first bytes, transparency is worked out, and the result is adapted to the screen's colours.
#include <filesystem>
#include <memory>
#include <string_view>

#include "images/Bitmap.h"

namespace images {

enum class TImageType { itUnknown, itBMP, itGIF87, itGIF89, itPNG, itJPEG };

// How a picture is transparent.
enum class TTransparency {
  tpNone = 0,        // opaque, no mask
  tpLowerLeft = 1,   // the lower-left pixel's colour is transparent (the TRANSP attribute)
  tpColor = 2,       // a colour given by the source (a GIF's transparent index)
  tpPngChunk = 3,    // a PNG with a tRNS chunk
};

TImageType DetectImageType(std::string_view firstBytes);

// Walks a PNG's chunks up to its image data: tpPngChunk when a tRNS chunk comes first and the
// colour type is truecolour or palette, else tpNone.
TTransparency ProbePngTransparency(std::string_view data);

// A BMP, PNG or JPEG picture (GIFs have their own loader), or nullptr when the data is missing,
// too short (19 bytes or less), of another kind, or damaged. transparency comes in as wished
// (tpLowerLeft) and goes out as found; mask receives the transparency mask when there is one, and
// then the transparent pixels of the picture are black, ready for drawing mask-AND, image-OR.
std::unique_ptr<TBitmap> LoadImageFromStream(std::string_view data, TTransparency& transparency,
                                             std::unique_ptr<TBitmap>& mask);
std::unique_ptr<TBitmap> LoadImageFromFile(const std::filesystem::path& path, TTransparency& transparency,
                                           std::unique_ptr<TBitmap>& mask);

// The mask of bitmap's transparent colour: the given colour, or else the lower-left pixel's.
std::unique_ptr<TBitmap> MakeMask(const TBitmap& bitmap, bool useGivenColor, TRgb color);

}  // namespace images
