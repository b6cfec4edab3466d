#pragma once
// A picture in a text section: its attributes, its size for the available width, and how it is
// painted (the picture, an animation's current frame, or a placeholder with its alt text).
#include <cstdint>
#include <memory>
#include <string>

#include "htmlviewer/layout/Document.h"
#include "htmlviewer/parse/Attributes.h"

namespace htmlviewer {

// The alignment of an image: 1 top, 2 middle, 3 baseline, 4 bottom, 5 float left, 6 float right.
enum TImageAlign { iaTop = 1, iaMiddle = 2, iaBaseline = 3, iaBottom = 4, iaLeft = 5, iaRight = 6 };

class TImageObj {
public:
  TImageObj(TSectionList* document, int32_t pos, TAttributeList& attributes);
  void ApplyProperties(const TProperties& properties);
  // Fetches the picture when needed and sizes the box for the available width.
  void LayOut(int32_t availableWidth);
  // Paints the box at x, top (window coordinates); textColor is the run's, for a placeholder's alt text.
  void Draw(ICanvas& canvas, int32_t x, int32_t top, TColor linkColor, TColor textColor);
  // The area of the image's map under a point of the document, when it has one there.
  const TUrlTarget* MapLinkAt(int32_t x, int32_t y) const;
  // An ISMAP picture's link with the point on the picture appended ("?x,y"), when it is on it.
  const TUrlTarget* ServerMapLinkAt(const TUrlTarget& link, int32_t x, int32_t y) const;
  // Whether the point of the document lies on the picture (its link frame left out); gives the
  // point relative to the picture's corner.
  bool Holds(int32_t x, int32_t y, int32_t* localX = nullptr, int32_t* localY = nullptr) const;
  bool Framed() const { return InLink && !NoBorder; }
  bool Floating() const { return Align == iaLeft || Align == iaRight; }
  int32_t BoxWidth() const { return Width + 2 * HSpace; }
  int32_t BoxHeight() const { return Height + 2 * VSpace; }

  TSectionList* Document;
  int32_t Pos;
  int Align = iaBottom;
  std::string Source, Alt, Title;
  bool NoBorder = false;
  bool InLink = false;
  int32_t SpecWidth = -1, SpecHeight = -1;
  bool PercentWidth = false;
  int32_t HSpace = 0, VSpace = 0;
  bool HSpaceGiven = false;
  int32_t Width = 0, Height = 0;
  bool Transparent = false;  // TRANSP: the lower-left pixel's colour is see-through
  bool IsMap = false;        // a server-side map: a click sends the point
  std::string UseMap;        // the name of a client-side map (upper case)
  // Where the box was last drawn, in document coordinates (floating ones: where layout put them).
  int32_t DrawX = 0, DrawY = 0;
  mutable TUrlTarget ServerMapLink;  // the last link ServerMapLinkAt made
  int32_t FloatX = 0;
  images::TBitmapItem* Item = nullptr;
  // An animated GIF: each occurrence has its own copy, so that each animates by itself.
  std::unique_ptr<images::TGifAnimation> Animation;
  bool Fetched = false;
  bool Failed = false;   // shows the broken-picture placeholder
  bool Delayed = false;  // not shown yet (pictures switched off): the waiting placeholder

private:
  void DrawPlaceholder(ICanvas& canvas, int32_t left, int32_t top, int32_t right, int32_t bottom, TColor textColor);
};

}  // namespace htmlviewer
