#pragma once
// Page 7, 姓名评分: scores any family name and given name of one or two Chinese characters each and
// lists each name once.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QWidget>

#include "pages/kept_inputs.h"

namespace lumivo::app {

class NameListModel;
class PageHost;

class ScoringPage : public QWidget, public KeptInputs {
    Q_OBJECT
  public:
    explicit ScoringPage(PageHost& host, QWidget* parent = nullptr);

    QLineEdit* givenName;  // 编辑框_评分名字 (kept by the settings file)
    // 评分名字.
    void readSettings(const lumivo::Settings& settings) override;
    void writeSettings(lumivo::Settings& settings) const override;

    QTableView* list() const { return list_; }
    NameListModel* names() const { return names_; }
    // Brought up by the toolbar or the menu: the family name of the first page, the date lists filled
    // again with today's date.
    void bringUp();

  private:
    void onScore();  // 按钮_评分
    void showRow(int row);

    PageHost& host_;
    QLineEdit* surname_;        // 编辑框_评分姓氏
    QComboBox* year_;           // 组合框_评分年份
    QComboBox* month_;          // 组合框_评分月份
    QComboBox* day_;            // 组合框_评分日子
    QComboBox* hour_;           // 组合框_评分时间
    QComboBox* minute_;         // 组合框_评分分钟
    QPushButton* scoreButton_;  // 按钮_评分 "评分"
    QTableView* list_;          // 超级列表框_评分列表 (record rows)
    NameListModel* names_;
};

}  // namespace lumivo::app
