#include "pages/birth_chart_page.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>
#include <array>
#include <optional>

#include "date_lists.h"
#include "gbk_text.h"
#include "message_box.h"
#include "pages/mode_choice_page.h"
#include "pages/page_host.h"
#include "pages/page_widgets.h"

namespace lumivo::app {

BirthChartPage::BirthChartPage(PageHost& host, QWidget* parent) : QWidget(parent), host_(host) {
    useNamingDate_ = makeRadio(QStringLiteral("单选框1"), QStringLiteral("使用起名日期:"));
    namingDate_ = named(new QLabel, QStringLiteral("透明标签_起名日期"));
    customDate_ = makeRadio(QStringLiteral("单选框_自定义日期"), QStringLiteral("自定义日期:"));
    auto* group = new QButtonGroup(this);
    group->addButton(useNamingDate_);
    group->addButton(customDate_);
    useNamingDate_->setChecked(true);
    year_ = makeCombo(QStringLiteral("组合框_八字年份"));
    month_ = makeCombo(QStringLiteral("组合框_八字月份"));
    day_ = makeCombo(QStringLiteral("组合框_八字日子"));
    hour_ = makeCombo(QStringLiteral("组合框_八字时间"));
    queryButton_ = makeButton(QStringLiteral("按钮_八字查询"), QStringLiteral("查询"));
    chartText_ = named(new QPlainTextEdit, QStringLiteral("编辑框_八字信息"));
    chartText_->setReadOnly(true);
    // Holders of the element list and the missing list: the chart writes them, no one shows them.
    elementsHolder_ = named(new QLabel(this), QStringLiteral("八字五行标签"));
    missingHolder_ = named(new QLabel(this), QStringLiteral("缺五行标签"));
    elementsHolder_->hide();
    missingHolder_->hide();

    auto* dateBox = new QGroupBox(QStringLiteral("出生日期"));
    auto* grid = new QGridLayout(dateBox);
    grid->addWidget(useNamingDate_, 0, 0);
    grid->addWidget(namingDate_, 0, 1, 1, 8);
    grid->addWidget(customDate_, 1, 0);
    int column = 1;
    for (auto [box, unit] : std::initializer_list<std::pair<QComboBox*, const char*>>{
             {year_, "年"}, {month_, "月"}, {day_, "日"}, {hour_, "时"}}) {
        grid->addWidget(box, 1, column++);
        grid->addWidget(caption(QString::fromUtf8(unit)), 1, column++);
    }
    grid->setColumnStretch(column, 1);
    grid->addWidget(queryButton_, 0, column + 1, 2, 1);
    auto* chartBox = new QGroupBox(QStringLiteral("生辰八字"));
    auto* chartLayout = new QVBoxLayout(chartBox);
    chartLayout->addWidget(chartText_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(dateBox);
    layout->addWidget(chartBox, 1);
    connect(queryButton_, &QPushButton::clicked, this, &BirthChartPage::query);
    keepDaysOfMonth(year_, month_, day_);
    // The chart is always that of the date the page shows: choosing the source or another date of
    // the page's own redoes it at once, and a date picked in the page's own lists chooses them.
    connect(useNamingDate_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) query();
    });
    connect(customDate_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) query();
    });
    for (QComboBox* box : {year_, month_, day_, hour_}) {
        connect(box, &QComboBox::activated, this, [this] { customDate_->setChecked(true); });
        connect(box, &QComboBox::currentIndexChanged, this, [this] {
            if (customDate_->isChecked() && !refilling_) query();
        });
    }
}

void BirthChartPage::bringUp() {
    namingDate_->setText(host_.modeChoice().dateText());
    refilling_ = true;
    fillDateBoxesWithToday({year_, month_, day_, hour_, nullptr});
    refilling_ = false;
    // The page comes up with the chart of the first page's date, printed above it.
    if (useNamingDate_->isChecked())
        query();
    else
        useNamingDate_->setChecked(true);
}

void BirthChartPage::query() {
    const auto tell = [this](const QString& text) {
        showMessage(window(), QMessageBox::Warning, QStringLiteral("提示"), text);
    };
    // The page's own date when 自定义日期 is chosen, otherwise the naming date (its minutes unused).
    const std::array<const QComboBox*, 4> boxes =
        customDate_->isChecked() ? std::array<const QComboBox*, 4>{year_, month_, day_, hour_}
                                 : host_.modeChoice().dateBoxes();
    std::array<std::optional<int>, 4> numbers;
    for (size_t i = 0; i < boxes.size(); ++i) numbers[i] = selectedNumber(boxes[i]);
    if (!numbers[0] || !numbers[1] || !numbers[2] || !numbers[3])
        return tell(QStringLiteral("请先选择出生日期。"));
    const BirthMoment moment{*numbers[0], *numbers[1], *numbers[2], *numbers[3]};
    // The day lists hold the days of their month; a day the chart does not serve leaves it as it was.
    if (!birthMomentExists(moment))
        return tell(QStringLiteral("%1年%2月没有%3日，请重新选择出生日期。")
                        .arg(moment.year)
                        .arg(moment.month)
                        .arg(moment.day));

    lumivo::queryBirthChart(chartState_, moment);
    chartText_->setPlainText(fromGbk(chartState_.chartText));
    elementsHolder_->setText(fromGbk(chartState_.elementList));
    missingHolder_->setText(fromGbk(chartState_.missingElements));
}

}  // namespace lumivo::app
