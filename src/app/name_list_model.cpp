#include "name_list_model.h"

#include <QApplication>
#include <QPixmap>
#include <QStyle>

#include "gbk_text.h"

namespace lumivo::app {
namespace {

const QString kLineBreak = QStringLiteral("\r\n");

const QIcon& blankIcon() {
    static const QIcon icon = [] {
        QPixmap blank(16, 16);
        blank.fill(Qt::transparent);
        return QIcon(blank);
    }();
    return icon;
}

bool validColumn(int column) {
    return column >= 0 && column < kNameColumnCount;
}

}  // namespace

NameListModel::NameListModel(QObject* parent) : QAbstractTableModel(parent) {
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
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int NameListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kNameColumnCount + (sourceShown_ ? 1 : 0);
}

QVariant NameListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    switch (role) {
        case Qt::DisplayRole: {
            QString text = cell(index.row(), index.column());
            if (text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'))) {
                text.replace(kLineBreak, QLatin1String(" "));
                text.replace(QLatin1Char('\r'), QLatin1Char(' '))
                    .replace(QLatin1Char('\n'), QLatin1Char(' '));
            }
            return text;
        }
        case Qt::EditRole:
            return cell(index.row(), index.column());
        case Qt::DecorationRole:
            if (index.column() == 0 && !rowIcon_.isNull()) return rowIcon_;
            // What speaks against the name (谐音、字义): a warning sign in its cell. Every other name
            // keeps the sign's room blank, so that the names stand in one column.
            if (index.column() == 1)
                return candidate(index.row()).note.empty()
                           ? blankIcon()
                           : QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
            return {};
        case Qt::ToolTipRole:
            if (index.column() == 1 && !candidate(index.row()).note.empty())
                return fromGbk(candidate(index.row()).note);
            if (sourceShown_) return fromGbk(candidate(index.row()).source);
            return {};
        case SortValueRole:
            return sortValue(index.row());
        case FamilyNameRole:
            return familyName(index.row());
        default:
            return {};
    }
}

QVariant NameListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && validColumn(section))
        return candidateHeaders()[section];
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && sourceShown_ &&
        section == kNameColumnCount)
        return QStringLiteral("出处");
    return QAbstractTableModel::headerData(section, orientation, role);
}

void NameListModel::setRowIcon(const QIcon& icon) {
    rowIcon_ = icon;
    if (rowCount() > 0) Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::DecorationRole});
}

QString NameListModel::cell(int row, NameColumn column) const {
    const int c = static_cast<int>(column);
    if (row < 0 || row >= rowCount()) return {};
    if (sourceShown_ && c == kNameColumnCount) return fromGbk(rows_[static_cast<size_t>(row)].source);
    if (!validColumn(c)) return {};
    return fromGbk(rows_[static_cast<size_t>(row)].cells[static_cast<size_t>(c)]);
}

NameListModel::Row NameListModel::row(int row) const {
    if (row < 0 || row >= rowCount()) return {};
    Row cells;
    for (int c = 0; c < columnCount(); ++c) cells.append(cell(row, c));
    return cells;
}

int NameListModel::sortValue(int row) const {
    return (row >= 0 && row < rowCount()) ? rows_[static_cast<size_t>(row)].sortValue : 0;
}

QString NameListModel::familyName(int row) const {
    return (row >= 0 && row < rowCount()) ? familyNames_[row] : QString();
}

int NameListModel::findRow(NameColumn column, const QString& text) const {
    const int c = static_cast<int>(column);
    if (!validColumn(c)) return -1;
    const std::string wanted = toGbk(text);
    for (size_t r = 0; r < rows_.size(); ++r)
        if (rows_[r].cells[static_cast<size_t>(c)] == wanted) return static_cast<int>(r);
    return -1;
}

void NameListModel::appendRows(std::vector<NameCandidate> rows, const QString& familyName) {
    flush();
    if (rows.empty()) return;
    const int first = rowCount();
    beginInsertRows({}, first, first + static_cast<int>(rows.size()) - 1);
    for (NameCandidate& row : rows) {
        rows_.push_back(std::move(row));
        familyNames_.append(familyName.isNull() ? familyNameOfNewRows_ : familyName);
    }
    endInsertRows();
}

void NameListModel::appendRow(NameCandidate row, const QString& familyName) {
    std::vector<NameCandidate> rows;
    rows.push_back(std::move(row));
    appendRows(std::move(rows), familyName);
}

void NameListModel::appendRows(const QList<Row>& rows) {
    std::vector<NameCandidate> converted;
    converted.reserve(static_cast<size_t>(rows.size()));
    for (const Row& cells : rows) {
        NameCandidate& row = converted.emplace_back();
        for (int c = 0; c < kNameColumnCount && c < cells.size(); ++c)
            row.cells[static_cast<size_t>(c)] = toGbk(cells[c]);
    }
    appendRows(std::move(converted));
}

void NameListModel::appendRow(const Row& cells, int sortValue) {
    appendRows(QList<Row>{cells});
    rows_.back().sortValue = sortValue;
}

void NameListModel::enqueueRows(std::vector<NameCandidate> rows, const QString& familyName) {
    for (NameCandidate& row : rows) {
        pending_.push_back(std::move(row));
        pendingFamilyNames_.append(familyName);
    }
    if (!pending_.empty() && !batchTimer_.isActive()) batchTimer_.start();
}

void NameListModel::flush() {
    batchTimer_.stop();
    if (pending_.empty()) return;
    const int first = rowCount();
    beginInsertRows({}, first, first + static_cast<int>(pending_.size()) - 1);
    // Appended whole: the list's storage grows geometrically, not by each batch.
    rows_.insert(rows_.end(), std::make_move_iterator(pending_.begin()),
                 std::make_move_iterator(pending_.end()));
    familyNames_.append(std::move(pendingFamilyNames_));
    pending_.clear();
    pendingFamilyNames_.clear();
    endInsertRows();
}

void NameListModel::replaceRows(std::vector<NameCandidate> rows, const QString& familyName) {
    batchTimer_.stop();
    pending_.clear();
    pendingFamilyNames_.clear();
    beginResetModel();
    rows_ = std::move(rows);
    familyNames_ = QList<QString>(static_cast<qsizetype>(rows_.size()), familyName);
    endResetModel();
}

void NameListModel::removeRowAt(int row) {
    if (row < 0 || row >= rowCount()) return;
    beginRemoveRows({}, row, row);
    rows_.erase(rows_.begin() + row);
    familyNames_.removeAt(row);
    endRemoveRows();
}

void NameListModel::clear() {
    batchTimer_.stop();
    pending_.clear();
    pendingFamilyNames_.clear();
    if (rows_.empty()) return;
    beginRemoveRows({}, 0, rowCount() - 1);
    rows_.clear();
    familyNames_.clear();
    endRemoveRows();
}

void NameListModel::renumber() {
    for (size_t r = 0; r < rows_.size(); ++r) rows_[r].cells[0] = std::to_string(r + 1);
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::DisplayRole, Qt::EditRole});
}

}  // namespace lumivo::app
