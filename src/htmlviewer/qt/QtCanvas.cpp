#include "htmlviewer/qt/QtCanvas.h"

#include <QPen>

namespace htmlviewer {

namespace {

QRgb Opaque(int r, int g, int b, TColorMode mode) {
  if (mode == TColorMode::Color) return qRgb(r, g, b);
  const int grey = qGray(r, g, b);
  return qRgb(grey, grey, grey);
}

}  // namespace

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

void TQtCanvas::FillRect(int32_t l, int32_t t, int32_t r, int32_t b, TColor c) {
  if (r > l && b > t) painter_.fillRect(l, t, r - l, b - t, Shown(c));
}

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
  painter_.setBrush(Qt::NoBrush);
}

void TQtCanvas::Text(int32_t x, int32_t baseline, TFontId font, std::u16string_view text, TColor color,
                     TColor background, int32_t extra, int32_t spaces) {
  const QString shown = TQtTextMeasurer::Displayed(text);
  const QFont& qfont = measurer_.Font(font);
  const TFontMetrics& metrics = measurer_.Metrics(font);
  painter_.setFont(qfont);
  const int32_t width = measurer_.TextWidth(font, text) + extra;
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
      const int32_t due = extra * std::min(seen, spaces) / spaces;
      cx += due - given;
      given = due;
    }
    start = i + 1;
  }
}

void TQtCanvas::Image(const images::TBitmap& bitmap, const images::TBitmap* mask, const images::TRect& source,
                      int32_t l, int32_t t, int32_t r, int32_t b) {
  painter_.drawImage(QRect(l, t, r - l, b - t), pictures_->Find(bitmap, mask, mode_),
                     QRect(source.Left, source.Top, source.Right - source.Left, source.Bottom - source.Top));
}

void TQtCanvas::PushClip(const TClipRect& r) {
  painter_.save();
  painter_.setClipRect(QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top), Qt::IntersectClip);
}

void TQtCanvas::PopClip() { painter_.restore(); }

}  // namespace htmlviewer
