#pragma once
// The model behind every name list of the program (generated names, scored names, records, poets,
// poems, English names): rows of text cells, an integer sort value per row, one image for all rows.
// Large lists stay responsive: rows queued while a job runs reach the view in batches, one insert
// notification per batch, at most every 100 ms.
#include <QAbstractTableModel>
#include <QIcon>
#include <QList>
#include <QStringList>
#include <QTimer>

namespace lumivo::app {

class NameListModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    using Row = QStringList;  // cells from column 0; missing cells are empty

    explicit NameListModel(QStringList headers, QObject* parent = nullptr);

    // The eight columns of a scored name row: 编号 姓名 简体笔划 繁体笔划 五行 五格 三才 评分.
    static QStringList candidateHeaders();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The image shown in column 0 of every row.
    void setRowIcon(const QIcon& icon);
    // Every cell of a row shows the text of this column as its tooltip (-1, the default: none).
    void setToolTipColumn(int column) { toolTipColumn_ = column; }

    // A cell as stored: a record's name keeps its "\r\n" (the view shows it as a blank).
    QString cell(int row, int column) const;
    Row row(int row) const;
    int sortValue(int row) const;
    // The first row whose `column` equals `text`, or -1.
    int findRow(int column, const QString& text) const;

    // Appends at once, as one batch (queued rows go first).
    void appendRows(const QList<Row>& rows, const QList<int>& sortValues = {});
    void appendRow(const Row& cells, int sortValue = 0) { appendRows({cells}, {sortValue}); }

    // Queues a row for the next batch; the batch reaches the view within 100 ms or at flush().
    void enqueueRow(const Row& cells, int sortValue = 0);
    void flush();
    int pendingRows() const { return static_cast<int>(pendingSort_.size()); }

    // Pre-sizes the list with `count` blank rows at the end (one batch).
    void appendBlankRows(int count);
    // Overwrites a row's cells and sort value.
    void setRow(int row, const Row& cells, int sortValue);
    void setCell(int row, int column, const QString& text);

    void removeRowAt(int row);
    // Keeps the first `count` rows and removes the rest (queued rows included), in one step.
    void truncate(int count);
    void clear() { truncate(0); }

    // Orders the rows by sort value, high to low; rows with equal values keep their order.
    void sortBySortValue();
    // Writes 1, 2, 3 ... into column 0.
    void renumber();

    // ---- analysis: the family name a row was generated with. It stays with the row through sorting
    // and removal, so that a later edit of the surname box cannot split the row's name wrongly. Rows
    // added or overwritten after setFamilyNameOfNewRows carry that name; other rows carry "".
    void setFamilyNameOfNewRows(const QString& familyName) { familyNameOfNewRows_ = familyName; }
    QString familyName(int row) const;
    // ---- end analysis

  private:
    QString& at(int row, int column) { return cells_[row * columns_ + column]; }
    const QString& at(int row, int column) const { return cells_[row * columns_ + column]; }
    void storeRow(QList<QString>& cells, const Row& row) const;

    QStringList headers_;
    int columns_;
    QList<QString> cells_;  // row after row, `columns_` cells each
    QList<int> sort_;
    QList<QString> pendingCells_;
    QList<int> pendingSort_;
    QTimer batchTimer_;
    QIcon rowIcon_;
    int toolTipColumn_ = -1;
    // ---- analysis
    QString familyNameOfNewRows_;
    QList<QString> familyNames_;         // one per row
    QList<QString> pendingFamilyNames_;  // one per queued row
    // What speaks against a row's name (谐音、字义): the cell after the last column of a row handed in.
    // The name cell shows a warning icon with it as tooltip.
    QList<QString> notes_, pendingNotes_;
    // ---- end analysis
};

}  // namespace lumivo::app
