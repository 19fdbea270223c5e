/*
 * Builds page 0, where the family name, sex, name length, birth date and generation character are
 * entered and one of seven naming modes is chosen before 开始起名. The mode radio buttons come from
 * modeEntries() in order, and picking one, by hand or through checkMode(), puts that entry's hint
 * in the host's status bar. birthDateChosen_ records whether the date was picked by the parent or
 * restored from settings, and writeSettings() stores the date only then. The start button only
 * forwards startRequested; the page itself starts no job.
 */
#include "pages/mode_choice_page.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <string>

#include "date_lists.h"
#include "gbk_text.h"
#include "generation/generation_char_window.h"
#include "naming_modes.h"
#include "pages/page_host.h"
#include "pages/page_widgets.h"
#include "resources_icons.h"

namespace lumivo::app {
namespace {

// Rich-text introduction shown beside the mode box; it is read with fromUtf8, so the literal must
// stay UTF-8.
const char* kIntroduction =
    "<p><b>七种起名方式</b>：经典起名最快，从上千个常用好名里随机排出一整页；高分起名按五格数理打分，"
    "只留90分以上的名字；超吉起名要求五格与三才全部吉利，并可按五行筛选用字；诗词起名从您选中的古诗里挑字；"
    "组合起名只用您自己输入的字；起小名按四种乳名样式生成；起英文名按中文名的读音推荐英文名。</p>"
    "<p>在上方填好姓氏、性别、名字个数和出生日期，选一种方式，再按“开始起名”。"
    "在名单中双击一个名字，可以看到它的详细解释，看过的名字会记入“起名记录”。</p>"
    "<p>工具条上还有生辰八字、姓名评分和新华字典；菜单“育儿知识”和“算命风水”里有可供阅读的文章。</p>";

}  // namespace

ModeChoicePage::ModeChoicePage(PageHost& host, QWidget* parent) : QWidget(parent), host_(host) {
    auto* info = new QGroupBox(QStringLiteral("宝宝信息："));
    surname = makeEdit(QStringLiteral("编辑框_姓氏"));
    surname->setMaximumWidth(140);
    sex = makeCombo(QStringLiteral("组合框_性别"), {QStringLiteral("男"), QStringLiteral("女")});
    nameLength =
        makeCombo(QStringLiteral("组合框_名字个数"), {QStringLiteral("一字"), QStringLiteral("二字")});
    // When released, the ▽ marker opens the generation-character window; its colour, not its text,
    // shows whether a generation character is set.
    generationCharMarker_ = named(new ClickableLabel(QStringLiteral("▽")), QStringLiteral("标签_设置辈份"));
    generationCharMarker_->setToolTip(QStringLiteral("设置辈份字"));
    generationCharMarker_->setCursor(Qt::PointingHandCursor);
    year_ = makeCombo(QStringLiteral("组合框_年份"));
    month_ = makeCombo(QStringLiteral("组合框_月份"));
    day_ = makeCombo(QStringLiteral("组合框_日子"));
    hour_ = makeCombo(QStringLiteral("组合框_时间"));
    minute_ = makeCombo(QStringLiteral("组合框_分钟"));

    auto* firstRow = new QHBoxLayout;
    firstRow->addWidget(caption(QStringLiteral("姓氏:")));
    firstRow->addWidget(surname);
    firstRow->addSpacing(16);
    firstRow->addWidget(caption(QStringLiteral("性别:")));
    firstRow->addWidget(sex);
    firstRow->addSpacing(16);
    firstRow->addWidget(caption(QStringLiteral("名字个数:")));
    firstRow->addWidget(nameLength);
    firstRow->addWidget(generationCharMarker_);
    firstRow->addStretch();
    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(caption(QStringLiteral("出生日期(公历):")));
    // Each date box is followed by its unit caption, in year, month, day, hour, minute order.
    for (auto [box, unit] : std::initializer_list<std::pair<QComboBox*, const char*>>{
             {year_, "年"}, {month_, "月"}, {day_, "日"}, {hour_, "时"}, {minute_, "分"}}) {
        dateRow->addWidget(box);
        dateRow->addWidget(caption(QString::fromUtf8(unit)));
        dateRow->addSpacing(4);
    }
    dateRow->addStretch();
    auto* infoLayout = new QVBoxLayout(info);
    infoLayout->addLayout(firstRow);
    infoLayout->addLayout(dateRow);

    auto* modeBox = new QGroupBox(QStringLiteral("起名模式"));
    auto* modeLayout = new QVBoxLayout(modeBox);
    modeLayout->addWidget(caption(QStringLiteral("请选择起名模式:")));
    auto* group = new QButtonGroup(this);
    // The loop covers all seven radio slots and reads the matching entry of modeEntries(), so that
    // table needs at least seven entries in the same order; the button group keeps only one button
    // checked.
    for (size_t i = 0; i < modes_.size(); ++i) {
        const ModeEntry& mode = modeEntries()[i];
        modes_[i] = makeRadio(QString::fromUtf16(mode.radioName), QString::fromUtf16(mode.caption));
        group->addButton(modes_[i]);
        modeLayout->addWidget(modes_[i]);
    }
    // The first entry is checked until readSettings() brings back the stored mode.
    modes_[0]->setChecked(true);
    startButton_ = makeButton(QStringLiteral("按钮_起名"), QStringLiteral("开始起名"));
    startButton_->setDefault(true);
    startButton_->setMinimumHeight(40);
    modeLayout->addStretch();
    modeLayout->addWidget(startButton_);

    auto* introduction = new QLabel(QString::fromUtf8(kIntroduction));
    introduction->setWordWrap(true);
    introduction->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    introduction->setTextFormat(Qt::RichText);
    auto* introBox = new QGroupBox(QStringLiteral("软件介绍"));
    auto* introLayout = new QVBoxLayout(introBox);
    introLayout->addWidget(introduction);
    introLayout->addStretch();
    auto* emblem = new QLabel;
    emblem->setPixmap(programIcon().pixmap(QSize(112, 112)));
    introLayout->addWidget(emblem, 0, Qt::AlignRight | Qt::AlignBottom);

    auto* lower = new QHBoxLayout;
    // The introduction box gets twice the width share of the mode box.
    lower->addWidget(modeBox, 1);
    lower->addWidget(introBox, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(info);
    layout->addLayout(lower, 1);

    // The marker starts grey.
    showGenerationCharSet(false);
    // keepDaysOfMonth is given the year, month and day boxes together. The connections below use
    // QComboBox::activated, which Qt emits only for a user's choice, so filling or restoring the
    // date in code never sets birthDateChosen_ through them.
    keepDaysOfMonth(year_, month_, day_);
    // A date the parent picks is theirs to keep for the next run.
    for (QComboBox* box : {year_, month_, day_, hour_, minute_})
        connect(box, &QComboBox::activated, this, [this] { birthDateChosen_ = true; });

    // Each lambda captures its own index. QRadioButton::clicked fires only on user clicks, which
    // is why checkMode() calls onModeChosen() itself.
    for (size_t i = 0; i < modes_.size(); ++i) {
        const int mode = static_cast<int>(i);
        connect(modes_[i], &QRadioButton::clicked, this, [this, mode] { onModeChosen(mode); });
    }
    // Signal-to-signal connection: the click is only re-emitted as startRequested.
    connect(startButton_, &QPushButton::clicked, this, &ModeChoicePage::startRequested);
    connect(generationCharMarker_, &ClickableLabel::released, this, &ModeChoicePage::onGenerationCharMarker);
}

BabyInputs ModeChoicePage::inputs() const {
    return {surname->text(), sex->currentText(), givenLength(), generationChars_};
}

void ModeChoicePage::readSettings(const lumivo::Settings& settings) {
    using lumivo::SettingKey;
    surname->setText(fromGbk(settings.text(SettingKey::Surname)));
    // Sex and name length are stored as combo indices (see writeSettings) and turned back into
    // indices by the FromStored helpers.
    sex->setCurrentIndex(sexIndexFromStored(settings.text(SettingKey::Sex)));
    nameLength->setCurrentIndex(nameLengthIndexFromStored(settings.text(SettingKey::NameLength)));
    // The birth date and the mode of the last run; a file without them leaves today's date and 经典起名.
    if (const auto date = birthDateFromStored(settings.text(SettingKey::BirthDate))) restoreBirthDate(*date);
    // checkMode() ignores an index outside the seven buttons, so a bad stored value keeps the
    // current choice.
    checkMode(namingModeIndexFromStored(settings.text(SettingKey::ChosenMode)));
}

void ModeChoicePage::writeSettings(lumivo::Settings& settings) const {
    using lumivo::SettingKey;
    // The family name goes to the file in GBK, the inverse of the fromGbk read above.
    settings.set(SettingKey::Surname, toGbk(surname->text()));
    settings.set(SettingKey::Sex, std::to_string(sex->currentIndex()));
    settings.set(SettingKey::NameLength, std::to_string(nameLength->currentIndex()));
    // Written once the parent chose a date: a file of a parent who never did stays as it was.
    if (const auto date = chosenBirthDate()) settings.set(SettingKey::BirthDate, storedBirthDate(*date));
    // With no radio checked, checkedMode() returns -1, which std::max turns into 0, so the file
    // always holds a button index.
    settings.set(SettingKey::ChosenMode, std::to_string(std::max(checkedMode(), 0)));
}

int ModeChoicePage::givenLength() const {
    // Any text other than 二字 counts as one character.
    return nameLength->currentText() == QStringLiteral("二字") ? 2 : 1;
}

// The minute box is left out: year 2013, month 1, day 1 and hour 0 give 2013年1月1日0时.
QString ModeChoicePage::dateText() const {
    return year_->currentText() + QStringLiteral("年") + month_->currentText() + QStringLiteral("月") +
           day_->currentText() + QStringLiteral("日") + hour_->currentText() + QStringLiteral("时");
}

void ModeChoicePage::fillDateLists() {
    fillDateBoxesWithToday({year_, month_, day_, hour_, minute_});
}

// The minute is read straight from its box; text that toInt cannot read gives 0.
std::optional<lumivo::StoredBirthDate> ModeChoicePage::chosenBirthDate() const {
    if (!birthDateChosen_) return std::nullopt;
    const lumivo::BirthMoment m = birthMoment();
    return lumivo::StoredBirthDate{m.year, m.month, m.day, m.hour, minute_->currentText().toInt()};
}

// The && chain selects year, month, day, hour and minute in that order and stops at the first
// number a box lacks. Only a date found in full sets birthDateChosen_, so a partial restore is not
// written back as the parent's choice.
void ModeChoicePage::restoreBirthDate(const lumivo::StoredBirthDate& date) {
    // The month's days are in the list once its year and month are chosen.
    if (selectNumber(year_, date.year) && selectNumber(month_, date.month) && selectNumber(day_, date.day) &&
        selectNumber(hour_, date.hour) && selectNumber(minute_, date.minute))
        birthDateChosen_ = true;
}

void ModeChoicePage::checkMode(int index) {
    // Negative or too-large indices do nothing, including the -1 that checkedMode() returns.
    if (index < 0 || index >= static_cast<int>(modes_.size())) return;
    modes_[static_cast<size_t>(index)]->setChecked(true);
    onModeChosen(index);
}

// Choosing a mode shows its hint in the status bar.
void ModeChoicePage::onModeChosen(int mode) {
    // The index comes from the constructor's per-button lambdas or from checkMode(), both within
    // the seven buttons.
    const ModeEntry& m = modeEntries()[static_cast<size_t>(mode)];
    host_.setStatus(m.statusImage, QString::fromUtf16(m.statusText));
}

void ModeChoicePage::setGenerationChars(const GenerationCharSetting& setting) {
    // Stores the setting for inputs() and the window, then recolours the marker from
    // setting.enabled.
    generationChars_ = setting;
    showGenerationCharSet(setting.enabled);
}

void ModeChoicePage::onGenerationCharMarker() {
    // The QPointer becomes null once the window is destroyed, so at most one window exists and a
    // later click makes a new one; while it lives, a click only raises it.
    if (generationCharWindow_) {
        generationCharWindow_->raise();
        return;
    }
    // Owned by the main window, over which it opens.
    auto* dialog = new GenerationCharWindow(generationChars_, window());
    // Here the window's settingChanged signal only recolours the marker.
    connect(dialog, &GenerationCharWindow::settingChanged, this, &ModeChoicePage::showGenerationCharSet);
    generationCharWindow_ = dialog;
    dialog->open();
}

int ModeChoicePage::checkedMode() const {
    // Returns the index of the first checked button, or -1 when none is checked.
    for (size_t i = 0; i < modes_.size(); ++i)
        if (modes_[i]->isChecked()) return static_cast<int>(i);
    return -1;
}

void ModeChoicePage::showGenerationCharSet(bool enabled) {
    QPalette p = generationCharMarker_->palette();
    // Red 255,0,0 and grey 96,96,96 are the same colours as #ff0000 and #606060 in the style sheet
    // below, so the palette and the style sheet agree.
    p.setColor(QPalette::WindowText, enabled ? QColor(255, 0, 0) : QColor(96, 96, 96));
    generationCharMarker_->setPalette(p);
    // The marker keeps its own colour whatever look is in force.
    generationCharMarker_->setStyleSheet(
        QStringLiteral("color: %1;").arg(enabled ? QStringLiteral("#ff0000") : QStringLiteral("#606060")));
}

}  // namespace lumivo::app
