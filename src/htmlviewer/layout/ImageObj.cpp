/*
 * Gives an image element its picture and its box. The constructor reads the element's attributes.
 * LayOut fetches the picture through the document on its first call and sizes the box. Draw paints
 * the picture, the animation's current frame or a placeholder. Fetch and ShowPicture set Item,
 * Failed and Delayed, and these choose the placeholder's icon. An image that is still awaited
 * registers with the document and leaves it again on destruction. Holds turns a point of the
 * document into picture coordinates for the client-side and server-side map lookups.
 */
#include "htmlviewer/layout/ImageObj.h"

#include <algorithm>

#include "common/CodePage1252.h"
#include "common/MulDiv.h"
#include "htmlviewer/layout/Placeholders.h"
#include "htmlviewer/parse/TextUtil.h"

namespace htmlviewer {

namespace {
// The box side used when there is no bitmap or animation to give a natural size; DrawPlaceholder
// shows the icon only in boxes at least this large.
constexpr int32_t PlaceholderSize = 24;

// Text broken into lines at spaces so that each fits width (a word wider than that gets a line of
// its own).
std::vector<std::u16string> WrapText(ITextMeasurer& measurer, TFontId font, const std::u16string& text, int32_t width) {
  std::vector<std::u16string> lines;
  std::u16string line;
  size_t start = 0;
  // The bound is <= so that the word after the last space is still taken. An empty text yields one
  // empty word and returns no lines.
  while (start <= text.size()) {
    size_t end = text.find(u' ', start);
    if (end == std::u16string::npos) end = text.size();
    const std::u16string word = text.substr(start, end - start);
    const std::u16string joined = line.empty() ? word : line + u' ' + word;
    // A word moves to a new line only when the current line already holds something, so a too-wide
    // first word stays on its line alone.
    if (!line.empty() && measurer.TextWidth(font, joined) > width) {
      lines.push_back(line);
      line = word;
    } else {
      line = joined;
    }
    start = end + 1;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}
}  // namespace

TImageObj::TImageObj(TSectionList* document, int32_t pos, const TAttributeList& attributes)
    : TFloatingObj(document, pos, attributes) {
  for (const TAttribute& a : attributes.Items()) {
    switch (a.Which) {
      case SrcAttrSym: Source = std::string(Trim(a.Text)); break;
      case AltAttrSym: Alt = a.Text; break;
      // Only a BORDER with text and value 0 removes the link frame; a bare BORDER leaves NoBorder
      // false.
      case BorderAttrSym: NoBorder = a.Value == 0 && !a.Text.empty(); break;
      case TranspAttrSym: Transparent = true; break;
      case IsmapAttrSym: IsMap = true; break;
      case UsemapAttrSym:
        // A leading '#' is dropped, so "#nav" and "nav" both give "NAV" for the name comparison in
        // MapLinkAt.
        UseMap = UpperCase(Trim(a.Text));
        if (!UseMap.empty() && UseMap[0] == '#') UseMap.erase(0, 1);
        break;
      default: break;
    }
  }
  // A floating picture without HSPACE keeps 3 pixels from the text beside it.
  if (!HSpaceGiven && Floating()) HSpace = 3;
}

TImageObj::~TImageObj() {
  // Only a picture that is registered as waiting is removed from the document's list; it is
  // skipped while the document itself is being torn down.
  if (Waiting() && !Document->Destroying) Document->StopWaiting(this);
}

// A picture the host gives later waits with the delayed placeholder, as do all pictures while
// pictures are switched off.
void TImageObj::Fetch() {
  // Set first, so that LayOut asks the document for the picture only once, even when the answer is
  // a delay.
  Fetched = true;
  if (!Document->ShowImages) {
    Delayed = true;
    return;
  }
  // An empty SRC is never requested; ShowPicture(nullptr) marks it Failed.
  ShowPicture(Source.empty() ? nullptr : Document->GetTheImage(Source, Transparent));
  // A picture that the document still expects is shown as delayed rather than broken, and it is
  // registered until it arrives.
  if (!Item && Document->IsAwaited(Source)) {
    Failed = false;
    Delayed = true;
    Document->WaitForImage(this);
  }
}

void TImageObj::ShowPicture(images::TBitmapItem* item) {
  Item = item;
  Delayed = false;
  Failed = Item == nullptr;
  // The copy gives this occurrence its own frame position; AnimList lets the document step it.
  if (Item && Item->Animation()) {
    Animation = Item->Animation()->CreateCopy();
    Document->AnimList.push_back(this);
  }
}

void TImageObj::LayOut(int32_t availableWidth) {
  if (!Fetched) Fetch();
  int32_t naturalWidth = PlaceholderSize, naturalHeight = PlaceholderSize;
  if (Item && Item->Bitmap()) {
    naturalWidth = Item->Bitmap()->Width();
    naturalHeight = Item->Bitmap()->Height();
  } else if (Item && Item->Animation()) {
    naturalWidth = Item->Animation()->Width;
    naturalHeight = Item->Animation()->Height;
  }
  // Computed in 64 bits. Example: 50% of 400 gives Width 200; with no height given, a 100x50
  // picture gets Height 200*50/100 = 100.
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
  // The +26 matches DrawPlaceholder's text column, which starts 24 pixels in and ends 2 pixels
  // before the right edge.
  if (!Item && !(SpecWidth > 0 && SpecHeight > 0)) {
    // A placeholder large enough for its alt text.
    const TFontId font = Document->Measurer().CreateFont(ThtFontInfo{"Arial", 8, 0, 0, NoColor, 0});
    const std::u16string alt = common::Win1252ToUtf16(Alt);
    Width = std::max({Width, PlaceholderSize, Document->Measurer().TextWidth(font, alt) + 26});
    Height = std::max({Height, PlaceholderSize, Document->Measurer().Metrics(font).Height});
  }
  Width = std::clamp(Width, 0, MaxBoxValue);
  // The height is at least 1 pixel, so the box is never flat.
  Height = std::clamp(Height, 1, MaxBoxValue);
  // This makes room for the one-pixel link frame that Draw paints around the picture.
  if (InLink && !NoBorder) {
    Width += 2;
    Height += 2;
  }
}

void TImageObj::Draw(ICanvas& canvas, int32_t x, int32_t top, TColor linkColor, TColor textColor, bool) {
  int32_t left = x, boxTop = top, right = x + Width, bottom = top + Height;
  // The frame takes the outer pixel ring, and the picture is stretched into what is left inside
  // it.
  if (Framed()) {
    canvas.FrameRect(left, boxTop, right, bottom, PlainColor(linkColor));
    ++left, ++boxTop, --right, --bottom;
  }
  if (Item && Item->Bitmap()) {
    const images::TBitmap& bitmap = *Item->Bitmap();
    canvas.Image(bitmap, Item->Mask(), images::TRect{0, 0, bitmap.Width(), bitmap.Height()}, left, boxTop, right, bottom);
  } else if (Animation) {
    images::TGifAnimation& animation = *Animation;
    // The animation gives the current frame's rectangle within its strip; an empty rectangle draws
    // nothing.
    const images::TRect cell = animation.Draw(images::TRect{left, boxTop, right, bottom});
    if (cell.Right > cell.Left)
      canvas.Image(animation.Strip(), animation.StripMask().Empty() ? nullptr : &animation.StripMask(), cell, left,
                   boxTop, right, bottom);
  } else {
    DrawPlaceholder(canvas, left, boxTop, right, bottom, InLink ? linkColor : textColor);
  }
}

// A picture that failed or waits: its small icon, the alt text wrapped beside it, a sunken frame.
void TImageObj::DrawPlaceholder(ICanvas& canvas, int32_t left, int32_t top, int32_t right, int32_t bottom,
                                TColor textColor) {
  // The icon is drawn only when the box is at least 24 pixels each way.
  if (right - left > 23 && bottom - top > 23) {
    const images::TBitmapItem& icon = Delayed ? DelayedImageIcon() : ErrorImageIcon();
    const images::TBitmap& bitmap = *icon.Bitmap();
    canvas.Image(bitmap, icon.Mask(), images::TRect{0, 0, bitmap.Width(), bitmap.Height()}, left + 4, top + 4,
                 left + 4 + bitmap.Width(), top + 4 + bitmap.Height());
  }
  if (!Alt.empty()) {
    ITextMeasurer& measurer = Document->Measurer();
    const TFontId font = measurer.CreateFont(ThtFontInfo{"Arial", 8, 0, 0, NoColor, 0});
    const TFontMetrics metrics = measurer.Metrics(font);
    const int32_t textLeft = left + 24, textRight = right - 2;
    canvas.PushClip(TClipRect{textLeft, top, textRight, bottom - 1});  // a long alt text stays inside its box
    int32_t y = top + 4;
    for (const std::u16string& line : WrapText(measurer, font, common::Win1252ToUtf16(Alt), textRight - textLeft)) {
      // Lines that would start on the bottom frame row are dropped.
      if (y >= bottom - 1) break;
      canvas.Text(textLeft, y + metrics.Ascent, font, line, PlainColor(textColor), NoColor);
      y += metrics.Height;
    }
    canvas.PopClip();
  }
  // Dark top and left edges with light bottom and right edges make the frame look sunken.
  canvas.Line(left, top, right - 1, top, SysButtonShadow);
  canvas.Line(left, top, left, bottom - 1, SysButtonShadow);
  canvas.Line(left, bottom - 1, right - 1, bottom - 1, SysButtonHighlight);
  canvas.Line(right - 1, top, right - 1, bottom - 1, SysButtonHighlight);
}

bool TImageObj::Holds(int32_t x, int32_t y, int32_t* localX, int32_t* localY) const {
  // The coordinates are measured from inside the link frame, so a click on the frame itself
  // misses.
  const int32_t frame = Framed() ? 1 : 0;
  const int32_t left = Left() + frame, top = DrawY + frame;
  if (x < left || x >= left + Width - 2 * frame || y < top || y >= top + Height - 2 * frame) return false;
  if (localX) *localX = x - left;
  if (localY) *localY = y - top;
  return true;
}

const TUrlTarget* TImageObj::MapLinkAt(int32_t x, int32_t y) const {
  int32_t localX, localY;
  if (UseMap.empty() || !Holds(x, y, &localX, &localY)) return nullptr;
  // The first map with a matching name answers; when no map has that name, the result is nullptr.
  for (const auto& map : Document->MapList)
    if (map->MapName() == UseMap) return map->GetURL(localX, localY);
  return nullptr;
}

const TUrlTarget* TImageObj::ServerMapLinkAt(const TUrlTarget& link, int32_t x, int32_t y) const {
  int32_t localX, localY;
  if (!IsMap || link.Url.empty() || !Holds(x, y, &localX, &localY)) return nullptr;
  // The returned pointer refers to this member, which the next call overwrites. Example: "map.cgi"
  // at local point (10,5) gives "map.cgi?10,5".
  ServerMapLink = link;
  ServerMapLink.Url += "?" + std::to_string(localX) + "," + std::to_string(localY);
  return &ServerMapLink;
}

}  // namespace htmlviewer
