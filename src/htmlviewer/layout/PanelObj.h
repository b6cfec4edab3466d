#pragma once
// A panel in a page (PANEL): a plain white box with a frame that the host fills with whatever the
// NAME, TYPE and SRC attributes ask for. It sits in the text as a picture does. On screen the
// platform's window shows it; printed, the host paints it into a picture of its size.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "htmlviewer/layout/FloatingObj.h"

namespace htmlviewer {

// The window the platform made for a panel; it goes when the panel goes.
class IPanelWindow {
public:
  virtual ~IPanelWindow() = default;
};

class TPanelObj : public TFloatingObj {
public:
  static constexpr int32_t DefaultWidth = 30, DefaultHeight = 20;
  // The host paints a panel up to this many pixels (12 MB), once for every printed page it reaches;
  // a larger one, which only a hostile page asks for, prints as the plain box.
  static constexpr int64_t MaxPaintedPixels = int64_t{4} << 20;

  // Joins the document's list of panels.
  TPanelObj(TSectionList* document, int32_t pos, const TAttributeList& attributes);
  ~TPanelObj() override;

  void LayOut(int32_t availableWidth) override;
  // Nothing on screen where its window shows it; otherwise the host's picture, or the plain box.
  void Draw(ICanvas& canvas, int32_t x, int32_t top, TColor linkColor, TColor textColor, bool printing) override;

  std::string Name, Type, Source;  // NAME, TYPE and SRC as written
  std::unique_ptr<IPanelWindow> Window;

private:
  // The host's picture of the panel, painted once for every page it is printed on; nullptr when
  // the host paints none.
  const images::TBitmap* HostPicture();
  size_t listIndex_;  // its place in the document's list of panels
  std::optional<images::TBitmap> picture_;  // asked for at this size; empty when the host painted nothing
};

}  // namespace htmlviewer
