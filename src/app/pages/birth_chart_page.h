#pragma once
// Page 6, 生辰八字: the chart of the birth date of the first page, or of the page's own date.
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include "chart/birth_chart.h"

namespace lumivo::app {

class PageHost;

class BirthChartPage : public QWidget {
    Q_OBJECT
  public:
    explicit BirthChartPage(PageHost& host, QWidget* parent = nullptr);

    // Brought up by the toolbar or the menu: the label shows the first page's date, the page's own
    // date lists are filled again with today's date, and the chart is that of the first page's date.
    void bringUp();
    // The chart of the chosen date (the first page's unless 自定义日期 is chosen).
    void query();

  private:
    PageHost& host_;
    QRadioButton* useNamingDate_;  // 单选框1 "使用起名日期:"
    QLabel* namingDate_;           // 透明标签_起名日期
    QRadioButton* customDate_;     // 单选框_自定义日期 "自定义日期:"
    QComboBox* year_;              // 组合框_八字年份
    QComboBox* month_;             // 组合框_八字月份
    QComboBox* day_;               // 组合框_八字日子
    QComboBox* hour_;              // 组合框_八字时间
    QPushButton* queryButton_;     // 按钮_八字查询 "查询"
    QPlainTextEdit* chartText_;    // 编辑框_八字信息
    QLabel* elementsHolder_;       // 八字五行标签, a holder that is never shown
    QLabel* missingHolder_;        // 缺五行标签, a holder that is never shown
    ChartState chartState_;        // what the page holds from one query to the next
    bool refilling_ = false;       // the page's own lists are being filled again
};

}  // namespace lumivo::app
