#pragma once
// The pages with inputs of their own: 诗词起名 (page 2), 生辰八字 (page 6), 姓名评分 (page 7) and
// 起名记录 (page 8).
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTextBrowser>
#include <QWidget>

#include "name_list_model.h"

namespace lumivo::app {

// Page 2, 诗词起名, with its own page control 高级选择夹2: 选取诗词, 诗词取名, 生成名字.
class PoetryPage : public QWidget {
    Q_OBJECT
  public:
    explicit PoetryPage(QWidget* parent = nullptr);
    QTabWidget* steps;  // 高级选择夹2
    // 选取诗词
    QTableView* poetList;  // 超级列表框_诗人列表: 编号 诗人
    NameListModel* poets;
    QTableView* poemList;  // 超级列表框_诗词残: 编号 诗词标题
    NameListModel* poems;
    QLineEdit* poetFilter;       // 编辑框_诗人筛选: part of a poet's name narrows the poet list
    QLineEdit* poemFilter;       // 编辑框_诗词筛选: part of a title narrows the poem list
    QTextBrowser* poemView;      // 网页浏览框1
    QPushButton* usePoemButton;  // 按钮2 "使用此诗词"
    // 诗词取名
    QGroupBox* charGroup;         // 分组框_诗词字符
    QWidget* charArea;            // inside the group: the parent of the character boxes (it scrolls)
    QCheckBox* templateBox;       // 选择框1 "国", never shown
    QPushButton* checkAllButton;  // 按钮3 "全选"
    QPushButton* invertButton;    // 按钮6 "反选"
    QPushButton* clearButton;     // 按钮4 "全清"
    QPushButton* generateButton;  // 按钮_诗词起名 "生成"
    // 生成名字
    QTableView* list;  // 超级列表框_诗名列表
    NameListModel* names;
    // 从诗集中找名字: names whose two characters stand in one line of a whole collection
    QComboBox* collection;              // 组合框_诗集: 诗经 楚辞 唐诗 宋词 全部
    QPushButton* sourceGenerateButton;  // 按钮_诗集生成 "生成"
    QPushButton* sourceExportButton;    // 按钮_诗集导出 "导出"
    QTableView* sourceList;             // 超级列表框_出处列表: the eight columns and 出处
    NameListModel* sourceNames;
};

// Page 6, 生辰八字.
class BirthChartPage : public QWidget {
    Q_OBJECT
  public:
    explicit BirthChartPage(QWidget* parent = nullptr);
    QRadioButton* useNamingDate;  // 单选框1 "使用起名日期:"
    QLabel* namingDate;           // 透明标签_起名日期
    QRadioButton* customDate;     // 单选框_自定义日期 "自定义日期:"
    QComboBox* year;              // 组合框_八字年份
    QComboBox* month;             // 组合框_八字月份
    QComboBox* day;               // 组合框_八字日子
    QComboBox* hour;              // 组合框_八字时间
    QPushButton* queryButton;     // 按钮_八字查询 "查询"
    QPlainTextEdit* chartText;    // 编辑框_八字信息
    QLabel* elementsHolder;       // 八字五行标签, a holder that is never shown
    QLabel* missingHolder;        // 缺五行标签, a holder that is never shown
};

// Page 7, 姓名评分.
class ScoringPage : public QWidget {
    Q_OBJECT
  public:
    explicit ScoringPage(QWidget* parent = nullptr);
    QLineEdit* surname;        // 编辑框_评分姓氏
    QLineEdit* givenName;      // 编辑框_评分名字
    QComboBox* year;           // 组合框_评分年份
    QComboBox* month;          // 组合框_评分月份
    QComboBox* day;            // 组合框_评分日子
    QComboBox* hour;           // 组合框_评分时间
    QComboBox* minute;         // 组合框_评分分钟
    QPushButton* scoreButton;  // 按钮_评分 "评分"
    QTableView* list;          // 超级列表框_评分列表 (record rows)
    NameListModel* names;
};

// Page 8, 起名记录.
class RecordsPage : public QWidget {
    Q_OBJECT
  public:
    explicit RecordsPage(QWidget* parent = nullptr);
    QTableView* list;  // 超级列表框_记录列表 (record rows)
    NameListModel* records;
    QMenu* menu;            // 记录列表菜单, shown by a right click on the list
    QAction* deleteRecord;  // "删除记录"
};

}  // namespace lumivo::app
