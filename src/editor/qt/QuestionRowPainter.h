#pragma once
// Paints the question list's rows as the style does, but with each label cut to its row's width
// before the style places and draws it: the style would otherwise measure the whole label three
// times per row (to place it, to cut it and to draw it), which is most of the list's first paint.
#include <QStyledItemDelegate>

namespace editor {

class TQuestionRowPainter final : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;

protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

}  // namespace editor
