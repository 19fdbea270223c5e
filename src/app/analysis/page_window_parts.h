#pragma once
// The parts that the page windows (name details, page content, articles) share: the toolbar 工具条1
// with 首页, 后退, 前进, 导出, 打印, 退出 at the item indexes 0, 2, 4, 6, 8, 10 (a separator at each
// odd index), and the thin rule 分组框4 under it.
#include <QAction>
#include <QFrame>
#include <QToolBar>
#include <functional>

namespace lumivo::app {

inline constexpr int kExportButton = 6;
inline constexpr int kPrintButton = 8;
inline constexpr int kCloseButton = 10;

// `clicked` receives the item index of the pressed button.
QToolBar* createPageToolbar(QWidget* window, const std::function<void(int)>& clicked);
// The button at item index `index`, or nullptr.
QAction* pageToolbarButton(const QToolBar* toolbar, int index);
QFrame* createToolbarRule(QWidget* window);
// Esc closes the window, as it closes a dialog.
void closeWithEscape(QWidget* window);

}  // namespace lumivo::app
