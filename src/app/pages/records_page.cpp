/*
 * Shows the record list behind a RecordTicks proxy and drives the 对比 window from it. The view
 * shows the proxy rather than the records model itself. Because it is an identity proxy, view rows
 * and model rows line up, so double click, delete and compare all index records directly. Each
 * tick change checks the count against the two-to-five range. 对比 gathers the ticked records,
 * builds one comparison page and shows it in a window that is reused while it lives.
 */
#include "pages/records_page.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "analysis/compare_window.h"
#include "analysis/name_comparison.h"
#include "gbk_text.h"
#include "name_list_model.h"
#include "name_list_view.h"
#include "pages/mode_choice_page.h"
#include "pages/page_host.h"
#include "pages/page_widgets.h"
#include "pages/record_ticks.h"
#include "window_placement.h"

namespace lumivo::app {
namespace {

// The inclusive bounds on how many ticked names one comparison takes; both the button state and
// onCompare check against them.
constexpr int kFewestCompared = 2;
constexpr int kMostCompared = 5;

}  // namespace

RecordsPage::RecordsPage(PageHost& host, QWidget* parent) : QWidget(parent), host_(host) {
    list_ = createNameList(QStringLiteral("超级列表框_记录列表"));
    // The records model is read from the view before setModel puts the ticks proxy in front of it.
    records = nameListModel(list_);
    ticks_ = new RecordTicks(records, list_);
    list_->setModel(ticks_);
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    menu_ = named(new QMenu(this), QStringLiteral("记录列表菜单"));
    deleteRecord_ = menu_->addAction(QStringLiteral("删除记录"));
    tickHint_ = named(new QLabel, QStringLiteral("标签_对比"));
    compare_ = makeButton(QStringLiteral("按钮_对比"), QStringLiteral("对比"));
    auto* compareRow = new QHBoxLayout;
    compareRow->addWidget(tickHint_, 1);
    compareRow->addWidget(compare_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        listGroup(QStringLiteral("姓名列表(双击姓名可查看详细解释,右键点击姓名可以删除不要的记录)"), list_),
        1);
    layout->addLayout(compareRow);
    connect(list_, &QWidget::customContextMenuRequested, this, &RecordsPage::onMenuRequested);
    connect(deleteRecord_, &QAction::triggered, this, &RecordsPage::onDeleteRecord);
    connect(list_, &QTableView::doubleClicked, this,
            [this](const QModelIndex& at) { host_.openNameOfRow(*records, at.row(), false); });
    connect(ticks_, &RecordTicks::ticksChanged, this, &RecordsPage::onTicksChanged);
    connect(compare_, &QPushButton::clicked, this, &RecordsPage::onCompare);
    // Run once so the page opens with 对比 disabled and the hint for zero ticks.
    onTicksChanged();
}

CompareWindow* RecordsPage::compareWindow() const {
    return compareWindow_;
}

void RecordsPage::onMenuRequested(const QPoint& at) {
    // The requested position is in the viewport's coordinates, so it is mapped from the viewport,
    // not the table, to place the menu at the cursor.
    menu_->popup(list_->viewport()->mapToGlobal(at));
}

void RecordsPage::onDeleteRecord() {
    const int row = list_->currentIndex().row();
    // With no current row the row is -1, and a row with an empty second cell is not deleted;
    // renumbering then closes the gap in the numbers, while ticks, kept by name, stay with their
    // names.
    if (row < 0 || row >= records->rowCount() || records->cell(row, 1).isEmpty()) return;
    records->removeRowAt(row);
    records->renumber();
}

void RecordsPage::onTicksChanged() {
    const qsizetype count = ticks_->tickedRows().size();
    // Example: 6 ticks disable the button and the hint says five is the most; 3 ticks enable it.
    compare_->setEnabled(count >= kFewestCompared && count <= kMostCompared);
    if (count == 0)
        tickHint_->setText(QStringLiteral("勾选两到五个名字，按“对比”把它们并排比较。"));
    else if (count > kMostCompared)
        tickHint_->setText(QStringLiteral("已勾选 %1 个名字，一次最多对比五个。").arg(count));
    else
        tickHint_->setText(QStringLiteral("已勾选 %1 个名字（对比需要两到五个）。").arg(count));
}

void RecordsPage::onCompare() {
    const QList<int> ticked = ticks_->tickedRows();
    if (ticked.size() < kFewestCompared || ticked.size() > kMostCompared) return;
    std::vector<ComparedName> names;
    QStringList shown;
    for (int row : ticked) {
        // A record of the settings file without its family name cannot be compared.
        const NameCandidate& record = records->candidate(row);
        if (record.familyName.empty()) continue;
        names.push_back({record.familyName, record.givenName});
        shown.append(fromGbk(record.familyName + record.givenName));
    }
    // Skipped rows can leave fewer than two names, for example two ticks where one lacks a family
    // name, and then nothing is shown.
    if (names.size() < kFewestCompared) return;
    // The baby of the first page: its birth chart and its sex, as the report of each name takes them.
    ComparisonOptions options;
    options.birth = host_.modeChoice().birthMoment();
    options.sex = toGbk(host_.modeChoice().sex->currentText());
    options.chosenFavour = host_.chosenFavour();
    const std::string page = buildComparisonPage(host_.context().store, names, options);
    const WrittenPage file = writePageFile(host_.context().paths, QStringLiteral("compare.html"), page);
    // compareWindow_ is a QPointer, so it reads null once the window is destroyed, and a new one
    // is then made and placed over this window.
    if (!compareWindow_) {
        compareWindow_ = new CompareWindow(window());
        placeOver(compareWindow_, window());
    }
    compareWindow_->showComparison(page, file, shown.join(QStringLiteral("、")));
    compareWindow_->show();
    compareWindow_->raise();
    compareWindow_->activateWindow();
}

}  // namespace lumivo::app
