#include "editor/qt/QuestionRows.h"

#include <QSize>

#include "editor/qt/PanelWidgets.h"

namespace editor {

TQuestionRows::TQuestionRows(QObject* parent, IPanelHost& host) : QAbstractListModel(parent), host_(host) {}

void TQuestionRows::Refresh() {
  const int rows = static_cast<int>(host_.Controller().Visible().size());
  if (rows != rows_) {
    // Told of each row a view works for each; started afresh it works once.
    beginResetModel();
    rows_ = rows;
    endResetModel();
  } else if (rows > 0) {
    emit dataChanged(index(0), index(rows - 1), {Qt::DisplayRole, Qt::CheckStateRole});
  }
}

int TQuestionRows::EntryAt(int row) const {
  const auto& visible = host_.Controller().Visible();
  return row >= 0 && static_cast<size_t>(row) < visible.size() ? static_cast<int>(visible[static_cast<size_t>(row)]) : -1;
}

int TQuestionRows::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

QVariant TQuestionRows::data(const QModelIndex& index, int role) const {
  // A row may be painted between a change that drops entries and Refresh: a row whose entry is
  // gone shows nothing until then.
  const int entry = EntryAt(index.row());
  const TEditController& c = host_.Controller();
  if (entry < 0 || static_cast<size_t>(entry) >= c.List.Entries.size()) return {};
  switch (role) {
    case Qt::DisplayRole:
      return Qt8(c.EntryLabel(static_cast<size_t>(entry)));
    case Qt::CheckStateRole:  // every entry shows a check box, ticked or not
      return c.List.Entries[static_cast<size_t>(entry)].Checked ? Qt::Checked : Qt::Unchecked;
    case Qt::SizeHintRole:
      return QSize(0, RowHeight);
    default:
      return {};
  }
}

bool TQuestionRows::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::CheckStateRole || host_.Showing()) return false;
  const int entry = EntryAt(index.row());
  if (entry < 0) return false;
  const bool checked = value.toInt() == Qt::Checked;
  host_.Command([entry, checked](auto& c) { c.SetChecked(entry, checked); });
  return true;
}

Qt::ItemFlags TQuestionRows::flags(const QModelIndex& index) const {
  // Rows are dropped between rows, never onto one.
  if (!index.isValid()) return Qt::ItemIsDropEnabled;
  return Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
}

Qt::DropActions TQuestionRows::supportedDropActions() const { return Qt::MoveAction; }

// A dropped row: the controller moves its entry, and the rows are then shown again from it.
bool TQuestionRows::moveRows(const QModelIndex&, int sourceRow, int count, const QModelIndex&, int destinationChild) {
  const auto& visible = host_.Controller().Visible();
  const int from = EntryAt(sourceRow);
  if (count != 1 || host_.Showing() || from < 0 || destinationChild < 0) return false;
  const size_t before = static_cast<size_t>(destinationChild);
  size_t to = before < visible.size() ? visible[before] : visible.back() + 1;
  if (to > static_cast<size_t>(from)) --to;  // the entry leaves its place first
  host_.Command([from = static_cast<size_t>(from), to](auto& c) { c.MoveEntry(from, to); });
  return true;
}

}  // namespace editor
