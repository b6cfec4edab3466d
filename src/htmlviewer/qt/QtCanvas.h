#pragma once
// Painting a document with QPainter: on a widget, into an image, or on a printer.
#include <QImage>
#include <QPainter>

#include "htmlviewer/layout/Canvas.h"
#include "htmlviewer/qt/PictureCache.h"
#include "htmlviewer/qt/QtTextMeasurer.h"

namespace htmlviewer {

QColor ToQColor(TColor color, TColorMode mode = TColorMode::Color);
// The bitmap as a Qt image, transparent where mask is set.
QImage ToQImage(const images::TBitmap& bitmap, const images::TBitmap* mask, TColorMode mode = TColorMode::Color);
// The same, reduced to at most size pixels (each the average of those it covers).
QImage ToQImage(const images::TBitmap& bitmap, const images::TBitmap* mask, TColorMode mode, QSize size);
// Pictures of more pixels than this are drawn reduced to their size on the device.
constexpr int64_t LargePicturePixels = int64_t{4} << 20;

class TQtCanvas : public ICanvas {
public:
  // Pictures are found by their content, never by their address: a picture painted into a
  // bitmap of its own for one drawing (a panel) can take the place of another. They are kept
  // while the canvas lives, or in pictures, which painting over many pages passes.
  TQtCanvas(QPainter& painter, TQtTextMeasurer& measurer, TPictureCache* pictures = nullptr,
            TColorMode mode = TColorMode::Color)
      : painter_(painter), measurer_(measurer), pictures_(pictures ? pictures : &own_), mode_(mode) {}
  TQtCanvas(const TQtCanvas&) = delete;
  TQtCanvas& operator=(const TQtCanvas&) = delete;
  ITextMeasurer& Measurer() override { return measurer_; }
  void FillRect(int32_t l, int32_t t, int32_t r, int32_t b, TColor c) override;
  void FrameRect(int32_t l, int32_t t, int32_t r, int32_t b, TColor c) override;
  void FocusRect(int32_t l, int32_t t, int32_t r, int32_t b) override;
  void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, TColor c) override;
  void Ellipse(int32_t l, int32_t t, int32_t r, int32_t b, TColor c, bool filled) override;
  void Text(int32_t x, int32_t baseline, TFontId font, std::u16string_view text, TColor color, TColor background,
            int32_t extra, int32_t spaces) override;
  void Image(const images::TBitmap& bitmap, const images::TBitmap* mask, const images::TRect& source, int32_t l,
             int32_t t, int32_t r, int32_t b) override;
  void PushClip(const TClipRect& rect) override;
  void PopClip() override;

private:
  QColor Shown(TColor color) const { return ToQColor(color, mode_); }
  QPainter& painter_;
  TQtTextMeasurer& measurer_;
  TPictureCache own_;
  TPictureCache* pictures_;
  TColorMode mode_;
};

}  // namespace htmlviewer
