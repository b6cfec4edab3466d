/*
 * Picks an access key for each data caption against a set of keys already in use, compared in
 * lower case. Take records the key of a fixed caption, and Mark chooses a free key, marks it in
 * the caption and records it.
 */
#include "editor/qt/AccessKeys.h"

#include <QKeySequence>

namespace editor {

void TAccessKeys::Take(const QString& caption) {
  const QKeySequence key = QKeySequence::mnemonic(caption);
  if (!key.isEmpty()) taken_.insert(QChar(static_cast<char16_t>(key[0].key())).toLower());
}

QString TAccessKeys::Mark(const QString& caption) {
  auto free = [&](qsizetype i) { return caption[i].isLetterOrNumber() && !taken_.contains(caption[i].toLower()); };
  qsizetype at = -1;
  for (qsizetype i = 0; i < caption.size() && at < 0; ++i)
    if (free(i) && (i == 0 || !caption[i - 1].isLetterOrNumber())) at = i;
  for (qsizetype i = 0; i < caption.size() && at < 0; ++i)
    if (free(i)) at = i;
  QString marked;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (i == at) marked += u'&';
    marked += caption[i];
    // Every literal & is doubled. For example, "Rock & Roll" with r taken has no free word start,
    // so o is chosen, giving "R&ock && Roll".
    if (caption[i] == u'&') marked += u'&';
  }
  if (at >= 0) taken_.insert(caption[at].toLower());
  return marked;
}

}  // namespace editor
