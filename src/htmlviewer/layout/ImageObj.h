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
  void Draw(ICanvas& canvas, int32_t x, int32_t top, TColor linkColor);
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
  int32_t DrawX = 0, DrawY = 0;
  int32_t FloatX = 0;
  images::TBitmapItem* Item = nullptr;
  // An animated GIF: each occurrence has its own copy, so that each animates by itself.
  std::unique_ptr<images::TGifAnimation> Animation;
  bool Fetched = false;
  bool Failed = false;
};

}  // namespace htmlviewer
