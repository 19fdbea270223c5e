/*
 * Builds the pieces that the page windows share. createPageToolbar adds six actions with a
 * separator before each one but the first. So an action's position in toolbar->actions() equals
 * both its stored data and the index passed to `clicked`, and pageToolbarButton relies on that.
 * The rule and the Esc shortcut are made as children of the window, which owns them.
 */
#include "analysis/page_window_parts.h"

#include <QShortcut>
#include <QStyle>

#include "resources_icons.h"

namespace lumivo::app {

QToolBar* createPageToolbar(QWidget* window, const std::function<void(int)>& clicked) {
    auto* toolbar = new QToolBar(window);
    toolbar->setObjectName(QStringLiteral("工具条1"));
    toolbar->setMovable(false);
    toolbar->setFloatable(false);
    toolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    toolbar->setIconSize(QSize(16, 16));
    toolbar->setContextMenuPolicy(Qt::PreventContextMenu);
    QStyle* style = window->style();
    // The order of this table fixes the indexes: the k-th entry sits at item 2k, so 导出 (the
    // fourth) is 6 and 退出 is 10. Reordering it changes what kExportButton, kPrintButton and
    // kCloseButton point at.
    const std::pair<const char16_t*, QIcon> buttons[] = {
        {u"首页", style->standardIcon(QStyle::SP_DirHomeIcon)},
        {u"后退", style->standardIcon(QStyle::SP_ArrowBack)},
        {u"前进", style->standardIcon(QStyle::SP_ArrowForward)},
        {u"导出", style->standardIcon(QStyle::SP_DialogSaveButton)},
        {u"打印",
         QIcon::fromTheme(QStringLiteral("document-print"), style->standardIcon(QStyle::SP_FileIcon))},
        {u"退出", exitIcon()},
    };
    int index = 0;
    for (const auto& [text, icon] : buttons) {
        if (index > 0) toolbar->addSeparator();
        QAction* action = toolbar->addAction(icon, QString::fromUtf16(text));
        action->setData(index);
        // Each lambda keeps its own copy of `index` and of `clicked`, so the caller's function
        // object may go out of scope.
        QObject::connect(action, &QAction::triggered, toolbar, [clicked, index] { clicked(index); });
        index += 2;
    }
    return toolbar;
}

QAction* pageToolbarButton(const QToolBar* toolbar, int index) {
    const QList<QAction*> actions = toolbar->actions();
    // A separator (any odd index) or an index out of range gives nullptr.
    return index >= 0 && index < actions.size() && !actions[index]->isSeparator() ? actions[index] : nullptr;
}

QFrame* createToolbarRule(QWidget* window) {
    auto* rule = new QFrame(window);
    rule->setObjectName(QStringLiteral("分组框4"));
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    return rule;
}

void closeWithEscape(QWidget* window) {
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    // The shortcut's default context is the window, so Esc acts only while that window is active.
    QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
}

}  // namespace lumivo::app
