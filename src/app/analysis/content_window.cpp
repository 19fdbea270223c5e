/*
 * Shows one written page in a window with the page toolbar, where only print and close act. The
 * constructor lays everything out and then loads the given page, and showPage swaps another one
 * into the same view.
 */
#include "analysis/content_window.h"

#include <QFrame>
#include <QResizeEvent>

#include "analysis/page_window_parts.h"

namespace lumivo::app {

ContentWindow::ContentWindow(const WrittenPage& page, QWidget* owner) : QWidget(owner, Qt::Window) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("姓名详细解释"));
    toolbar_ = createPageToolbar(this, [this](int index) { onToolbarButton(index); });
    // Items 0, 2, 4 and 6 are disabled, and the handler answers only print and close.
    for (int index : {0, 2, 4, 6}) pageToolbarButton(toolbar_, index)->setEnabled(false);
    rule_ = createToolbarRule(this);
    browser_ = createPageView(QStringLiteral("网页浏览框1"), this);
    statusBar_ = new QStatusBar(this);
    statusBar_->setObjectName(QStringLiteral("状态条1"));
    statusBar_->setSizeGripEnabled(false);
    toolbar_->setGeometry(0, 0, 870, 28);
    rule_->setGeometry(-8, 32, 888, 4);
    browser_->setGeometry(0, 40, 864, 440);
    move(50, 50);
    resize(870, 506);
    closeWithEscape(this);
    // The page is loaded last, after the view exists and has its geometry.
    showPage(page);
}

void ContentWindow::showPage(const WrittenPage& page) {
    showPageFile(browser_, page);
}

void ContentWindow::onToolbarButton(int index) {
    if (index == kPrintButton) {
        printPage(browser_);
    } else if (index == kCloseButton) {
        close();
    }
}

void ContentWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int width = event->size().width();
    const int height = event->size().height();
    toolbar_->resize(width, toolbar_->height());
    // Only the size changes, so the view stays at (0, 40). At 870 by 506 it becomes 869 by 436.
    browser_->resize(width - 1, height - 70);
    rule_->resize(width + 10, rule_->height());
    statusBar_->setGeometry(0, height - 20, width, 20);
}

}  // namespace lumivo::app
