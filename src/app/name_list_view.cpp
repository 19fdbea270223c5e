#include "name_list_view.h"

#include <QHeaderView>

#include "resources_icons.h"

namespace lumivo::app {

QTableView* createNameList(const QString& objectName, const QStringList& headers,
                           std::initializer_list<int> columnChars, QWidget* parent) {
    auto* view = new QTableView(parent);
    view->setObjectName(objectName);
    auto* model = new NameListModel(headers, view);
    model->setObjectName(objectName + QStringLiteral("_模型"));
    model->setRowIcon(rowIcon());
    view->setModel(model);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setAlternatingRowColors(true);
    view->setWordWrap(false);
    view->setShowGrid(false);
    view->setCornerButtonEnabled(false);
    view->verticalHeader()->hide();
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    int lineHeight = view->fontMetrics().height();
    view->verticalHeader()->setDefaultSectionSize(lineHeight + 8);
    view->horizontalHeader()->setHighlightSections(false);
    view->horizontalHeader()->setStretchLastSection(true);
    view->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    int charWidth = view->fontMetrics().horizontalAdvance(QStringLiteral("字"));
    int column = 0;
    for (int chars : columnChars) view->setColumnWidth(column++, chars * charWidth + 16);
    return view;
}

NameListModel* nameListModel(const QTableView* view) {
    return qobject_cast<NameListModel*>(view->model());
}

}  // namespace lumivo::app
