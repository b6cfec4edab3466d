#pragma once
// Small pieces the main window's panels share.
#include <QBoxLayout>
#include <QString>
#include <string>

class QFrame;
class QLabel;
class QWidget;

namespace editor {

inline QString Qt8(const std::string& utf8) { return QString::fromStdString(utf8); }

// The hint shows as the tool tip and in the status bar.
void SetHint(QWidget* widget, const QString& hint);
QFrame* VerticalLine(QWidget* parent);
// A row or column whose widgets touch each other and the edges of their parent.
template <class TBox>
TBox* TightLayout(QWidget* parent) {
  auto* layout = new TBox(parent);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  return layout;
}
// The label above a list: "Question list", "Topic area".
QLabel* HeadingLabel(const QString& text, QWidget* parent);

}  // namespace editor
