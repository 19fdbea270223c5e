#include "pages/records_page.h"

#include <QVBoxLayout>

#include "name_list_view.h"
#include "pages/page_host.h"
#include "pages/page_widgets.h"

namespace lumivo::app {

RecordsPage::RecordsPage(PageHost& host, QWidget* parent) : QWidget(parent), host_(host) {
    list_ = createNameList(QStringLiteral("超级列表框_记录列表"));
    records = nameListModel(list_);
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    menu_ = named(new QMenu(this), QStringLiteral("记录列表菜单"));
    deleteRecord_ = menu_->addAction(QStringLiteral("删除记录"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        listGroup(QStringLiteral("姓名列表(双击姓名可查看详细解释,右键点击姓名可以删除不要的记录)"), list_),
        1);
    connect(list_, &QWidget::customContextMenuRequested, this, &RecordsPage::onMenuRequested);
    connect(deleteRecord_, &QAction::triggered, this, &RecordsPage::onDeleteRecord);
    connect(list_, &QTableView::doubleClicked, this,
            [this](const QModelIndex& at) { host_.openNameOfRow(*records, at.row(), false); });
}

void RecordsPage::onMenuRequested(const QPoint& at) {
    menu_->popup(list_->viewport()->mapToGlobal(at));
}

void RecordsPage::onDeleteRecord() {
    const int row = list_->currentIndex().row();
    if (row < 0 || row >= records->rowCount() || records->cell(row, 1).isEmpty()) return;
    records->removeRowAt(row);
    records->renumber();
}

}  // namespace lumivo::app
