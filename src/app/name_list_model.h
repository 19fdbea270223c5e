#pragma once
// The model behind the Chinese name lists (the generated names, the scored names, the records): the
// job's own rows, a NameCandidate each, kept as values; a column's text is made when it is asked for,
// by the core's one formatter, so an export writes exactly the rows the job produced.
// A running job's rows reach the view in batches, one insert notification per batch, at most every
// 100 ms.
#include <QAbstractTableModel>
#include <QIcon>
#include <QList>
#include <QStringList>
#include <QTimer>
#include <string_view>
#include <vector>

#include "generation/name_candidate.h"

namespace lumivo::app {

class NameListModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum Role {
        SortValueRole = Qt::UserRole + 1,  // the row's score, an int
        FamilyNameRole,                    // the family name of the row's name ("" when unknown)
    };
    using Row = QStringList;  // a row as text, cells from column 0; missing cells are empty

    explicit NameListModel(QObject* parent = nullptr);

    // 编号 姓名 简体笔划 繁体笔划 五行 五格 三才 评分.
    static QStringList candidateHeaders();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The image shown in column 0 of every row.
    void setRowIcon(const QIcon& icon);
    // A ninth column 出处 with each row's source line, also the tooltip of every cell but the name's
    // (the names found in the classics).
    void showSourceColumn(bool shown) { sourceShown_ = shown; }

    // 名字评价, the last column of every list: its level (优 良 中 差), blank for a row made without one.
    // Sorting by it orders the rows best first, then worst first, then back to the order they came in.
    int ratingColumn() const { return columnCount() - 1; }
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    // The rows back in the order they came in (as the job listed them).
    void restoreOrder();

    // The rows the view shows, as the job made them (queued rows not included).
    const std::vector<NameCandidate>& candidates() const { return rows_; }
    const NameCandidate& candidate(int row) const { return rows_[static_cast<size_t>(row)]; }
    // A cell as text: a record's name keeps its "\r\n" (the view shows it as a blank).
    QString cell(int row, NameColumn column) const;
    QString cell(int row, int column) const { return cell(row, static_cast<NameColumn>(column)); }
    // The row as its export and the records keep it: every column but 名字评价.
    Row row(int row) const;
    int sortValue(int row) const;
    QString familyName(int row) const;
    // The first row whose `column` equals `text`, or -1.
    int findRow(NameColumn column, const QString& text) const;
    int findRow(int column, const QString& text) const {
        return findRow(static_cast<NameColumn>(column), text);
    }
    // The first row of this family and given name (GBK), or -1.
    int findName(std::string_view familyName, std::string_view givenName) const;

    // Appends at once, as one batch (queued rows go first).
    void appendRows(std::vector<NameCandidate> rows);
    void appendRow(NameCandidate row);
    // Rows given as text, kept as they are (records as the settings file holds them, tests).
    void appendRows(const QList<Row>& rows);
    void appendRow(const Row& cells, int sortValue = 0);

    // Queues a job's rows for the next batch; they reach the view within 100 ms or at flush().
    void enqueueRows(std::vector<NameCandidate> rows);
    void flush();
    int pendingRows() const { return static_cast<int>(pending_.size()); }
    // The job's final list in place of everything shown or queued (one reset).
    void replaceRows(std::vector<NameCandidate> rows);

    void removeRowAt(int row);
    void clear();
    // Writes 1, 2, 3 ... into column 编号.
    void renumber();

  private:
    void reorder(const std::vector<size_t>& order);

    std::vector<NameCandidate> rows_;
    std::vector<uint64_t> arrival_;  // one per row: its place in the order the rows came in
    uint64_t arrived_ = 0;
    std::vector<NameCandidate> pending_;
    QTimer batchTimer_;
    QIcon rowIcon_;
    bool sourceShown_ = false;
};

}  // namespace lumivo::app
