/*
 * The combination page: the parent types characters, and onGenerate checks the family name and
 * that the text holds at least one Hanzi. It then clears the list and starts the Combination job,
 * which reads the characters through fillRequest. Results go to the table's NameListModel,
 * returned by listOf for ResultList::Combination, with a shortlist panel beside it over the same
 * model. The typed characters are kept through readSettings and writeSettings, stored as GBK.
 */
#include "pages/combination_page.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "gbk_text.h"
#include "message_box.h"
#include "mode_table.h"
#include "name_list_view.h"
#include "pages/page_host.h"
#include "pages/page_widgets.h"
#include "pages/shortlist_panel.h"
#include "text/characters.h"

namespace lumivo::app {

CombinationPage::CombinationPage(PageHost& host, QWidget* parent) : QWidget(parent), host_(host) {
    chars = makeEdit(QStringLiteral("编辑框_组合的字"),
                     QStringLiteral("圣诚杰泽鹤航轩辉皓君豪博楷国益佑天南泰宇"));
    generateButton_ = makeButton(QStringLiteral("按钮_组合起名"), QStringLiteral("生成"));
    auto* input = new QGroupBox(QStringLiteral("请在此处输入要组合的字"));
    auto* inputLayout = new QHBoxLayout(input);
    inputLayout->addWidget(chars, 1);
    avoidUnfit_ = makeAvoidUnfitBox();
    inputLayout->addWidget(avoidUnfit_);
    inputLayout->addWidget(generateButton_);
    list_ = createNameList(QStringLiteral("超级列表框_组合列表"));
    names_ = nameListModel(list_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(input);
    shortlist_ = new ShortlistPanel(host_, *names_, QStringLiteral("组合起名"), false);
    layout->addWidget(besideShortlist(listGroup(nameListTitle(), list_), shortlist_), 1);
    connect(generateButton_, &QPushButton::clicked, this, &CombinationPage::onGenerate);
    connect(list_, &QTableView::doubleClicked, this,
            [this](const QModelIndex& at) { host_.openNameOfRow(*names_, at.row(), true); });
}

NameListModel* CombinationPage::listOf(ResultList list) const {
    // This page has only the combination list; any other list kind gets null.
    return list == ResultList::Combination ? names_ : nullptr;
}

void CombinationPage::startFromModeChoice() {
    // Only clears the list; no job runs until 生成.
    names_->clear();
}

void CombinationPage::readSettings(const lumivo::Settings& settings) {
    chars->setText(fromGbk(settings.text(lumivo::SettingKey::CombineChars)));
}

void CombinationPage::writeSettings(lumivo::Settings& settings) const {
    settings.set(lumivo::SettingKey::CombineChars, toGbk(chars->text()));
}

void CombinationPage::fillRequest(GenerationRequest& request) const {
    request.combinationText = toGbk(chars->text());
}

void CombinationPage::onGenerate() {
    if (!host_.familyNameAccepted()) return;
    // Only Hanzi count, so text made of only digits, letters or punctuation is refused before any
    // job starts.
    if (keepHanzi(toGbk(chars->text())).empty()) {
        showMessage(window(), QMessageBox::Information, QStringLiteral("提示"),
                    QStringLiteral("请在上面的框里输入要组合的汉字!"));
        return;
    }
    // Cleared before the job starts, as startFromModeChoice does.
    names_->clear();
    host_.modes().start(host_.modes().request(lumivo::NamingMode::Combination));
}

}  // namespace lumivo::app
