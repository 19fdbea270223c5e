#pragma once
// The tick boxes of 起名记录: a box before each record's number, for the names to be set side by side
// (对比). The records' own model stays as it is; the ticks lie over it, kept by name, so that deleting,
// sorting or renumbering rows never moves a tick to another name.
#include <QIdentityProxyModel>
#include <QSet>
#include <QStringList>

namespace lumivo::app {

class NameListModel;

class RecordTicks : public QIdentityProxyModel {
    Q_OBJECT
  public:
    explicit RecordTicks(NameListModel* records, QObject* parent = nullptr);

    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // The ticked records' name cells (family name, "\r\n", given name), in the list's order.
    QStringList tickedNames() const;
    // The rows of the ticked records, in the list's order.
    QList<int> tickedRows() const;

  signals:
    void ticksChanged();

  private:
    QString nameOf(int row) const;

    NameListModel* records_;
    QSet<QString> ticked_;
};

}  // namespace lumivo::app
