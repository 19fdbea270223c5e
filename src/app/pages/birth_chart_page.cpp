/*
 * Builds the 生辰八字 page and keeps its chart in step with the chosen date source. query reads four
 * numbers, either from the page's own lists or from the mode choice page's date boxes, checks
 * them, fills chartState_ and balance_, then calls showFavour. showFavour shows the strengths and
 * the 喜用神 in use, preferring the host's chosen favour over the computed one, and sets the two
 * element boxes to it. setFavour and resetFavour write the chosen favour through the host and then
 * redisplay. bringUp refills the page's lists with refilling_ raised, so the index changes it
 * causes run no query.
 */
#include "pages/birth_chart_page.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>
#include <array>
#include <optional>

#include "chart/balance_text.h"
#include "date_lists.h"
#include "gbk_text.h"
#include "message_box.h"
#include "pages/mode_choice_page.h"
#include "pages/page_host.h"
#include "pages/page_widgets.h"
#include "pages/strength_bars.h"

namespace lumivo::app {

BirthChartPage::BirthChartPage(PageHost& host, QWidget* parent) : QWidget(parent), host_(host) {
    useNamingDate_ = makeRadio(QStringLiteral("单选框1"), QStringLiteral("使用起名日期:"));
    namingDate_ = named(new QLabel, QStringLiteral("透明标签_起名日期"));
    customDate_ = makeRadio(QStringLiteral("单选框_自定义日期"), QStringLiteral("自定义日期:"));
    // The group makes the two source radios exclusive; useNamingDate_ is checked before the
    // toggled connections below exist, so this first check runs no query.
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
    // The four boxes and their unit captions take columns 1 to 8, leaving column at 9. The stretch
    // goes there, and the query button spans both rows in column 10, right of the stretch.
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

    bars_ = new StrengthBars;
    const auto wrapped = [](QLabel* label) {
        label->setWordWrap(true);
        label->setTextFormat(Qt::PlainText);
        return label;
    };
    strengths_ = wrapped(named(new QLabel, QStringLiteral("标签_五行力量")));
    dayMaster_ = wrapped(named(new QLabel, QStringLiteral("标签_日主强弱")));
    favour_ = wrapped(named(new QLabel, QStringLiteral("标签_喜用神")));
    auto* method = wrapped(new QLabel(fromGbk(balanceMethod() + otherSchoolsNote())));
    // The note joins the method text and the other-schools text, both converted from GBK.
    method->setEnabled(false);  // the muted colour of a side note
    QStringList elements;
    // The element names in index order. The 喜神 box puts 不设 in front, so index 0 there means no 喜神,
    // and every element sits one index higher than in the 用神 box; setFavour relies on this.
    for (int e = 0; e < kElementCount; ++e) elements << fromGbk(elementName(e));
    usefulElement_ = makeCombo(QStringLiteral("组合框_用神"), elements);
    joyfulElement_ = makeCombo(QStringLiteral("组合框_喜神"), QStringList{QStringLiteral("不设")} + elements);
    setFavourButton_ = makeButton(QStringLiteral("按钮_设定喜用神"), QStringLiteral("设为喜用神"));
    resetFavourButton_ = makeButton(QStringLiteral("按钮_恢复喜用神"), QStringLiteral("恢复按八字计算"));
    favourNote_ = wrapped(named(new QLabel, QStringLiteral("标签_喜用神提示")));
    auto* choice = new QHBoxLayout;
    choice->addWidget(caption(QStringLiteral("自己设定：用神")));
    choice->addWidget(usefulElement_);
    choice->addWidget(caption(QStringLiteral("喜神")));
    choice->addWidget(joyfulElement_);
    choice->addWidget(setFavourButton_);
    choice->addWidget(resetFavourButton_);
    choice->addStretch();

    auto* balanceBox = new QGroupBox(QStringLiteral("五行力量与喜用神"));
    auto* balanceLayout = new QVBoxLayout(balanceBox);
    balanceLayout->addWidget(bars_);
    for (QLabel* label : {strengths_, dayMaster_, favour_, method}) balanceLayout->addWidget(label);
    balanceLayout->addLayout(choice);
    balanceLayout->addWidget(favourNote_);
    balanceLayout->addStretch();

    auto* charts = new QHBoxLayout;
    charts->addWidget(chartBox, 1);
    charts->addWidget(balanceBox, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(dateBox);
    layout->addLayout(charts, 1);
    connect(queryButton_, &QPushButton::clicked, this, &BirthChartPage::query);
    connect(setFavourButton_, &QPushButton::clicked, this, &BirthChartPage::setFavour);
    connect(resetFavourButton_, &QPushButton::clicked, this, &BirthChartPage::resetFavour);
    keepDaysOfMonth(year_, month_, day_);
    // The chart is always that of the date the page shows: choosing the source or another date of
    // the page's own redoes it at once, and a date picked in the page's own lists chooses them.
    connect(useNamingDate_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) query();
    });
    connect(customDate_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) query();
    });
    // activated fires only on a pick made by the user, so filling the lists from code never
    // switches the source. currentIndexChanged also fires on such fills, which is why refilling_
    // guards it.
    for (QComboBox* box : {year_, month_, day_, hour_}) {
        // setChecked on a button that is already checked emits no toggled. So while 自定义日期 is on, a
        // pick re-queries only through currentIndexChanged.
        connect(box, &QComboBox::activated, this, [this] { customDate_->setChecked(true); });
        connect(box, &QComboBox::currentIndexChanged, this, [this] {
            if (customDate_->isChecked() && !refilling_) query();
        });
    }
}

// The naming date label is refreshed first, so it always matches the date the chart below is taken
// from.
void BirthChartPage::bringUp() {
    namingDate_->setText(host_.modeChoice().dateText());
    // Raised around the refill so that each box changing its index does not query with a
    // half-filled date.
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
    // selectedNumber gives an empty value for a box without a usable selection. Any empty value
    // stops here with a warning, leaving the last chart, the holders and balance_ as they were.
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

    // The chart text and both hidden holders are all read from the same chartState_, so they
    // describe this moment together.
    lumivo::queryBirthChart(chartState_, moment);
    chartText_->setPlainText(fromGbk(chartState_.chartText));
    elementsHolder_->setText(fromGbk(chartState_.elementList));
    missingHolder_->setText(fromGbk(chartState_.missingElements));
    // chartBalance may come back empty; the chart text above is still shown, and showFavour then
    // writes that no strengths can be worked out.
    balance_ = chartBalance(moment);
    showFavour();
}

void BirthChartPage::showFavour() {
    if (balance_) {
        bars_->setTenths(balance_->tenths);
        strengths_->setText(QStringLiteral("五行力量：") + fromGbk(strengthsLine(*balance_)));
        dayMaster_->setText(QStringLiteral("日主%1，%2。")
                                .arg(fromGbk(dayMasterText(*balance_)), fromGbk(balanceWorking(*balance_))));
    } else {
        // Empty tenths clear the bars, so they never show the strengths of an earlier date.
        bars_->setTenths({});
        strengths_->setText(QStringLiteral("这个日期排不出八字，算不出五行力量。"));
        dayMaster_->clear();
    }
    const std::string chosen = host_.chosenFavour();
    // Precedence: the parent's chosen favour, else the computed one, else an empty string. With
    // nothing chosen and a computed 木火, inUse is 木火.
    const std::string inUse = !chosen.empty() ? chosen : balance_ ? balance_->favouredText() : std::string();
    // A chosen favour is shown as the parent's own, with the computed one added when a chart
    // exists. Otherwise the computed one is shown with its reason, and without a chart the label
    // is cleared.
    if (!chosen.empty())
        favour_->setText(QStringLiteral("喜用神：%1（%2；由您自己设定%3）")
                             .arg(fromGbk(chosen), fromGbk(favourRoles(chosen)),
                                  balance_
                                      ? QStringLiteral("，按八字算出的是") + fromGbk(balance_->favouredText())
                                      : QString()));
    else if (balance_)
        favour_->setText(
            QStringLiteral("喜用神：%1（%2；%3）")
                .arg(fromGbk(inUse), fromGbk(favourRoles(inUse)), fromGbk(favourReason(*balance_))));
    else
        favour_->clear();
    // Restoring means something only while a chosen favour is set.
    resetFavourButton_->setEnabled(!chosen.empty());
    // The boxes start from the 喜用神 in use, so that changing one element is one choice.
    const QString shown = fromGbk(inUse);
    // With no favour in use, the boxes keep the last choice. For 木火, 用神 gets 木 and 喜神 gets 火; for
    // a one-character favour such as 木, 喜神 goes to index 0, 不设. A failed findText gives -1, which
    // leaves the box with no selection.
    if (!shown.isEmpty()) {
        usefulElement_->setCurrentIndex(usefulElement_->findText(shown.left(1)));
        joyfulElement_->setCurrentIndex(shown.size() > 1 ? joyfulElement_->findText(shown.mid(1, 1)) : 0);
    }
}

void BirthChartPage::setFavour() {
    const QString useful = usefulElement_->currentText();
    // Index 0 is 不设, which gives an empty 喜神.
    const QString joyful = joyfulElement_->currentIndex() > 0 ? joyfulElement_->currentText() : QString();
    // Equal texts mean the same element was picked twice; the note explains and nothing is passed
    // to the host.
    if (joyful == useful) {
        favourNote_->setText(QStringLiteral("用神和喜神不能是同一行，请重新选择喜神，或选“不设”。"));
        return;
    }
    // One or two characters, 用神 first: 木 with 火 gives 木火, the shape showFavour splits again with
    // left(1) and mid(1, 1).
    const QString favour = useful + joyful;
    const bool saved = host_.setChosenFavour(toGbk(favour));
    // The display runs whether or not the settings file was written; only the note depends on
    // saved.
    showFavour();
    favourNote_->setText(
        saved ? QStringLiteral("已把喜用神设为%1并保存；超吉起名的“按喜用神选字”和名字分析都按它来。")
                    .arg(favour)
              : QStringLiteral("喜用神已设为%1，但设置文件无法保存，下次打开程序时不会保留。").arg(favour));
}

void BirthChartPage::resetFavour() {
    // An empty favour is the reset: showFavour then falls back to the computed 喜用神, or clears the
    // label when there is no chart.
    const bool saved = host_.setChosenFavour({});
    showFavour();
    favourNote_->setText(
        saved ? QStringLiteral("已恢复按八字计算的喜用神并保存。")
              : QStringLiteral("已恢复按八字计算的喜用神，但设置文件无法保存，下次打开程序时仍是您设定的。"));
}

}  // namespace lumivo::app
