/*
 * Paints a background picture by tiling it. TileStart places the first tile along each axis within
 * the box, from that axis's background position. TileBackground then steps a repeating axis back
 * so the tiles cover the painted area, and draws each tile clipped to that area.
 */
#include "htmlviewer/layout/Backgrounds.h"

#include <algorithm>

namespace htmlviewer {

namespace {

int32_t TileStart(const TProperties::TBackgroundAxis& axis, int32_t from, int32_t to, int32_t size) {
  switch (axis.kind) {
    // For example, a 30-pixel picture centred in the box 0..100 starts at 0 + 70 / 2 = 35.
    case TProperties::bpCenter: return from + (to - from - size) / 2;
    case TProperties::bpBottom: case TProperties::bpRight: return to - size;
    case TProperties::bpPercent:
      // The product is 64-bit so a large box times a percentage cannot overflow; 25% of the box
      // 0..100 with a 20-pixel picture gives 0 + 80 * 25 / 100 = 20.
      return static_cast<int32_t>(from + static_cast<int64_t>(to - from - size) * axis.value / 100);
    case TProperties::bpLength: return from + axis.value;
    default: return from;  // top, left
  }
}

}  // namespace

void TileBackground(ICanvas& canvas, const images::TBitmapItem& picture, const TBackgroundAxes& axes,
                    const TClipRect& box, const TClipRect& paint) {
  const images::TBitmap* bitmap = picture.Bitmap();
  if (!bitmap || paint.Right <= paint.Left || paint.Bottom <= paint.Top) return;
  const int32_t w = bitmap->Width(), h = bitmap->Height();
  if (w <= 0 || h <= 0) return;
  int32_t x0 = TileStart(axes[0], box.Left, box.Right, w), y0 = TileStart(axes[1], box.Top, box.Bottom, h);
  // A repeating direction starts at the last tile edge at or before the painted area.
  if (axes[0].repeat) x0 = paint.Left - static_cast<int32_t>(((int64_t{paint.Left} - x0) % w + w) % w);
  if (axes[1].repeat) y0 = paint.Top - static_cast<int32_t>(((int64_t{paint.Top} - y0) % h + h) % h);
  constexpr int MaxTiles = 10000;  // a tiny picture over a huge box must not stall painting
  int tiles = 0;
  for (int32_t y = y0; y < paint.Bottom && tiles < MaxTiles; y += h) {
    for (int32_t x = x0; x < paint.Right && tiles < MaxTiles; x += w, ++tiles) {
      const int32_t l = std::max(x, paint.Left), t = std::max(y, paint.Top);
      const int32_t r = std::min(x + w, paint.Right), b = std::min(y + h, paint.Bottom);
      // The source rectangle is the visible part of the tile in picture coordinates, so tiles at
      // the edges are cut rather than scaled.
      if (r > l && b > t) canvas.Image(*bitmap, picture.Mask(), images::TRect{l - x, t - y, r - x, b - y}, l, t, r, b);
      // On an axis that does not repeat, only one tile is drawn.
      if (!axes[0].repeat) break;
    }
    if (!axes[1].repeat) break;
  }
}

}  // namespace htmlviewer
