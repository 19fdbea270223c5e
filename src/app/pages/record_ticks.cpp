/*
 * Lays a tick column over the records model without changing it: ticks are kept by name in ticked_
 * and shown as the check state of column 0. Because a tick follows the name and not the row, a row
 * that moves keeps its tick, and rows with the same name share one tick. Removals and resets of
 * the source drop the matching ticks and emit ticksChanged, as each tick change through setData
 * does.
 */
#include "pages/record_ticks.h"

#include "name_list_model.h"

namespace lumivo::app {

RecordTicks::RecordTicks(NameListModel* records, QObject* parent)
    : QIdentityProxyModel(parent), records_(records) {
    setSourceModel(records);
    // A record deleted loses its tick: the same name looked at again comes back unticked.
    connect(records, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex&, int first, int last) {
                // rowsAboutToBeRemoved is used because the names must be read while the rows still
                // exist; by rowsRemoved they are gone.
                for (int row = first; row <= last; ++row) ticked_.remove(nameOf(row));
            });
    // ticksChanged waits for rowsRemoved, so listeners see the list without the removed rows.
    connect(records, &QAbstractItemModel::rowsRemoved, this, &RecordTicks::ticksChanged);
    connect(records, &QAbstractItemModel::modelReset, this, [this] {
        ticked_.clear();
        emit ticksChanged();
    });
}

QString RecordTicks::nameOf(int row) const {
    return records_->cell(row, NameColumn::Name);
}

Qt::ItemFlags RecordTicks::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QIdentityProxyModel::flags(index);
    // Only column 0 can be ticked.
    if (index.isValid() && index.column() == 0) f |= Qt::ItemIsUserCheckable;
    return f;
}

QVariant RecordTicks::data(const QModelIndex& index, int role) const {
    if (role == Qt::CheckStateRole && index.isValid() && index.column() == 0)
        return ticked_.contains(nameOf(index.row())) ? Qt::Checked : Qt::Unchecked;
    return QIdentityProxyModel::data(index, role);
}

bool RecordTicks::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::CheckStateRole || !index.isValid() || index.column() != 0)
        return QIdentityProxyModel::setData(index, value, role);
    const QString name = nameOf(index.row());
    // A row with an empty name cannot be ticked: false is returned and no signal is sent.
    if (name.isEmpty()) return false;
    if (value.value<Qt::CheckState>() == Qt::Checked)
        ticked_.insert(name);
    else
        ticked_.remove(name);
    // dataChanged repaints the box, and ticksChanged tells the listeners of the ticks as a whole.
    emit dataChanged(index, index, {Qt::CheckStateRole});
    emit ticksChanged();
    return true;
}

QStringList RecordTicks::tickedNames() const {
    QStringList names;
    for (int row : tickedRows()) names.append(nameOf(row));
    return names;
}

// Rows come back in model order, and a ticked name that no longer has a row yields nothing. For
// example, with ticks {A} and rows A, B, A the result is 0 and 2, so tickedNames gives A twice.
QList<int> RecordTicks::tickedRows() const {
    QList<int> rows;
    for (int row = 0; row < records_->rowCount(); ++row)
        if (ticked_.contains(nameOf(row))) rows.append(row);
    return rows;
}

}  // namespace lumivo::app
