/*
 * Gathers the inputs of the English-name mode and lists its results. onGenerate checks that a
 * surname and a given name are typed and that the family name is accepted, then clears the list
 * and starts the English job. fillRequest copies the page's controls into the request, and the
 * rows come back through appendTextRows into a four-column text list. startFromModeChoice copies
 * the surname and sex from the mode choice page; only the given name is kept in the settings. A
 * double click takes the English name from column 1 and hands it to the NamePronouncer.
 */
#include "pages/english_name_page.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "gbk_text.h"
#include "message_box.h"
#include "mode_table.h"
#include "name_list_view.h"
#include "pages/mode_choice_page.h"
#include "pages/page_host.h"
#include "pages/page_widgets.h"
#include "pronunciation/name_pronouncer.h"

namespace lumivo::app {

EnglishNamePage::EnglishNamePage(PageHost& host, QWidget* parent) : QWidget(parent), host_(host) {
    surname_ = makeEdit(QStringLiteral("编辑框_英文姓氏"));
    givenName = makeEdit(QStringLiteral("编辑框_英文名字"));
    masculine_ = makeRadio(QStringLiteral("单选框_男性化"), QStringLiteral("男性化"));
    feminine_ = makeRadio(QStringLiteral("单选框_女性化"), QStringLiteral("女性化"));
    neutral_ = makeRadio(QStringLiteral("单选框_中性化"), QStringLiteral("中性化"));
    auto* group = new QButtonGroup(this);
    for (QRadioButton* b : {masculine_, feminine_, neutral_}) group->addButton(b);
    masculine_->setChecked(true);
    // Lengths 3 to 6. The from box stays at index 0 and the to box is moved to the last index, so
    // the default range is 3 to 6.
    const QStringList lengths = {QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
                                 QStringLiteral("6")};
    lengthFrom_ = makeCombo(QStringLiteral("组合框_日子1"), lengths);
    lengthTo_ = makeCombo(QStringLiteral("组合框_时间1"), lengths);
    lengthTo_->setCurrentIndex(static_cast<int>(lengths.size()) - 1);
    for (QComboBox* box : {lengthFrom_, lengthTo_})
        box->setToolTip(QStringLiteral("英文名的字母数。选3时也列出更短的名字，选6时也列出更长的名字。"));
    generateButton_ = makeButton(QStringLiteral("按钮_英文起名"), QStringLiteral("生成"));

    auto* inputs = new QGroupBox(QStringLiteral("英文名设置"));
    auto* grid = new QGridLayout(inputs);
    grid->addWidget(caption(QStringLiteral("姓氏:")), 0, 0);
    grid->addWidget(surname_, 0, 1);
    grid->addWidget(caption(QStringLiteral("名字:")), 0, 2);
    grid->addWidget(givenName, 0, 3);
    grid->addWidget(caption(QStringLiteral("性别设置:")), 1, 0);
    auto* styles = new QHBoxLayout;
    for (QRadioButton* b : {masculine_, feminine_, neutral_}) styles->addWidget(b);
    styles->addStretch();
    grid->addLayout(styles, 1, 1);
    grid->addWidget(caption(QStringLiteral("名字长度:")), 1, 2);
    auto* lengthsRow = new QHBoxLayout;
    lengthsRow->addWidget(lengthFrom_);
    lengthsRow->addWidget(caption(QStringLiteral("至")));
    lengthsRow->addWidget(lengthTo_);
    lengthsRow->addStretch();
    grid->addLayout(lengthsRow, 1, 3);
    // The button spans both rows in column 4; only the edit and choice columns, 1 and 3, stretch.
    grid->addWidget(generateButton_, 0, 4, 2, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    // Widths in characters of 3, 8, 8 and 12, the last column stretching.
    list_ = createTextList(QStringLiteral("超级列表框_英文列表"),
                           {QStringLiteral("编号"), QStringLiteral("英文名"), QStringLiteral("中文读音"),
                            QStringLiteral("相关含义")},
                           {3, 8, 8, 12});
    names_ = textListModel(list_);
    // Where the sound comes from, under the list whose caption invites the double click.
    auto* hint =
        new QLabel(QStringLiteral("双击英文名字即可听到它的读音：设置了在线词典时用词典的真人读音，"
                                  "没有网络或词典里没有这个名字时，由电脑直接朗读，不需要联网。"));
    hint->setObjectName(QStringLiteral("标签_朗读提示"));
    hint->setWordWrap(true);
    auto* listBox = listGroup(QStringLiteral("姓名列表(双击英文名字可以自动朗读)"), list_);
    // The hint goes into the list group's own layout, below the list.
    listBox->layout()->addWidget(hint);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(inputs);
    layout->addWidget(listBox, 1);

    // Parented to the page and given the program's settings.
    pronouncer_ = new NamePronouncer(host_.context().settings, this);
    connect(generateButton_, &QPushButton::clicked, this, &EnglishNamePage::onGenerate);
    connect(list_, &QTableView::doubleClicked, this,
            [this](const QModelIndex& at) { onNameDoubleClicked(at.row()); });
}

void EnglishNamePage::startFromModeChoice() {
    const ModeChoicePage& modes = host_.modeChoice();
    surname_->setText(modes.surname->text());
    // The style follows the sex of the first page; 中性化 stays a choice made on this page.
    (modes.sex->currentIndex() == 1 ? feminine_ : masculine_)->setChecked(true);
    names_->clear();
}

void EnglishNamePage::appendTextRows(const QList<QStringList>& rows) {
    names_->appendRows(rows);
}

void EnglishNamePage::readSettings(const lumivo::Settings& settings) {
    givenName->setText(fromGbk(settings.text(lumivo::SettingKey::EnglishName)));
}

void EnglishNamePage::writeSettings(lumivo::Settings& settings) const {
    settings.set(lumivo::SettingKey::EnglishName, toGbk(givenName->text()));
}

void EnglishNamePage::fillRequest(GenerationRequest& request) const {
    request.englishGivenName = toGbk(givenName->text());
    // Codes 1, 2 and 3 for 男性化, 女性化 and 中性化; 0 only when none is checked.
    request.englishStyle = masculine_->isChecked()  ? 1
                           : feminine_->isChecked() ? 2
                           : neutral_->isChecked()  ? 3
                                                    : 0;
    // Read from the shown text, so 3 becomes 3 and 6 becomes 6.
    request.englishShortest = lengthFrom_->currentText().toInt();
    request.englishLongest = lengthTo_->currentText().toInt();
}

void EnglishNamePage::onGenerate() {
    const auto tell = [this](const QString& text) {
        showMessage(window(), QMessageBox::NoIcon, QStringLiteral("提示"), text);
    };
    // The typed inputs are checked before the family name, so a missing surname or given name is
    // reported first.
    if (surname_->text().isEmpty()) return tell(QStringLiteral("请输入姓氏"));
    if (givenName->text().isEmpty()) return tell(QStringLiteral("请输入名字"));
    if (!host_.familyNameAccepted()) return;
    names_->clear();
    host_.modes().start(host_.modes().request(lumivo::NamingMode::English));
}

void EnglishNamePage::onNameDoubleClicked(int row) {
    // Column 1 is 英文名, column 0 being 编号; an empty cell plays nothing.
    const QString name = names_->cell(row, 1);
    if (name.isEmpty()) return;
    pronouncer_->pronounce(name);
}

}  // namespace lumivo::app
