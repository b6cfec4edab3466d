/*
 * Converts document colours and bitmaps to Qt and carries out the canvas drawing calls on one
 * QPainter. The colour mode is applied to every colour through Shown and Opaque. Pictures go
 * through the picture cache, which builds them with ToQImage, either at full size or reduced to
 * their device size.
 */
#include "htmlviewer/qt/QtCanvas.h"

#include <QPen>
#include <algorithm>
#include <vector>

namespace htmlviewer {

namespace {

QRgb Opaque(int r, int g, int b, TColorMode mode) {
  if (mode == TColorMode::Color) return qRgb(r, g, b);
  const int grey = qGray(r, g, b);
  return qRgb(grey, grey, grey);
}

}  // namespace

// A non-system colour holds red in its low byte, then green, then blue: 0x0080FF gives red 255,
// green 128, blue 0. Of the fixed system colours, only the highlight follows the grey mode.
QColor ToQColor(TColor color, TColorMode mode) {
  if (IsSystemColor(color)) {
    switch (color & 0xFF) {
      case 5: case 14: case 20: case 22: return QColor(255, 255, 255);  // window, highlight text, highlights
      case 15: case 4: return QColor(240, 240, 240);                     // button face, menu
      case 16: case 17: return QColor(160, 160, 160);                    // shadows, grey text
      case 13: return QColor(Opaque(0, 120, 215, mode));                 // highlight
      default: return QColor(0, 0, 0);
    }
  }
  return QColor(Opaque(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF, mode));
}

// Masked pixels become fully transparent and all others opaque; one row at a time is unpacked to
// RGB.
QImage ToQImage(const images::TBitmap& bitmap, const images::TBitmap* mask, TColorMode mode) {
  QImage image(bitmap.Width(), bitmap.Height(), QImage::Format_ARGB32);
  std::vector<uint8_t> rgb(static_cast<size_t>(bitmap.Width()) * 3);
  for (int32_t y = 0; y < bitmap.Height(); ++y) {
    bitmap.RgbRow(y, rgb.data());
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int32_t x = 0; x < bitmap.Width(); ++x) {
      const bool transparent = mask && images::MaskBit(*mask, x, y);
      line[x] = transparent ? qRgba(0, 0, 0, 0) : Opaque(rgb[3 * x], rgb[3 * x + 1], rgb[3 * x + 2], mode);
    }
  }
  return image;
}

QImage ToQImage(const images::TBitmap& bitmap, const images::TBitmap* mask, TColorMode mode, QSize size) {
  const int32_t width = bitmap.Width(), height = bitmap.Height();
  size = size.boundedTo(QSize(width, height)).expandedTo(QSize(1, 1));
  // At full size the plain conversion is used, so reduction only happens when some side shrinks.
  if (size == QSize(width, height)) return ToQImage(bitmap, mask, mode);
  // Each pixel is the average of the opaque pixels it covers, and as opaque as their share. The
  // source is read a row at a time and never converted whole.
  enum { kRed, kGreen, kBlue, kOpaque, kAll, kSlots };
  QImage image(size, QImage::Format_ARGB32);
  std::vector<uint8_t> rgb(static_cast<size_t>(width) * 3);
  std::vector<uint64_t> sums(static_cast<size_t>(size.width()) * kSlots);
  std::vector<size_t> column(static_cast<size_t>(width));
  // Source column x goes to output column x * outWidth / width: 10 columns into 4 give {0,1,2},
  // {3,4}, {5,6,7}, {8,9}. Rows are grouped the same way.
  for (int32_t x = 0; x < width; ++x) column[static_cast<size_t>(x)] = static_cast<size_t>(int64_t{x} * size.width() / width);
  int32_t y = 0;
  for (int out = 0; out < size.height(); ++out) {
    std::fill(sums.begin(), sums.end(), 0);
    // y carries on from the previous output row, so each source row is read exactly once. Because
    // the output is never larger than the source, every output row gets at least one row.
    for (; y < height && int64_t{y} * size.height() / height == out; ++y) {
      bitmap.RgbRow(y, rgb.data());
      for (int32_t x = 0; x < width; ++x) {
        uint64_t* sum = &sums[column[static_cast<size_t>(x)] * kSlots];
        ++sum[kAll];
        if (mask && images::MaskBit(*mask, x, y)) continue;
        const uint8_t* pixel = &rgb[3 * static_cast<size_t>(x)];
        sum[kRed] += pixel[0];
        sum[kGreen] += pixel[1];
        sum[kBlue] += pixel[2];
        ++sum[kOpaque];
      }
    }
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(out));
    for (int x = 0; x < size.width(); ++x) {
      const uint64_t* sum = &sums[static_cast<size_t>(x) * kSlots];
      // The colour is averaged over opaque pixels only; with none, the divisor 1 gives black under
      // alpha 0.
      const uint64_t opaque = std::max<uint64_t>(sum[kOpaque], 1);
      const QRgb colour = Opaque(static_cast<int>(sum[kRed] / opaque), static_cast<int>(sum[kGreen] / opaque),
                                 static_cast<int>(sum[kBlue] / opaque), mode);
      // Alpha is the opaque share: 2 of 3 pixels give 255 * 2 / 3 = 170.
      const int alpha = static_cast<int>(255 * sum[kOpaque] / std::max<uint64_t>(sum[kAll], 1));
      line[x] = qRgba(qRed(colour), qGreen(colour), qBlue(colour), alpha);
    }
  }
  return image;
}

void TQtCanvas::FillRect(int32_t l, int32_t t, int32_t r, int32_t b, TColor c) {
  if (r > l && b > t) painter_.fillRect(l, t, r - l, b - t, Shown(c));
}

// With a 1-pixel pen, QPainter outlines w x h as w + 1 by h + 1 pixels, so one is taken off to
// keep the frame inside the exclusive right and bottom edges.
void TQtCanvas::FrameRect(int32_t l, int32_t t, int32_t r, int32_t b, TColor c) {
  painter_.setPen(QPen(Shown(c), 1));
  painter_.setBrush(Qt::NoBrush);
  painter_.drawRect(l, t, r - l - 1, b - t - 1);
}

void TQtCanvas::FocusRect(int32_t l, int32_t t, int32_t r, int32_t b) {
  painter_.setPen(QPen(Qt::black, 1, Qt::DotLine));
  painter_.setBrush(Qt::NoBrush);
  painter_.drawRect(l, t, r - l - 1, b - t - 1);
}

void TQtCanvas::Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, TColor c) {
  painter_.setPen(QPen(Shown(c), 1));
  painter_.drawLine(x1, y1, x2, y2);
}

void TQtCanvas::Ellipse(int32_t l, int32_t t, int32_t r, int32_t b, TColor c, bool filled) {
  painter_.setPen(QPen(Shown(c), 1));
  painter_.setBrush(filled ? QBrush(Shown(c)) : Qt::NoBrush);
  painter_.drawEllipse(l, t, r - l, b - t);
  // Clearing the brush leaves no fill behind for later calls.
  painter_.setBrush(Qt::NoBrush);
}

void TQtCanvas::Text(int32_t x, int32_t baseline, TFontId font, std::u16string_view text, TColor color,
                     TColor background, int32_t extra, int32_t spaces) {
  const QString shown = TQtTextMeasurer::Displayed(text);
  const QFont& qfont = measurer_.Font(font);
  const TFontMetrics& metrics = measurer_.Metrics(font);
  painter_.setFont(qfont);
  const int32_t width = measurer_.TextWidth(font, text) + extra;
  // The background spans the measured width plus the justification pixels, from the ascent line
  // down one font height.
  if (background != NoColor)
    painter_.fillRect(x, baseline - metrics.Ascent, width, metrics.Height, Shown(background));
  painter_.setPen(Shown(color));
  if (extra <= 0 || spaces <= 0) {
    painter_.drawText(x, baseline, shown);
    return;
  }
  // Justified: the extra pixels go to the spaces, evenly.
  const QFontMetrics& qmetrics = QFontMetrics(qfont);
  int32_t cx = x, given = 0, seen = 0;
  qsizetype start = 0;
  for (qsizetype i = 0; i <= shown.size(); ++i) {
    if (i < shown.size() && shown[i] != u' ') continue;
    const QString word = shown.mid(start, i - start + (i < shown.size() ? 1 : 0));
    painter_.drawText(cx, baseline, word);
    cx += qmetrics.horizontalAdvance(word);
    if (i < shown.size()) {
      ++seen;
      // due is the running share of extra after seen spaces, so the gaps never drift: extra 10
      // over 3 spaces gives 3, 6, 10, that is gaps of 3, 3, 4. Spaces past the spaces-th get
      // nothing more.
      const int32_t due = extra * std::min(seen, spaces) / spaces;
      cx += due - given;
      given = due;
    }
    start = i + 1;
  }
}

void TQtCanvas::Image(const images::TBitmap& bitmap, const images::TBitmap* mask, const images::TRect& source,
                      int32_t l, int32_t t, int32_t r, int32_t b) {
  const QRect target(l, t, r - l, b - t);
  const bool whole = source.Left == 0 && source.Top == 0 && source.Right == bitmap.Width() && source.Bottom == bitmap.Height();
  // A huge picture shown small (a 16384 x 8192 picture would take 512 MB as an image, and as much
  // again in a PDF file) is reduced first to the pixels it covers on the device.
  const QSize device = painter_.transform().mapRect(QRectF(target)).size().toSize();
  // The device size goes through the painter's transform, so print scaling counts. Only a whole
  // picture over LargePicturePixels that shrinks on the device is reduced: 16384 x 8192 shown as
  // 800 x 400 device pixels is cached as an 800 x 400 image.
  if (whole && int64_t{bitmap.Width()} * bitmap.Height() > LargePicturePixels &&
      (device.width() < bitmap.Width() || device.height() < bitmap.Height())) {
    painter_.drawImage(target, pictures_->Find(bitmap, mask, mode_, device));
    return;
  }
  // Otherwise the full-size image is cached and only its source rectangle is drawn.
  painter_.drawImage(target, pictures_->Find(bitmap, mask, mode_),
                     QRect(source.Left, source.Top, source.Right - source.Left, source.Bottom - source.Top));
}

void TQtCanvas::PushClip(const TClipRect& r) {
  // save pairs with the restore in PopClip, so pushes and pops must balance. The restore also
  // brings back the pen, brush and font as they were at the push.
  painter_.save();
  painter_.setClipRect(QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top), Qt::IntersectClip);
}

void TQtCanvas::PopClip() { painter_.restore(); }

}  // namespace htmlviewer
