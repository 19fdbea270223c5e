/*
 * Runs the 姓名详细解释 window: a toolbar over a tab widget of kPageCount page views, with a status bar.
 * showName fills the tabs with the report at 0, up to four character pages at 1 to 4 and the
 * surname page at 5. Only the report loads at once; onPageChanged loads another tab's file when
 * that tab is chosen. setReportForSharing supplies the GBK report that 导出 writes, and it enables
 * that button only when the report is non-empty.
 */
#include "analysis/name_detail_window.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QResizeEvent>

#include "analysis/page_export_dialog.h"
#include "analysis/page_window_parts.h"

namespace lumivo::app {
namespace {

const QString kCaption = QStringLiteral("姓名详细解释");

// Page 0 gets the caption and the others their number, so tab 3 reads "3" until showName names it.
QString initialTitle(int page) {
    return page == 0 ? kCaption : QString::number(page);
}

}  // namespace

NameDetailWindow::NameDetailWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(kCaption);
    toolbar_ = createPageToolbar(this, [this](int index) { onToolbarButton(index); });
    // Home, back and forward have nothing to do in this window; 导出 waits for a name.
    for (int index : {0, 2, 4, kExportButton}) pageToolbarButton(toolbar_, index)->setEnabled(false);
    rule_ = createToolbarRule(this);
    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("高级选择夹1"));
    for (int page = 0; page < kPageCount; ++page) {
        auto* holder = new QWidget;
        // Each view sits in its own holder widget, and the holder becomes the tab. This is why
        // resizeEvent sizes the views inside the tabs as well.
        browsers_[static_cast<size_t>(page)] =
            createPageView(QStringLiteral("网页浏览框%1").arg(page + 1), holder);
        pages_->addTab(holder, initialTitle(page));
        // Nothing but the report until a name fills them; a page without a character has no tab.
        if (page > 0) setPageShown(page, false);
    }
    connect(pages_, &QTabWidget::currentChanged, this, &NameDetailWindow::onPageChanged);
    statusBar_ = new QStatusBar(this);
    statusBar_->setObjectName(QStringLiteral("状态条1"));
    statusBar_->setSizeGripEnabled(false);
    toolbar_->setGeometry(0, 0, 870, 28);
    rule_->setGeometry(-8, 32, 888, 4);
    pages_->setGeometry(3, 42, 864, 440);
    move(50, 50);
    resize(870, 506);
    closeWithEscape(this);
}

void NameDetailWindow::setPageShown(int page, bool shown) {
    // Both are set: a hidden tab cannot be chosen, and onPageChanged skips disabled tabs, so their
    // stale files never load.
    pages_->setTabEnabled(page, shown);
    pages_->setTabVisible(page, shown);
}

void NameDetailWindow::showName(const QString& name, const WrittenPage& report,
                                const QList<CharacterPage>& characters, const WrittenPage& surnamePage) {
    setWindowTitle(name + kCaption);
    // Resetting the files first means that any page not filled below keeps an empty WrittenPage.
    files_ = {};
    files_[0] = report;
    for (int page = 1; page < kPageCount; ++page) {
        browser(page)->clear();
        pages_->setTabText(page, initialTitle(page));
        setPageShown(page, false);
    }
    // Characters beyond the fourth are dropped. With two characters, tabs 1 and 2 show and tabs 3
    // and 4 stay hidden.
    for (int i = 0; i < characters.size() && i < 4; ++i) {
        const int page = i + 1;
        files_[static_cast<size_t>(page)] = characters[i].page;
        setPageShown(page, true);
        // A tab title reads "&" as the mark of a shortcut key; the character shows as typed.
        pages_->setTabText(page,
                           QString(characters[i].character).replace(QLatin1Char('&'), QStringLiteral("&&")));
    }
    files_[5] = surnamePage;
    setPageShown(5, true);
    pages_->setTabText(5, QStringLiteral("姓氏起源"));
    showPageFile(browser(0), files_[0]);
    // The report is shown directly because onPageChanged loads nothing for tab 0, and no signal
    // fires when tab 0 was already current.
    pages_->setCurrentIndex(0);
}

void NameDetailWindow::setReportForSharing(std::string gbkPage, const QString& fileBase) {
    sharedReport_ = std::move(gbkPage);
    exportFileBase_ = exportFileBase(fileBase, QStringLiteral("姓名详细解释"));
    pageToolbarButton(toolbar_, kExportButton)->setEnabled(!sharedReport_.empty());
}

void NameDetailWindow::onPageChanged(int page) {
    // The report is shown when the name is opened; the other pages load their file when chosen.
    if (page < 1 || page >= kPageCount || !pages_->isTabEnabled(page)) return;
    // Each choice reloads the file, so returning to a tab shows its page afresh.
    showPageFile(browser(page), files_[static_cast<size_t>(page)]);
}

void NameDetailWindow::onToolbarButton(int index) {
    if (index == kExportButton && !sharedReport_.empty()) {
        // The dialog opens where the program writes its pages and exports.
        const QFileInfo report(files_[0].path);
        const QString folder = report.isAbsolute() ? report.absolutePath() : QDir::homePath();
        const std::string page = sharedReport_;
        openPageExportDialog(this, statusBar_, folder, exportFileBase_, [page] { return std::string(page); });
    } else if (index == kPrintButton) {
        // This prints the view of the current tab, which is not always the report.
        printPage(browser(pages_->currentIndex()));
    } else if (index == kCloseButton) {
        close();
    }
}

void NameDetailWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int width = event->size().width();
    const int height = event->size().height();
    toolbar_->resize(width, toolbar_->height());
    pages_->resize(width - 1, height - 70);
    // At 870 by 506 the tab widget is 869 by 436, and each view is 862 by 402, inset 2 pixels in
    // its holder.
    for (QTextBrowser* view : browsers_) view->setGeometry(2, 2, width - 8, height - 104);
    rule_->resize(width + 10, rule_->height());
    statusBar_->setGeometry(0, height - 20, width, 20);
}

}  // namespace lumivo::app
