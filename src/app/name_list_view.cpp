#include "name_list_view.h"

#include <QAbstractProxyModel>
#include <QEvent>
#include <QHeaderView>
#include <QStyle>
#include <algorithm>
#include <memory>

#include "resources_icons.h"

namespace lumivo::app {
namespace {

// Column widths of a name list, in characters.
constexpr std::initializer_list<int> kNameColumnChars = {3, 5, 4, 4, 4, 8, 4, 3};

// Widths from the view's own font: a character column fits its characters, the first column (the row
// image and the number) fits six digits.
void fitColumns(QTableView* view, const QList<int>& columnChars) {
    const QFontMetrics metrics = view->fontMetrics();
    const int charWidth = metrics.horizontalAdvance(QStringLiteral("字"));
    const int icon = view->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, view);
    int column = 0;
    for (int chars : columnChars) {
        int width = chars * charWidth + 16;
        if (column == 0)
            width = std::max(width, metrics.horizontalAdvance(QStringLiteral("000000")) + icon + 24);
        view->setColumnWidth(column++, width);
    }
}

class ColumnFitter : public QObject {
  public:
    ColumnFitter(QTableView* view, std::initializer_list<int> columnChars)
        : QObject(view), view_(view), columnChars_(columnChars) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == view_ && (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange))
            fitColumns(view_, columnChars_);
        return false;
    }

  private:
    QTableView* view_;
    QList<int> columnChars_;
};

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
    fitColumns(view, columnChars);
    // A new look or font size keeps the columns fitting their texts.
    view->installEventFilter(new ColumnFitter(view, columnChars));
    // A list that is filled again starts at its first row, its scroll bar at the top.
    QObject::connect(model, &QAbstractItemModel::rowsInserted, view, [view](const QModelIndex&, int first) {
        if (first == 0) view->scrollToTop();
    });
    QObject::connect(model, &QAbstractItemModel::modelReset, view, [view] { view->scrollToTop(); });
    return view;
}

}  // namespace

QTableView* createNameList(const QString& objectName, QWidget* parent) {
    auto* model = new NameListModel;
    model->setRowIcon(rowIcon());
    QTableView* view = createList(objectName, model, kNameColumnChars, parent);
    // A click on 名字评价 lists the best names first, a second the worst first, a third the rows in the
    // order they came in; a new list starts in that order.
    QHeaderView* header = view->horizontalHeader();
    header->setSortIndicatorShown(false);
    // The header flips its own indicator on a click; the step of the cycle is kept here.
    auto step = std::make_shared<int>(0);  // 0 as listed, 1 best first, 2 worst first
    auto show = [header, step](int column) {
        header->setSortIndicatorShown(*step != 0);
        if (*step != 0)
            header->setSortIndicator(column, *step == 1 ? Qt::DescendingOrder : Qt::AscendingOrder);
    };
    QObject::connect(header, &QHeaderView::sectionClicked, view, [view, model, step, show](int section) {
        if (section != model->ratingColumn()) {
            show(model->ratingColumn());
            return;
        }
        *step = (*step + 1) % 3;
        if (*step == 0)
            model->restoreOrder();
        else
            model->sort(section, *step == 1 ? Qt::DescendingOrder : Qt::AscendingOrder);
        show(section);
        view->scrollToTop();
    });
    auto unsorted = [step, show, model] {
        *step = 0;
        show(model->ratingColumn());
    };
    QObject::connect(model, &QAbstractItemModel::modelReset, view, unsorted);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, view, [model, unsorted] {
        if (model->rowCount() == 0) unsorted();
    });
    return view;
}

QTableView* createTextList(const QString& objectName, const QStringList& headers,
                           std::initializer_list<int> columnChars, QWidget* parent) {
    auto* model = new TextListModel(headers);
    model->setRowIcon(rowIcon());
    return createList(objectName, model, columnChars, parent);
}

NameListModel* nameListModel(const QTableView* view) {
    QAbstractItemModel* model = view->model();
    // A list may show its rows through a layer of its own (the tick boxes of the records).
    while (auto* layer = qobject_cast<QAbstractProxyModel*>(model)) model = layer->sourceModel();
    return qobject_cast<NameListModel*>(model);
}

TextListModel* textListModel(const QTableView* view) {
    return qobject_cast<TextListModel*>(view->model());
}

}  // namespace lumivo::app
