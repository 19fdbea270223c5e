#include "pages/high_score_page.h"

#include <QVBoxLayout>

#include "generation/generation_controller.h"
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
    connect(list_, &QTableView::doubleClicked, this,
            [this](const QModelIndex& at) { host_.openNameOfRow(*names_, at.row(), true); });
}

void HighScorePage::startFromModeChoice() {
    const QString inputs = listInputs(host_.generationRequest(lumivo::NamingMode::HighScore));
    if (inputs == lastInputs_) return;
    names_->clear();
    pauseButton_->setText(kPauseCaption);
    againButton_->setEnabled(true);
    lastInputs_ = inputs;
    host_.generation().cancel();
    host_.startGeneration(lumivo::NamingMode::HighScore);
}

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
    if (!host_.familyNameAccepted()) return;
    names_->clear();
    lastInputs_ = listInputs(host_.generationRequest(lumivo::NamingMode::HighScore));
    host_.startGeneration(lumivo::NamingMode::HighScore);
}

void HighScorePage::onExport() {
    exportNameList(host_, lumivo::NamingMode::HighScore, *names_, QStringLiteral("NameList.txt"));
}

}  // namespace lumivo::app
