/*
 * Builds page 4, 起小名: four style radios, the shared avoid-unfit box, the generate button and the
 * result list. A click on 点击生成 checks the family name, empties the list and asks host_.modes() for
 * a PetName request, then starts the job. fillRequest puts the checked style into the request. A
 * double click passes the row to the host as a row of a generated list.
 */
#include "pages/pet_name_page.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "mode_table.h"
#include "name_list_view.h"
#include "pages/page_host.h"
#include "pages/page_widgets.h"

namespace lumivo::app {

PetNamePage::PetNamePage(PageHost& host, QWidget* parent) : QWidget(parent), host_(host) {
    styleAA_ = makeRadio(QStringLiteral("单选框_AA型"), QStringLiteral("AA型"));
    styleXiaoA_ = makeRadio(QStringLiteral("单选框_小A型"), QStringLiteral("小A型"));
    styleAEr_ = makeRadio(QStringLiteral("单选框_A儿型"), QStringLiteral("A儿型"));
    styleAhA_ = makeRadio(QStringLiteral("单选框_阿A型"), QStringLiteral("阿A型"));
    // The button group makes the four radios exclusive, and AA型 starts checked, so fillRequest
    // normally finds a style before it reaches the PetStyle::None fallback.
    auto* group = new QButtonGroup(this);
    for (QRadioButton* b : {styleAA_, styleXiaoA_, styleAEr_, styleAhA_}) group->addButton(b);
    styleAA_->setChecked(true);
    generateButton_ = makeButton(QStringLiteral("按钮_起小名"), QStringLiteral("点击生成"));
    auto* styles = new QGroupBox(QStringLiteral("小名设置"));
    auto* stylesLayout = new QHBoxLayout(styles);
    stylesLayout->addWidget(caption(QStringLiteral("小名样式:")));
    for (QRadioButton* b : {styleAA_, styleXiaoA_, styleAEr_, styleAhA_}) stylesLayout->addWidget(b);
    stylesLayout->addStretch();
    avoidUnfit_ = makeAvoidUnfitBox();
    stylesLayout->addWidget(avoidUnfit_);
    stylesLayout->addWidget(generateButton_);
    list_ = createNameList(QStringLiteral("超级列表框_小名列表"));
    names_ = nameListModel(list_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(styles);
    layout->addWidget(listGroup(nameListTitle(), list_), 1);
    connect(generateButton_, &QPushButton::clicked, this, &PetNamePage::onGenerate);
    connect(list_, &QTableView::doubleClicked, this,
            [this](const QModelIndex& at) { host_.openNameOfRow(*names_, at.row(), true); });
}

// Only the PetName list lives on this page; asking for any other list gives nullptr.
NameListModel* PetNamePage::listOf(ResultList list) const {
    return list == ResultList::PetName ? names_ : nullptr;
}

void PetNamePage::startFromModeChoice() {
    names_->clear();
}

void PetNamePage::fillRequest(GenerationRequest& request) const {
    request.petStyle = styleAA_->isChecked()      ? PetStyle::DoubleA
                       : styleXiaoA_->isChecked() ? PetStyle::XiaoA
                       : styleAEr_->isChecked()   ? PetStyle::AEr
                       : styleAhA_->isChecked()   ? PetStyle::AhA
                                                  : PetStyle::None;
}

// Returns false for any control other than PetNameGenerate, so the caller can offer it to another
// page; returns true once this page's button has been set.
bool PetNamePage::setJobControlEnabled(JobControl control, bool enabled) {
    if (control != JobControl::PetNameGenerate) return false;
    generateButton_->setEnabled(enabled);
    return true;
}

// The family-name check comes before clearing, so a refused name leaves the earlier names in
// place; the clear comes before start so old rows do not stay among the job's rows.
void PetNamePage::onGenerate() {
    if (!host_.familyNameAccepted()) return;
    names_->clear();
    host_.modes().start(host_.modes().request(lumivo::NamingMode::PetName));
}

}  // namespace lumivo::app
