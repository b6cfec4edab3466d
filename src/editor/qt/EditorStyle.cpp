#include "editor/qt/EditorStyle.h"

#include <QApplication>
#include <QGroupBox>
#include <QPainter>
#include <QStyleOption>
#include <algorithm>

#include "editor/qt/ToolIcons.h"

namespace editor {

namespace {

// The gap above a group's frame that holds its title, as the desktop style leaves it.
int FrameTop(const QStyle& style, const QStyleOption& option, const QWidget* widget) {
  constexpr int Margin = 3;
  const auto* group = qobject_cast<const QGroupBox*>(widget);
  if (group && !group->isCheckable() && group->title().isEmpty()) return Margin;
  return std::max(style.pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, &option, widget),
                  option.fontMetrics.height()) +
         Margin;
}

// A group's frame: a faint rounded panel, a shade darker than the window, as the style's picture
// has it.
void DrawGroupFrame(QPainter& painter, const QRect& frame) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF outer = QRectF(frame).adjusted(1.5, 1.5, -0.5, -0.5);  // the picture's top and left edges are clear
  painter.setPen(QColor(0, 0, 0, 25));
  painter.setBrush(QColor(0, 0, 0, 3));
  painter.drawRoundedRect(outer, 2, 2);
  painter.setPen(QColor(0, 0, 0, 4));
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(outer.adjusted(1, 1, -1, -1), 1.5, 1.5);
  painter.restore();
}

}  // namespace

QIcon TEditorStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
  if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton)
    return ToolIcon(TToolIcon::tiMore);
  return QProxyStyle::standardIcon(icon, option, widget);
}

void TEditorStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
  if (element == PE_FrameGroupBox && option && painter) {
    DrawGroupFrame(*painter, option->rect.adjusted(0, FrameTop(*this, *option, widget), 0, 0));
    return;
  }
  QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void UseEditorStyle() {
  if (!dynamic_cast<const TEditorStyle*>(QApplication::style())) QApplication::setStyle(new TEditorStyle);
}

}  // namespace editor
