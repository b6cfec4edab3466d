#pragma once
// A picture in a text section: its attributes, its size for the available width, and how it is
// painted (the picture, an animation's current frame, or a placeholder with its alt text).
#include <cstdint>
#include <memory>
#include <string>

#include "htmlviewer/layout/FloatingObj.h"

namespace htmlviewer {

class TImageObj : public TFloatingObj {
public:
  TImageObj(TSectionList* document, int32_t pos, const TAttributeList& attributes);
  ~TImageObj() override;
  // Fetches the picture when needed and sizes the box for the available width.
  void LayOut(int32_t availableWidth) override;
  // textColor is the run's, for a placeholder's alt text.
  void Draw(ICanvas& canvas, int32_t x, int32_t top, TColor linkColor, TColor textColor, bool printing) override;
  std::string Tooltip() const override { return Title.empty() ? Alt : Title; }
  TImageObj* AsImage() override { return this; }
  // The area of the image's map under a point of the document, when it has one there.
  const TUrlTarget* MapLinkAt(int32_t x, int32_t y) const;
  // An ISMAP picture's link with the point on the picture appended ("?x,y"), when it is on it.
  const TUrlTarget* ServerMapLinkAt(const TUrlTarget& link, int32_t x, int32_t y) const;
  // Whether the point of the document lies on the picture (its link frame left out); gives the
  // point relative to the picture's corner.
  bool Holds(int32_t x, int32_t y, int32_t* localX = nullptr, int32_t* localY = nullptr) const;
  bool Framed() const { return InLink && !NoBorder; }
  // Shows the picture, or the broken-picture placeholder for nullptr; the page is then laid out
  // again.
  void ShowPicture(images::TBitmapItem* item);
  // Waiting for a picture the host gives later.
  bool Waiting() const { return Delayed && Document->ShowImages; }

  std::string Source, Alt;
  bool NoBorder = false;
  bool InLink = false;
  bool Transparent = false;  // TRANSP: the lower-left pixel's colour is see-through
  bool IsMap = false;        // a server-side map: a click sends the point
  std::string UseMap;        // the name of a client-side map (upper case)
  mutable TUrlTarget ServerMapLink;  // the last link ServerMapLinkAt made
  images::TBitmapItem* Item = nullptr;
  // An animated GIF: each occurrence has its own copy, so that each animates by itself.
  std::unique_ptr<images::TGifAnimation> Animation;
  bool Fetched = false;
  bool Failed = false;   // shows the broken-picture placeholder
  bool Delayed = false;  // not shown yet (pictures switched off, or to come): the waiting placeholder

private:
  void Fetch();
  void DrawPlaceholder(ICanvas& canvas, int32_t left, int32_t top, int32_t right, int32_t bottom, TColor textColor);
};

}  // namespace htmlviewer
