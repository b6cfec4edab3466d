#pragma once
// The Qt application a test needs while it measures, draws or shows widgets (on the offscreen
// platform the tests run with).
#include <QApplication>

namespace testsupport {

class TQtTestApp {
public:
  TQtTestApp() : app_(argc_, argv_) {}

private:
  int argc_ = 1;
  char name_[5] = "test";
  char* argv_[2] = {name_, nullptr};
  QApplication app_;
};

}  // namespace testsupport
