/*
 * Builds page 2's four steps on the tab control 高级选择夹2 and hands the browsing work to a
 * PoetryBrowser, which, as a friend, fills the poet and poem lists, the poem view and the
 * character boxes. Filter edits, current-row changes and the 全选/反选/全清 buttons go straight to the
 * browser. Using a poem and the two generate buttons go through this page, which checks the family
 * name and then starts a Poetry or PoemSources job through host_.modes(). fillRequest reads the
 * ticked characters and the used poem from the browser and the collection from the combo box.
 * jobStarted switches to the tab where that job's names appear.
 */
#include "pages/poetry_page.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "gbk_text.h"
#include "generation/export.h"
#include "message_box.h"
#include "mode_table.h"
#include "name_list_view.h"
#include "pages/page_host.h"
#include "pages/page_widgets.h"
#include "pages/shortlist_panel.h"
#include "poetry/poetry_browser.h"

namespace lumivo::app {
namespace {

// Bold captions that number the three steps of 选取诗词.
QLabel* guide(const QString& text) {
    auto* label = new QLabel(text);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

}  // namespace

PoetryPage::PoetryPage(PageHost& host, QWidget* parent) : QWidget(parent), host_(host) {
    steps_ = named(new QTabWidget, QStringLiteral("高级选择夹2"));

    // 选取诗词: poets, their poems, the poem, the button that takes it.
    auto* choose = new QWidget;
    poetList_ = createTextList(QStringLiteral("超级列表框_诗人列表"),
                               {QStringLiteral("编号"), QStringLiteral("诗人")}, {3, 5});
    poets_ = textListModel(poetList_);
    poemList_ = createTextList(QStringLiteral("超级列表框_诗词残"),
                               {QStringLiteral("编号"), QStringLiteral("诗词标题")}, {3, 10});
    poems_ = textListModel(poemList_);
    poemView_ = named(new QTextBrowser, QStringLiteral("网页浏览框1"));
    // With links not followed, the view keeps showing the poem when a link in it is clicked.
    poemView_->setOpenLinks(false);
    usePoemButton_ = makeButton(QStringLiteral("按钮2"), QStringLiteral("使用此诗词"));
    auto* chooseLayout = new QGridLayout(choose);
    chooseLayout->addWidget(guide(QStringLiteral("① 选择诗人")), 0, 0);
    chooseLayout->addWidget(guide(QStringLiteral("② 选择诗词")), 0, 1);
    // With thousands of poets and poems, a box above each list finds one by part of its name.
    poetFilter_ = makeEdit(QStringLiteral("编辑框_诗人筛选"));
    poetFilter_->setPlaceholderText(QStringLiteral("输入诗人名字查找"));
    poetFilter_->setClearButtonEnabled(true);
    poemFilter_ = makeEdit(QStringLiteral("编辑框_诗词筛选"));
    poemFilter_->setPlaceholderText(QStringLiteral("输入标题查找"));
    poemFilter_->setClearButtonEnabled(true);
    auto* poetColumn = new QVBoxLayout;
    poetColumn->addWidget(poetFilter_);
    poetColumn->addWidget(poetList_, 1);
    auto* poemColumn = new QVBoxLayout;
    poemColumn->addWidget(poemFilter_);
    poemColumn->addWidget(poemList_, 1);
    // Each filter-and-list column spans rows 1–2 and the poem view spans rows 0–1 of column 2, so
    // the use-poem row sits under the view in row 2. The column stretches of 2:3:4 give the view
    // the widest share.
    chooseLayout->addLayout(poetColumn, 1, 0, 2, 1);
    chooseLayout->addLayout(poemColumn, 1, 1, 2, 1);
    chooseLayout->addWidget(poemView_, 0, 2, 2, 1);
    auto* useRow = new QHBoxLayout;
    useRow->addStretch();
    useRow->addWidget(guide(QStringLiteral("③ 使用本诗词,点击按钮")));
    useRow->addWidget(usePoemButton_);
    chooseLayout->addLayout(useRow, 2, 2);
    chooseLayout->setColumnStretch(0, 2);
    chooseLayout->setColumnStretch(1, 3);
    chooseLayout->setColumnStretch(2, 4);
    chooseLayout->setRowStretch(1, 1);
    steps_->addTab(choose, QStringLiteral("选取诗词"));

    // 诗词取名: one check box per character of the poem, made when the poem is used.
    auto* pick = new QWidget;
    charGroup_ =
        named(new QGroupBox(QStringLiteral("勾选要用来起名的字")), QStringLiteral("分组框_诗词字符"));
    auto* scroll = new QScrollArea;
    // Because the widget is not resizable, the area keeps the size it is given (620×200 here) and
    // is not fitted to the viewport; scroll bars appear when that size is larger than the visible
    // part.
    scroll->setWidgetResizable(false);
    scroll->setFrameShape(QFrame::NoFrame);
    charArea_ = new QWidget;
    charArea_->setObjectName(QStringLiteral("诗词字符区"));
    charArea_->resize(620, 200);
    scroll->setWidget(charArea_);
    auto* groupLayout = new QVBoxLayout(charGroup_);
    groupLayout->addWidget(scroll);
    // 选择框1 is in no layout. Its parent makes the page own it, and the negative x together with
    // hide() keep it out of sight.
    templateBox_ = makeCheck(QStringLiteral("选择框1"), QStringLiteral("国"));
    templateBox_->setParent(pick);
    templateBox_->setGeometry(-24, 0, 32, 16);
    templateBox_->hide();
    checkAllButton_ = makeButton(QStringLiteral("按钮3"), QStringLiteral("全选"));
    invertButton_ = makeButton(QStringLiteral("按钮6"), QStringLiteral("反选"));
    clearButton_ = makeButton(QStringLiteral("按钮4"), QStringLiteral("全清"));
    generateButton_ = makeButton(QStringLiteral("按钮_诗词起名"), QStringLiteral("生成"));
    auto* pickButtons = new QHBoxLayout;
    pickButtons->addWidget(checkAllButton_);
    pickButtons->addWidget(invertButton_);
    pickButtons->addWidget(clearButton_);
    pickButtons->addStretch();
    pickButtons->addWidget(generateButton_);
    auto* pickLayout = new QVBoxLayout(pick);
    pickLayout->addWidget(charGroup_, 1);
    pickLayout->addLayout(pickButtons);
    steps_->addTab(pick, QStringLiteral("诗词取名"));

    // 生成名字
    auto* result = new QWidget;
    list_ = createNameList(QStringLiteral("超级列表框_诗名列表"));
    names_ = nameListModel(list_);
    auto* resultLayout = new QVBoxLayout(result);
    // Each result list gets its own shortlist panel, bound to that list's model.
    shortlist_ = new ShortlistPanel(host_, *names_, QStringLiteral("诗词起名"), false);
    resultLayout->addWidget(besideShortlist(listGroup(nameListTitle(), list_), shortlist_));
    steps_->addTab(result, QStringLiteral("生成名字"));

    // 从诗集中找名字: the second way in, without choosing a poem.
    auto* sources = new QWidget;
    QStringList collections;
    // The combo items follow PoemCollection order from 0 to kPoemCollectionCount−1, with the GBK
    // names converted. fillRequest maps the chosen text back with collectionNamed.
    for (int i = 0; i < kPoemCollectionCount; ++i)
        collections << fromGbk(collectionName(static_cast<PoemCollection>(i)));
    collection_ = makeCombo(QStringLiteral("组合框_诗集"), collections);
    sourceGenerateButton_ = makeButton(QStringLiteral("按钮_诗集生成"), QStringLiteral("生成"));
    sourceExportButton_ = makeButton(QStringLiteral("按钮_诗集导出"), QStringLiteral("导出"));
    sourceList_ = createNameList(QStringLiteral("超级列表框_出处列表"));
    sourceNames_ = nameListModel(sourceList_);
    // Of the page's lists, only this one shows the 出处 column.
    sourceNames_->showSourceColumn(true);
    auto* sourceRow = new QHBoxLayout;
    sourceRow->addWidget(caption(QStringLiteral("取同一句诗里的两个字起名,诗集:")));
    sourceRow->addWidget(collection_);
    sourceRow->addWidget(sourceGenerateButton_);
    sourceRow->addStretch();
    sourceRow->addWidget(sourceExportButton_);
    auto* sourcesLayout = new QVBoxLayout(sources);
    sourcesLayout->addLayout(sourceRow);
    sourceShortlist_ = new ShortlistPanel(host_, *sourceNames_, QStringLiteral("从诗集中找名字"), true);
    sourcesLayout->addWidget(besideShortlist(
        listGroup(QStringLiteral("姓名及出处(双击姓名可查看详细解释)"), sourceList_), sourceShortlist_));
    steps_->addTab(sources, QStringLiteral("从诗集中找名字"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(steps_);

    // The browser is made only after every control above exists, because it receives the whole
    // page and works on its members as a friend. The connections come after it because most of
    // their receivers are the browser's slots.
    AppContext& context = host_.context();
    browser_ = new PoetryBrowser(*this, context.store, context.paths, this);
    connect(poetFilter_, &QLineEdit::textChanged, browser_, &PoetryBrowser::filterPoets);
    connect(poemFilter_, &QLineEdit::textChanged, browser_, &PoetryBrowser::filterPoems);
    // currentRowChanged fires for mouse and keyboard moves alike, so stepping through the poet
    // list with the arrow keys also lists each poet's poems; in the same way, the poem list shows
    // each poem.
    connect(poetList_->selectionModel(), &QItemSelectionModel::currentRowChanged, browser_,
            &PoetryBrowser::showPoemsOfPoet);
    connect(poemList_->selectionModel(), &QItemSelectionModel::currentRowChanged, browser_,
            &PoetryBrowser::showPoem);
    connect(usePoemButton_, &QPushButton::clicked, this, &PoetryPage::onUsePoem);
    connect(checkAllButton_, &QPushButton::clicked, browser_, &PoetryBrowser::checkAllChars);
    connect(invertButton_, &QPushButton::clicked, browser_, &PoetryBrowser::invertChars);
    connect(clearButton_, &QPushButton::clicked, browser_, &PoetryBrowser::clearChars);
    connect(generateButton_, &QPushButton::clicked, this, &PoetryPage::onGenerate);
    // Both result lists pass true, so a double-clicked name counts as generated and also goes into
    // the records list.
    connect(list_, &QTableView::doubleClicked, this,
            [this](const QModelIndex& at) { host_.openNameOfRow(*names_, at.row(), true); });
    connect(sourceGenerateButton_, &QPushButton::clicked, this, &PoetryPage::onSourcesGenerate);
    connect(sourceExportButton_, &QPushButton::clicked, this, &PoetryPage::onSourcesExport);
    connect(sourceList_, &QTableView::doubleClicked, this,
            [this](const QModelIndex& at) { host_.openNameOfRow(*sourceNames_, at.row(), true); });
}

// The poet list is filled again on each start, and the page opens on 选取诗词.
void PoetryPage::startFromModeChoice() {
    browser_->fillPoetList();
    steps_->setCurrentIndex(0);
}

// The page holds two result lists; any other list gives nullptr.
NameListModel* PoetryPage::listOf(ResultList list) const {
    switch (list) {
        case ResultList::Poetry:
            return names_;
        case ResultList::PoemSources:
            return sourceNames_;
        default:
            return nullptr;
    }
}

// Jobs of other modes leave the current tab as it is.
void PoetryPage::jobStarted(lumivo::NamingMode mode) {
    if (mode == lumivo::NamingMode::Poetry) showResults();
    if (mode == lumivo::NamingMode::PoemSources) showSources();
}

// Tab indexes follow the addTab order in the constructor: 0 选取诗词, 1 诗词取名, 2 生成名字, 3 从诗集中找名字.
// Reordering the tabs means changing 2 and 3 here.
void PoetryPage::showResults() {
    steps_->setCurrentIndex(2);
}

void PoetryPage::showSources() {
    steps_->setCurrentIndex(3);
}

// Every request gets the poem fields and the collection field whatever the mode. Combo text that
// collectionNamed cannot match falls back to PoemCollection::All.
void PoetryPage::fillRequest(GenerationRequest& request) const {
    request.poemChars = browser_->chosenChars();
    request.poemId = browser_->usedPoemId();
    request.collection = collectionNamed(toGbk(collection_->currentText())).value_or(PoemCollection::All);
}

// Unlike onGenerate, no ticked characters are required, because the collection search needs no
// poem. The list is cleared only after the family name is accepted.
void PoetryPage::onSourcesGenerate() {
    if (!host_.familyNameAccepted()) return;
    sourceNames_->clear();
    host_.modes().start(host_.modes().request(lumivo::NamingMode::PoemSources));
}

// Writes the candidates of the source list to SourceNameList.txt through the host, which puts the
// file in the data folder and opens it.
void PoetryPage::onSourcesExport() {
    host_.writeExport(QStringLiteral("SourceNameList.txt"),
                      sourcedNameListFileText(sourceNames_->candidates()));
}

// When usePoem returns false, the user is asked to choose a poem, and the page stays on the
// current step.
void PoetryPage::onUsePoem() {
    if (!browser_->usePoem())
        showMessage(window(), QMessageBox::NoIcon, QStringLiteral("提示"), QStringLiteral("请选择一首诗词"));
}

void PoetryPage::onGenerate() {
    if (!host_.familyNameAccepted()) return;
    bool ticked = false;
    // Any one ticked box is enough. For example, three boxes with only the last ticked give true;
    // with no poem used there are no boxes, so ticked stays false and the message below is shown.
    for (const QCheckBox* box : browser_->charBoxes()) ticked = ticked || box->isChecked();
    if (!ticked) {
        showMessage(window(), QMessageBox::Information, QStringLiteral("提示"),
                    QStringLiteral("请先在诗词里勾选用来起名的字!"));
        return;
    }
    // The clear comes after both checks, so a refused attempt keeps the earlier names on the list.
    names_->clear();
    host_.modes().start(host_.modes().request(lumivo::NamingMode::Poetry));
}

}  // namespace lumivo::app
