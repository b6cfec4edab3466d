#pragma once
// Where painting goes: rectangles, lines, text runs and images in document pixels. The Qt canvas
// paints on screen or into an image; tests use TRecordingCanvas.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "htmlviewer/parse/TextMeasurer.h"
#include "htmlviewer/parse/Vocabulary.h"
#include "images/Bitmap.h"

namespace htmlviewer {

struct TClipRect {
  int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  bool Intersects(int32_t top, int32_t bottom) const { return top < Bottom && bottom > Top; }
};

class ICanvas {
public:
  virtual ~ICanvas() = default;
  virtual ITextMeasurer& Measurer() = 0;
  virtual void FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom, TColor color) = 0;
  virtual void FrameRect(int32_t left, int32_t top, int32_t right, int32_t bottom, TColor color) = 0;
  virtual void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, TColor color) = 0;
  virtual void Ellipse(int32_t left, int32_t top, int32_t right, int32_t bottom, TColor color, bool filled) = 0;
  // The dotted frame that marks the keyboard focus.
  virtual void FocusRect(int32_t left, int32_t top, int32_t right, int32_t bottom) = 0;
  // Text with its baseline at y; background NoColor is transparent. extra pixels are spread over
  // the spaces of the text (justification).
  virtual void Text(int32_t x, int32_t baseline, TFontId font, std::u16string_view text, TColor color,
                    TColor background, int32_t extra = 0, int32_t spaces = 0) = 0;
  // The source rectangle of bitmap drawn into the destination box, transparent where mask is set.
  virtual void Image(const images::TBitmap& bitmap, const images::TBitmap* mask, const images::TRect& source,
                     int32_t left, int32_t top, int32_t right, int32_t bottom) = 0;
  // Limits painting to rect (within any clip already set) until the matching PopClip.
  virtual void PushClip(const TClipRect& rect) = 0;
  virtual void PopClip() = 0;
};

// Records every call as a line of text, for tests.
class TRecordingCanvas : public ICanvas {
public:
  explicit TRecordingCanvas(ITextMeasurer& measurer) : measurer_(measurer) {}
  ITextMeasurer& Measurer() override { return measurer_; }
  void FillRect(int32_t l, int32_t t, int32_t r, int32_t b, TColor c) override;
  void FrameRect(int32_t l, int32_t t, int32_t r, int32_t b, TColor c) override;
  void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, TColor c) override;
  void Ellipse(int32_t l, int32_t t, int32_t r, int32_t b, TColor c, bool filled) override;
  void FocusRect(int32_t l, int32_t t, int32_t r, int32_t b) override;
  void Text(int32_t x, int32_t baseline, TFontId font, std::u16string_view text, TColor color, TColor background,
            int32_t extra, int32_t spaces) override;
  void Image(const images::TBitmap& bitmap, const images::TBitmap* mask, const images::TRect& source, int32_t l,
             int32_t t, int32_t r, int32_t b) override;
  void PushClip(const TClipRect& rect) override;
  void PopClip() override;
  std::vector<std::string> Calls;
  bool RecordTextColors = false;  // text records end with " in #RRGGBB"

private:
  ITextMeasurer& measurer_;
};

}  // namespace htmlviewer
