#pragma once
// The picture box: the picture stretched to the box, or the empty placeholder.
#include <QImage>
#include <QWidget>
#include <memory>

#include "editor/EditController.h"

namespace editor {

class TPictureBoxWidget : public QWidget {
public:
  explicit TPictureBoxWidget(QWidget* parent) : QWidget(parent) {}
  void SetPicture(std::shared_ptr<const TLoadedPicture> picture, bool placeholder);

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  std::shared_ptr<const TLoadedPicture> picture_;
  QImage image_;
  QImage stretched_;  // image_ at the box's size, made at the first paint at that size
  bool placeholder_ = false;
};

}  // namespace editor
