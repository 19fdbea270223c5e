#include "name_list_model.h"

#include <QApplication>
#include <QStyle>

#include <algorithm>
#include <numeric>

namespace lumivo::app {

NameListModel::NameListModel(QStringList headers, QObject* parent)
    : QAbstractTableModel(parent), headers_(std::move(headers)), columns_(static_cast<int>(headers_.size())) {
    batchTimer_.setSingleShot(true);
    batchTimer_.setInterval(100);
    connect(&batchTimer_, &QTimer::timeout, this, &NameListModel::flush);
}

QStringList NameListModel::candidateHeaders() {
    return {QStringLiteral("编号"),     QStringLiteral("姓名"), QStringLiteral("简体笔划"),
            QStringLiteral("繁体笔划"), QStringLiteral("五行"), QStringLiteral("五格"),
            QStringLiteral("三才"),     QStringLiteral("评分")};
}

int NameListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(sort_.size());
}

int NameListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columns_;
}

QVariant NameListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    switch (role) {
        case Qt::DisplayRole: {
            const QString& text = at(index.row(), index.column());
            if (!text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n'))) return text;
            QString shown = text;
            shown.replace(QLatin1String("\r\n"), QLatin1String(" "));
            shown.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
            return shown;
        }
        case Qt::EditRole:
            return at(index.row(), index.column());
        case Qt::DecorationRole:
            if (index.column() == 0 && !rowIcon_.isNull()) return rowIcon_;
            if (index.column() == 1 && !notes_[index.row()].isEmpty())
                return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
            return {};
        case Qt::ToolTipRole:
            // The name cell tells what speaks against the name; a list with a source shows it everywhere else.
            if (index.column() == 1 && !notes_[index.row()].isEmpty()) return notes_[index.row()];
            if (toolTipColumn_ >= 0 && toolTipColumn_ < columns_) return at(index.row(), toolTipColumn_);
            return {};
        default:
            return {};
    }
}

QVariant NameListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < columns_)
        return headers_[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}

void NameListModel::setRowIcon(const QIcon& icon) {
    rowIcon_ = icon;
    if (rowCount() > 0) Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::DecorationRole});
}

QString NameListModel::cell(int row, int column) const {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columns_) return {};
    return at(row, column);
}

NameListModel::Row NameListModel::row(int row) const {
    if (row < 0 || row >= rowCount()) return {};
    return cells_.mid(static_cast<qsizetype>(row) * columns_, columns_);
}

int NameListModel::sortValue(int row) const {
    return (row >= 0 && row < rowCount()) ? sort_[row] : 0;
}

QString NameListModel::familyName(int row) const {
    return (row >= 0 && row < rowCount()) ? familyNames_[row] : QString();
}

int NameListModel::findRow(int column, const QString& text) const {
    if (column < 0 || column >= columns_) return -1;
    for (int r = 0; r < rowCount(); ++r)
        if (at(r, column) == text) return r;
    return -1;
}

void NameListModel::storeRow(QList<QString>& cells, const Row& row) const {
    for (int c = 0; c < columns_; ++c) cells.append(c < row.size() ? row[c] : QString());
}

void NameListModel::appendRows(const QList<Row>& rows, const QList<int>& sortValues) {
    flush();
    if (rows.isEmpty()) return;
    int first = rowCount();
    beginInsertRows({}, first, first + static_cast<int>(rows.size()) - 1);
    // No exact reserve here: growing by exactly each batch would copy the whole list every batch.
    for (qsizetype i = 0; i < rows.size(); ++i) {
        storeRow(cells_, rows[i]);
        sort_.append(i < sortValues.size() ? sortValues[i] : 0);
        familyNames_.append(familyNameOfNewRows_);
        notes_.append(rows[i].value(columns_));
    }
    endInsertRows();
}

void NameListModel::enqueueRow(const Row& cells, int sortValue) {
    storeRow(pendingCells_, cells);
    pendingSort_.append(sortValue);
    pendingFamilyNames_.append(familyNameOfNewRows_);
    pendingNotes_.append(cells.value(columns_));
    if (!batchTimer_.isActive()) batchTimer_.start();
}

void NameListModel::flush() {
    batchTimer_.stop();
    if (pendingSort_.isEmpty()) return;
    int first = rowCount();
    beginInsertRows({}, first, first + static_cast<int>(pendingSort_.size()) - 1);
    cells_.append(std::move(pendingCells_));
    sort_.append(std::move(pendingSort_));
    familyNames_.append(std::move(pendingFamilyNames_));
    notes_.append(std::move(pendingNotes_));
    pendingCells_.clear();
    pendingSort_.clear();
    pendingFamilyNames_.clear();
    pendingNotes_.clear();
    endInsertRows();
}

void NameListModel::appendBlankRows(int count) {
    flush();
    if (count <= 0) return;
    int first = rowCount();
    beginInsertRows({}, first, first + count - 1);
    cells_.resize(cells_.size() + static_cast<qsizetype>(count) * columns_);
    sort_.resize(sort_.size() + count, 0);
    familyNames_.resize(familyNames_.size() + count, familyNameOfNewRows_);
    notes_.resize(notes_.size() + count);
    endInsertRows();
}

void NameListModel::setRow(int row, const Row& cells, int sortValue) {
    if (row < 0 || row >= rowCount()) return;
    for (int c = 0; c < columns_; ++c) at(row, c) = c < cells.size() ? cells[c] : QString();
    sort_[row] = sortValue;
    familyNames_[row] = familyNameOfNewRows_;
    notes_[row] = cells.value(columns_);
    Q_EMIT dataChanged(index(row, 0), index(row, columns_ - 1), {Qt::DisplayRole, Qt::EditRole});
}

void NameListModel::setCell(int row, int column, const QString& text) {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columns_) return;
    at(row, column) = text;
    Q_EMIT dataChanged(index(row, column), index(row, column), {Qt::DisplayRole, Qt::EditRole});
}

void NameListModel::removeRowAt(int row) {
    if (row < 0 || row >= rowCount()) return;
    beginRemoveRows({}, row, row);
    cells_.remove(static_cast<qsizetype>(row) * columns_, columns_);
    sort_.remove(row);
    familyNames_.remove(row);
    notes_.remove(row);
    endRemoveRows();
}

void NameListModel::truncate(int count) {
    batchTimer_.stop();
    pendingCells_.clear();
    pendingSort_.clear();
    pendingFamilyNames_.clear();
    pendingNotes_.clear();
    count = std::max(count, 0);
    if (count >= rowCount()) return;
    if (count == 0) {
        beginResetModel();
        cells_.clear();
        sort_.clear();
        familyNames_.clear();
        notes_.clear();
        endResetModel();
        return;
    }
    beginRemoveRows({}, count, rowCount() - 1);
    cells_.resize(static_cast<qsizetype>(count) * columns_);
    sort_.resize(count);
    familyNames_.resize(count);
    notes_.resize(count);
    endRemoveRows();
}

void NameListModel::sortBySortValue() {
    flush();
    int n = rowCount();
    if (n < 2) return;
    std::vector<int> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) { return sort_[a] > sort_[b]; });
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    QModelIndexList before = persistentIndexList();
    std::vector<int> newPlace(static_cast<size_t>(n));
    QList<QString> cells;
    QList<int> sort;
    QList<QString> familyNames, notes;
    cells.reserve(cells_.size());
    sort.reserve(n);
    familyNames.reserve(n);
    for (int i = 0; i < n; ++i) {
        int old = order[static_cast<size_t>(i)];
        newPlace[static_cast<size_t>(old)] = i;
        for (int c = 0; c < columns_; ++c) cells.append(std::move(at(old, c)));
        sort.append(sort_[old]);
        familyNames.append(familyNames_[old]);
        notes.append(notes_[old]);
    }
    cells_ = std::move(cells);
    sort_ = std::move(sort);
    familyNames_ = std::move(familyNames);
    notes_ = std::move(notes);
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& i : before)
        after.append(index(newPlace[static_cast<size_t>(i.row())], i.column()));
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void NameListModel::renumber() {
    flush();
    int n = rowCount();
    if (n == 0) return;
    for (int r = 0; r < n; ++r) at(r, 0) = QString::number(r + 1);
    Q_EMIT dataChanged(index(0, 0), index(n - 1, 0), {Qt::DisplayRole, Qt::EditRole});
}

}  // namespace lumivo::app
