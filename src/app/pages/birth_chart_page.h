#pragma once
// Page 6, 生辰八字: the chart of the birth date of the first page, or of the page's own date, with the
// five strengths, 身强 or 身弱 and the 喜用神, which the parent may set for themselves.
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <optional>

#include "chart/birth_chart.h"
#include "chart/chart_balance.h"

namespace lumivo::app {

class PageHost;
class StrengthBars;

class BirthChartPage : public QWidget {
    Q_OBJECT
  public:
    explicit BirthChartPage(PageHost& host, QWidget* parent = nullptr);

    // Brought up by the toolbar or the menu: the label shows the first page's date, the page's own
    // date lists are filled again with today's date, and the chart is that of the first page's date.
    void bringUp();
    // The chart of the chosen date (the first page's unless 自定义日期 is chosen).
    void query();
    // Shows the strengths of the last chart and the 喜用神 in use: the parent's own when one is set.
    void showFavour();

  private:
    void setFavour();
    void resetFavour();

    PageHost& host_;
    QRadioButton* useNamingDate_;          // 单选框1 "使用起名日期:"
    QLabel* namingDate_;                   // 透明标签_起名日期
    QRadioButton* customDate_;             // 单选框_自定义日期 "自定义日期:"
    QComboBox* year_;                      // 组合框_八字年份
    QComboBox* month_;                     // 组合框_八字月份
    QComboBox* day_;                       // 组合框_八字日子
    QComboBox* hour_;                      // 组合框_八字时间
    QPushButton* queryButton_;             // 按钮_八字查询 "查询"
    QPlainTextEdit* chartText_;            // 编辑框_八字信息
    QLabel* elementsHolder_;               // 八字五行标签, a holder that is never shown
    QLabel* missingHolder_;                // 缺五行标签, a holder that is never shown
    ChartState chartState_;                // what the page holds from one query to the next
    bool refilling_ = false;               // the page's own lists are being filled again
    std::optional<ChartBalance> balance_;  // of the last chart
    StrengthBars* bars_;
    QLabel* strengths_;               // 标签_五行力量
    QLabel* dayMaster_;               // 标签_日主强弱
    QLabel* favour_;                  // 标签_喜用神
    QComboBox* usefulElement_;        // 组合框_用神
    QComboBox* joyfulElement_;        // 组合框_喜神, "不设" first
    QPushButton* setFavourButton_;    // 按钮_设定喜用神
    QPushButton* resetFavourButton_;  // 按钮_恢复喜用神
    QLabel* favourNote_;              // 标签_喜用神提示: what the last setting did
};

}  // namespace lumivo::app
