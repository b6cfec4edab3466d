#include "htmlviewer/layout/PanelObj.h"

#include <algorithm>

#include "common/Exception.h"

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
  if (!Document->Destroying) Document->Panels[listIndex_] = nullptr;
}

void TPanelObj::LayOut(int32_t availableWidth) {
  if (PercentWidth) Width = static_cast<int32_t>(static_cast<int64_t>(std::max(0, availableWidth)) * SpecWidth / 100);
  else Width = SpecWidth > 0 ? SpecWidth : DefaultWidth;
  Height = SpecHeight > 0 ? SpecHeight : DefaultHeight;
  Width = std::clamp(Width, 1, MaxBoxValue);
  Height = std::clamp(Height, 1, MaxBoxValue);
}

void TPanelObj::Draw(ICanvas& canvas, int32_t x, int32_t top, TColor, TColor, bool printing) {
  if (Window && !printing) return;
  const TPanelPainter& paint = Document->PanelPainter;
  if (paint && int64_t{Width} * Height <= MaxPaintedPixels) {
    images::TBitmap picture;
    try {
      picture.SetSize(Width, Height, images::TPixelFormat::pf24bit);
    } catch (const common::Exception&) {
      picture = images::TBitmap();  // too large to paint into: the plain box
    }
    if (!picture.Empty()) {
      std::fill(picture.Bits(), picture.Bits() + picture.SizeInBytes(), uint8_t{0xFF});
      if (paint(*this, picture)) {
        canvas.Image(picture, nullptr, images::TRect{0, 0, Width, Height}, x, top, x + Width, top + Height);
        return;
      }
    }
  }
  canvas.FillRect(x, top, x + Width, top + Height, 0xFFFFFF);
  canvas.FrameRect(x, top, x + Width, top + Height, 0x000000);
}

}  // namespace htmlviewer
