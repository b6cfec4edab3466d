#include "editor/qt/PictureBox.h"

#include <QPainter>
#include <algorithm>

#include "htmlviewer/qt/QtCanvas.h"

namespace editor {

namespace {

// The picture stretched to size, each pixel weighing the four nearest of the picture as Qt's
// smooth painting does, but on this thread: Qt stretches on threads it starts for the purpose,
// which cost the window's first paint more than the stretching.
QImage Stretched(const QImage& picture, QSize size) {
  const QImage from = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QImage to(size, QImage::Format_ARGB32_Premultiplied);
  const auto near = [](int at, int length, int sourceLength, int& first, int& second) {
    const double source = std::clamp((at + 0.5) * sourceLength / length - 0.5, 0.0, sourceLength - 1.0);
    first = static_cast<int>(source);
    second = std::min(first + 1, sourceLength - 1);
    return source - first;  // the second's weight
  };
  const auto mix = [](QRgb a, QRgb b, double weight) {
    const auto channel = [&](int shift) {
      const double value = ((a >> shift) & 0xFF) * (1 - weight) + ((b >> shift) & 0xFF) * weight;
      return static_cast<QRgb>(value + 0.5) << shift;
    };
    return channel(24) | channel(16) | channel(8) | channel(0);
  };
  for (int y = 0; y < size.height(); ++y) {
    int top = 0, bottom = 0;
    const double down = near(y, size.height(), from.height(), top, bottom);
    const auto* upper = reinterpret_cast<const QRgb*>(from.constScanLine(top));
    const auto* lower = reinterpret_cast<const QRgb*>(from.constScanLine(bottom));
    auto* row = reinterpret_cast<QRgb*>(to.scanLine(y));
    for (int x = 0; x < size.width(); ++x) {
      int left = 0, right = 0;
      const double across = near(x, size.width(), from.width(), left, right);
      row[x] = mix(mix(upper[left], upper[right], across), mix(lower[left], lower[right], across), down);
    }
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
