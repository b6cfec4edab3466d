/*
 * Draws each tool icon as lines and shapes in a 16 by 16 space, so the same drawing serves any
 * size. TVectorIconEngine maps that space onto whatever rectangle or pixmap Qt asks for, and
 * InkFor picks the colours from the icon's mode. ToolIcon wraps one engine in a QIcon. The icon's
 * state (on or off) is ignored, so an icon looks the same in both.
 */
#include "editor/qt/ToolIcons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

namespace editor {

namespace {

// Colours of the drawings, and the grey of a disabled button's.
struct TInk {
  // Line draws outlines; Fill, Accent and Paper fill shapes; Yes and No colour the tick and the
  // cross.
  QColor Line, Fill, Accent, Paper, Yes, No;
};

TInk InkFor(QIcon::Mode mode) {
  // Only the Disabled mode turns grey; Normal, Active and Selected all use the full colours.
  if (mode == QIcon::Disabled) {
    const QColor grey(150, 150, 150);
    // Yes and No are the same grey, so a disabled tick and cross differ only by their shape.
    return {grey, QColor(215, 215, 215), QColor(170, 170, 170), QColor(240, 240, 240), grey, grey};
  }
  return {QColor(60, 74, 92), QColor(232, 184, 74), QColor(30, 110, 200), QColor(253, 253, 248), QColor(40, 150, 60),
          QColor(200, 40, 40)};
}

// A sheet of paper with its top right corner folded.
void DrawPage(QPainter& p, const TInk& ink) {
  p.setPen(QPen(ink.Line, 1));
  p.setBrush(ink.Paper);
  // Coordinates at half pixels put one-pixel outlines on pixel centres, so at 16 pixels they cover
  // whole pixels rather than blurring over two.
  p.drawPolygon(QPolygonF({QPointF(3, 1.5), QPointF(10, 1.5), QPointF(13.5, 5), QPointF(13.5, 14.5), QPointF(3, 14.5)}));
  // The fold: drawn over the page's outline from the corner's cut to the right edge.
  p.drawPolyline(QPolygonF({QPointF(10, 1.5), QPointF(10, 5), QPointF(13.5, 5)}));
}

// An open folder.
void DrawFolder(QPainter& p, const TInk& ink) {
  p.setPen(QPen(ink.Line, 1));
  p.setBrush(ink.Fill);
  p.drawPolygon(QPolygonF({QPointF(1.5, 3.5), QPointF(6, 3.5), QPointF(7.5, 5), QPointF(14.5, 5), QPointF(14.5, 13.5),
                           QPointF(1.5, 13.5)}));
  // The front flap is drawn after the back and in a lighter fill, so it covers the back's lower
  // part.
  p.setBrush(ink.Fill.lighter(115));
  p.drawPolygon(QPolygonF({QPointF(1.5, 13.5), QPointF(4, 7.5), QPointF(15.5, 7.5), QPointF(14.5, 13.5)}));
}

// A plus sign of the given half length, for the icons that add something.
void DrawPlus(QPainter& p, const TInk& ink, QPointF centre, double half) {
  // Round caps give the arms' ends the same softened look as the other icons' strokes.
  p.setPen(QPen(ink.Accent, 1.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(centre - QPointF(0, half), centre + QPointF(0, half));
  p.drawLine(centre - QPointF(half, 0), centre + QPointF(half, 0));
}

// Draws one icon in a 16 x 16 square.
void Draw(TToolIcon which, QPainter& p, const TInk& ink) {
  switch (which) {
    case TToolIcon::tiOpen:
      DrawFolder(p, ink);
      break;
    case TToolIcon::tiSave:
      p.setPen(QPen(ink.Line, 1));
      p.setBrush(ink.Accent);
      p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 1.5, 1.5);
      p.setBrush(ink.Paper);
      p.drawRect(QRectF(4, 1.5, 8, 5));
      p.drawRect(QRectF(3.5, 9, 9, 5.5));
      p.setBrush(ink.Line);
      p.drawRect(QRectF(9.5, 2.5, 1.5, 3));
      break;
    case TToolIcon::tiNew:
      DrawPage(p, ink);
      // The plus sits in the page's lower part, below the fold.
      DrawPlus(p, ink, QPointF(8.25, 10), 2.5);
      break;
    case TToolIcon::tiEdit:
      DrawPage(p, ink);
      p.setPen(QPen(ink.Line, 0.9));
      p.setBrush(ink.Fill);
      // A slanted filled bar laid across the page, with its narrow end near the lower left.
      p.drawPolygon(QPolygonF({QPointF(5, 14), QPointF(5.6, 11.4), QPointF(12.6, 4.4), QPointF(14.6, 6.4), QPointF(7.6, 13.4)}));
      break;
    case TToolIcon::tiUpdate:
      // The tick and the cross use thicker strokes than the outlines, since they are drawn alone
      // without a shape around them.
      p.setPen(QPen(ink.Yes, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.setBrush(Qt::NoBrush);
      p.drawPolyline(QPolygonF({QPointF(2.5, 8.5), QPointF(6.5, 12.5), QPointF(13.5, 3.5)}));
      break;
    case TToolIcon::tiCancel:
      p.setPen(QPen(ink.No, 2.6, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
      p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
      break;
    case TToolIcon::tiHtml:
      DrawPage(p, ink);
      p.setPen(QPen(ink.Accent, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.setBrush(Qt::NoBrush);
      // Two angle brackets with a slanted stroke between them, all in the accent colour.
      p.drawPolyline(QPolygonF({QPointF(6.5, 7.5), QPointF(4.75, 10), QPointF(6.5, 12.5)}));
      p.drawPolyline(QPolygonF({QPointF(10, 7.5), QPointF(11.75, 10), QPointF(10, 12.5)}));
      p.drawLine(QPointF(9, 7), QPointF(7.5, 13));
      break;
    case TToolIcon::tiAddPicture:
      DrawFolder(p, ink);
      DrawPlus(p, ink, QPointF(9.5, 10.5), 2);
      break;
    case TToolIcon::tiClearPicture:
      p.setPen(QPen(ink.Line, 1));
      p.setBrush(ink.Paper);
      // A body narrowing towards its foot, with three lines down it, under a bar and a small
      // handle.
      p.drawPolygon(QPolygonF({QPointF(3.5, 4.5), QPointF(12.5, 4.5), QPointF(11.5, 14.5), QPointF(4.5, 14.5)}));
      p.drawLine(QPointF(6.5, 6.5), QPointF(6.75, 12.5));
      p.drawLine(QPointF(8, 6.5), QPointF(8, 12.5));
      p.drawLine(QPointF(9.5, 6.5), QPointF(9.25, 12.5));
      p.setBrush(ink.Line);
      p.drawRect(QRectF(2, 3, 12, 1.5));
      p.drawRect(QRectF(6.5, 1.5, 3, 1.5));
      break;
    case TToolIcon::tiMore:
      p.setPen(QPen(ink.Line, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.setBrush(Qt::NoBrush);
      // Two chevrons pointing right, side by side.
      p.drawPolyline(QPolygonF({QPointF(4, 4.5), QPointF(7.5, 8), QPointF(4, 11.5)}));
      p.drawPolyline(QPolygonF({QPointF(8.5, 4.5), QPointF(12, 8), QPointF(8.5, 11.5)}));
      break;
  }
}

class TVectorIconEngine : public QIconEngine {
public:
  explicit TVectorIconEngine(TToolIcon which) : which_(which) {}
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
    // Saving and restoring leave the caller's painter as it was after the translate and scale
    // below.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->translate(rect.topLeft());
    // Scales the 16-unit drawing to the rectangle on each axis on its own; a rectangle that is not
    // square stretches the icon.
    painter->scale(rect.width() / 16.0, rect.height() / 16.0);
    Draw(which_, *painter, InkFor(mode));
    painter->restore();
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    // Treats the requested size as device pixels at a scale of 1.
    return scaledPixmap(size, mode, state, 1.0);
  }
  // Drawn at the screen's own pixels: size is in them already (32 x 32 for a 16 x 16 icon at a
  // scale of 2), so nothing is ever a smaller picture enlarged.
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
    // For a 16 by 16 icon at a scale of 2, size is 32 by 32, so the painter's scale becomes 2 and
    // the drawing fills the whole pixmap.
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    {
      QPainter painter(&pixmap);
      // The painter ends at the close of this block, before the pixmap is changed and returned.
      paint(&painter, QRect(QPoint(0, 0), pixmap.size()), mode, state);
    }
    // A device pixel ratio of 2 makes the 32 by 32 pixmap take 16 by 16 logical pixels on screen.
    pixmap.setDevicePixelRatio(scale);
    return pixmap;
  }
  // A copy of the engine needs only the icon it draws, since it holds no other state.
  QIconEngine* clone() const override { return new TVectorIconEngine(which_); }
  QString key() const override { return QStringLiteral("duzoruvuro-vector"); }

private:
  TToolIcon which_;
};

}  // namespace

// The QIcon takes ownership of the engine and deletes it with the last copy of the icon.
QIcon ToolIcon(TToolIcon which) { return QIcon(new TVectorIconEngine(which)); }

}  // namespace editor
