#pragma once
// The page viewer widget: shows an HTML page laid out for its width, scrolls it, animates its
// pictures, and reports clicks on links.
#include <QAbstractScrollArea>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "htmlviewer/layout/Page.h"
#include "htmlviewer/qt/QtTextMeasurer.h"

namespace htmlviewer {

class TPageViewer : public QAbstractScrollArea {
public:
  explicit TPageViewer(QWidget* parent = nullptr);
  ~TPageViewer() override;

  // Where page names rooted at "/" are found (the program's HTML folder).
  void SetServerRoot(const std::string& root);
  // Replaces the page with text (Windows-1252 unless it declares otherwise) and shows its top.
  void LoadHtmlText(const std::string& text);
  void ClearDocument();
  // A link was clicked: its target as written in the page.
  std::function<void(const std::string& url)> OnHotSpotClick;

  const TSectionList* Document() const { return &page_.Document(); }
  int32_t DocumentHeight() const { return page_.Height(); }

protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  void Relayout();
  const TUrlTarget* LinkUnder(const QPoint& point) const;

  TQtTextMeasurer measurer_;
  THtmlPage page_{measurer_};
  QTimer animation_;
};

}  // namespace htmlviewer
