/*
 * Presents the choice's rows to a Qt view without copying them: row counts and cell texts are read
 * from the choice on each call, while the headers are the model's own copy.
 */
#include "app/ui/dialogs/profile_table_model.h"

#include <utility>

namespace app {
namespace {

constexpr int kColumnCount = 4;

}  // namespace

ProfileTableModel::ProfileTableModel(const ConnectionProfileChoice& Choice, QStringList Headers,
                                     QObject* parent)
    : QAbstractTableModel(parent), FChoice(Choice), FHeaders(std::move(Headers)) {}

void ProfileTableModel::Reload() {
  // An empty reset is enough, as no rows are cached here; views drop their current index and
  // selection, so these must be set again afterwards.
  beginResetModel();
  endResetModel();
}

int ProfileTableModel::rowCount(const QModelIndex& parent) const {
  // A valid parent is a table cell, which has no children; returning 0 keeps the tree view flat.
  return parent.isValid() ? 0 : static_cast<int>(FChoice.Rows().size());
}

int ProfileTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumnCount;
}

QVariant ProfileTableModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount() ||
      index.column() >= kColumnCount)
    return {};
  const ProfileRow& row = FChoice.Rows()[static_cast<size_t>(index.row())];
  return QString::fromStdString(row.Cells[static_cast<size_t>(index.column())]);
}

QVariant ProfileTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
      section >= FHeaders.size())
    return {};
  return FHeaders[section];
}

Qt::ItemFlags ProfileTableModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

}  // namespace app
