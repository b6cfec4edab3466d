#pragma once
// Painting a document with QPainter: on a widget, into an image, or on a printer.
#include <QImage>
#include <QPainter>
#include <map>

#include "htmlviewer/layout/Canvas.h"
#include "htmlviewer/qt/QtTextMeasurer.h"

namespace htmlviewer {

QColor ToQColor(TColor color);
// The bitmap as a Qt image, transparent where mask is set.
QImage ToQImage(const images::TBitmap& bitmap, const images::TBitmap* mask);

class TPictureCache;

class TQtCanvas : public ICanvas {
public:
  // Pictures are kept by their address while the canvas lives, and so while the document does;
  // painting that outlives documents passes pictures, which finds them by their content.
  TQtCanvas(QPainter& painter, TQtTextMeasurer& measurer, TPictureCache* pictures = nullptr)
      : painter_(painter), measurer_(measurer), pictures_(pictures) {}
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
  QPainter& painter_;
  TQtTextMeasurer& measurer_;
  TPictureCache* pictures_;
  std::map<std::pair<const images::TBitmap*, const images::TBitmap*>, QImage> images_;
};

}  // namespace htmlviewer
