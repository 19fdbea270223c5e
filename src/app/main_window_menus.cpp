// The menu bar of the main window: 操作菜单, 育儿知识, 算命风水, 帮助.
#include <QDir>
#include <QFileInfo>
#include <QMenuBar>

#include "about_window.h"
#include "article_categories.h"
#include "main_window.h"
#include "message_box.h"
#include "shell_open.h"

namespace lumivo::app {
namespace {

// Each entry with no items becomes a separator. Otherwise its categories go straight into the menu
// when its submenu name is empty, or into a new submenu of that name. Every category's action
// emits articleCategoryRequested with the table word and that category, both captured by copy.
void addArticleItems(QMenu* menu, const std::vector<ArticleMenuEntry>& entries, const QString& tableWord,
                     MainWindow* window) {
    for (const ArticleMenuEntry& entry : entries) {
        if (entry.items.isEmpty()) {
            menu->addSeparator();
            continue;
        }
        // A new submenu is made for every entry that names one, so two entries with the same name
        // give two submenus.
        QMenu* target = entry.submenu.isEmpty() ? menu : menu->addMenu(entry.submenu);
        for (const QString& category : entry.items) {
            QAction* item = target->addAction(category);
            // The window is the connection's context, so the connection ends when the window is
            // destroyed.
            QObject::connect(item, &QAction::triggered, window, [window, tableWord, category] {
                Q_EMIT window->articleCategoryRequested(tableWord, category);
            });
        }
    }
}

}  // namespace

void MainWindow::buildMenus() {
    QMenuBar* bar = menuBar();

    QMenu* operations = bar->addMenu(QStringLiteral("操作菜单[&C]"));
    operations->setObjectName(QStringLiteral("操作菜单"));
    const QString pageItems[] = {QStringLiteral("模式选择"), QStringLiteral("生辰八字"),
                                 QStringLiteral("姓名评分"), QStringLiteral("起名记录"),
                                 QStringLiteral("新华字典")};
    for (int i = 0; i < 5; ++i) {
        QAction* item = operations->addAction(pageItems[i]);
        // Each item passes twice its position to onToolbarButton: 模式选择 gives 0, 生辰八字 2, 姓名评分 4,
        // 起名记录 6, 新华字典 8.
        int index = i * 2;
        connect(item, &QAction::triggered, this, [this, index] { onToolbarButton(index); });
        if (i == 0) modeChoiceMenuItem_ = item;
    }
    operations->addSeparator();
    QAction* quit = operations->addAction(QStringLiteral("退出程序"));
    // Closing the window runs the shutdown, so both ways end the same.
    connect(quit, &QAction::triggered, this, &QWidget::close);

    QMenu* parenting = bar->addMenu(QStringLiteral("育儿知识[&Y]"));
    parenting->setObjectName(QStringLiteral("育儿知识"));
    // Both article menus go through the same builder and differ only in their entries and the
    // table word their items send.
    addArticleItems(parenting, parentingMenu(), kParentingTable, this);
    QMenu* fortune = bar->addMenu(QStringLiteral("算命风水[&S]"));
    fortune->setObjectName(QStringLiteral("算命风水"));
    addArticleItems(fortune, fortuneMenu(), kFortuneTable, this);

    QMenu* help = bar->addMenu(QStringLiteral("帮助[&H]"));
    help->setObjectName(QStringLiteral("帮助"));
    connect(help->addAction(QStringLiteral("更换皮肤")), &QAction::triggered, this, &MainWindow::nextSkin);
    connect(help->addAction(QStringLiteral("使用帮助")), &QAction::triggered, this,
            &MainWindow::openUserManual);
    help->addSeparator();
    connect(help->addAction(QStringLiteral("关于软件")), &QAction::triggered, this,
            &MainWindow::openAboutWindow);
}

void MainWindow::openUserManual() {
    const QString path = context_.paths.userManual;
    // The parent is told where the manual is, or that it is missing, rather than left with nothing.
    openDocument(path, this, [this, path] {
        // The message chooses by whether the file exists: a present file means nothing could open
        // it, and a missing one asks for a reinstall.
        const QString shown = QDir::toNativeSeparators(path);
        const QString text =
            QFileInfo::exists(path)
                ? QStringLiteral("用户手册在：\n%1\n\n本机没有能打开它的程序，请用浏览器打开这个文件。")
                      .arg(shown)
                : QStringLiteral("找不到用户手册：\n%1\n\n请重新安装本软件。").arg(shown);
        showMessage(this, QMessageBox::Information, QStringLiteral("提示"), text);
    });
}

void MainWindow::openAboutWindow() {
    // The about window is made once, on first use, with this window as its parent, and is reused
    // after. Show, raise and activate bring it back to the front when it is already open behind
    // others.
    if (!aboutWindow_) aboutWindow_ = new AboutWindow(webAddress_, this);
    aboutWindow_->show();
    aboutWindow_->raise();
    aboutWindow_->activateWindow();
}

}  // namespace lumivo::app
