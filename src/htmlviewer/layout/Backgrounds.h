#pragma once
// Background pictures: tiled over a box from the place their position gives, as often as they
// repeat.
#include <array>

#include "htmlviewer/layout/Canvas.h"
#include "htmlviewer/parse/Properties.h"
#include "images/ImageCache.h"

namespace htmlviewer {

using TBackgroundAxes = std::array<TProperties::TBackgroundAxis, 2>;

// Tiles picture over the part of paint that it covers; the first tile is placed within box (a
// block's padding box, or the whole page for the body's picture) by axes.
void TileBackground(ICanvas& canvas, const images::TBitmapItem& picture, const TBackgroundAxes& axes,
                    const TClipRect& box, const TClipRect& paint);

}  // namespace htmlviewer
