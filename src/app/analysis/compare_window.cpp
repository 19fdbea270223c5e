/*
 * Runs the 名字对比 window: a page toolbar, a rule and a page view laid out by hand, with a status bar
 * at the bottom. showComparison stores the GBK page and its folder, which the export button later
 * reads. Print and close act on whatever the view shows.
 */
#include "analysis/compare_window.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QResizeEvent>

#include "analysis/page_export_dialog.h"
#include "analysis/page_window_parts.h"

namespace lumivo::app {
namespace {

const QString kCaption = QStringLiteral("名字对比");

}  // namespace

CompareWindow::CompareWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("名字对比窗口"));
    setWindowTitle(kCaption);
    toolbar_ = createPageToolbar(this, [this](int index) { onToolbarButton(index); });
    // Only items 0, 2 and 4 are disabled here. Export stays enabled, and the handler ignores it
    // until a page has been stored.
    for (int index : {0, 2, 4}) pageToolbarButton(toolbar_, index)->setEnabled(false);
    rule_ = createToolbarRule(this);
    browser_ = createPageView(QStringLiteral("网页浏览框1"), this);
    statusBar_ = new QStatusBar(this);
    statusBar_->setObjectName(QStringLiteral("状态条1"));
    statusBar_->setSizeGripEnabled(false);
    toolbar_->setGeometry(0, 0, 870, 28);
    rule_->setGeometry(-8, 32, 888, 4);
    browser_->setGeometry(0, 40, 864, 440);
    move(50, 50);
    resize(870, 600);
    closeWithEscape(this);
}

void CompareWindow::showComparison(const std::string& gbkPage, const WrittenPage& file,
                                   const QString& title) {
    page_ = gbkPage;
    const QFileInfo written(file.path);
    // A relative or empty file path falls back to the home folder as the dialog's starting place.
    folder_ = written.isAbsolute() ? written.absolutePath() : QDir::homePath();
    setWindowTitle(title + kCaption);
    statusBar_->clearMessage();
    showPageFile(browser_, file);
}

void CompareWindow::onToolbarButton(int index) {
    if (index == kExportButton && !page_.empty()) {
        // The page is copied into the producer by value, so a later showComparison does not change
        // what an already open dialog exports.
        const std::string page = page_;
        openPageExportDialog(this, statusBar_, folder_, kCaption, [page] { return std::string(page); });
    } else if (index == kPrintButton) {
        printPage(browser_);
    } else if (index == kCloseButton) {
        close();
    }
}

void CompareWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int width = event->size().width();
    const int height = event->size().height();
    toolbar_->resize(width, toolbar_->height());
    // The view keeps its 40-pixel top offset. At 870 by 600 it becomes 869 by 538 and ends at 578,
    // just above the status bar placed at 580.
    browser_->setGeometry(0, 40, width - 1, height - 62);
    rule_->resize(width + 10, rule_->height());
    statusBar_->setGeometry(0, height - 20, width, 20);
}

}  // namespace lumivo::app
