#include "htmlviewer/qt/PageViewer.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "htmlviewer/layout/HtmlParser.h"
#include "htmlviewer/qt/QtCanvas.h"

namespace htmlviewer {

TPageViewer::TPageViewer(QWidget* parent) : QAbstractScrollArea(parent) {
  viewport()->setMouseTracking(true);
  viewport()->setAutoFillBackground(false);
  verticalScrollBar()->setSingleStep(20);
  animation_.setInterval(40);
  connect(&animation_, &QTimer::timeout, this, [this] {
    if (document_ && document_->StepAnimations()) viewport()->update();
  });
}

TPageViewer::~TPageViewer() = default;

void TPageViewer::SetServerRoot(const std::string& root) { serverRoot_ = root; }

void TPageViewer::ClearDocument() {
  animation_.stop();
  document_.reset();
  styles_.reset();
  verticalScrollBar()->setRange(0, 0);
  horizontalScrollBar()->setRange(0, 0);
  viewport()->update();
}

void TPageViewer::LoadHtmlText(const std::string& text) {
  ClearDocument();
  styles_ = std::make_unique<TStyleList>(measurer_);
  document_ = std::make_unique<TSectionList>(*styles_);
  document_->ServerRoot = serverRoot_;
  HtmlParse(*document_, text);
  laidOutWidth_ = -1;
  Relayout();
  verticalScrollBar()->setValue(0);
  if (!document_->AnimList.empty()) animation_.start();
}

void TPageViewer::Relayout() {
  if (!document_) return;
  const int32_t width = viewport()->width();
  if (width == laidOutWidth_) return;
  laidOutWidth_ = width;
  int32_t maxWidth = 0;
  const int32_t height = document_->DoLayout(width, maxWidth);
  verticalScrollBar()->setRange(0, std::max(0, height - viewport()->height()));
  verticalScrollBar()->setPageStep(viewport()->height());
  horizontalScrollBar()->setRange(0, std::max(0, maxWidth - width));
  horizontalScrollBar()->setPageStep(width);
  viewport()->update();
}

void TPageViewer::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  const TColor background = document_ ? document_->Background : NoColor;
  painter.fillRect(viewport()->rect(), background == NoColor ? QColor(Qt::white) : ToQColor(background));
  if (!document_) return;
  document_->YOffset = verticalScrollBar()->value();
  painter.translate(-horizontalScrollBar()->value(), 0);
  TQtCanvas canvas(painter, measurer_);
  document_->Paint(canvas, TClipRect{0, 0, viewport()->width() + horizontalScrollBar()->value(), viewport()->height()});
}

void TPageViewer::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  Relayout();
  verticalScrollBar()->setPageStep(viewport()->height());
}

void TPageViewer::scrollContentsBy(int, int) { viewport()->update(); }

const TUrlTarget* TPageViewer::LinkUnder(const QPoint& point) const {
  if (!document_) return nullptr;
  return document_->LinkAt(point.x() + horizontalScrollBar()->value(), point.y() + verticalScrollBar()->value());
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
