// The floor of any window that shows text: a program of Qt alone showing a line of it in the
// editor's font, so that the fonts are found and loaded as the editor's are, and nothing else is.
// A program of its own, so that the libraries the editor links are no part of the floor.
#include <QApplication>
#include <QLabel>

#include "startup/FirstPaint.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(800, 600);
  QFont font("Arial");
  font.setPixelSize(13);
  QLabel line("Which lever gives the greater mechanical advantage?", &window);
  line.setFont(font);
  line.move(10, 10);
  bench::TFirstPaint watch(&window);
  window.show();
  return app.exec();
}
