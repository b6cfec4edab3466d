/*
 * Sizes a panel box, keeps its slot in the document's panel list, and draws it. LayOut picks the
 * size and drops the cached host picture whenever that size changes. Draw asks HostPicture, which
 * paints at most once per size through the document's painter, and otherwise falls back to a
 * framed white box.
 */
#include "htmlviewer/layout/PanelObj.h"

#include <algorithm>


namespace htmlviewer {

TPanelObj::TPanelObj(TSectionList* document, int32_t pos, const TAttributeList& attributes)
    : TFloatingObj(document, pos, attributes), listIndex_(document->Panels.size()) {
  for (const TAttribute& a : attributes.Items()) {
    switch (a.Which) {
      case NameAttrSym: Name = a.Text; break;
      case TypeAttrSym: Type = a.Text; break;
      case SrcAttrSym: Source = a.Text; break;
      default: break;
    }
  }
  if (!HSpaceGiven) HSpace = 3;
  document->Panels.push_back(this);
}

// A panel dropped with its section (before BODY, or a section that could not be laid out)
// leaves an empty place in the list.
TPanelObj::~TPanelObj() {
  // The slot is set to nullptr rather than erased, so the indices other panels hold stay valid; it
  // is left alone while the document is being destroyed.
  if (!Document->Destroying) Document->Panels[listIndex_] = nullptr;
}

void TPanelObj::LayOut(int32_t availableWidth) {
  const int32_t width = Width, height = Height;
  // The product is taken in 64 bits and a negative width counts as 0: 800 available at 50 gives
  // 400.
  if (PercentWidth) Width = static_cast<int32_t>(static_cast<int64_t>(std::max(0, availableWidth)) * SpecWidth / 100);
  else Width = SpecWidth > 0 ? SpecWidth : DefaultWidth;
  Height = SpecHeight > 0 ? SpecHeight : DefaultHeight;
  Width = std::clamp(Width, 1, MaxBoxValue);
  Height = std::clamp(Height, 1, MaxBoxValue);
  if (Width != width || Height != height) picture_.reset();
}

const images::TBitmap* TPanelObj::HostPicture() {
  const TPanelPainter& paint = Document->PanelPainter;
  // Checked before allocating: 3000 x 2000 is 6,000,000 pixels, above 4 << 20 = 4,194,304, so it
  // prints as the box.
  if (!paint || int64_t{Width} * Height > MaxPaintedPixels) return nullptr;
  if (!picture_) {
    images::TBitmap picture(Width, Height, images::TPixelFormat::pf24bit);
    std::fill(picture.Bits(), picture.Bits() + picture.SizeInBytes(), uint8_t{0xFF});
    // An empty picture is stored first, so a painter that returns false is not asked again at this
    // size.
    picture_.emplace();
    if (paint(*this, picture)) picture_ = std::move(picture);
  }
  return picture_->Empty() ? nullptr : &*picture_;
}

void TPanelObj::Draw(ICanvas& canvas, int32_t x, int32_t top, TColor, TColor, bool printing) {
  // On screen the platform's window shows the panel, so nothing is drawn here.
  if (Window && !printing) return;
  if (const images::TBitmap* picture = HostPicture()) {
    canvas.Image(*picture, nullptr, images::TRect{0, 0, Width, Height}, x, top, x + Width, top + Height);
    return;
  }
  canvas.FillRect(x, top, x + Width, top + Height, 0xFFFFFF);
  canvas.FrameRect(x, top, x + Width, top + Height, 0x000000);
}

}  // namespace htmlviewer
