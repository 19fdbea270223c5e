/*
 * Holds the two article menus as static tables, built on the first call and returned by reference,
 * so callers may keep the reference for the whole run. An entry with a submenu name is a submenu
 * holding its items. An entry without one puts its items directly in the menu. An entry whose item
 * list is empty stands for a separator.
 */
#include "article_categories.h"

namespace lumivo::app {

const std::vector<ArticleMenuEntry>& parentingMenu() {
    // Counted: 6 + 1 + 8 + 9 + 7 + 7 gives the 38 categories. The two {{}, {}} entries are the
    // separators around 孕育指南.
    static const std::vector<ArticleMenuEntry> menu = {
        {QStringLiteral("育儿百科"),
         {QStringLiteral("备孕百科"), QStringLiteral("孕期百科"), QStringLiteral("分娩百科"),
          QStringLiteral("0-1岁百科"), QStringLiteral("1-3岁百科"), QStringLiteral("3-6岁百科")}},
        {{}, {}},
        {{}, {QStringLiteral("孕育指南")}},
        {{}, {}},
        {QStringLiteral("儿童教育"),
         {QStringLiteral("教育早知道"), QStringLiteral("胎教"), QStringLiteral("早教资源"),
          QStringLiteral("才艺培养"), QStringLiteral("游戏玩具"), QStringLiteral("智力开发"),
          QStringLiteral("行为心理"), QStringLiteral("学前教育")}},
        {QStringLiteral("营养知识"),
         {QStringLiteral("母乳喂养"), QStringLiteral("人工喂养"), QStringLiteral("补钙攻略"),
          QStringLiteral("辅食添加"), QStringLiteral("营养元素"), QStringLiteral("食疗保健"),
          QStringLiteral("食谱大全"), QStringLiteral("饮食宜忌"), QStringLiteral("均衡营养")}},
        {QStringLiteral("健康讲座"),
         {QStringLiteral("护理保健"), QStringLiteral("生长发育"), QStringLiteral("体格检查"),
          QStringLiteral("预防免疫"), QStringLiteral("成人疾病"), QStringLiteral("儿科疾病"),
          QStringLiteral("药物手册")}},
        {QStringLiteral("安全知识"),
         {QStringLiteral("出行安全"), QStringLiteral("用品安全"), QStringLiteral("家居安全"),
          QStringLiteral("宠物安全"), QStringLiteral("医药安全"), QStringLiteral("食品安全"),
          QStringLiteral("幼儿园安全")}},
    };
    return menu;
}

const std::vector<ArticleMenuEntry>& fortuneMenu() {
    // No entry here is a submenu: 1 + 4 + 1 + 1 gives the 7 categories, with a separator between
    // each group.
    static const std::vector<ArticleMenuEntry> menu = {
        {{}, {QStringLiteral("起名知识")}},
        {{}, {}},
        {{},
         {QStringLiteral("算命知识"), QStringLiteral("星座算命"), QStringLiteral("相术算命"),
          QStringLiteral("血型算命")}},
        {{}, {}},
        {{}, {QStringLiteral("风水知识")}},
        {{}, {}},
        {{}, {QStringLiteral("开运技巧")}},
    };
    return menu;
}

}  // namespace lumivo::app
