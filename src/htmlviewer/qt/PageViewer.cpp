#include "htmlviewer/qt/PageViewer.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "htmlviewer/qt/QtCanvas.h"

namespace htmlviewer {

TPageViewer::TPageViewer(QWidget* parent) : QAbstractScrollArea(parent) {
  viewport()->setMouseTracking(true);
  viewport()->setAutoFillBackground(false);
  verticalScrollBar()->setSingleStep(20);
  animation_.setInterval(40);
  connect(&animation_, &QTimer::timeout, this, [this] {
    if (page_.Document().StepAnimations()) viewport()->update();
  });
}

TPageViewer::~TPageViewer() = default;

void TPageViewer::SetServerRoot(const std::string& root) { page_.ServerRoot = root; }

void TPageViewer::ClearDocument() {
  animation_.stop();
  page_.Clear();
  verticalScrollBar()->setRange(0, 0);
  horizontalScrollBar()->setRange(0, 0);
  viewport()->update();
}

void TPageViewer::LoadHtmlText(const std::string& text) {
  ClearDocument();
  page_.LoadHtml(text);
  Relayout();
  verticalScrollBar()->setValue(0);
  if (!page_.Document().AnimList.empty()) animation_.start();
}

void TPageViewer::Relayout() {
  const int32_t width = viewport()->width();
  if (width == page_.LaidOutWidth()) return;
  const int32_t height = page_.LayOut(width);
  const int32_t maxWidth = page_.MaxWidth();
  verticalScrollBar()->setRange(0, std::max(0, height - viewport()->height()));
  verticalScrollBar()->setPageStep(viewport()->height());
  horizontalScrollBar()->setRange(0, std::max(0, maxWidth - width));
  horizontalScrollBar()->setPageStep(width);
  viewport()->update();
}

void TPageViewer::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  const TColor background = page_.Document().Background;
  painter.fillRect(viewport()->rect(), background == NoColor ? QColor(Qt::white) : ToQColor(background));
  painter.translate(-horizontalScrollBar()->value(), 0);
  TQtCanvas canvas(painter, measurer_);
  page_.Paint(canvas, TClipRect{0, 0, viewport()->width() + horizontalScrollBar()->value(), viewport()->height()},
              verticalScrollBar()->value());
}

void TPageViewer::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  Relayout();
  verticalScrollBar()->setPageStep(viewport()->height());
}

void TPageViewer::scrollContentsBy(int, int) { viewport()->update(); }

const TUrlTarget* TPageViewer::LinkUnder(const QPoint& point) const {
  return page_.Document().LinkAt(point.x() + horizontalScrollBar()->value(), point.y() + verticalScrollBar()->value());
}

void TPageViewer::mouseMoveEvent(QMouseEvent* event) {
  viewport()->setCursor(LinkUnder(event->pos()) ? Qt::PointingHandCursor : Qt::ArrowCursor);
  QAbstractScrollArea::mouseMoveEvent(event);
}

void TPageViewer::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton)
    if (const TUrlTarget* link = LinkUnder(event->pos()); link && OnHotSpotClick) {
      const std::string url = link->Url;  // the handler may load another page
      OnHotSpotClick(url);
      return;
    }
  QAbstractScrollArea::mouseReleaseEvent(event);
}

}  // namespace htmlviewer
