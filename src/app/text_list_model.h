#pragma once
// The model of the lists of plain texts: the poets, a poet's poems, the English names. Small lists
// filled at once; one image for all rows.
#include <QAbstractTableModel>
#include <QIcon>
#include <QList>
#include <QStringList>

namespace lumivo::app {

class TextListModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    using Row = QStringList;  // cells from column 0; missing cells are empty

    explicit TextListModel(QStringList headers, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    void setRowIcon(const QIcon& icon);
    QString cell(int row, int column) const;
    Row row(int row) const { return rows_.value(row); }
    void appendRows(const QList<Row>& rows);
    void clear();

  private:
    QStringList headers_;
    QList<Row> rows_;
    QIcon rowIcon_;
};

}  // namespace lumivo::app
