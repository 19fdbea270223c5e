#include "name_list_view.h"

#include <QHeaderView>

#include "resources_icons.h"

namespace lumivo::app {
namespace {

// Column widths of a name list, in characters.
constexpr std::initializer_list<int> kNameColumnChars = {3, 5, 4, 4, 4, 8, 4, 3};

QTableView* createList(const QString& objectName, QAbstractItemModel* model,
                       std::initializer_list<int> columnChars, QWidget* parent) {
    auto* view = new QTableView(parent);
    view->setObjectName(objectName);
    model->setParent(view);
    model->setObjectName(objectName + QStringLiteral("_模型"));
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

}  // namespace

QTableView* createNameList(const QString& objectName, QWidget* parent) {
    auto* model = new NameListModel;
    model->setRowIcon(rowIcon());
    return createList(objectName, model, kNameColumnChars, parent);
}

QTableView* createTextList(const QString& objectName, const QStringList& headers,
                           std::initializer_list<int> columnChars, QWidget* parent) {
    auto* model = new TextListModel(headers);
    model->setRowIcon(rowIcon());
    return createList(objectName, model, columnChars, parent);
}

NameListModel* nameListModel(const QTableView* view) {
    return qobject_cast<NameListModel*>(view->model());
}

TextListModel* textListModel(const QTableView* view) {
    return qobject_cast<TextListModel*>(view->model());
}

}  // namespace lumivo::app
