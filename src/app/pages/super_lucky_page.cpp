/*
 * Builds the 超吉 mode page: a four-row grid of filter row boxes, each with five element boxes, an
 * explanation box, the name list beside its shortlist, the chart options and the generate, pause
 * and export buttons. onRowBox keeps the four row boxes mutually consistent, and fillRequest
 * copies the grid and the chart choices into a GenerationRequest. onGenerate checks the family
 * name and the chart date, clears the list and starts the run through host_.modes(). lastInputs_
 * holds listInputs() of the request behind the shown list, so startFromModeChoice keeps the list
 * when nothing changed and otherwise empties it and cancels the running generation.
 */
#include "pages/super_lucky_page.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "chart/chart_complement.h"
#include "gbk_text.h"
#include "generation/generation_controller.h"
#include "message_box.h"
#include "mode_table.h"
#include "name_list_view.h"
#include "pages/job_buttons.h"
#include "pages/mode_choice_page.h"
#include "pages/page_host.h"
#include "pages/page_widgets.h"
#include "pages/shortlist_panel.h"

namespace lumivo::app {

SuperLuckyPage::SuperLuckyPage(PageHost& host, QWidget* parent) : QWidget(parent), host_(host) {
    const QString rowNames[4] = {
        QStringLiteral("选择框_第二个字五行限定"), QStringLiteral("选择框_第三个字五行限定"),
        QStringLiteral("选择框_所有字必带五行"), QStringLiteral("选择框_所有字不能带五行")};
    const QString rowTexts[4] = {QStringLiteral("第二个字五行限定"), QStringLiteral("第三个字五行限定"),
                                 QStringLiteral("所有字必须带五行(含姓)"),
                                 QStringLiteral("所有字不能带五行(含姓)")};
    // Element order here is 金 木 水 火 土; index e of elementBoxes_ follows it, and fillRequest copies
    // that same index into request.filters[row].elements.
    const QString elements[5] = {QStringLiteral("金"), QStringLiteral("木"), QStringLiteral("水"),
                                 QStringLiteral("火"), QStringLiteral("土")};
    auto* filters = new QGroupBox(QStringLiteral("请设置五行筛选条件"));
    auto* grid = new QGridLayout(filters);
    grid->setHorizontalSpacing(10);
    for (int row = 0; row < 4; ++row) {
        rowBoxes_[row] = makeCheck(rowNames[row], rowTexts[row]);
        grid->addWidget(rowBoxes_[row], row, 0);
        for (int e = 0; e < 5; ++e) {
            elementBoxes_[row][e] =
                makeCheck(QStringLiteral("选择框_%1%2").arg(elements[e]).arg(row), elements[e]);
            grid->addWidget(elementBoxes_[row][e], row, 1 + e);
        }
    }
    // Column 6 is empty and takes all spare width, so the six box columns keep their natural size
    // on the left.
    grid->setColumnStretch(6, 1);
    // As the window opens: all characters must carry the checked elements, all five checked; the
    // position rows are shut out by that choice and the element boxes of unchecked rows are idle.
    rowBoxes_[kMustHaveRow]->setChecked(true);
    for (QCheckBox* box : elementBoxes_[kMustHaveRow]) box->setChecked(true);
    rowBoxes_[kSecondCharRow]->setEnabled(false);
    rowBoxes_[kThirdCharRow]->setEnabled(false);
    for (int row : {kSecondCharRow, kThirdCharRow, kMustNotHaveRow})
        for (QCheckBox* box : elementBoxes_[row]) box->setEnabled(false);

    auto* principle = new QLabel(QStringLiteral(
        "名字里缺少的五行，选择对应的五行，就可以进行后天补救。五格是根据姓名的康熙笔画数计算出来的，"
        "然后再对照81灵动数，查看吉凶。三才是按数字对应五行属性计算的，再对照三才凶吉表，查看吉凶。"
        "所以筛选时，选择吉祥的参照，就能获得五格，三才超“吉”的名字。由于姓是固定的，天格也是固定的，"
        "所以天格为凶时无法得到100分！"));
    principle->setWordWrap(true);
    principle->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    auto* principleBox = new QGroupBox(QStringLiteral("超“吉”筛选原理"));
    auto* principleLayout = new QVBoxLayout(principleBox);
    principleLayout->addWidget(principle);

    list_ = createNameList(QStringLiteral("超级列表框_超吉起名"));
    names_ = nameListModel(list_);
    generateButton_ = makeButton(QStringLiteral("按钮_超吉生成"), QStringLiteral("生成"));
    pauseButton_ = makeButton(QStringLiteral("按钮_超吉暂停"), kPauseCaption);
    pauseButton_->setEnabled(false);  // until a run has listed its first row
    exportButton_ = makeButton(QStringLiteral("按钮_超吉导出"), QStringLiteral("导出"));

    auto* top = new QHBoxLayout;
    top->addWidget(filters, 3);
    top->addWidget(principleBox, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    shortlist_ = new ShortlistPanel(host_, *names_, QStringLiteral("超吉起名"), false);
    layout->addWidget(besideShortlist(listGroup(nameListTitle(), list_), shortlist_), 1);
    complementChart_ = makeCheck(QStringLiteral("选择框_补八字所缺五行"), QStringLiteral("补八字所缺五行"));
    favourChart_ = makeCheck(QStringLiteral("选择框_按喜用神选字"), QStringLiteral("按喜用神选字"));
    avoidUnfit_ = makeAvoidUnfitBox();
    layout->addLayout(buttonRow(
        {complementChart_, favourChart_, avoidUnfit_, generateButton_, pauseButton_, exportButton_}));

    // The row is captured by value, so each box passes its own index to onRowBox.
    for (int row = 0; row < 4; ++row)
        connect(rowBoxes_[static_cast<size_t>(row)], &QCheckBox::clicked, this,
                [this, row] { onRowBox(row); });
    connect(generateButton_, &QPushButton::clicked, this, &SuperLuckyPage::onGenerate);
    connect(pauseButton_, &QPushButton::clicked, this, &SuperLuckyPage::onPause);
    connect(exportButton_, &QPushButton::clicked, this, &SuperLuckyPage::onExport);
    // A double-click hands the clicked row of this page's list to the host.
    connect(list_, &QTableView::doubleClicked, this,
            [this](const QModelIndex& at) { host_.openNameOfRow(*names_, at.row(), true); });
}

NameListModel* SuperLuckyPage::listOf(ResultList list) const {
    // Only the SuperLucky list belongs to this page; any other list gives nullptr.
    return list == ResultList::SuperLucky ? names_ : nullptr;
}

void SuperLuckyPage::startFromModeChoice() {
    const QString inputs = listInputs(host_.modes().request(lumivo::NamingMode::SuperLucky));
    // When the inputs are unchanged, the list and the button states are left as they are.
    // Otherwise the list is emptied, the pause caption reset, 生成 enabled and any running
    // generation cancelled.
    if (inputs != lastInputs_) {
        names_->clear();
        pauseButton_->setText(kPauseCaption);
        generateButton_->setEnabled(true);
        lastInputs_ = inputs;
        host_.generation().cancel();
    }
    // Reapplies the row rule from the must-have row's current state: when it is checked, rows 0
    // and 1 are disabled and unchecked and its element boxes are live.
    onRowBox(kMustHaveRow);
}

void SuperLuckyPage::fillRequest(GenerationRequest& request) const {
    // Rows keep the same order in rowBoxes_ and request.filters. Element checks are copied even
    // for unchecked rows, and rowChecked tells the job whether the row applies.
    for (size_t row = 0; row < 4; ++row) {
        request.filters[row].rowChecked = rowBoxes_[row]->isChecked();
        for (size_t e = 0; e < 5; ++e) request.filters[row].elements[e] = elementBoxes_[row][e]->isChecked();
    }
    // Each chart field is written only when its box is checked; otherwise the request's field is
    // left untouched.
    if (complementChart_->isChecked()) request.complementChart = host_.modeChoice().birthMoment();
    if (favourChart_->isChecked()) {
        request.favourChart = host_.modeChoice().birthMoment();
        request.chosenFavour = host_.chosenFavour();
    }
}

// True when the control belongs to this page; false for any other control.
bool SuperLuckyPage::setJobControlEnabled(JobControl control, bool enabled) {
    switch (control) {
        case JobControl::SuperLuckyGenerate:
            generateButton_->setEnabled(enabled);
            return true;
        case JobControl::SuperLuckyPause:
            pauseButton_->setEnabled(enabled);
            return true;
        case JobControl::SuperLuckyExport:
            exportButton_->setEnabled(enabled);
            return true;
        default:
            return false;
    }
}

void SuperLuckyPage::resetPause() {
    pauseButton_->setText(kPauseCaption);
}

// The click rule of a filter row box: the position rows (0, 1) and the all-character rows (2, 3)
// shut each other out; a row's element boxes are live while its row box is checked.
void SuperLuckyPage::onRowBox(int row) {
    // Converts an int row to the size_t index that std::array takes.
    const auto at = [](int i) { return static_cast<size_t>(i); };
    // XOR pairs rows 0 with 1 and 2 with 3. others is the first row of the opposite pair: 2 for
    // rows 0 and 1, 0 for rows 2 and 3.
    const int partner = row ^ 1;
    const int others = row < 2 ? 2 : 0;
    if (rowBoxes_[at(row)]->isChecked()) {
        for (int z : {others, others + 1}) {
            rowBoxes_[at(z)]->setEnabled(false);
            rowBoxes_[at(z)]->setChecked(false);
        }
        for (QCheckBox* box : elementBoxes_[at(row)]) box->setEnabled(true);
    } else {
        // The opposite pair comes back only when the partner row is unchecked too: unchecking row
        // 2 while row 3 is still checked leaves rows 0 and 1 disabled.
        if (!rowBoxes_[at(partner)]->isChecked())
            for (int z : {others, others + 1}) rowBoxes_[at(z)]->setEnabled(true);
        for (QCheckBox* box : elementBoxes_[at(row)]) box->setEnabled(false);
    }
}

void SuperLuckyPage::onGenerate() {
    // Returns without starting anything when the host does not accept the family name.
    if (!host_.familyNameAccepted()) return;
    // 补八字所缺五行 and 按喜用神选字 read the chart of the first page's date: a date the chart refuses
    // starts no run.
    if (complementChart_->isChecked() || favourChart_->isChecked()) {
        const std::string refusal = chartRefusal(host_.modeChoice().birthMoment());
        if (!refusal.empty()) {
            showMessage(window(), QMessageBox::Warning, QStringLiteral("提示"), fromGbk(refusal));
            return;
        }
    }
    // lastInputs_ comes from the same request that starts the run, so a later startFromModeChoice
    // with the same inputs keeps this list.
    const GenerationRequest request = host_.modes().request(lumivo::NamingMode::SuperLucky);
    names_->clear();
    lastInputs_ = listInputs(request);
    host_.modes().start(request);
}

void SuperLuckyPage::onPause() {
    // The shared toggle gets both buttons, and the export button's state follows the pause state
    // there.
    togglePause(host_, lumivo::NamingMode::SuperLucky, pauseButton_, exportButton_);
}

void SuperLuckyPage::onExport() {
    // The list goes out through the shared export with 100NameList.txt as the file name.
    exportNameList(host_, lumivo::NamingMode::SuperLucky, *names_, QStringLiteral("100NameList.txt"));
}

}  // namespace lumivo::app
