#pragma once
// The rows of the question list as the list view asks for them: row r shows entry Visible()[r] of
// the controller, its label and its tick made when the view asks, so that a bank of many questions
// costs nothing per row. The user's ticks and drops go to the controller as commands.
#include <QAbstractListModel>

#include "editor/qt/PanelHost.h"

namespace editor {

class TQuestionRows final : public QAbstractListModel {
public:
  static constexpr int RowHeight = 14;

  TQuestionRows(QObject* parent, IPanelHost& host);
  // Shows the controller's rows again: their number, labels and ticks.
  void Refresh();
  // The entry that row shows, -1 for none.
  int EntryAt(int row) const;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  Qt::DropActions supportedDropActions() const override;
  bool moveRows(const QModelIndex& sourceParent, int sourceRow, int count, const QModelIndex& destinationParent,
                int destinationChild) override;

private:
  IPanelHost& host_;
  int rows_ = 0;  // the rows the view knows of; the controller's may have changed since
};

}  // namespace editor
