/*
 * Small helpers the panels share for hints, separator lines and list headings.
 */
#include "editor/qt/PanelWidgets.h"

#include <QFrame>
#include <QLabel>

namespace editor {

void SetHint(QWidget* widget, const QString& hint) {
  widget->setToolTip(hint);
  widget->setStatusTip(hint);
}

QFrame* VerticalLine(QWidget* parent) {
  auto* line = new QFrame(parent);
  line->setFrameShape(QFrame::VLine);
  line->setFrameShadow(QFrame::Sunken);
  return line;
}

QLabel* HeadingLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  // A fixed 14 pixels high, so every heading takes the same room whatever its font.
  label->setFixedHeight(14);
  return label;
}

}  // namespace editor
