#include "editor/qt/QuestionRowPainter.h"

#include <QApplication>
#include <QStyle>

namespace editor {

void TQuestionRowPainter::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
  QStyledItemDelegate::initStyleOption(option, index);
  if (option->text.isEmpty() || option->rect.width() <= 0) return;
  // The label's room as the style lays the row out, measured without the label so that the
  // measuring costs nothing, less the margins the style keeps inside it.
  const QString label = option->text;
  option->text.clear();
  const QStyle* style = option->widget ? option->widget->style() : QApplication::style();
  const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option->widget) + 1;
  const int room = style->subElementRect(QStyle::SE_ItemViewItemText, option, option->widget).width() - 2 * margin;
  option->text = option->fontMetrics.elidedText(label, option->textElideMode, std::max(room, 0));
}

}  // namespace editor
