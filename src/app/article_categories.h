#pragma once
// The article categories of the menus 育儿知识 and 算命风水: each item passes its table word and its
// own text as the category.
#include <QString>
#include <QStringList>
#include <vector>

namespace lumivo::app {

struct ArticleMenuEntry {
    QString submenu;    // "" for an item directly in the menu
    QStringList items;  // category texts; an empty list stands for a separator
};

// 育儿知识[&Y]: 38 categories of table 育儿百科.
const std::vector<ArticleMenuEntry>& parentingMenu();
// 算命风水[&S]: 7 categories of table 算命风水.
const std::vector<ArticleMenuEntry>& fortuneMenu();

inline const QString kParentingTable = QStringLiteral("育儿百科");
inline const QString kFortuneTable = QStringLiteral("算命风水");

}  // namespace lumivo::app
