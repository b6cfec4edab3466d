#include "htmlviewer/qt/PageViewer.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <gtest/gtest.h>

#include "support/QtTestApp.h"

#include "common/Files.h"
#include "support/TestSupport.h"

using namespace htmlviewer;

TEST(PageViewer, ShowsAPageAndReportsClickedAnswers) {
  testsupport::TQtTestApp app;
  TPageViewer viewer;
  viewer.resize(480, 200);
  viewer.show();
  QApplication::processEvents();
  viewer.SetServerRoot((std::filesystem::path(DUZ_FIXTURES) / "../../data/HTML").string());
  viewer.LoadHtmlText(common::ReadWholeFile(testsupport::Fixture("render/gears.html")));
  EXPECT_GT(viewer.DocumentHeight(), 200);
  EXPECT_GT(viewer.verticalScrollBar()->maximum(), 0);  // taller than the window: it scrolls

  std::vector<std::string> clicked;
  viewer.OnHotSpotClick = [&](const std::string& url) { clicked.push_back(url); };
  viewer.verticalScrollBar()->setValue(viewer.verticalScrollBar()->maximum());
  // Click the first point that holds a link: the button of answer A.
  const int offset = viewer.verticalScrollBar()->value();
  for (int y = 0; y < 200 && clicked.empty(); y += 2)
    for (int x = 0; x < 120 && clicked.empty(); x += 2)
      if (viewer.Document()->LinkAt(x, y + offset)) {
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(x, y), QPointF(x, y), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(viewer.viewport(), &release);
      }
  EXPECT_EQ(clicked, std::vector<std::string>{"A"});

  viewer.ClearDocument();
  EXPECT_EQ(viewer.DocumentHeight(), 0);
}
