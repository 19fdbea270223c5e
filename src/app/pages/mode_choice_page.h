#pragma once
// Page 0, 模式选择: the baby's data that every naming mode reads, the mode choice and the start button.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <array>

#include "clickable_label.h"

namespace lumivo::app {

class ModeChoicePage : public QWidget {
    Q_OBJECT
  public:
    explicit ModeChoicePage(QWidget* parent = nullptr);

    // 宝宝信息：
    QLineEdit* surname;                    // 编辑框_姓氏
    QComboBox* sex;                        // 组合框_性别: 男, 女
    QComboBox* nameLength;                 // 组合框_名字个数: 一字, 二字
    ClickableLabel* generationCharMarker;  // 标签_设置辈份 "▽"
    QComboBox* year;                       // 组合框_年份
    QComboBox* month;                      // 组合框_月份
    QComboBox* day;                        // 组合框_日子
    QComboBox* hour;                       // 组合框_时间
    QComboBox* minute;                     // 组合框_分钟

    // The seven mode radio buttons, in the order of namingModes().
    std::array<QRadioButton*, 7> modes;
    QPushButton* startButton;  // 按钮_起名 "开始起名"
    QLabel* introduction;

    // The checked mode's index in namingModes(), -1 for none.
    int checkedMode() const;
    // Colours the generation-character marker: red while a generation character is set, else grey.
    void showGenerationCharSet(bool enabled);
};

}  // namespace lumivo::app
