/*
 * Lays out four pages that take their behaviour from other code: the poetry mode's four-step tab
 * widget, the birth chart query, the name scoring form and the record list. Each constructor only
 * creates its widgets, names them through the page_widgets helpers and arranges them. No signal is
 * connected in this file, and the widgets are left in public members. Every name list is made by
 * createNameList(), with its model fetched through nameListModel(), so each list and model pair is
 * reached through the page's fields.
 */
#include "pages/other_pages.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

#include "name_list_view.h"
#include "pages/page_widgets.h"

namespace lumivo::app {
namespace {

// Bold caption for the numbered steps; it keeps the label's own font and only turns on bold.
QLabel* guide(const QString& text) {
    auto* label = new QLabel(text);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

}  // namespace

PoetryPage::PoetryPage(QWidget* parent) : QWidget(parent) {
    // Tab indices follow the order of the addTab calls below: 0 选取诗词, 1 诗词取名, 2 生成名字, 3 从诗集中找名字.
    steps = named(new QTabWidget, QStringLiteral("高级选择夹2"));

    // 选取诗词: poets, their poems, the poem, the button that takes it.
    auto* choose = new QWidget;
    // Headers and column widths are given in pairs, one width per header.
    poetList = createNameList(QStringLiteral("超级列表框_诗人列表"),
                              {QStringLiteral("编号"), QStringLiteral("诗人")}, {3, 5});
    poets = nameListModel(poetList);
    poemList = createNameList(QStringLiteral("超级列表框_诗词残"),
                              {QStringLiteral("编号"), QStringLiteral("诗词标题")}, {3, 10});
    poems = nameListModel(poemList);
    poemView = named(new QTextBrowser, QStringLiteral("网页浏览框1"));
    // Links in the poem view do not navigate the browser; QTextBrowser still emits anchorClicked
    // for them.
    poemView->setOpenLinks(false);
    usePoemButton = makeButton(QStringLiteral("按钮2"), QStringLiteral("使用此诗词"));
    auto* chooseLayout = new QGridLayout(choose);
    chooseLayout->addWidget(guide(QStringLiteral("① 选择诗人")), 0, 0);
    chooseLayout->addWidget(guide(QStringLiteral("② 选择诗词")), 0, 1);
    // With thousands of poets and poems, a box above each list finds one by part of its name.
    poetFilter = makeEdit(QStringLiteral("编辑框_诗人筛选"));
    poetFilter->setPlaceholderText(QStringLiteral("输入诗人名字查找"));
    poetFilter->setClearButtonEnabled(true);
    poemFilter = makeEdit(QStringLiteral("编辑框_诗词筛选"));
    poemFilter->setPlaceholderText(QStringLiteral("输入标题查找"));
    poemFilter->setClearButtonEnabled(true);
    auto* poetColumn = new QVBoxLayout;
    poetColumn->addWidget(poetFilter);
    poetColumn->addWidget(poetList, 1);
    auto* poemColumn = new QVBoxLayout;
    poemColumn->addWidget(poemFilter);
    poemColumn->addWidget(poemList, 1);
    // The poet and poem columns span rows 1 and 2, and the poem view spans rows 0 and 1 of column
    // 2, which leaves row 2 of that column for the use-button row.
    chooseLayout->addLayout(poetColumn, 1, 0, 2, 1);
    chooseLayout->addLayout(poemColumn, 1, 1, 2, 1);
    chooseLayout->addWidget(poemView, 0, 2, 2, 1);
    auto* useRow = new QHBoxLayout;
    useRow->addStretch();
    useRow->addWidget(guide(QStringLiteral("③ 使用本诗词,点击按钮")));
    useRow->addWidget(usePoemButton);
    chooseLayout->addLayout(useRow, 2, 2);
    // Columns share extra width in the ratio 2:3:4, and row 1 takes the spare height.
    chooseLayout->setColumnStretch(0, 2);
    chooseLayout->setColumnStretch(1, 3);
    chooseLayout->setColumnStretch(2, 4);
    chooseLayout->setRowStretch(1, 1);
    steps->addTab(choose, QStringLiteral("选取诗词"));

    // 诗词取名: one check box per character of the poem, made when the poem is used.
    auto* pick = new QWidget;
    charGroup = named(new QGroupBox(QStringLiteral("勾选要用来起名的字")), QStringLiteral("分组框_诗词字符"));
    auto* scroll = new QScrollArea;
    // The scroll area does not resize its content: charArea keeps the size it is given rather than
    // following the viewport, and it is scrolled when it is larger.
    scroll->setWidgetResizable(false);
    scroll->setFrameShape(QFrame::NoFrame);
    charArea = new QWidget;
    charArea->setObjectName(QStringLiteral("诗词字符区"));
    charArea->resize(620, 200);
    scroll->setWidget(charArea);
    auto* groupLayout = new QVBoxLayout(charGroup);
    groupLayout->addWidget(scroll);
    // A hidden check box parented directly to the tab page and outside any layout; its geometry
    // puts it partly past the page's left edge.
    templateBox = makeCheck(QStringLiteral("选择框1"), QStringLiteral("国"));
    templateBox->setParent(pick);
    templateBox->setGeometry(-24, 0, 32, 16);
    templateBox->hide();
    checkAllButton = makeButton(QStringLiteral("按钮3"), QStringLiteral("全选"));
    invertButton = makeButton(QStringLiteral("按钮6"), QStringLiteral("反选"));
    clearButton = makeButton(QStringLiteral("按钮4"), QStringLiteral("全清"));
    generateButton = makeButton(QStringLiteral("按钮_诗词起名"), QStringLiteral("生成"));
    auto* pickButtons = new QHBoxLayout;
    pickButtons->addWidget(checkAllButton);
    pickButtons->addWidget(invertButton);
    pickButtons->addWidget(clearButton);
    pickButtons->addStretch();
    pickButtons->addWidget(generateButton);
    auto* pickLayout = new QVBoxLayout(pick);
    pickLayout->addWidget(charGroup, 1);
    pickLayout->addLayout(pickButtons);
    steps->addTab(pick, QStringLiteral("诗词取名"));

    // 生成名字
    auto* result = new QWidget;
    // Candidate lists take the headers of NameListModel and kCandidateWidths, so the poetry,
    // scoring and records pages show the same columns.
    list = createNameList(QStringLiteral("超级列表框_诗名列表"), NameListModel::candidateHeaders(),
                          kCandidateWidths);
    names = nameListModel(list);
    auto* resultLayout = new QVBoxLayout(result);
    resultLayout->addWidget(listGroup(QStringLiteral("姓名列表(双击姓名可查看详细解释)"), list));
    steps->addTab(result, QStringLiteral("生成名字"));

    // 从诗集中找名字: the second way in, without choosing a poem.
    auto* sources = new QWidget;
    // Five collections; 全部 is the last, at index 4.
    collection = makeCombo(QStringLiteral("组合框_诗集"),
                           {QStringLiteral("诗经"), QStringLiteral("楚辞"), QStringLiteral("唐诗"),
                            QStringLiteral("宋词"), QStringLiteral("全部")});
    sourceGenerateButton = makeButton(QStringLiteral("按钮_诗集生成"), QStringLiteral("生成"));
    sourceExportButton = makeButton(QStringLiteral("按钮_诗集导出"), QStringLiteral("导出"));
    // The source list adds an 出处 column to the candidate headers and gives nine widths.
    sourceList = createNameList(QStringLiteral("超级列表框_出处列表"),
                                NameListModel::candidateHeaders() << QStringLiteral("出处"),
                                {3, 5, 4, 4, 4, 8, 4, 3, 24});
    sourceNames = nameListModel(sourceList);
    // Column 8, counted from 0, is the ninth and last column the widths cover.
    sourceNames->setToolTipColumn(8);
    auto* sourceRow = new QHBoxLayout;
    sourceRow->addWidget(caption(QStringLiteral("取同一句诗里的两个字起名,诗集:")));
    sourceRow->addWidget(collection);
    sourceRow->addWidget(sourceGenerateButton);
    sourceRow->addStretch();
    sourceRow->addWidget(sourceExportButton);
    auto* sourcesLayout = new QVBoxLayout(sources);
    sourcesLayout->addLayout(sourceRow);
    sourcesLayout->addWidget(listGroup(QStringLiteral("姓名及出处(双击姓名可查看详细解释)"), sourceList));
    steps->addTab(sources, QStringLiteral("从诗集中找名字"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(steps);
}

BirthChartPage::BirthChartPage(QWidget* parent) : QWidget(parent) {
    // The two date radios share a button group so that only one is checked; the naming date starts
    // checked.
    useNamingDate = makeRadio(QStringLiteral("单选框1"), QStringLiteral("使用起名日期:"));
    namingDate = named(new QLabel, QStringLiteral("透明标签_起名日期"));
    customDate = makeRadio(QStringLiteral("单选框_自定义日期"), QStringLiteral("自定义日期:"));
    auto* group = new QButtonGroup(this);
    group->addButton(useNamingDate);
    group->addButton(customDate);
    useNamingDate->setChecked(true);
    year = makeCombo(QStringLiteral("组合框_八字年份"));
    month = makeCombo(QStringLiteral("组合框_八字月份"));
    day = makeCombo(QStringLiteral("组合框_八字日子"));
    hour = makeCombo(QStringLiteral("组合框_八字时间"));
    queryButton = makeButton(QStringLiteral("按钮_八字查询"), QStringLiteral("查询"));
    chartText = named(new QPlainTextEdit, QStringLiteral("编辑框_八字信息"));
    // The chart text is output only, so it is read-only.
    chartText->setReadOnly(true);
    // Holders of the element list and the missing list: the chart writes them, no one shows them.
    elementsHolder = named(new QLabel(this), QStringLiteral("八字五行标签"));
    missingHolder = named(new QLabel(this), QStringLiteral("缺五行标签"));
    elementsHolder->hide();
    missingHolder->hide();

    auto* dateBox = new QGroupBox(QStringLiteral("出生日期"));
    auto* grid = new QGridLayout(dateBox);
    grid->addWidget(useNamingDate, 0, 0);
    // The naming-date label spans eight columns, the width of the four box and caption pairs in
    // the row below.
    grid->addWidget(namingDate, 0, 1, 1, 8);
    grid->addWidget(customDate, 1, 0);
    // Column counting: each box and its caption take two columns starting at 1, so after the four
    // pairs the column is 9. That column stretches, and the query button sits at column 10 across
    // both rows.
    int column = 1;
    for (auto [box, unit] : std::initializer_list<std::pair<QComboBox*, const char*>>{
             {year, "年"}, {month, "月"}, {day, "日"}, {hour, "时"}}) {
        grid->addWidget(box, 1, column++);
        grid->addWidget(caption(QString::fromUtf8(unit)), 1, column++);
    }
    grid->setColumnStretch(column, 1);
    grid->addWidget(queryButton, 0, column + 1, 2, 1);
    auto* chartBox = new QGroupBox(QStringLiteral("生辰八字"));
    auto* chartLayout = new QVBoxLayout(chartBox);
    chartLayout->addWidget(chartText);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(dateBox);
    layout->addWidget(chartBox, 1);
}

ScoringPage::ScoringPage(QWidget* parent) : QWidget(parent) {
    surname = makeEdit(QStringLiteral("编辑框_评分姓氏"));
    givenName = makeEdit(QStringLiteral("编辑框_评分名字"));
    year = makeCombo(QStringLiteral("组合框_评分年份"));
    month = makeCombo(QStringLiteral("组合框_评分月份"));
    day = makeCombo(QStringLiteral("组合框_评分日子"));
    hour = makeCombo(QStringLiteral("组合框_评分时间"));
    minute = makeCombo(QStringLiteral("组合框_评分分钟"));
    scoreButton = makeButton(QStringLiteral("按钮_评分"), QStringLiteral("评分"));
    auto* inputs = new QGroupBox(QStringLiteral("要评分的姓名"));
    auto* grid = new QGridLayout(inputs);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(caption(QStringLiteral("姓氏:")));
    nameRow->addWidget(surname);
    nameRow->addSpacing(16);
    nameRow->addWidget(caption(QStringLiteral("名字:")));
    nameRow->addWidget(givenName);
    nameRow->addStretch();
    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(caption(QStringLiteral("出生日期:")));
    for (auto [box, unit] : std::initializer_list<std::pair<QComboBox*, const char*>>{
             {year, "年"}, {month, "月"}, {day, "日"}, {hour, "时"}, {minute, "分"}}) {
        dateRow->addWidget(box);
        dateRow->addWidget(caption(QString::fromUtf8(unit)));
    }
    dateRow->addStretch();
    grid->addLayout(nameRow, 0, 0);
    grid->addLayout(dateRow, 1, 0);
    // The score button sits in column 1 across the name row and the date row, while column 0 takes
    // the extra width.
    grid->addWidget(scoreButton, 0, 1, 2, 1);
    grid->setColumnStretch(0, 1);
    list = createNameList(QStringLiteral("超级列表框_评分列表"), NameListModel::candidateHeaders(),
                          kCandidateWidths);
    names = nameListModel(list);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(inputs);
    layout->addWidget(listGroup(QStringLiteral("姓名列表(双击姓名可查看详细解释)"), list), 1);
}

RecordsPage::RecordsPage(QWidget* parent) : QWidget(parent) {
    list = createNameList(QStringLiteral("超级列表框_记录列表"), NameListModel::candidateHeaders(),
                          kCandidateWidths);
    records = nameListModel(list);
    // With CustomContextMenu the view shows no menu of its own and emits
    // customContextMenuRequested instead; the menu and its single 删除记录 action are only created
    // here.
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    menu = named(new QMenu(this), QStringLiteral("记录列表菜单"));
    deleteRecord = menu->addAction(QStringLiteral("删除记录"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        listGroup(QStringLiteral("姓名列表(双击姓名可查看详细解释,右键点击姓名可以删除不要的记录)"), list),
        1);
}

}  // namespace lumivo::app
