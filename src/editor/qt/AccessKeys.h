#pragma once
// Access keys for menu items whose captions come from data (topic areas, language names): each
// gets the first letter or digit not yet taken in its menu, preferring the first letter of a word.
#include <QSet>
#include <QString>

namespace editor {

class TAccessKeys {
public:
  // Marks a key that a fixed caption of the menu already uses ("&Open..." takes o).
  void Take(const QString& caption);
  // The caption with its "&" doubled and an access key marked, when one is left.
  QString Mark(const QString& caption);

private:
  QSet<QChar> taken_;
};

}  // namespace editor
