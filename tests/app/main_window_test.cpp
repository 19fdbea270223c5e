// The main window as it opens, its named controls, the toolbar and the first menu.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableView>
#include <QTextBrowser>
#include <QToolButton>

#include "app_test_support.h"
#include "date_lists.h"
#include "name_list_view.h"

namespace lumivo::app::testing {
namespace {

// Collects every item text of the box, in order, for comparing whole lists.
QStringList items(const QComboBox* box) {
    QStringList list;
    for (int i = 0; i < box->count(); ++i) list << box->itemText(i);
    return list;
}

// Lists the inclusive range as decimal strings. For example, numbers(1901, 2048) gives 148 entries
// and numbers(0, 23) gives 24.
QStringList numbers(int first, int last) {
    QStringList list;
    for (int n = first; n <= last; ++n) list << QString::number(n);
    return list;
}

class MainWindowTest : public AppTest {
  protected:
    // Clicks toolbar item `index` the way a user does.
    void clickToolbar(int index) {
        // The index counts separators too, because actions() holds them. Clicking the QToolButton
        // from widgetForAction goes through the same path as a user, instead of calling trigger()
        // on the action.
        QAction* action = window().toolbar()->actions().at(index);
        auto* button = qobject_cast<QToolButton*>(window().toolbar()->widgetForAction(action));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QAction* menuItem(const QString& menu, const QString& text) {
        // findChild matches the menu's object name, such as "操作菜单", not its shown title with
        // "[&C]". Actions are matched by exact text. The result is nullptr when either the menu or
        // the text is missing.
        auto* m = window().menuBar()->findChild<QMenu*>(menu);
        if (m == nullptr) return nullptr;
        for (QAction* a : m->actions())
            if (a->text() == text) return a;
        return nullptr;
    }
    void expectDate(std::initializer_list<std::pair<const char*, const char*>> boxes) {
        // Each pair is an object name and the expected current text. The name is added to the
        // failure message.
        for (auto [name, selected] : boxes) {
            auto* box = control<QComboBox>(QString::fromUtf8(name));
            EXPECT_EQ(box->currentText(), QString::fromUtf8(selected)) << name;
        }
    }
};

// Checks each control's start value before the reference load is awaited. The load result is
// checked at the end.
TEST_F(MainWindowTest, OpensWithTheDefaultsWhenThereIsNoSettingsFile) {
    writeDataFile();
    MainWindow& w = openWindow();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Lumivo V1.8"));
    EXPECT_EQ(w.pageControl()->currentIndex(), 0);
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("编辑框_姓氏"))->text(), QString());
    EXPECT_EQ(control<QComboBox>(QStringLiteral("组合框_性别"))->currentText(), QStringLiteral("男"));
    EXPECT_EQ(control<QComboBox>(QStringLiteral("组合框_名字个数"))->currentText(), QStringLiteral("一字"));
    EXPECT_EQ(items(control<QComboBox>(QStringLiteral("组合框_年份"))), numbers(1901, 2048));
    EXPECT_EQ(items(control<QComboBox>(QStringLiteral("组合框_月份"))), numbers(1, 12));
    EXPECT_EQ(items(control<QComboBox>(QStringLiteral("组合框_日子"))), numbers(1, 31));
    EXPECT_EQ(items(control<QComboBox>(QStringLiteral("组合框_时间"))), numbers(0, 23));
    EXPECT_EQ(items(control<QComboBox>(QStringLiteral("组合框_分钟"))), numbers(0, 59));
    // 2013 - 1901 = 112, so 2013 must be the selected item of the 148 years.
    EXPECT_EQ(control<QComboBox>(QStringLiteral("组合框_年份"))->currentIndex(), 2013 - 1901);
    expectDate({{"组合框_年份", "2013"},
                {"组合框_月份", "1"},
                {"组合框_日子", "1"},
                {"组合框_时间", "0"},
                {"组合框_分钟", "0"}});
    EXPECT_EQ(nameListModel(control<QTableView>(QStringLiteral("超级列表框_记录列表")))->rowCount(), 0);
    // A missing key empties its box, whatever the box held before.
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("编辑框_组合的字"))->text(), QString());
    EXPECT_TRUE(control<QRadioButton>(QStringLiteral("单选框_经典起名"))->isChecked());
    EXPECT_EQ(w.statusText(), QStringLiteral("高速生成,以好听为主,不考虑名字的五行数理等因素"));
    // The status image index, the look and the skin counter all start at their first values.
    EXPECT_EQ(w.statusImage(), 0);
    EXPECT_EQ(w.currentLook(), kStartLook);
    EXPECT_EQ(w.skinCounter(), 1);
    EXPECT_FALSE(w.generationCharSetting().enabled);

    // The spy must exist before wait(), which blocks until the loader emits finished or 20 s pass.
    QSignalSpy loaded(w.referenceLoader(), &ReferenceLoader::finished);
    ASSERT_TRUE(loaded.wait(20000));
    EXPECT_TRUE(loaded.at(0).at(0).toBool());
    // A clean load shows no message box at all.
    EXPECT_TRUE(messageBoxes().isEmpty());
    EXPECT_TRUE(w.context().store.isOpen());
}

TEST_F(MainWindowTest, EveryNamedControlIsThereWithItsText) {
    openWindow();
    // One row per control. kind is checked with inherits(), so a subclass of the named class also
    // passes.
    struct Named {
        const char* name;
        const char* kind;
        const char* text;  // nullptr: no text to check
    };
    // Rows whose text is nullptr only check that the control exists and has the right kind.
    const Named controls[] = {
        {"高级选择夹1", "QTabWidget", nullptr},
        {"工具条1", "QToolBar", nullptr},
        {"状态条1", "QStatusBar", nullptr},
        {"编辑框_姓氏", "QLineEdit", ""},
        {"组合框_性别", "QComboBox", nullptr},
        {"组合框_名字个数", "QComboBox", nullptr},
        {"标签_设置辈份", "QLabel", "▽"},
        {"单选框_经典起名", "QRadioButton", "经典起名"},
        {"单选框_高分起名", "QRadioButton", "高分起名"},
        {"单选框_超吉起名", "QRadioButton", "超吉起名"},
        {"单选框_诗词起名", "QRadioButton", "诗词起名"},
        {"单选框_组合起名", "QRadioButton", "组合起名"},
        {"单选框_起小名", "QRadioButton", "起小名"},
        {"单选框_起英文名", "QRadioButton", "起英文名"},
        {"按钮_起名", "QPushButton", "开始起名"},
        {"超级列表框_高分起名", "QTableView", nullptr},
        {"按钮_高分暂停", "QPushButton", "暂停"},
        {"按钮_再生成一次", "QPushButton", "不满意?再生成一次"},
        {"按钮_高分导出", "QPushButton", "导出列表"},
        {"高级选择夹2", "QTabWidget", nullptr},
        {"超级列表框_诗人列表", "QTableView", nullptr},
        {"超级列表框_诗词残", "QTableView", nullptr},
        {"网页浏览框1", "QTextBrowser", nullptr},
        {"按钮2", "QPushButton", "使用此诗词"},
        {"分组框_诗词字符", "QGroupBox", nullptr},
        {"选择框1", "QCheckBox", "国"},
        {"按钮3", "QPushButton", "全选"},
        {"按钮6", "QPushButton", "反选"},
        {"按钮4", "QPushButton", "全清"},
        {"按钮_诗词起名", "QPushButton", "生成"},
        {"超级列表框_诗名列表", "QTableView", nullptr},
        {"组合框_诗集", "QComboBox", nullptr},
        {"按钮_诗集生成", "QPushButton", "生成"},
        {"按钮_诗集导出", "QPushButton", "导出"},
        {"超级列表框_出处列表", "QTableView", nullptr},
        {"编辑框_组合的字", "QLineEdit", nullptr},
        {"按钮_组合起名", "QPushButton", "生成"},
        {"超级列表框_组合列表", "QTableView", nullptr},
        {"单选框_AA型", "QRadioButton", "AA型"},
        {"单选框_小A型", "QRadioButton", "小A型"},
        {"单选框_A儿型", "QRadioButton", "A儿型"},
        {"单选框_阿A型", "QRadioButton", "阿A型"},
        {"按钮_起小名", "QPushButton", "点击生成"},
        {"超级列表框_小名列表", "QTableView", nullptr},
        {"编辑框_英文姓氏", "QLineEdit", nullptr},
        {"编辑框_英文名字", "QLineEdit", nullptr},
        {"单选框_男性化", "QRadioButton", "男性化"},
        {"单选框_女性化", "QRadioButton", "女性化"},
        {"单选框_中性化", "QRadioButton", "中性化"},
        {"组合框_日子1", "QComboBox", nullptr},
        {"组合框_时间1", "QComboBox", nullptr},
        {"按钮_英文起名", "QPushButton", "生成"},
        {"超级列表框_英文列表", "QTableView", nullptr},
        {"单选框1", "QRadioButton", "使用起名日期:"},
        {"透明标签_起名日期", "QLabel", nullptr},
        {"单选框_自定义日期", "QRadioButton", "自定义日期:"},
        {"组合框_八字年份", "QComboBox", nullptr},
        {"组合框_八字月份", "QComboBox", nullptr},
        {"组合框_八字日子", "QComboBox", nullptr},
        {"组合框_八字时间", "QComboBox", nullptr},
        {"按钮_八字查询", "QPushButton", "查询"},
        {"编辑框_八字信息", "QPlainTextEdit", nullptr},
        {"八字五行标签", "QLabel", nullptr},
        {"缺五行标签", "QLabel", nullptr},
        {"编辑框_评分姓氏", "QLineEdit", nullptr},
        {"编辑框_评分名字", "QLineEdit", nullptr},
        {"组合框_评分年份", "QComboBox", nullptr},
        {"组合框_评分月份", "QComboBox", nullptr},
        {"组合框_评分日子", "QComboBox", nullptr},
        {"组合框_评分时间", "QComboBox", nullptr},
        {"组合框_评分分钟", "QComboBox", nullptr},
        {"按钮_评分", "QPushButton", "评分"},
        {"超级列表框_评分列表", "QTableView", nullptr},
        {"超级列表框_记录列表", "QTableView", nullptr},
        {"记录列表菜单", "QMenu", nullptr},
        {"选择框_第二个字五行限定", "QCheckBox", "第二个字五行限定"},
        {"选择框_第三个字五行限定", "QCheckBox", "第三个字五行限定"},
        {"选择框_所有字必带五行", "QCheckBox", "所有字必须带五行(含姓)"},
        {"选择框_所有字不能带五行", "QCheckBox", "所有字不能带五行(含姓)"},
        {"超级列表框_超吉起名", "QTableView", nullptr},
        {"按钮_超吉生成", "QPushButton", "生成"},
        {"按钮_超吉暂停", "QPushButton", "暂停"},
        {"按钮_超吉导出", "QPushButton", "导出"},
        {"编辑框_经典名字", "QPlainTextEdit", nullptr},
        {"按钮_经典生成", "QPushButton", "不满意?再生成一次"},
        {"按钮_经典导出", "QPushButton", "导出"},
    };
    for (const Named& c : controls) {
        QString name = QString::fromUtf8(c.name);
        QWidget* widget = window().findChild<QWidget*>(name);
        // ASSERT ends the test at the first missing control, since the checks after it would
        // dereference null.
        ASSERT_NE(widget, nullptr) << c.name;
        EXPECT_TRUE(widget->inherits(c.kind)) << c.name << " is " << widget->metaObject()->className();
        if (c.text == nullptr) continue;
        QString text = QString::fromUtf8(c.text);
        QString shown;
        // Text is read from buttons, labels or line edits. For any other kind, shown stays empty,
        // so an empty text such as the one for 编辑框_姓氏 passes.
        if (auto* b = qobject_cast<QAbstractButton*>(widget)) shown = b->text();
        if (auto* l = qobject_cast<QLabel*>(widget)) shown = l->text();
        if (auto* e = qobject_cast<QLineEdit*>(widget)) shown = e->text();
        EXPECT_EQ(shown, text) << c.name;
    }
    // The element boxes of the four filter rows; row 2 (all characters must carry) checked at start.
    for (int row = 0; row < 4; ++row) {
        // The boxes are named from the element and the row number, for example 选择框_金0 through
        // 选择框_土3: 20 boxes in all. Only the five in row 2 start checked.
        for (const char* element : {"金", "木", "水", "火", "土"}) {
            auto* box =
                control<QCheckBox>(QStringLiteral("选择框_%1%2").arg(QString::fromUtf8(element)).arg(row));
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->text(), QString::fromUtf8(element));
            EXPECT_EQ(box->isChecked(), row == 2);
        }
    }
    // Row 2 belongs to this check box, which starts checked to match.
    EXPECT_TRUE(control<QCheckBox>(QStringLiteral("选择框_所有字必带五行"))->isChecked());

    // The pages and their titles, in order.
    const QStringList titles = {
        QStringLiteral("模式选择"), QStringLiteral("高分模式"), QStringLiteral("诗词起名"),
        QStringLiteral("组合起名"), QStringLiteral("起小名"),   QStringLiteral("起英文名"),
        QStringLiteral("生辰八字"), QStringLiteral("姓名评分"), QStringLiteral("起名记录"),
        QStringLiteral("超吉模式"), QStringLiteral("经典模式")};
    // pageControl must hold exactly the 11 titles, in this order.
    QTabWidget* pages = window().pageControl();
    ASSERT_EQ(pages->count(), titles.size());
    for (int i = 0; i < pages->count(); ++i) EXPECT_EQ(pages->tabText(i), titles[i]);
    auto* poetry = control<QTabWidget>(QStringLiteral("高级选择夹2"));
    EXPECT_EQ(poetry->count(), 4);
    // Joining the four tab titles compares all of them and their order in one check.
    EXPECT_EQ(poetry->tabText(0) + poetry->tabText(1) + poetry->tabText(2) + poetry->tabText(3),
              QStringLiteral("选取诗词诗词取名生成名字从诗集中找名字"));

    // The list columns.
    auto headers = [&](const char* name) {
        // Reads each column header from the view's model and joins them with single spaces, so one
        // string holds the whole column set.
        QAbstractItemModel* m = control<QTableView>(QString::fromUtf8(name))->model();
        QStringList h;
        for (int c = 0; c < m->columnCount(); ++c) h << m->headerData(c, Qt::Horizontal).toString();
        return h.join(QLatin1Char(' '));
    };
    // Seven candidate lists share this nine-column layout.
    const QString candidate = QStringLiteral("编号 姓名 简体笔划 繁体笔划 五行 五格 三才 评分 名字评价");
    for (const char* list :
         {"超级列表框_高分起名", "超级列表框_诗名列表", "超级列表框_组合列表", "超级列表框_小名列表",
          "超级列表框_评分列表", "超级列表框_记录列表", "超级列表框_超吉起名"})
        EXPECT_EQ(headers(list), candidate) << list;
    EXPECT_EQ(headers("超级列表框_英文列表"), QStringLiteral("编号 英文名 中文读音 相关含义"));
    EXPECT_EQ(headers("超级列表框_诗人列表"), QStringLiteral("编号 诗人"));
    EXPECT_EQ(headers("超级列表框_诗词残"), QStringLiteral("编号 诗词标题"));
    // Both of these boxes hold only 3 to 6.
    EXPECT_EQ(items(control<QComboBox>(QStringLiteral("组合框_日子1"))), numbers(3, 6));
    EXPECT_EQ(items(control<QComboBox>(QStringLiteral("组合框_时间1"))), numbers(3, 6));

    // Toolbar: buttons at 0, 2, 4, 6, 8 and separators between them.
    QList<QAction*> tools = window().toolbar()->actions();
    // There are 9 actions: buttons at the even indices and separators at the odd ones. Index i has
    // text toolTexts[i / 2], so index 8 is 新华字典.
    ASSERT_EQ(tools.size(), 9);
    const QStringList toolTexts = {QStringLiteral("模式选择"), QStringLiteral("生辰八字"),
                                   QStringLiteral("姓名评分"), QStringLiteral("起名记录"),
                                   QStringLiteral("新华字典")};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(tools[i]->isSeparator(), i % 2 == 1) << i;
        if (i % 2 == 0) {
            EXPECT_EQ(tools[i]->text(), toolTexts[i / 2]);
        }
    }
}

TEST_F(MainWindowTest, MenusHoldTheirItemsInOrder) {
    openWindow();
    // Renders a menu as its item texts joined by spaces, with "-" for each separator. Submenu
    // entries appear by their own text.
    auto texts = [](QMenu* menu) {
        QStringList list;
        for (QAction* a : menu->actions()) list << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return list.join(QLatin1Char(' '));
    };
    QList<QAction*> top = window().menuBar()->actions();
    ASSERT_EQ(top.size(), 4);
    EXPECT_EQ(top[0]->text(), QStringLiteral("操作菜单[&C]"));
    EXPECT_EQ(top[1]->text(), QStringLiteral("育儿知识[&Y]"));
    EXPECT_EQ(top[2]->text(), QStringLiteral("算命风水[&S]"));
    EXPECT_EQ(top[3]->text(), QStringLiteral("帮助[&H]"));
    EXPECT_EQ(texts(top[0]->menu()),
              QStringLiteral("模式选择 生辰八字 姓名评分 起名记录 新华字典 - 退出程序"));
    EXPECT_EQ(texts(top[3]->menu()), QStringLiteral("更换皮肤 使用帮助 - 关于软件"));
    EXPECT_EQ(texts(top[1]->menu()),
              QStringLiteral("育儿百科 - 孕育指南 - 儿童教育 营养知识 健康讲座 安全知识"));
    EXPECT_EQ(texts(top[2]->menu()),
              QStringLiteral("起名知识 - 算命知识 星座算命 相术算命 血型算命 - 风水知识 - 开运技巧"));

    // Each of the 45 article items passes its table word and its own text.
    QSignalSpy asked(&window(), &MainWindow::articleCategoryRequested);
    // Counts the leaf items triggered across both menus.
    int items = 0;
    // Goes into submenus with the same table word. Each leaf is triggered once, and the spy must
    // grow by exactly one entry per leaf. Its two arguments are the table word and the item's own
    // text.
    std::function<void(QMenu*, const QString&)> triggerAll = [&](QMenu* menu, const QString& table) {
        for (QAction* a : menu->actions()) {
            if (a->isSeparator()) continue;
            if (a->menu()) {
                triggerAll(a->menu(), table);
                continue;
            }
            a->trigger();
            ++items;
            ASSERT_EQ(asked.size(), items);
            EXPECT_EQ(asked.last().at(0).toString(), table);
            EXPECT_EQ(asked.last().at(1).toString(), a->text());
        }
    };
    triggerAll(top[1]->menu(), QStringLiteral("育儿百科"));
    // 38 leaves sit under 育儿知识. The running total of 45 leaves 7 for 算命风水.
    EXPECT_EQ(items, 38);
    triggerAll(top[2]->menu(), QStringLiteral("算命风水"));
    EXPECT_EQ(items, 45);
}

// The date lists open at today's date, hour and minute 0, on the first page, the chart page and the
// scoring page alike; a day past the chart's last year selects the last day it has.
TEST_F(MainWindowTest, TheDateListsOpenAtTodaysDate) {
    // The clock is fixed, so "today" is known: the 19th of July 2026.
    clock().setToday({2026, 7, 19});
    openWindow();
    expectDate({{"组合框_年份", "2026"},
                {"组合框_月份", "7"},
                {"组合框_日子", "19"},
                {"组合框_时间", "0"},
                {"组合框_分钟", "0"}});
    // Action 2 is the chart button and action 4 is the scoring button (the odd indices are
    // separators).
    clickToolbar(2);
    expectDate({{"组合框_八字年份", "2026"},
                {"组合框_八字月份", "7"},
                {"组合框_八字日子", "19"},
                {"组合框_八字时间", "0"}});
    clickToolbar(4);
    expectDate({{"组合框_评分年份", "2026"},
                {"组合框_评分月份", "7"},
                {"组合框_评分日子", "19"},
                {"组合框_评分时间", "0"},
                {"组合框_评分分钟", "0"}});
    // The label is built from the first page's lists: year, month, day and hour, with the minute
    // left out.
    EXPECT_EQ(control<QLabel>(QStringLiteral("透明标签_起名日期"))->text(),
              QStringLiteral("2026年7月19日0时"));

    // 2050 is past the last year in the lists (2048), so scoring selects the last year, month and
    // day it has: 2048, 12 and 31.
    clock().setToday({2050, 3, 1});
    clickToolbar(4);
    expectDate({{"组合框_评分年份", "2048"}, {"组合框_评分月份", "12"}, {"组合框_评分日子", "31"}});
}

TEST_F(MainWindowTest, ScoringButtonThreeTimesKeepsOneCopyOfEachList) {
    openWindow();
    typeInto(control<QLineEdit>(QStringLiteral("编辑框_姓氏")), QStringLiteral("欧阳"));
    // Three presses must not append the lists three times. Each box still holds exactly one copy
    // of its range.
    for (int press = 0; press < 3; ++press) clickToolbar(4);
    EXPECT_EQ(window().pageControl()->currentIndex(), 7);
    // The surname typed on the first page is copied into the scoring page.
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("编辑框_评分姓氏"))->text(), QStringLiteral("欧阳"));
    EXPECT_EQ(items(control<QComboBox>(QStringLiteral("组合框_评分年份"))), numbers(1901, 2048));
    EXPECT_EQ(items(control<QComboBox>(QStringLiteral("组合框_评分月份"))), numbers(1, 12));
    EXPECT_EQ(items(control<QComboBox>(QStringLiteral("组合框_评分日子"))), numbers(1, 31));
    EXPECT_EQ(items(control<QComboBox>(QStringLiteral("组合框_评分时间"))), numbers(0, 23));
    EXPECT_EQ(items(control<QComboBox>(QStringLiteral("组合框_评分分钟"))), numbers(0, 59));
    expectDate({{"组合框_评分年份", "2013"},
                {"组合框_评分月份", "1"},
                {"组合框_评分日子", "1"},
                {"组合框_评分时间", "0"},
                {"组合框_评分分钟", "0"}});
}

TEST_F(MainWindowTest, BirthChartButtonShowsTheNamingDateAndResetsItsOwnDate) {
    openWindow();
    control<QComboBox>(QStringLiteral("组合框_年份"))->setCurrentText(QStringLiteral("1990"));
    control<QComboBox>(QStringLiteral("组合框_月份"))->setCurrentText(QStringLiteral("5"));
    control<QComboBox>(QStringLiteral("组合框_日子"))->setCurrentText(QStringLiteral("6"));
    control<QComboBox>(QStringLiteral("组合框_时间"))->setCurrentText(QStringLiteral("7"));
    clickToolbar(2);
    // Page 6 is the chart page, given by the titles checked above.
    EXPECT_EQ(window().pageControl()->currentIndex(), 6);
    // The label shows the date picked on the first page (1990-5-6, hour 7). The chart's own lists
    // still show the date they start with.
    EXPECT_EQ(control<QLabel>(QStringLiteral("透明标签_起名日期"))->text(),
              QStringLiteral("1990年5月6日7时"));
    expectDate({{"组合框_八字年份", "2013"},
                {"组合框_八字月份", "1"},
                {"组合框_八字日子", "1"},
                {"组合框_八字时间", "0"}});
    // A date chosen on the chart page is reset by the next visit; the lists are not doubled.
    control<QComboBox>(QStringLiteral("组合框_八字年份"))->setCurrentText(QStringLiteral("2000"));
    clickToolbar(0);
    clickToolbar(2);
    expectDate({{"组合框_八字年份", "2013"}});
    // 148 = 2048 - 1901 + 1 years and 24 hours, so the second visit added no duplicate items.
    EXPECT_EQ(control<QComboBox>(QStringLiteral("组合框_八字年份"))->count(), 148);
    EXPECT_EQ(control<QComboBox>(QStringLiteral("组合框_八字时间"))->count(), 24);
}

TEST_F(MainWindowTest, ToolbarAndMenuBringUpTheirPagesAndNothingElse) {
    openWindow();
    QSignalSpy lookup(&window(), &MainWindow::charLookupRequested);
    struct Case {
        int index;
        int page;  // -1: the page stays
    };
    // Cases are toolbar action indices. Index 8 opens the lookup and leaves the page. The odd
    // separator indices, 9, -1 and 100 must also leave the page where it was.
    const Case cases[] = {{6, 8},  {0, 0},  {4, 7},  {2, 6},  {8, -1},  {1, -1},
                          {3, -1}, {5, -1}, {7, -1}, {9, -1}, {-1, -1}, {100, -1}};
    for (const Case& c : cases) {
        int before = window().pageControl()->currentIndex();
        window().onToolbarButton(c.index);
        EXPECT_EQ(window().pageControl()->currentIndex(), c.page < 0 ? before : c.page) << c.index;
    }
    EXPECT_EQ(lookup.size(), 1);  // only index 8 opens the character lookup

    // The first five items of 操作菜单 do what the toolbar buttons do.
    const std::pair<const char*, int> menuCases[] = {
        {"起名记录", 8}, {"模式选择", 0}, {"姓名评分", 7}, {"生辰八字", 6}};
    // The four page items of 操作菜单 must land on the same pages as their toolbar buttons.
    for (auto [text, page] : menuCases) {
        QAction* item = menuItem(QStringLiteral("操作菜单"), QString::fromUtf8(text));
        ASSERT_NE(item, nullptr) << text;
        item->trigger();
        EXPECT_EQ(window().pageControl()->currentIndex(), page) << text;
    }
    // 新华字典 in the menu emits the lookup signal a second time, and changes no page.
    menuItem(QStringLiteral("操作菜单"), QStringLiteral("新华字典"))->trigger();
    EXPECT_EQ(lookup.size(), 2);
}

TEST_F(MainWindowTest, ChoosingAModeShowsItsHint) {
    openWindow();
    auto click = [](QRadioButton* b) {
        // The click falls near the left edge, at half the button's height, instead of at the
        // widget's center.
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
    };
    click(control<QRadioButton>(QStringLiteral("单选框_超吉起名")));
    // Choosing 超吉起名 sets status image 6 and its hint. Going back to 经典起名 restores image 0.
    EXPECT_EQ(window().statusImage(), 6);
    EXPECT_EQ(window().statusText(),
              QStringLiteral("系统将在1000万个名字中提取超吉名字,起名时间较长,并且不考虑单字名"));
    click(control<QRadioButton>(QStringLiteral("单选框_经典起名")));
    EXPECT_EQ(window().statusImage(), 0);
}

}  // namespace
}  // namespace lumivo::app::testing
