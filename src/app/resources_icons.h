#pragma once
// The program's images, from its resources.
#include <QIcon>

namespace lumivo::app {

QIcon programIcon();
// Toolbar images 0 to 4 (模式选择, 生辰八字, 姓名评分, 起名记录, 新华字典).
QIcon toolbarIcon(int image);
// Status bar images 0 to 6, one per naming mode.
QIcon statusIcon(int image);
// The image of every row of a name list.
QIcon rowIcon();
// 退出 of the page windows.
QIcon exitIcon();

}  // namespace lumivo::app
