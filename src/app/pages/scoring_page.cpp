/*
 * Scores one typed name on the 姓名评分 page and keeps the scored names in a list, one row each. Only
 * the given name is kept in the settings. The family name is copied from the first page by
 * bringUp, which also resets the date boxes to today. onScore checks both parts, builds the report
 * and rewrites its page file. It then either points at the name's existing row or appends a new
 * numbered row, selecting and scrolling to it through showRow.
 */
#include "pages/scoring_page.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "analysis/name_report.h"
#include "analysis/page_view.h"
#include "date_lists.h"
#include "gbk_text.h"
#include "generation/name_candidate.h"
#include "message_box.h"
#include "name_list_view.h"
#include "pages/mode_choice_page.h"
#include "pages/page_host.h"
#include "pages/page_widgets.h"
#include "read_failure.h"
#include "sound/name_screen.h"
#include "text/name_check.h"

namespace lumivo::app {

ScoringPage::ScoringPage(PageHost& host, QWidget* parent) : QWidget(parent), host_(host) {
    surname_ = makeEdit(QStringLiteral("编辑框_评分姓氏"));
    givenName = makeEdit(QStringLiteral("编辑框_评分名字"));
    year_ = makeCombo(QStringLiteral("组合框_评分年份"));
    month_ = makeCombo(QStringLiteral("组合框_评分月份"));
    day_ = makeCombo(QStringLiteral("组合框_评分日子"));
    hour_ = makeCombo(QStringLiteral("组合框_评分时间"));
    minute_ = makeCombo(QStringLiteral("组合框_评分分钟"));
    scoreButton_ = makeButton(QStringLiteral("按钮_评分"), QStringLiteral("评分"));
    auto* inputs = new QGroupBox(QStringLiteral("要评分的姓名"));
    auto* grid = new QGridLayout(inputs);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(caption(QStringLiteral("姓氏:")));
    nameRow->addWidget(surname_);
    nameRow->addSpacing(16);
    nameRow->addWidget(caption(QStringLiteral("名字:")));
    nameRow->addWidget(givenName);
    nameRow->addStretch();
    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(caption(QStringLiteral("出生日期:")));
    // Each box is followed by its unit caption, giving 年 月 日 时 分 in that order.
    for (auto [box, unit] : std::initializer_list<std::pair<QComboBox*, const char*>>{
             {year_, "年"}, {month_, "月"}, {day_, "日"}, {hour_, "时"}, {minute_, "分"}}) {
        dateRow->addWidget(box);
        dateRow->addWidget(caption(QString::fromUtf8(unit)));
    }
    dateRow->addStretch();
    grid->addLayout(nameRow, 0, 0);
    grid->addLayout(dateRow, 1, 0);
    grid->addWidget(scoreButton_, 0, 1, 2, 1);
    grid->setColumnStretch(0, 1);
    list_ = createNameList(QStringLiteral("超级列表框_评分列表"));
    names_ = nameListModel(list_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(inputs);
    layout->addWidget(listGroup(nameListTitle(), list_), 1);
    connect(scoreButton_, &QPushButton::clicked, this, &ScoringPage::onScore);
    keepDaysOfMonth(year_, month_, day_);
    connect(list_, &QTableView::doubleClicked, this,
            [this](const QModelIndex& at) { host_.openNameOfRow(*names_, at.row(), false); });
}

void ScoringPage::readSettings(const lumivo::Settings& settings) {
    // Only the given name goes to and from the settings, converted between GBK and QString.
    givenName->setText(fromGbk(settings.text(lumivo::SettingKey::ScoredName)));
}

void ScoringPage::writeSettings(lumivo::Settings& settings) const {
    settings.set(lumivo::SettingKey::ScoredName, toGbk(givenName->text()));
}

void ScoringPage::bringUp() {
    surname_->setText(host_.modeChoice().surname->text());
    fillDateBoxesWithToday({year_, month_, day_, hour_, minute_});
}

void ScoringPage::onScore() {
    const auto tell = [this](const QString& text) {
        QMessageBox* box = showMessage(window(), QMessageBox::NoIcon, QStringLiteral("提示"), text);
        box->setTextFormat(Qt::PlainText);  // the text may hold what the user typed
    };
    // The program's one rule for a typed name; blanks around a part are not part of it.
    const NamePartCheck familyCheck = checkNamePartUtf8(surname_->text().toStdString(), NamePartKind::Family);
    // The family name is checked first, and a failing family name returns before the given name is
    // checked, so only one message shows.
    if (!familyCheck.ok()) return tell(fromGbk(familyCheck.message));
    const NamePartCheck givenCheck = checkNamePartUtf8(givenName->text().toStdString(), NamePartKind::Given);
    if (!givenCheck.ok()) return tell(fromGbk(givenCheck.message));

    const std::string& family = familyCheck.text;
    const std::string& given = givenCheck.text;
    AppContext& context = host_.context();
    context.store.takeFailure();  // only this name's failures are its own
    const NameReport report = buildNameReport(context.store, family, given);
    // The report page is rewritten as the name is scored; nothing shows it here.
    writePageFile(context.paths, QStringLiteral("temp.html"), report.page);
    if (const int row = names_->findName(family, given); row >= 0) {
        // The name is in the list already: its row is shown and chosen, and the status bar says so.
        showRow(row);
        // Rows count from 0 but are shown from 1, so a name in row 2 is reported as 第3行.
        host_.setStatus(-1, QStringLiteral("“%1”已经评过分，见列表第%2行。")
                                .arg(fromGbk(family) + QLatin1Char(' ') + fromGbk(given))
                                .arg(row + 1));
        return;
    }
    // The new record is numbered one past the current count; with four rows it gets number 5.
    NameCandidate candidate = makeNameCandidate(names_->rowCount() + 1, family, given, report.score);
    candidate.nameOnTwoLines = true;
    // The same warning as the generated lists give (谐音、字义), by the same rule.
    candidate.note = NameScreen(context.store, family).noteOn(given);
    candidate.rating = report.rating.level;
    names_->appendRow(std::move(candidate));
    showRow(names_->rowCount() - 1);
    host_.setStatus(-1, QString());
    // Read failures gathered since takeFailure are reported only after the row is in the list; the
    // already-scored path returns before reaching this.
    tellReadFailure(window(), context.store);
}

void ScoringPage::showRow(int row) {
    const QModelIndex at = names_->index(row, 0);
    list_->setCurrentIndex(at);
    // setCurrentIndex makes the row current, and scrollTo then brings it into view if it lies
    // outside the visible rows.
    list_->scrollTo(at);
}

}  // namespace lumivo::app
