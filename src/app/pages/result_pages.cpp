/*
 * Builds the widgets and layouts of six result pages. None of the constructors connect signals, so
 * each page is a set of public controls. Each list page gets a table from createNameList, reads
 * its model back with nameListModel, and places it in a titled group that takes the spare height.
 * Two local helpers put widgets at a row's right end and make the 排除不宜名字 box, one fresh box per
 * page.
 */
#include "pages/result_pages.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "name_list_view.h"
#include "pages/page_widgets.h"

namespace lumivo::app {
namespace {

// The leading stretch pushes every widget to the right end of the row, kept in the order given.
QHBoxLayout* buttonRow(std::initializer_list<QWidget*> buttons) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QWidget* b : buttons) row->addWidget(b);
    return row;
}

// The list title of the candidate pages; the English and classic pages pass their own titles
// instead.
const QString kNameListTitle = QStringLiteral("姓名列表(双击姓名可查看详细解释)");

// Each call builds a new box, so every page holds its own widget with the same object name and
// text.
QCheckBox* makeAvoidUnfitBox() {
    return makeCheck(QStringLiteral("选择框_排除不宜名字"), QStringLiteral("排除谐音不雅、字义不佳的名字"));
}

}  // namespace

HighScorePage::HighScorePage(QWidget* parent) : QWidget(parent) {
    // The high-score, combination, pet-name and super-lucky lists all use the candidate headers
    // and widths.
    list = createNameList(QStringLiteral("超级列表框_高分起名"), NameListModel::candidateHeaders(),
                          kCandidateWidths);
    names = nameListModel(list);
    pauseButton = makeButton(QStringLiteral("按钮_高分暂停"), QStringLiteral("暂停"));
    againButton = makeButton(QStringLiteral("按钮_再生成一次"), QStringLiteral("不满意?再生成一次"));
    exportButton = makeButton(QStringLiteral("按钮_高分导出"), QStringLiteral("导出列表"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(listGroup(kNameListTitle, list), 1);
    avoidUnfit = makeAvoidUnfitBox();
    // The exclusion box sits in the bottom row, left of the three buttons.
    layout->addLayout(buttonRow({avoidUnfit, pauseButton, againButton, exportButton}));
}

CombinationPage::CombinationPage(QWidget* parent) : QWidget(parent) {
    // The edit opens with a default set of twenty characters to combine.
    chars = makeEdit(QStringLiteral("编辑框_组合的字"),
                     QStringLiteral("圣诚杰泽鹤航轩辉皓君豪博楷国益佑天南泰宇"));
    generateButton = makeButton(QStringLiteral("按钮_组合起名"), QStringLiteral("生成"));
    auto* input = new QGroupBox(QStringLiteral("请在此处输入要组合的字"));
    auto* inputLayout = new QHBoxLayout(input);
    avoidUnfit = makeAvoidUnfitBox();
    inputLayout->addWidget(chars, 1);
    inputLayout->addWidget(avoidUnfit);
    inputLayout->addWidget(generateButton);
    list = createNameList(QStringLiteral("超级列表框_组合列表"), NameListModel::candidateHeaders(),
                          kCandidateWidths);
    names = nameListModel(list);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(input);
    layout->addWidget(listGroup(kNameListTitle, list), 1);
}

PetNamePage::PetNamePage(QWidget* parent) : QWidget(parent) {
    styleAA = makeRadio(QStringLiteral("单选框_AA型"), QStringLiteral("AA型"));
    styleXiaoA = makeRadio(QStringLiteral("单选框_小A型"), QStringLiteral("小A型"));
    styleAEr = makeRadio(QStringLiteral("单选框_A儿型"), QStringLiteral("A儿型"));
    styleAhA = makeRadio(QStringLiteral("单选框_阿A型"), QStringLiteral("阿A型"));
    // QButtonGroup is exclusive by default, so only one of the four styles can be checked, with
    // AA型 checked at start.
    auto* group = new QButtonGroup(this);
    for (QRadioButton* b : {styleAA, styleXiaoA, styleAEr, styleAhA}) group->addButton(b);
    styleAA->setChecked(true);
    generateButton = makeButton(QStringLiteral("按钮_起小名"), QStringLiteral("点击生成"));
    auto* styles = new QGroupBox(QStringLiteral("小名设置"));
    auto* stylesLayout = new QHBoxLayout(styles);
    stylesLayout->addWidget(caption(QStringLiteral("小名样式:")));
    for (QRadioButton* b : {styleAA, styleXiaoA, styleAEr, styleAhA}) stylesLayout->addWidget(b);
    stylesLayout->addStretch();
    avoidUnfit = makeAvoidUnfitBox();
    stylesLayout->addWidget(avoidUnfit);
    stylesLayout->addWidget(generateButton);
    list = createNameList(QStringLiteral("超级列表框_小名列表"), NameListModel::candidateHeaders(),
                          kCandidateWidths);
    names = nameListModel(list);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(styles);
    layout->addWidget(listGroup(kNameListTitle, list), 1);
}

EnglishNamePage::EnglishNamePage(QWidget* parent) : QWidget(parent) {
    surname = makeEdit(QStringLiteral("编辑框_英文姓氏"));
    givenName = makeEdit(QStringLiteral("编辑框_英文名字"));
    masculine = makeRadio(QStringLiteral("单选框_男性化"), QStringLiteral("男性化"));
    feminine = makeRadio(QStringLiteral("单选框_女性化"), QStringLiteral("女性化"));
    neutral = makeRadio(QStringLiteral("单选框_中性化"), QStringLiteral("中性化"));
    auto* group = new QButtonGroup(this);
    // Same exclusive grouping for the three gender styles; 男性化 starts checked.
    for (QRadioButton* b : {masculine, feminine, neutral}) group->addButton(b);
    masculine->setChecked(true);
    const QStringList lengths = {QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
                                 QStringLiteral("6")};
    lengthFrom = makeCombo(QStringLiteral("组合框_日子1"), lengths);
    lengthTo = makeCombo(QStringLiteral("组合框_时间1"), lengths);
    // lengthFrom stays at its first entry and lengthTo moves to its last, so the range opens as 3
    // to 6.
    lengthTo->setCurrentIndex(static_cast<int>(lengths.size()) - 1);
    generateButton = makeButton(QStringLiteral("按钮_英文起名"), QStringLiteral("生成"));

    auto* inputs = new QGroupBox(QStringLiteral("英文名设置"));
    auto* grid = new QGridLayout(inputs);
    grid->addWidget(caption(QStringLiteral("姓氏:")), 0, 0);
    grid->addWidget(surname, 0, 1);
    grid->addWidget(caption(QStringLiteral("名字:")), 0, 2);
    grid->addWidget(givenName, 0, 3);
    grid->addWidget(caption(QStringLiteral("性别设置:")), 1, 0);
    auto* styles = new QHBoxLayout;
    for (QRadioButton* b : {masculine, feminine, neutral}) styles->addWidget(b);
    styles->addStretch();
    grid->addLayout(styles, 1, 1);
    grid->addWidget(caption(QStringLiteral("名字长度:")), 1, 2);
    auto* lengthsRow = new QHBoxLayout;
    lengthsRow->addWidget(lengthFrom);
    lengthsRow->addWidget(caption(QStringLiteral("至")));
    lengthsRow->addWidget(lengthTo);
    lengthsRow->addStretch();
    grid->addLayout(lengthsRow, 1, 3);
    // The button spans both grid rows at column 4; columns 1 and 3, holding the edits and the
    // choices, take the spare width.
    grid->addWidget(generateButton, 0, 4, 2, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    // Four columns with their own widths instead of the candidate headers.
    list = createNameList(QStringLiteral("超级列表框_英文列表"),
                          {QStringLiteral("编号"), QStringLiteral("英文名"), QStringLiteral("中文读音"),
                           QStringLiteral("相关含义")},
                          {3, 8, 8, 12});
    names = nameListModel(list);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(inputs);
    layout->addWidget(listGroup(QStringLiteral("姓名列表(双击英文名字可以自动朗读)"), list), 1);
}

SuperLuckyPage::SuperLuckyPage(QWidget* parent) : QWidget(parent) {
    const QString rowNames[4] = {
        QStringLiteral("选择框_第二个字五行限定"), QStringLiteral("选择框_第三个字五行限定"),
        QStringLiteral("选择框_所有字必带五行"), QStringLiteral("选择框_所有字不能带五行")};
    const QString rowTexts[4] = {QStringLiteral("第二个字五行限定"), QStringLiteral("第三个字五行限定"),
                                 QStringLiteral("所有字必须带五行(含姓)"),
                                 QStringLiteral("所有字不能带五行(含姓)")};
    const QString elements[5] = {QStringLiteral("金"), QStringLiteral("木"), QStringLiteral("水"),
                                 QStringLiteral("火"), QStringLiteral("土")};
    auto* filters = new QGroupBox(QStringLiteral("请设置五行筛选条件"));
    auto* grid = new QGridLayout(filters);
    grid->setHorizontalSpacing(10);
    // Each filter row puts its row box in column 0 and its five element boxes in columns 1 to 5.
    for (int row = 0; row < 4; ++row) {
        rowBoxes[row] = makeCheck(rowNames[row], rowTexts[row]);
        grid->addWidget(rowBoxes[row], row, 0);
        for (int e = 0; e < 5; ++e) {
            elementBoxes[row][e] =
                makeCheck(QStringLiteral("选择框_%1%2").arg(elements[e]).arg(row), elements[e]);
            grid->addWidget(elementBoxes[row][e], row, 1 + e);
        }
    }
    // Column 6 holds nothing and takes the extra width, keeping the boxes packed at the left.
    grid->setColumnStretch(6, 1);
    // As the window opens: all characters must carry the checked elements, all five checked; the
    // position rows are shut out by that choice and the element boxes of unchecked rows are idle.
    rowBoxes[2]->setChecked(true);
    for (QCheckBox* box : elementBoxes[2]) box->setChecked(true);
    rowBoxes[0]->setEnabled(false);
    rowBoxes[1]->setEnabled(false);
    // Row box 3 stays enabled and unchecked; only its element boxes are idle.
    for (int row : {0, 1, 3})
        for (QCheckBox* box : elementBoxes[row]) box->setEnabled(false);

    principle = new QLabel(QStringLiteral(
        "名字里缺少的五行，选择对应的五行，就可以进行后天补救。五格是根据姓名的康熙笔画数计算出来的，"
        "然后再对照81灵动数，查看吉凶。三才是按数字对应五行属性计算的，再对照三才凶吉表，查看吉凶。"
        "所以筛选时，选择吉祥的参照，就能获得五格，三才超“吉”的名字。由于姓是固定的，天格也是固定的，"
        "所以天格为凶时无法得到100分！"));
    principle->setWordWrap(true);
    principle->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    auto* principleBox = new QGroupBox(QStringLiteral("超“吉”筛选原理"));
    auto* principleLayout = new QVBoxLayout(principleBox);
    principleLayout->addWidget(principle);

    list = createNameList(QStringLiteral("超级列表框_超吉起名"), NameListModel::candidateHeaders(),
                          kCandidateWidths);
    names = nameListModel(list);
    generateButton = makeButton(QStringLiteral("按钮_超吉生成"), QStringLiteral("生成"));
    pauseButton = makeButton(QStringLiteral("按钮_超吉暂停"), QStringLiteral("暂停"));
    exportButton = makeButton(QStringLiteral("按钮_超吉导出"), QStringLiteral("导出"));

    auto* top = new QHBoxLayout;
    // The filters take three parts of the width and the principle text two.
    top->addWidget(filters, 3);
    top->addWidget(principleBox, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(listGroup(kNameListTitle, list), 1);
    // complementChart and the exclusion box are made after the list and go into the bottom row
    // before the three buttons.
    complementChart = makeCheck(QStringLiteral("选择框_补八字所缺五行"), QStringLiteral("补八字所缺五行"));
    avoidUnfit = makeAvoidUnfitBox();
    layout->addLayout(buttonRow({complementChart, avoidUnfit, generateButton, pauseButton, exportButton}));
}

ClassicPage::ClassicPage(QWidget* parent) : QWidget(parent) {
    names = named(new QPlainTextEdit, QStringLiteral("编辑框_经典名字"));
    // No wrapping keeps each line of names on one line, scrolled sideways when it is too long.
    names->setLineWrapMode(QPlainTextEdit::NoWrap);
    againButton = makeButton(QStringLiteral("按钮_经典生成"), QStringLiteral("不满意?再生成一次"));
    exportButton = makeButton(QStringLiteral("按钮_经典导出"), QStringLiteral("导出"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(listGroup(QStringLiteral("经典名字"), names), 1);
    avoidUnfit = makeAvoidUnfitBox();
    layout->addLayout(buttonRow({avoidUnfit, againButton, exportButton}));
}

}  // namespace lumivo::app
