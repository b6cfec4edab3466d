#include "editor/qt/PictureBox.h"

#include <QPainter>

#include "htmlviewer/qt/QtCanvas.h"

namespace editor {

void TPictureBoxWidget::SetPicture(std::shared_ptr<const TLoadedPicture> picture, bool placeholder) {
  placeholder_ = placeholder;
  if (picture != picture_) {
    picture_ = std::move(picture);
    image_ = picture_ ? htmlviewer::ToQImage(picture_->Bitmap, picture_->Mask.get()) : QImage();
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
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), image_);
  }
}

}  // namespace editor
