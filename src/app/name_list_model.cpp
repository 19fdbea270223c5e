/*
 * Holds a list's rows as NameCandidate values with a rising arrival number each, and formats a
 * cell's text only when it is asked for, converting from GBK. Rows come in at once through
 * `appendRows`, or through `enqueueRows` into `pending_`, which a single-shot 100 ms timer or
 * `flush` moves into the list as one insert; `replaceRows` swaps the whole list in one reset. The
 * columns are the name columns, then the optional source column, then the rating column, always
 * last. Sorting by rating and `restoreOrder` both go through `reorder`, which moves the persistent
 * indexes with the rows.
 */
#include "name_list_model.h"

#include <QApplication>
#include <QPixmap>
#include <QStyle>
#include <algorithm>

#include "gbk_text.h"
#include "generation/name_row_text.h"

namespace lumivo::app {
namespace {

// A stored name can hold CRLF; the pair becomes a single blank before any lone CR or LF is
// replaced.
const QString kLineBreak = QStringLiteral("\r\n");

// Built on first use and shared; it keeps the sign's room in column 1 for names without a note.
const QIcon& blankIcon() {
    static const QIcon icon = [] {
        QPixmap blank(16, 16);
        blank.fill(Qt::transparent);
        return QIcon(blank);
    }();
    return icon;
}

// Only the name columns; the source and rating columns lie at or beyond `kNameColumnCount`.
bool validColumn(int column) {
    return column >= 0 && column < kNameColumnCount;
}

}  // namespace

// Single-shot and started only when idle, so a queued row reaches the view at most 100 ms after
// the first row of its batch was queued.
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
    // Example: with 8 name columns the rating is column 8, or column 9 when the source column is
    // shown.
    return parent.isValid() ? 0 : kNameColumnCount + (sourceShown_ ? 1 : 0) + 1;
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
            // Column 0 shows the row icon when one is set; otherwise it falls through and gets no
            // decoration.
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
            // With sources shown, every cell but a noted name shows the row's source as its
            // tooltip.
            if (sourceShown_) return fromGbk(candidate(index.row()).source);
            return {};
        case SortValueRole:
            // The rating column sorts by the rating as an int; every other column by the row's
            // score.
            if (index.column() == ratingColumn()) return static_cast<int>(candidate(index.row()).rating);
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
    // Checked before the source column; with sources hidden the rating column is
    // `kNameColumnCount` itself, so the source test below never applies to it.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section == ratingColumn())
        return QStringLiteral("名字评价");
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && sourceShown_ &&
        section == kNameColumnCount)
        return QStringLiteral("出处");
    return QAbstractTableModel::headerData(section, orientation, role);
}

void NameListModel::setRowIcon(const QIcon& icon) {
    rowIcon_ = icon;
    // Only column 0 carries the icon, so only that column is refreshed.
    if (rowCount() > 0) Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::DecorationRole});
}

QString NameListModel::cell(int row, NameColumn column) const {
    const int c = static_cast<int>(column);
    if (row < 0 || row >= rowCount()) return {};
    // The rating and source columns are tested before `validColumn`, since both lie beyond the
    // name columns.
    if (c == ratingColumn()) return fromGbk(ratingLevelText(rows_[static_cast<size_t>(row)].rating));
    if (sourceShown_ && c == kNameColumnCount) return fromGbk(rows_[static_cast<size_t>(row)].source);
    if (!validColumn(c)) return {};
    return fromGbk(nameCell(rows_[static_cast<size_t>(row)], column));
}

NameListModel::Row NameListModel::row(int row) const {
    if (row < 0 || row >= rowCount()) return {};
    Row cells;
    // Stops before the rating column; the source column, when shown, is included.
    for (int c = 0; c < ratingColumn(); ++c) cells.append(cell(row, c));
    return cells;
}

int NameListModel::sortValue(int row) const {
    return (row >= 0 && row < rowCount()) ? rows_[static_cast<size_t>(row)].score : 0;
}

QString NameListModel::familyName(int row) const {
    return (row >= 0 && row < rowCount()) ? fromGbk(rows_[static_cast<size_t>(row)].familyName) : QString();
}

int NameListModel::findRow(NameColumn column, const QString& text) const {
    const int c = static_cast<int>(column);
    if (!validColumn(c)) return -1;
    // The text is converted to GBK once and compared as bytes against each row's formatted cell.
    const std::string wanted = toGbk(text);
    for (size_t r = 0; r < rows_.size(); ++r)
        if (nameCell(rows_[r], column) == wanted) return static_cast<int>(r);
    return -1;
}

int NameListModel::findName(std::string_view familyName, std::string_view givenName) const {
    for (size_t r = 0; r < rows_.size(); ++r)
        if (rows_[r].familyName == familyName && rows_[r].givenName == givenName) return static_cast<int>(r);
    return -1;
}

void NameListModel::appendRows(std::vector<NameCandidate> rows) {
    // Queued rows go in first so they keep their place ahead of these; an empty batch returns only
    // after that flush, with no empty insert.
    flush();
    if (rows.empty()) return;
    const int first = rowCount();
    beginInsertRows({}, first, first + static_cast<int>(rows.size()) - 1);
    for (NameCandidate& row : rows) {
        rows_.push_back(std::move(row));
        // `arrived_` is never reset, so arrival numbers keep rising across clears and
        // replacements; only their order matters.
        arrival_.push_back(arrived_++);
    }
    endInsertRows();
}

void NameListModel::appendRow(NameCandidate row) {
    std::vector<NameCandidate> rows;
    rows.push_back(std::move(row));
    appendRows(std::move(rows));
}

void NameListModel::appendRows(const QList<Row>& rows) {
    std::vector<NameCandidate> converted;
    converted.reserve(static_cast<size_t>(rows.size()));
    for (const Row& cells : rows) {
        NameCells texts;
        for (int c = 0; c < kNameColumnCount && c < cells.size(); ++c)
            texts[static_cast<size_t>(c)] = toGbk(cells[c]);
        converted.push_back(storedNameCandidate(texts));
    }
    appendRows(std::move(converted));
}

void NameListModel::appendRow(const Row& cells, int sortValue) {
    appendRows(QList<Row>{cells});
    // The one new row is last, because `appendRows` flushed the queue before appending it.
    rows_.back().score = sortValue;
}

void NameListModel::enqueueRows(std::vector<NameCandidate> rows) {
    pending_.insert(pending_.end(), std::make_move_iterator(rows.begin()),
                    std::make_move_iterator(rows.end()));
    // A timer already running is left alone, so later batches do not push back the first batch's
    // deadline.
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
    while (arrival_.size() < rows_.size()) arrival_.push_back(arrived_++);
    pending_.clear();
    endInsertRows();
}

// Stopping the timer and dropping the queue keeps rows from an earlier batch from landing after
// the final list.
void NameListModel::replaceRows(std::vector<NameCandidate> rows) {
    batchTimer_.stop();
    pending_.clear();
    beginResetModel();
    rows_ = std::move(rows);
    // Fresh numbers in the given order, so `restoreOrder` afterwards keeps this list as it is.
    arrival_.resize(rows_.size());
    for (uint64_t& a : arrival_) a = arrived_++;
    endResetModel();
}

void NameListModel::removeRowAt(int row) {
    if (row < 0 || row >= rowCount()) return;
    beginRemoveRows({}, row, row);
    rows_.erase(rows_.begin() + row);
    // The row's arrival number goes with it, keeping one number per row.
    arrival_.erase(arrival_.begin() + row);
    endRemoveRows();
}

void NameListModel::clear() {
    batchTimer_.stop();
    pending_.clear();
    // An empty list emits nothing, so views hear of no removal.
    if (rows_.empty()) return;
    beginRemoveRows({}, 0, rowCount() - 1);
    rows_.clear();
    arrival_.clear();
    endRemoveRows();
}

void NameListModel::sort(int column, Qt::SortOrder order) {
    if (column != ratingColumn()) return;  // the other columns keep the order the rows came in
    std::vector<size_t> at(rows_.size());
    for (size_t i = 0; i < at.size(); ++i) at[i] = i;
    // Ties fall back to arrival in both directions. Example: ratings A=2, B=3, C=3 arriving in
    // that order give B, C, A when descending and A, B, C when ascending.
    std::stable_sort(at.begin(), at.end(), [&](size_t a, size_t b) {
        if (rows_[a].rating != rows_[b].rating)
            return order == Qt::DescendingOrder ? rows_[a].rating > rows_[b].rating
                                                : rows_[a].rating < rows_[b].rating;
        return arrival_[a] < arrival_[b];
    });
    reorder(at);
}

void NameListModel::restoreOrder() {
    std::vector<size_t> at(rows_.size());
    for (size_t i = 0; i < at.size(); ++i) at[i] = i;
    // Arrival numbers are unique, so a plain sort gives one fixed order.
    std::sort(at.begin(), at.end(), [&](size_t a, size_t b) { return arrival_[a] < arrival_[b]; });
    reorder(at);
}

void NameListModel::reorder(const std::vector<size_t>& order) {
    // Emitted before the persistent indexes are read and moved, as the model contract requires
    // around a layout change.
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    std::vector<int> newPlace(order.size());
    // `order[i]` is the old row that lands at place i; `newPlace` is the inverse. Example: order
    // {2,0,1} gives newPlace {1,2,0}, so an index on old row 0 moves to row 1.
    for (size_t i = 0; i < order.size(); ++i) newPlace[order[i]] = static_cast<int>(i);
    std::vector<NameCandidate> rows;
    std::vector<uint64_t> arrival;
    rows.reserve(order.size());
    arrival.reserve(order.size());
    for (size_t i : order) {
        rows.push_back(std::move(rows_[i]));
        arrival.push_back(arrival_[i]);
    }
    rows_ = std::move(rows);
    arrival_ = std::move(arrival);
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& i : before)
        after.append(index(newPlace[static_cast<size_t>(i.row())], i.column()));
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void NameListModel::renumber() {
    // Numbers follow the current order, so after a sort they run down the sorted list.
    for (size_t r = 0; r < rows_.size(); ++r) rows_[r].number = static_cast<int32_t>(r + 1);
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::DisplayRole, Qt::EditRole});
}

}  // namespace lumivo::app
