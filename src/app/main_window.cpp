#include "main_window.h"

#include <array>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QStatusBar>
#include <QTabBar>
#include <QVBoxLayout>

#include "about_window.h"
#include "generation/generation_controller.h"
#include "message_box.h"
#include "name_list_model.h"
#include "naming_modes.h"
#include "resources_icons.h"
#include "settings/settings_file.h"

namespace lumivo::app {

MainWindow::MainWindow(AppContext& context, QWidget* parent)
    : QMainWindow(parent), context_(context), loader_(new ReferenceLoader(context.store, this)) {
    setWindowTitle(QStringLiteral("Lumivo V1.8"));
    setWindowIcon(programIcon());
    buildMenus();
    buildToolbar();
    buildPages();
    buildStatusBar();
    buildModeTable();
    connect(pages_.modeChoice, &ModeChoicePage::startRequested, this, &MainWindow::onStartNaming);
    connect(this, &MainWindow::articleCategoryRequested, this, &MainWindow::showArticleCategory);
    connect(this, &MainWindow::charLookupRequested, this, &MainWindow::openCharLookup);
    connect(loader_, &ReferenceLoader::loadFailed, this, &MainWindow::showLoadFailure);
    connect(pageControl_, &QTabWidget::currentChanged, this,
            [this](int page) { modes_->showStatusOfPage(page); });
    resize(940, 640);
}

MainWindow::~MainWindow() {
    // A window destroyed without its shutdown (a test, an error path) still never leaves the loader
    // running against a store that is about to go; the generation job ends before the store closes.
    stopGenerationWorker();
    loader_->stopAndClose();
    // The mode table goes before the pages do: a page control that changes its page while it is
    // taken down must no longer reach it.
    disconnect(pageControl_, nullptr, this, nullptr);
}

void MainWindow::buildToolbar() {
    toolbar_ = new QToolBar(QStringLiteral("工具条"), this);
    toolbar_->setObjectName(QStringLiteral("工具条1"));
    toolbar_->setMovable(false);
    toolbar_->setFloatable(false);
    toolbar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toolbar_->setIconSize(QSize(32, 32));
    toolbar_->setContextMenuPolicy(Qt::PreventContextMenu);
    const QString texts[] = {QStringLiteral("模式选择"), QStringLiteral("生辰八字"),
                             QStringLiteral("姓名评分"), QStringLiteral("起名记录"),
                             QStringLiteral("新华字典")};
    // Buttons at the even indexes, a separator at each odd index between them.
    for (int image = 0; image < 5; ++image) {
        if (image > 0) toolbar_->addSeparator();
        int index = image * 2;
        QAction* action = toolbar_->addAction(toolbarIcon(image), texts[image]);
        if (image == 0) modeChoiceButton_ = action;
        connect(action, &QAction::triggered, this, [this, index] { onToolbarButton(index); });
    }
    addToolBar(Qt::TopToolBarArea, toolbar_);
}

void MainWindow::buildPages() {
    pageControl_ = new QTabWidget;
    pageControl_->setObjectName(QStringLiteral("高级选择夹1"));
    // The program brings up the pages itself (toolbar, menu, start button); their titles are not
    // shown as tabs, so no page is reached in a way that skips what bringing it up does.
    pageControl_->tabBar()->hide();
    pageControl_->setDocumentMode(true);
    pages_.modeChoice = new ModeChoicePage(*this);
    pages_.highScore = new HighScorePage(*this);
    pages_.poetry = new PoetryPage(*this);
    pages_.combination = new CombinationPage(*this);
    pages_.petName = new PetNamePage(*this);
    pages_.englishName = new EnglishNamePage(*this);
    pages_.birthChart = new BirthChartPage(*this);
    pages_.scoring = new ScoringPage(*this);
    pages_.records = new RecordsPage(*this);
    pages_.superLucky = new SuperLuckyPage(*this);
    pages_.classic = new ClassicPage(*this);
    const std::pair<QWidget*, const char16_t*> pages[] = {
        {pages_.modeChoice, u"模式选择"},  {pages_.highScore, u"高分模式"}, {pages_.poetry, u"诗词起名"},
        {pages_.combination, u"组合起名"}, {pages_.petName, u"起小名"},     {pages_.englishName, u"起英文名"},
        {pages_.birthChart, u"生辰八字"},  {pages_.scoring, u"姓名评分"},   {pages_.records, u"起名记录"},
        {pages_.superLucky, u"超吉模式"},  {pages_.classic, u"经典模式"},
    };
    for (auto [page, title] : pages) pageControl_->addTab(page, QString::fromUtf16(title));
    keptInputs_ = {pages_.modeChoice, pages_.highScore, pages_.combination, pages_.englishName,
                   pages_.scoring};

    // A rule between the toolbar and the pages.
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* rule = new QFrame;
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    layout->addWidget(rule);
    layout->addWidget(pageControl_, 1);
    setCentralWidget(central);
}

// The one table of the naming modes, in the order of the radio buttons; 从诗集中找名字 lives on the
// poetry page.
void MainWindow::buildModeTable() {
    using Mode = lumivo::NamingMode;
    modes_ = std::make_unique<ModeTable>(*this, *pageControl_, *pages_.modeChoice, *this);
    const MainPages& p = pages_;
    const ModeTable::Row rows[] = {
        {Mode::Classic, p.classic, kPageClassic, std::nullopt, false},
        {Mode::HighScore, p.highScore, kPageHighScore, ResultList::HighScore},
        {Mode::SuperLucky, p.superLucky, kPageSuperLucky, ResultList::SuperLucky},
        {Mode::Poetry, p.poetry, kPagePoetry, ResultList::Poetry},
        {Mode::Combination, p.combination, kPageCombination, ResultList::Combination},
        {Mode::PetName, p.petName, kPagePetName, ResultList::PetName},
        {Mode::English, p.englishName, kPageEnglishName, std::nullopt},
        {Mode::PoemSources, p.poetry, kPagePoetry, ResultList::PoemSources},
    };
    for (const ModeTable::Row& row : rows) modes_->add(row);
    modes_->setModeChoiceActions(modeChoiceButton_, modeChoiceMenuItem_);
    modes_->joinAvoidUnfitBoxes();
    generation_ = new GenerationController(*modes_, this, context_.store);
    generation_->setObjectName(QStringLiteral("生成任务"));
    modes_->setGeneration(generation_);
}

void MainWindow::buildStatusBar() {
    auto* bar = new QStatusBar;
    bar->setObjectName(QStringLiteral("状态条1"));
    bar->setSizeGripEnabled(true);
    statusImageLabel_ = new QLabel;
    statusTextLabel_ = new QLabel;
    statusImageLabel_->setContentsMargins(6, 0, 0, 0);
    bar->addWidget(statusImageLabel_);
    bar->addWidget(statusTextLabel_, 1);
    setStatusBar(bar);
}

void MainWindow::setStatus(int image, const QString& text) {
    statusImage_ = image;
    int size = statusTextLabel_->fontMetrics().height();
    if (image < 0)
        statusImageLabel_->clear();
    else
        statusImageLabel_->setPixmap(statusIcon(image).pixmap(QSize(size, size)));
    statusTextLabel_->setText(text);
}

QString MainWindow::statusText() const {
    return statusTextLabel_->text();
}

bool MainWindow::onMainWindowCreated() {
    // 1. Only one instance: a second start ends here, silently.
    // The running one is brought to the front, so that the parent sees where the program is.
    if (!context_.instanceGuard.acquire(context_.paths.instanceLock)) {
        InstanceGuard::askToComeForward(context_.paths.instanceLock);
        return false;
    }
    context_.instanceGuard.listenForLaterStarts(this, [this] { comeForward(); });
    // 2. The start look.
    applyLook(kStartLook);
    currentLook_ = kStartLook;
    // 3. The window becomes visible.
    show();
    // 4. The skin counter.
    skinCounter_.reset();
    // 5. The naming date lists, at today's date, 0:00.
    pages_.modeChoice->fillDateLists();
    // 6. The birth chart of that date.
    pages_.birthChart->query();
    // 7. The lists of 高分起名 and 超吉起名 count as made for the surname box's text before the
    // settings are read, the empty text: their pages start so.
    // 8. The status hint of the mode checked at start.
    setStatus(startMode().statusImage, QString::fromUtf16(startMode().statusText));
    // 9. The settings and the records list.
    loadSettings();
    warnIfSettingsCannotBeSaved();
    // 10. No generation character.
    pages_.modeChoice->clearGenerationChars();
    // 11. The reference data, on their own thread; nothing waits for them.
    loader_->start(context_.paths.dataFile);
    return true;
}

void MainWindow::onToolbarButton(int index) {
    switch (index) {
        case 0:
            pageControl_->setCurrentIndex(kPageModeChoice);
            break;
        case 2:
            pages_.birthChart->bringUp();
            pageControl_->setCurrentIndex(kPageBirthChart);
            break;
        case 4:
            pages_.scoring->bringUp();
            pageControl_->setCurrentIndex(kPageScoring);
            break;
        case 6:
            pageControl_->setCurrentIndex(kPageRecords);
            break;
        case 8:
            Q_EMIT charLookupRequested();
            break;
        default:
            break;
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    onMainWindowDestroyed();
    event->accept();
}

void MainWindow::onMainWindowDestroyed() {
    if (shutDown_) return;
    shutDown_ = true;
    // 1. The generation worker stops before anything it uses goes away.
    stopGenerationWorker();
    // 2. The store closes; the loader, if still copying, is interrupted and awaited first.
    loader_->stopAndClose();
    // 3. The inputs and the records list.
    saveSettings();
    // 4. The end of the run, with status 0.
    if (aboutWindow_) aboutWindow_->close();
    QCoreApplication::exit(0);
}

void MainWindow::comeForward() {
    if (isMinimized()) showNormal();
    show();
    raise();
    activateWindow();
}

void MainWindow::nextSkin() {
    int look = skinCounter_.step();
    if (look == 0) return;
    applyLook(look);
    currentLook_ = look;
}

void MainWindow::showLoadFailure(const QString& message) {
    showMessage(this, QMessageBox::Critical, QStringLiteral("提示"), message);
}

}  // namespace lumivo::app
