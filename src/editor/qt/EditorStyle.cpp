#include "editor/qt/EditorStyle.h"

#include <QApplication>
#include <QGroupBox>
#include <QPainter>
#include <QPolygon>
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

// A shade of base toward black, as a faint black drawn over it shows.
QColor Shade(const QColor& base, int alpha) {
  const auto mix = [alpha](int value) { return value * (255 - alpha) / 255; };
  return QColor(mix(base.red()), mix(base.green()), mix(base.blue()));
}

// A group's frame: a faint panel a shade darker than the window, with a darker edge and rounded
// corners, as the style's picture has it. Drawn in solid colours, which Qt fills at once, where
// faint black over the window would have Qt start threads to blend it.
void DrawGroupFrame(QPainter& painter, const QRect& frame, const QColor& window) {
  if (frame.width() < 4 || frame.height() < 4) return;
  const QRect edge = frame.adjusted(1, 1, 0, 0);  // the picture's top and left edges are clear
  painter.save();
  painter.fillRect(edge.adjusted(1, 1, -1, -1), Shade(window, 3));
  painter.setPen(Shade(window, 25));
  painter.drawLine(edge.left() + 1, edge.top(), edge.right() - 1, edge.top());
  painter.drawLine(edge.left() + 1, edge.bottom(), edge.right() - 1, edge.bottom());
  painter.drawLine(edge.left(), edge.top() + 1, edge.left(), edge.bottom() - 1);
  painter.drawLine(edge.right(), edge.top() + 1, edge.right(), edge.bottom() - 1);
  painter.setPen(Shade(window, 7));
  painter.drawRect(edge.adjusted(1, 1, -2, -2));
  // Rounded corners: the corner a light shade, the pixel inside it a darker one.
  const QRect inside = edge.adjusted(1, 1, -1, -1);
  painter.setPen(Shade(window, 11));
  painter.drawPoints(QPolygon({edge.topLeft(), edge.topRight(), edge.bottomLeft(), edge.bottomRight()}));
  painter.setPen(Shade(window, 19));
  painter.drawPoints(QPolygon({inside.topLeft(), inside.topRight(), inside.bottomLeft(), inside.bottomRight()}));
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
    DrawGroupFrame(*painter, option->rect.adjusted(0, FrameTop(*this, *option, widget), 0, 0),
                   option->palette.window().color());
    return;
  }
  QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void UseEditorStyle() {
  if (!dynamic_cast<const TEditorStyle*>(QApplication::style())) QApplication::setStyle(new TEditorStyle);
}

}  // namespace editor
