#pragma once
// Ends a start-up child at the first paint of a widget, telling the parent its peak memory.
#include <sys/resource.h>

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace bench {

inline long PeakKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

class TFirstPaint : public QObject {
public:
  explicit TFirstPaint(QWidget* watched) { watched->installEventFilter(this); }

protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint)
      QTimer::singleShot(0, [] {
        std::printf("%ld\n", PeakKb());
        std::fflush(stdout);
        std::_Exit(0);
      });
    return false;
  }
};

}  // namespace bench
