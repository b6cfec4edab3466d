#include "htmlviewer/layout/ImageObj.h"

#include <algorithm>

#include "common/CodePage1252.h"
#include "common/MulDiv.h"
#include "htmlviewer/parse/TextUtil.h"

namespace htmlviewer {

namespace {
constexpr int32_t PlaceholderSize = 24;
}

TImageObj::TImageObj(TSectionList* document, int32_t pos, TAttributeList& attributes) : Document(document), Pos(pos) {
  for (const TAttribute& a : attributes.Items()) {
    switch (a.Which) {
      case SrcAttrSym: Source = std::string(Trim(a.Text)); break;
      case AltAttrSym: Alt = a.Text; break;
      case TitleAttrSym: Title = a.Text; break;
      case AlignAttrSym: {
        const std::string align = UpperCase(a.Text);
        if (align == "TOP") Align = iaTop;
        else if (align == "MIDDLE" || align == "ABSMIDDLE") Align = iaMiddle;
        else if (align == "LEFT") Align = iaLeft;
        else if (align == "RIGHT") Align = iaRight;
        break;
      }
      case BorderAttrSym: NoBorder = a.Value == 0 && !a.Text.empty(); break;
      case WidthAttrSym:
        if (a.Text.find('%') != std::string::npos) {
          PercentWidth = true;
          SpecWidth = std::clamp(a.Value, 1, 100);
        } else if (a.Value > 0) {
          SpecWidth = a.Value;
        }
        break;
      case HeightAttrSym:
        if (a.Value > 0) SpecHeight = a.Value;
        break;
      case HspaceAttrSym:
        HSpace = std::min(std::abs(a.Value), 40);
        HSpaceGiven = true;
        break;
      case VspaceAttrSym: VSpace = std::min(std::abs(a.Value), 40); break;
      default: break;
    }
  }
  if (!HSpaceGiven && Floating()) HSpace = 3;
}

void TImageObj::ApplyProperties(const TProperties& properties) {
  if (const auto align = properties.VerticalAlign()) {
    if (*align == aTop) Align = iaTop;
    else if (*align == aMiddle) Align = iaMiddle;
    else if (*align == aBottom || *align == aBaseline) Align = iaBottom;
  }
  if (const auto side = properties.FloatSide(); side && (*side == aLeft || *side == aRight)) {
    Align = *side == aLeft ? iaLeft : iaRight;
    if (!HSpaceGiven) HSpace = 3;
  }
  const TProperties::TBox box = properties.ConvertMargins(0, 0, Document->Styles);
  if (box[piWidth] != AutoMargin && box[piWidth] > 0) SpecWidth = box[piWidth];
  if (box[piHeight] != AutoMargin && box[piHeight] > 0) SpecHeight = box[piHeight];
}

void TImageObj::LayOut(int32_t availableWidth) {
  if (!Fetched) {
    Fetched = true;
    Item = Document->ShowImages && !Source.empty() ? Document->GetTheImage(Source) : nullptr;
    Failed = Item == nullptr;
    if (Item && Item->Animation()) {
      Animation = Item->Animation()->CreateCopy();
      Document->AnimList.push_back(this);
    }
  }
  int32_t naturalWidth = PlaceholderSize, naturalHeight = PlaceholderSize;
  if (Item && Item->Bitmap()) {
    naturalWidth = Item->Bitmap()->Width();
    naturalHeight = Item->Bitmap()->Height();
  } else if (Item && Item->Animation()) {
    naturalWidth = Item->Animation()->Width;
    naturalHeight = Item->Animation()->Height;
  }
  if (PercentWidth) {
    Width = static_cast<int32_t>(static_cast<int64_t>(availableWidth) * SpecWidth / 100);
    Height = SpecHeight > 0 ? SpecHeight : naturalWidth > 0 ? common::MulDiv(Width, naturalHeight, naturalWidth) : Width;
  } else if (SpecWidth > 0 && SpecHeight > 0) {
    Width = SpecWidth;
    Height = SpecHeight;
  } else if (SpecHeight > 0) {
    Height = SpecHeight;
    Width = naturalHeight > 0 ? common::MulDiv(SpecHeight, naturalWidth, naturalHeight) : SpecHeight;
  } else if (SpecWidth > 0) {
    Width = SpecWidth;
    Height = naturalWidth > 0 ? common::MulDiv(SpecWidth, naturalHeight, naturalWidth) : SpecWidth;
  } else {
    Width = naturalWidth;
    Height = naturalHeight;
  }
  if (!Item && !(SpecWidth > 0 && SpecHeight > 0)) {
    // A placeholder large enough for its alt text.
    const TFontId font = Document->Measurer().CreateFont(ThtFontInfo{"Arial", 8, 0, 0, NoColor, 0});
    const std::u16string alt = common::Win1252ToUtf16(Alt);
    Width = std::max({Width, PlaceholderSize, Document->Measurer().TextWidth(font, alt) + 26});
    Height = std::max({Height, PlaceholderSize, Document->Measurer().Metrics(font).Height});
  }
  Width = std::clamp(Width, 0, MaxBoxValue);
  Height = std::clamp(Height, 1, MaxBoxValue);
  if (InLink && !NoBorder) {
    Width += 2;
    Height += 2;
  }
}

void TImageObj::Draw(ICanvas& canvas, int32_t x, int32_t top, TColor linkColor) {
  DrawX = x;
  DrawY = top;
  int32_t left = x, boxTop = top, right = x + Width, bottom = top + Height;
  if (InLink && !NoBorder) {
    canvas.FrameRect(left, boxTop, right, bottom, PlainColor(linkColor));
    ++left, ++boxTop, --right, --bottom;
  }
  if (Item && Item->Bitmap()) {
    const images::TBitmap& bitmap = *Item->Bitmap();
    canvas.Image(bitmap, Item->Mask(), images::TRect{0, 0, bitmap.Width(), bitmap.Height()}, left, boxTop, right, bottom);
  } else if (Animation) {
    images::TGifAnimation& animation = *Animation;
    const images::TRect cell = animation.Draw(images::TRect{left, boxTop, right, bottom});
    if (cell.Right > cell.Left)
      canvas.Image(animation.Strip(), animation.StripMask().Empty() ? nullptr : &animation.StripMask(), cell, left,
                   boxTop, right, bottom);
  } else {
    // The error placeholder: a sunken frame with the alt text.
    canvas.Line(left, boxTop, right - 1, boxTop, 0x808080);
    canvas.Line(left, boxTop, left, bottom - 1, 0x808080);
    canvas.Line(left, bottom - 1, right - 1, bottom - 1, 0xFFFFFF);
    canvas.Line(right - 1, boxTop, right - 1, bottom - 1, 0xFFFFFF);
    if (!Alt.empty()) {
      const TFontId font = Document->Measurer().CreateFont(ThtFontInfo{"Arial", 8, 0, 0, NoColor, 0});
      const std::u16string alt = common::Win1252ToUtf16(Alt);
      canvas.PushClip(TClipRect{left, boxTop, right, bottom});  // a long alt text stays inside its box
      canvas.Text(left + 4, boxTop + 4 + Document->Measurer().Metrics(font).Ascent, font, alt, 0, NoColor);
      canvas.PopClip();
    }
  }
}

}  // namespace htmlviewer
