#pragma once
// The result pages of the scored modes with a list and their own buttons: 高分模式 (page 1),
// 组合起名 (page 3), 起小名 (page 4), 起英文名 (page 5), 超吉模式 (page 9) and 经典模式 (page 10).
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QWidget>
#include <array>

#include "name_list_model.h"

namespace lumivo::app {

// Page 1, 高分模式.
class HighScorePage : public QWidget {
    Q_OBJECT
  public:
    explicit HighScorePage(QWidget* parent = nullptr);
    QTableView* list;  // 超级列表框_高分起名 (NameCandidate rows)
    NameListModel* names;
    QPushButton* pauseButton;   // 按钮_高分暂停 "暂停" / "继续"
    QPushButton* againButton;   // 按钮_再生成一次 "不满意?再生成一次"
    QPushButton* exportButton;  // 按钮_高分导出 "导出列表"
    // 选择框_排除不宜名字 "排除谐音不雅、字义不佳的名字": one choice shared by every result page.
    QCheckBox* avoidUnfit;
};

// Page 3, 组合起名.
class CombinationPage : public QWidget {
    Q_OBJECT
  public:
    explicit CombinationPage(QWidget* parent = nullptr);
    QLineEdit* chars;             // 编辑框_组合的字
    QPushButton* generateButton;  // 按钮_组合起名 "生成"
    // 选择框_排除不宜名字 "排除谐音不雅、字义不佳的名字": one choice shared by every result page.
    QCheckBox* avoidUnfit;
    QTableView* list;             // 超级列表框_组合列表
    NameListModel* names;
};

// Page 4, 起小名.
class PetNamePage : public QWidget {
    Q_OBJECT
  public:
    explicit PetNamePage(QWidget* parent = nullptr);
    QRadioButton* styleAA;        // 单选框_AA型
    QRadioButton* styleXiaoA;     // 单选框_小A型
    QRadioButton* styleAEr;       // 单选框_A儿型
    QRadioButton* styleAhA;       // 单选框_阿A型
    QPushButton* generateButton;  // 按钮_起小名 "点击生成"
    // 选择框_排除不宜名字 "排除谐音不雅、字义不佳的名字": one choice shared by every result page.
    QCheckBox* avoidUnfit;
    QTableView* list;             // 超级列表框_小名列表
    NameListModel* names;
};

// Page 5, 起英文名.
class EnglishNamePage : public QWidget {
    Q_OBJECT
  public:
    explicit EnglishNamePage(QWidget* parent = nullptr);
    QLineEdit* surname;           // 编辑框_英文姓氏
    QLineEdit* givenName;         // 编辑框_英文名字
    QRadioButton* masculine;      // 单选框_男性化
    QRadioButton* feminine;       // 单选框_女性化
    QRadioButton* neutral;        // 单选框_中性化
    QComboBox* lengthFrom;        // 组合框_日子1: 3 to 6
    QComboBox* lengthTo;          // 组合框_时间1: 3 to 6
    QPushButton* generateButton;  // 按钮_英文起名 "生成"
    QTableView* list;             // 超级列表框_英文列表: 编号 英文名 中文读音 相关含义
    NameListModel* names;
};

// Page 9, 超吉模式.
class SuperLuckyPage : public QWidget {
    Q_OBJECT
  public:
    explicit SuperLuckyPage(QWidget* parent = nullptr);
    // The four filter rows: 选择框_第二个字五行限定, 选择框_第三个字五行限定, 选择框_所有字必带五行,
    // 选择框_所有字不能带五行.
    std::array<QCheckBox*, 4> rowBoxes;
    // Per row the element boxes 选择框_金N, 选择框_木N, 选择框_水N, 选择框_火N, 选择框_土N.
    std::array<std::array<QCheckBox*, 5>, 4> elementBoxes;
    QTableView* list;  // 超级列表框_超吉起名
    NameListModel* names;
    QLabel* principle;            // the text of the group 超“吉”筛选原理
    QPushButton* generateButton;  // 按钮_超吉生成 "生成"
    QPushButton* pauseButton;     // 按钮_超吉暂停 "暂停"
    QPushButton* exportButton;    // 按钮_超吉导出 "导出"
    // 选择框_排除不宜名字 "排除谐音不雅、字义不佳的名字": one choice shared by every result page.
    QCheckBox* avoidUnfit;
    // 选择框_补八字所缺五行: only names with a given-name character of an element the chart of the first
    // page's date lacks.
    QCheckBox* complementChart;
};

// Page 10, 经典模式.
class ClassicPage : public QWidget {
    Q_OBJECT
  public:
    explicit ClassicPage(QWidget* parent = nullptr);
    QPlainTextEdit* names;      // 编辑框_经典名字
    QPushButton* againButton;   // 按钮_经典生成 "不满意?再生成一次"
    QPushButton* exportButton;  // 按钮_经典导出 "导出"
    // 选择框_排除不宜名字 "排除谐音不雅、字义不佳的名字": one choice shared by every result page.
    QCheckBox* avoidUnfit;
};

}  // namespace lumivo::app
