#include "editor/qt/PictureBox.h"

#include <QPainter>
#include <algorithm>
#include <cstdint>
#include <vector>

#include "htmlviewer/qt/QtCanvas.h"

namespace editor {

namespace {

// Where a pixel of the stretched picture falls in the picture: the nearest two pixels along one
// direction and the second's weight, of 256.
struct TSample {
  int first, second, weight;
};

std::vector<TSample> Samples(int length, int sourceLength) {
  std::vector<TSample> samples(static_cast<size_t>(length));
  for (int at = 0; at < length; ++at) {
    const double source = std::clamp((at + 0.5) * sourceLength / length - 0.5, 0.0, sourceLength - 1.0);
    const int first = static_cast<int>(source);
    samples[static_cast<size_t>(at)] = {first, std::min(first + 1, sourceLength - 1),
                                        static_cast<int>((source - first) * 256 + 0.5)};
  }
  return samples;
}

// a and b mixed, b weighing weight of 256, channel by channel.
QRgb Mix(QRgb a, QRgb b, int weight) {
  const auto pair = [weight](uint32_t x, uint32_t y) {  // two channels at once, 8 bits apart
    return ((x * static_cast<uint32_t>(256 - weight) + y * static_cast<uint32_t>(weight)) >> 8) & 0x00FF00FFu;
  };
  return pair(a & 0x00FF00FFu, b & 0x00FF00FFu) | (pair((a >> 8) & 0x00FF00FFu, (b >> 8) & 0x00FF00FFu) << 8);
}

// The picture stretched to size, each pixel weighing the four nearest of the picture as Qt's
// smooth painting does. Qt would stretch it at every paint, on threads it starts for the purpose;
// this is done once, on this thread, and kept.
QImage Stretched(const QImage& picture, QSize size) {
  const QImage from = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QImage to(size, QImage::Format_ARGB32_Premultiplied);
  const std::vector<TSample> columns = Samples(size.width(), from.width()), rows = Samples(size.height(), from.height());
  for (int y = 0; y < size.height(); ++y) {
    const TSample& row = rows[static_cast<size_t>(y)];
    const auto* upper = reinterpret_cast<const QRgb*>(from.constScanLine(row.first));
    const auto* lower = reinterpret_cast<const QRgb*>(from.constScanLine(row.second));
    auto* out = reinterpret_cast<QRgb*>(to.scanLine(y));
    for (const TSample& column : columns)
      *out++ = Mix(Mix(upper[column.first], upper[column.second], column.weight),
                   Mix(lower[column.first], lower[column.second], column.weight), row.weight);
  }
  return to;
}

}  // namespace

void TPictureBoxWidget::SetPicture(std::shared_ptr<const TLoadedPicture> picture, bool placeholder) {
  placeholder_ = placeholder;
  if (picture != picture_) {
    picture_ = std::move(picture);
    image_ = picture_ ? htmlviewer::ToQImage(picture_->Bitmap, picture_->Mask.get()) : QImage();
    stretched_ = QImage();
  }
  update();
}

void TPictureBoxWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (placeholder_) {
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawRect(0, 0, 199, 149);
    painter.drawLine(0, 0, 200, 150);
    painter.drawLine(200, 0, 0, 150);
  } else if (!image_.isNull()) {
    if (stretched_.size() != size()) stretched_ = Stretched(image_, size());
    painter.drawImage(0, 0, stretched_);
  }
}

}  // namespace editor
