/*
 * Builds the 高分模式 result page: a name list with its shortlist panel beside it, then a row holding
 * the avoid-unfit box and the pause, regenerate and export buttons. Starting from the mode choice
 * compares the request's listInputs() text with lastInputs_ and keeps the shown list when they
 * match; otherwise it clears the list and starts a fresh job through the host. The pause and
 * export buttons go through the shared togglePause() and exportNameList() helpers with the
 * HighScore mode, so they act only on that mode's job.
 */
#include "pages/high_score_page.h"

#include <QVBoxLayout>

#include "generation/generation_controller.h"
#include "mode_table.h"
#include "name_list_view.h"
#include "pages/job_buttons.h"
#include "pages/mode_choice_page.h"
#include "pages/page_host.h"
#include "pages/page_widgets.h"
#include "pages/shortlist_panel.h"

namespace lumivo::app {

HighScorePage::HighScorePage(PageHost& host, QWidget* parent) : QWidget(parent), host_(host) {
    list_ = createNameList(QStringLiteral("超级列表框_高分起名"));
    names_ = nameListModel(list_);
    pauseButton_ = makeButton(QStringLiteral("按钮_高分暂停"), kPauseCaption);
    pauseButton_->setEnabled(false);  // until a run has listed its first row
    againButton_ = makeButton(QStringLiteral("按钮_再生成一次"), QStringLiteral("不满意?再生成一次"));
    exportButton_ = makeButton(QStringLiteral("按钮_高分导出"), QStringLiteral("导出列表"));
    auto* layout = new QVBoxLayout(this);
    shortlist_ = new ShortlistPanel(host_, *names_, QStringLiteral("高分起名"), false);
    layout->addWidget(besideShortlist(listGroup(nameListTitle(), list_), shortlist_), 1);
    avoidUnfit_ = makeAvoidUnfitBox();
    layout->addLayout(buttonRow({avoidUnfit_, pauseButton_, againButton_, exportButton_}));

    connect(pauseButton_, &QPushButton::clicked, this, &HighScorePage::onPause);
    connect(againButton_, &QPushButton::clicked, this, &HighScorePage::onAgain);
    connect(exportButton_, &QPushButton::clicked, this, &HighScorePage::onExport);
    // A double click opens the clicked row's name through the host, passing the true flag on
    // unchanged.
    connect(list_, &QTableView::doubleClicked, this,
            [this](const QModelIndex& at) { host_.openNameOfRow(*names_, at.row(), true); });
}

// Only the HighScore list lives on this page; any other ResultList gets null, so the caller looks
// for it elsewhere.
NameListModel* HighScorePage::listOf(ResultList list) const {
    return list == ResultList::HighScore ? names_ : nullptr;
}

void HighScorePage::startFromModeChoice() {
    const GenerationRequest request = host_.modes().request(lumivo::NamingMode::HighScore);
    // Example: family name 李, sex 男, length 2 and no generation character give the same text as
    // last time, so the list and its job are left as they are; switching to 女 changes the text,
    // and a new list starts.
    if (listInputs(request) == lastInputs_) return;
    names_->clear();
    pauseButton_->setText(kPauseCaption);
    againButton_->setEnabled(true);
    keepInputs(request);
    // The job running now is cancelled before the new request starts.
    host_.generation().cancel();
    host_.modes().start(request);
}

void HighScorePage::keepInputs(const GenerationRequest& request) {
    lastInputs_ = listInputs(request);
}

void HighScorePage::readSettings(const lumivo::Settings& settings) {
    // Only the stored text "1" checks the box; a missing key or any other text leaves it
    // unchecked.
    avoidUnfit_->setChecked(settings.text(lumivo::SettingKey::AvoidUnfit) == "1");
}

void HighScorePage::writeSettings(lumivo::Settings& settings) const {
    settings.set(lumivo::SettingKey::AvoidUnfit, avoidUnfit_->isChecked() ? "1" : "0");
}

// Returns true only for the three high-score controls; false tells the caller that the control
// belongs to another page.
bool HighScorePage::setJobControlEnabled(JobControl control, bool enabled) {
    switch (control) {
        case JobControl::HighScorePause:
            pauseButton_->setEnabled(enabled);
            return true;
        case JobControl::HighScoreRegenerate:
            againButton_->setEnabled(enabled);
            return true;
        case JobControl::HighScoreExport:
            exportButton_->setEnabled(enabled);
            return true;
        default:
            return false;
    }
}

void HighScorePage::resetPause() {
    pauseButton_->setText(kPauseCaption);
}

void HighScorePage::onPause() {
    togglePause(host_, lumivo::NamingMode::HighScore, pauseButton_, exportButton_);
}

void HighScorePage::onAgain() {
    // Unlike startFromModeChoice, this skips the inputs comparison, so unchanged inputs still give
    // a fresh list; it does nothing unless the host accepts the family name.
    if (!host_.familyNameAccepted()) return;
    const GenerationRequest request = host_.modes().request(lumivo::NamingMode::HighScore);
    names_->clear();
    keepInputs(request);
    host_.modes().start(request);
}

void HighScorePage::onExport() {
    exportNameList(host_, lumivo::NamingMode::HighScore, *names_, QStringLiteral("NameList.txt"));
}

}  // namespace lumivo::app
