/*
 * Builds the article window with fixed geometry: a toolbar, a rule, the title list and a page
 * browser. showArticleCategory fills the list from the store's GBK titles and selects the first
 * row. Each change of current row updates the navigation buttons and, outside a fill, writes that
 * article to temp.html and shows it. Toolbar clicks only move the selection, which then drives the
 * same path.
 */
#include "reading/article_window.h"

#include <QFrame>
#include <QHeaderView>
#include <QResizeEvent>

#include "analysis/page_view.h"
#include "analysis/page_window_parts.h"
#include "gbk_text.h"
#include "name_list_view.h"

namespace lumivo::app {
namespace {

// The browser starts 4 pixels to the right of the list: 236 = 232 + 4.
constexpr int kListWidth = 232;

}  // namespace

ArticleWindow::ArticleWindow(AppContext& context, QWidget* owner)
    : QWidget(owner, Qt::Window), context_(context) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("文章阅读窗口"));
    toolbar_ = createPageToolbar(this, [this](int index) { onToolbarButton(index); });
    pageToolbarButton(toolbar_, 6)->setEnabled(false);  // nothing to export
    rule_ = createToolbarRule(this);
    list_ = createTextList(QStringLiteral("超级列表框_文章阅读"), {QStringLiteral("文章标题[点击阅读]")}, {},
                           this);
    list_->setAlternatingRowColors(false);
    list_->setShowGrid(false);
    titles_ = textListModel(list_);
    browser_ = createPageView(QStringLiteral("网页浏览框1"), this);
    browser_->document()->setDocumentMargin(12);
    statusBar_ = new QStatusBar(this);
    statusBar_->setObjectName(QStringLiteral("状态条1"));
    statusBar_->setSizeGripEnabled(false);
    connect(list_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        updateNavigation();
        // During a fill, both the clear and the first selection change the current row; filling_
        // holds the article back so that showArticleCategory shows it once, at the end.
        if (!filling_) showSelectedArticle();
    });
    toolbar_->setGeometry(0, 0, 870, 28);
    rule_->setGeometry(-8, 32, 888, 4);
    list_->setGeometry(0, 40, kListWidth, 436);
    browser_->setGeometry(236, 40, 637, 436);
    move(50, 50);
    resize(870, 506);
    closeWithEscape(this);
    updateNavigation();
}

void ArticleWindow::showArticleCategory(const QString& tableWord, const QString& category) {
    // An unknown table word returns before anything changes, so the titles and caption stay as
    // they were.
    const std::optional<ArticleTable> table = articleTableOfWord(toGbk(tableWord));
    if (!table) return;
    titleBytes_ = articleTitles(context_.store, *table, toGbk(category));
    setWindowTitle(category);
    tableWord_ = tableWord;
    table_ = table;
    filling_ = true;
    titles_->clear();
    QList<TextListModel::Row> rows;
    rows.reserve(static_cast<qsizetype>(titleBytes_.size()));
    for (const std::string& title : titleBytes_) rows.append({fromGbk(title)});
    titles_->appendRows(rows);
    // For an empty category selectRow ignores row 0, so there is no current row and
    // showSelectedArticle below shows nothing.
    selectRow(0);
    filling_ = false;
    showSelectedArticle();
}

void ArticleWindow::showSelectedArticle() {
    const int row = list_->currentIndex().row();
    // Guards against no current row and a row past the stored titles; the GBK title bytes, not the
    // shown text, are the key into the store.
    if (!table_ || row < 0 || row >= static_cast<int>(titleBytes_.size())) return;
    const std::string& title = titleBytes_[static_cast<size_t>(row)];
    const std::string page = articlePage(title, articleBody(context_.store, *table_, title));
    // Every article goes through the same temp.html before the browser shows it.
    showPageFile(browser_, writePageFile(context_.paths, QStringLiteral("temp.html"), page));
}

void ArticleWindow::selectRow(int row) {
    // Rows out of range are ignored, such as row - 1 from the first row or row + 1 past the last.
    if (row < 0 || row >= titles_->rowCount()) return;
    list_->setCurrentIndex(titles_->index(row, 0));
}

void ArticleWindow::updateNavigation() {
    const int row = list_->currentIndex().row();
    const int rows = titles_->rowCount();
    // First and previous need a row above the current one, and next needs one below. With 5 titles
    // and row 4 current, 0 and 2 are on and 4 is off; with no row (-1), all three are off.
    pageToolbarButton(toolbar_, 0)->setEnabled(row > 0);
    pageToolbarButton(toolbar_, 2)->setEnabled(row > 0);
    pageToolbarButton(toolbar_, 4)->setEnabled(row >= 0 && row + 1 < rows);
}

void ArticleWindow::onToolbarButton(int index) {
    const int row = list_->currentIndex().row();
    switch (index) {
        case 0:
            selectRow(0);
            break;
        case 2:
            selectRow(row - 1);
            break;
        case 4:
            selectRow(row + 1);
            break;
        case kPrintButton:
            printPage(browser_);
            break;
        case kCloseButton:
            close();
            break;
        default:
            break;
    }
}

void ArticleWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int width = event->size().width();
    const int height = event->size().height();
    toolbar_->resize(width, toolbar_->height());
    // The list keeps its width and loses 70 pixels of height to the toolbar, rule and status bar;
    // the browser takes the rest of the width. At 870 by 506 that gives heights of 436 and a
    // browser 637 wide (870 - 232 - 1).
    list_->resize(list_->width(), height - 70);
    browser_->setGeometry(list_->x() + 236, browser_->y(), width - list_->width() - 1, height - 70);
    rule_->resize(width + 10, rule_->height());
    statusBar_->setGeometry(0, height - 20, width, 20);
}

}  // namespace lumivo::app
