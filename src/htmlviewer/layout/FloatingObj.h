#pragma once
// What stands in a text section in place of one character and takes a box there, inline on its
// line or floating at the left or right edge: a picture, or a panel that the host fills. This
// holds their shared geometry: alignment, the size asked for, the space around, where it went.
#include <cstdint>
#include <string>

#include "htmlviewer/layout/Document.h"
#include "htmlviewer/parse/Attributes.h"

namespace htmlviewer {

// The alignment of an object: 1 top, 2 middle, 3 baseline, 4 bottom, 5 float left, 6 float right,
// 8 sub and 9 super (on the baseline, lowered or raised as text is).
enum TImageAlign { iaTop = 1, iaMiddle = 2, iaBaseline = 3, iaBottom = 4, iaLeft = 5, iaRight = 6, iaSub = 8, iaSuper = 9 };

class TImageObj;

class TFloatingObj : public TIDObject {
public:
  // Reads ALIGN, WIDTH (pixels or a percentage of the width available), HEIGHT, HSPACE, VSPACE
  // and TITLE.
  TFloatingObj(TSectionList* document, int32_t pos, const TAttributeList& attributes);
  ~TFloatingObj() override;
  TFloatingObj(const TFloatingObj&) = delete;
  TFloatingObj& operator=(const TFloatingObj&) = delete;

  // Sizes the box for the available width.
  virtual void LayOut(int32_t availableWidth) = 0;
  // Paints the box at x, top (window coordinates); the colours are those of the run it stands in.
  virtual void Draw(ICanvas& canvas, int32_t x, int32_t top, TColor linkColor, TColor textColor, bool printing) = 0;
  // The text of a tooltip over it; empty for none.
  virtual std::string Tooltip() const { return Title; }
  virtual TImageObj* AsImage() { return nullptr; }
  const TImageObj* AsImage() const { return const_cast<TFloatingObj*>(this)->AsImage(); }

  // Makes its NAME and ID lead to it (a picture's, for links and lookups).
  void RegisterNames(const TAttributeList& attributes);
  int32_t YPosition() const override { return DrawY; }

  // CSS vertical-align, float, margins (as the space around), width (pixels or a percentage) and
  // height.
  void ApplyProperties(const TProperties& properties);
  bool Floating() const { return Align == iaLeft || Align == iaRight; }
  int32_t BoxWidth() const { return Width + 2 * HSpace; }
  int32_t BoxHeight() const { return Height + 2 * VSpace; }
  // The box's left edge in the document, once laid out.
  int32_t Left() const { return Floating() ? FloatX : DrawX; }

  TSectionList* Document;
  int32_t Pos;  // its character in the section
  int Align = iaBottom;
  std::string Title;
  int32_t SpecWidth = -1, SpecHeight = -1;
  bool PercentWidth = false;
  int32_t HSpace = 0, VSpace = 0;
  bool HSpaceGiven = false;
  int32_t Width = 0, Height = 0;
  // Where the box was placed, in document coordinates: inline ones at DrawX, floating ones at
  // FloatX; both at DrawY.
  int32_t DrawX = 0, DrawY = 0;
  int32_t FloatX = 0;
  bool Placed = false;  // laid out on a line, or as a float
  bool HoldsTarget = false;  // a NAME or ID leads here
};

}  // namespace htmlviewer
