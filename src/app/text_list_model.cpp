/*
 * A flat table model of plain text rows, with headers fixed at construction and an optional icon
 * shown in the first column of every row. Rows are only appended in batches or cleared all at
 * once, each wrapped in the model's begin and end notifications.
 */
#include "text_list_model.h"

namespace lumivo::app {

TextListModel::TextListModel(QStringList headers, QObject* parent)
    : QAbstractTableModel(parent), headers_(std::move(headers)) {}

int TextListModel::rowCount(const QModelIndex& parent) const {
    // Flat table: an item has no children.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TextListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(headers_.size());
}

QVariant TextListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return cell(index.row(), index.column());
        case Qt::DecorationRole:
            // Only column 0 shows the icon, and only after one has been set.
            if (index.column() == 0 && !rowIcon_.isNull()) return rowIcon_;
            return {};
        default:
            return {};
    }
}

QVariant TextListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Vertical headers and other roles fall through to the base class.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < headers_.size())
        return headers_[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}

void TextListModel::setRowIcon(const QIcon& icon) {
    rowIcon_ = icon;
    // Views repaint column 0 of every row to show the new icon. An empty model is skipped because
    // index(-1, 0) would be invalid.
    if (rowCount() > 0) Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::DecorationRole});
}

QString TextListModel::cell(int row, int column) const {
    if (row < 0 || row >= rowCount() || column < 0) return {};
    // QStringList::value gives an empty string for a column past the row's end, so short rows show
    // blank cells.
    return rows_[row].value(column);
}

void TextListModel::appendRows(const QList<Row>& rows) {
    // An empty batch returns early, because beginInsertRows with last below first is not allowed.
    if (rows.isEmpty()) return;
    const int first = rowCount();
    beginInsertRows({}, first, first + static_cast<int>(rows.size()) - 1);
    rows_.append(rows);
    endInsertRows();
}

void TextListModel::clear() {
    // Same guard as appendRows: removing rows 0..-1 is not allowed.
    if (rows_.isEmpty()) return;
    beginRemoveRows({}, 0, rowCount() - 1);
    rows_.clear();
    endRemoveRows();
}

}  // namespace lumivo::app
