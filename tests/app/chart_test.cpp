// The birth-chart page: the chart the window opens with, the two date sources of 按钮_八字查询, the
// chart always that of the date shown, day lists that hold only the days of their month, and the 喜用神
// with its working and the parent's own choice.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>
#include <array>

#include "app_test_support.h"
#include "chart/birth_chart.h"
#include "gbk_text.h"
#include "pages/strength_bars.h"

namespace lumivo::app::testing {
namespace {

struct Date {
    const char* year;
    const char* month;
    const char* day;
    const char* hour;
};

class ChartPageTest : public AppTest {
  protected:
    void SetUp() override {
        writeDataFile();
        openWindow();
    }

    QString chartText() { return control<QPlainTextEdit>(QStringLiteral("编辑框_八字信息"))->toPlainText(); }
    QString elements() { return control<QLabel>(QStringLiteral("八字五行标签"))->text(); }
    QString missing() { return control<QLabel>(QStringLiteral("缺五行标签"))->text(); }

    // The line of the chart that starts with `head`, without the head.
    QString chartLine(const QString& head) {
        for (const QString& line : chartText().split(QLatin1Char('\n')))
            if (line.startsWith(head)) return line.mid(head.size());
        return {};
    }

    void selectDate(std::initializer_list<const char*> boxes, const Date& date) {
        const char* const values[] = {date.year, date.month, date.day, date.hour};
        int i = 0;
        for (const char* name : boxes) {
            auto* box = control<QComboBox>(QString::fromUtf8(name));
            int index = box->findText(QString::fromUtf8(values[i++]));
            ASSERT_GE(index, 0) << name;
            box->setCurrentIndex(index);
        }
    }
    void selectNamingDate(const Date& date) {
        selectDate({"组合框_年份", "组合框_月份", "组合框_日子", "组合框_时间"}, date);
    }
    void selectOwnDate(const Date& date) {
        selectDate({"组合框_八字年份", "组合框_八字月份", "组合框_八字日子", "组合框_八字时间"}, date);
    }

    // The toolbar's "生辰八字", as a user clicks it.
    void openChartPage() {
        QAction* action = window().toolbar()->actions().at(2);
        QTest::mouseClick(window().toolbar()->widgetForAction(action), Qt::LeftButton);
        ASSERT_EQ(window().pageControl()->currentIndex(), kPageBirthChart);
    }
    void chooseSource(bool custom) {
        QTest::mouseClick(
            control<QRadioButton>(custom ? QStringLiteral("单选框_自定义日期") : QStringLiteral("单选框1")),
            Qt::LeftButton);
    }
    void query() { QTest::mouseClick(control<QPushButton>(QStringLiteral("按钮_八字查询")), Qt::LeftButton); }
    void clickToolbar(int index) {
        QAction* action = window().toolbar()->actions().at(index);
        QTest::mouseClick(window().toolbar()->widgetForAction(action), Qt::LeftButton);
    }
};

TEST_F(ChartPageTest, TheWindowOpensWithTheChartOfItsNamingDate) {
    const QString expectedLines = QStringLiteral(
        "公历日期：2013年1月1日0时\n\n"
        "农历日期：壬辰年    冬月  二十日  庚子时\n\n"
        "八字四柱：壬辰年  壬子月  丁卯日  庚子时\n\n"
        "八字五行：水,土,水,水,火,木,金,水, ( 五行不缺 ) \n\n"
        "五行纳音：长流水  桑柘木  炉中火  壁上土\n\n");
    const QString text = chartText();
    EXPECT_TRUE(text.startsWith(expectedLines)) << text.toStdString();
    // The dragon's advice follows at once and the text ends with it.
    EXPECT_TRUE(text.mid(expectedLines.size()).startsWith(QStringLiteral("生肖属相：龙。")))
        << text.toStdString();
    EXPECT_EQ(text, fromGbk(lumivo::queryBirthChart(BirthMoment{2013, 1, 1, 0}))
                        .replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    EXPECT_EQ(elements(), QStringLiteral("水,土,水,水,火,木,金,水,"));
    EXPECT_EQ(missing(), QString());
    EXPECT_TRUE(messageBoxes().isEmpty());
}

TEST_F(ChartPageTest, TheQueryTakesTheDateOfTheChosenSource) {
    struct Case {
        bool custom;
        Date naming;  // on page 0
        Date own;     // the chart page's own boxes
        const char* pillars;
        const char* lunar;
        const char* elements;
        const char* missing;
    };
    const Case cases[] = {
        // The naming date; the page's own date, though filled in, is not read.
        {false,
         {"1984", "2", "4", "23"},
         {"2012", "5", "21", "12"},
         "癸亥年  乙丑月  己巳日  甲子时",
         "癸亥年    正月  初三日  甲子时",
         "水,水,木,土,土,火,木,水,",
         "金"},
        // The page's own date; page 0's date is not read.
        {true,
         {"1984", "2", "4", "23"},
         {"2012", "5", "21", "12"},
         "壬辰年  乙巳月  壬午日  丙午时",
         "壬辰年    闰四月  初一日  丙午时",
         "水,土,木,火,水,火,火,火,",
         "金"},
        {true,
         {"2013", "1", "1", "0"},
         {"2013", "2", "4", "0"},
         "壬辰年  癸丑月  辛丑日  戊子时",
         "壬辰年    腊月  廿四日  戊子时",
         "水,土,水,土,金,土,土,水,",
         "木火"},
        {false,
         {"2013", "2", "4", "1"},
         {"2013", "1", "1", "0"},
         "癸巳年  甲寅月  辛丑日  己丑时",
         "癸巳年    腊月  廿四日  己丑时",
         "水,火,木,木,金,土,土,土,",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pillars);
        selectNamingDate(c.naming);
        openChartPage();
        selectOwnDate(c.own);
        chooseSource(c.custom);
        query();
        EXPECT_EQ(chartLine(QStringLiteral("八字四柱：")), QString::fromUtf8(c.pillars));
        EXPECT_EQ(chartLine(QStringLiteral("农历日期：")), QString::fromUtf8(c.lunar));
        EXPECT_EQ(elements(), QString::fromUtf8(c.elements));
        EXPECT_EQ(missing(), QString::fromUtf8(c.missing));
        const Date& used = c.custom ? c.own : c.naming;
        EXPECT_EQ(chartLine(QStringLiteral("公历日期：")),
                  QStringLiteral("%1年%2月%3日%4时").arg(used.year, used.month, used.day, used.hour));
    }
    EXPECT_TRUE(messageBoxes().isEmpty());
}

// Whatever the parent does on the page, the chart shown is that of the date the page shows for its
// chosen source: the label's date with 使用起名日期, the page's own lists with 自定义日期.
TEST_F(ChartPageTest, TheChartIsAlwaysThatOfTheDateShownAboveIt) {
    auto shownDate = [this] {
        if (control<QRadioButton>(QStringLiteral("单选框1"))->isChecked())
            return control<QLabel>(QStringLiteral("透明标签_起名日期"))->text();
        QStringList parts;
        for (const char* name : {"组合框_八字年份", "组合框_八字月份", "组合框_八字日子", "组合框_八字时间"})
            parts << control<QComboBox>(QString::fromUtf8(name))->currentText();
        return QStringLiteral("%1年%2月%3日%4时").arg(parts[0], parts[1], parts[2], parts[3]);
    };
    auto expectChartOfShownDate = [&](const char* step) {
        EXPECT_EQ(chartLine(QStringLiteral("公历日期：")), shownDate()) << step;
        EXPECT_TRUE(messageBoxes().isEmpty()) << step;
    };
    // The first page's date, then the page.
    selectNamingDate({"2012", "2", "29", "7"});
    openChartPage();
    EXPECT_EQ(control<QLabel>(QStringLiteral("透明标签_起名日期"))->text(),
              QStringLiteral("2012年2月29日7时"));
    expectChartOfShownDate("brought up");
    // A date of the page's own, queried.
    chooseSource(true);
    expectChartOfShownDate("own source chosen");
    selectOwnDate({"1990", "5", "6", "7"});
    query();
    EXPECT_EQ(chartLine(QStringLiteral("公历日期：")), QStringLiteral("1990年5月6日7时"));
    // Away and back: the page's own lists are today's again, and the chart is the first page's date.
    clickToolbar(0);
    openChartPage();
    EXPECT_TRUE(control<QRadioButton>(QStringLiteral("单选框1"))->isChecked());
    expectChartOfShownDate("back on the page");
    EXPECT_EQ(chartLine(QStringLiteral("公历日期：")), QStringLiteral("2012年2月29日7时"));
    // The page's own source chosen, or a date picked in its lists, without pressing 查询.
    chooseSource(true);
    expectChartOfShownDate("own source chosen again");
    selectOwnDate({"2012", "5", "21", "12"});
    expectChartOfShownDate("own date picked");
    auto* month = control<QComboBox>(QStringLiteral("组合框_八字月份"));
    chooseSource(false);
    month->setCurrentText(QStringLiteral("2"));
    Q_EMIT month->activated(month->currentIndex());  // as a user picks it: the own date is meant
    EXPECT_TRUE(control<QRadioButton>(QStringLiteral("单选框_自定义日期"))->isChecked());
    expectChartOfShownDate("own month picked");
    EXPECT_EQ(chartLine(QStringLiteral("公历日期：")), QStringLiteral("2012年2月21日12时"));
}

// The day lists hold the days of their month, so no date that the calendar lacks can be chosen (and a
// chart or a report never goes without a word for one).
TEST_F(ChartPageTest, TheDayListsHoldTheDaysOfTheirMonth) {
    openChartPage();
    const std::array<std::array<const char*, 3>, 3> pages = {{
        {"组合框_年份", "组合框_月份", "组合框_日子"},
        {"组合框_八字年份", "组合框_八字月份", "组合框_八字日子"},
        {"组合框_评分年份", "组合框_评分月份", "组合框_评分日子"},
    }};
    clickToolbar(4);
    for (const auto& names : pages) {
        SCOPED_TRACE(names[2]);
        auto* year = control<QComboBox>(QString::fromUtf8(names[0]));
        auto* month = control<QComboBox>(QString::fromUtf8(names[1]));
        auto* day = control<QComboBox>(QString::fromUtf8(names[2]));
        // Every month of every year the lists offer.
        for (int y = 0; y < year->count(); ++y) {
            year->setCurrentIndex(y);
            for (int m = 0; m < 12; ++m) {
                day->setCurrentIndex(day->count() - 1);
                month->setCurrentIndex(m);
                const QDate first(year->currentText().toInt(), m + 1, 1);
                ASSERT_EQ(day->count(), first.daysInMonth()) << first.toString(Qt::ISODate).toStdString();
                ASSERT_EQ(day->itemText(day->count() - 1), QString::number(first.daysInMonth()));
            }
        }
        // The chosen day stays where the new month has it, else becomes the month's last.
        const std::pair<std::array<int, 3>, int> moves[] = {
            {{2013, 31, 2}, 28}, {{2012, 31, 2}, 29}, {{2013, 15, 2}, 15}, {{2013, 30, 4}, 30}};
        for (const auto& [from, kept] : moves) {
            year->setCurrentText(QString::number(from[0]));
            month->setCurrentText(QStringLiteral("1"));
            day->setCurrentText(QString::number(from[1]));
            month->setCurrentText(QString::number(from[2]));
            EXPECT_EQ(day->currentText(), QString::number(kept)) << from[0] << "-" << from[2];
        }
    }
    EXPECT_TRUE(messageBoxes().isEmpty());
}

class FavourTest : public ChartPageTest {
  protected:
    QString favourText() { return control<QLabel>(QStringLiteral("标签_喜用神"))->text(); }
    QString note() { return control<QLabel>(QStringLiteral("标签_喜用神提示"))->text(); }
    void choose(const char* useful, const char* joyful) {
        for (auto [name, text] : {std::pair{"组合框_用神", useful}, std::pair{"组合框_喜神", joyful}}) {
            auto* box = control<QComboBox>(QString::fromUtf8(name));
            box->setCurrentIndex(box->findText(QString::fromUtf8(text)));
        }
        QTest::mouseClick(control<QPushButton>(QStringLiteral("按钮_设定喜用神")), Qt::LeftButton);
    }
    std::string favourInRequest() {
        control<QCheckBox>(QStringLiteral("选择框_按喜用神选字"))->setChecked(true);
        const GenerationRequest r = window().modes().request(lumivo::NamingMode::SuperLucky);
        EXPECT_TRUE(r.favourChart);
        return r.chosenFavour;
    }
};

// 2013-1-1 0时: 木 1.3 火 1.0 土 0.6 金 1.0 水 5.1, 日主丁火 身弱, 喜用神 火木.
TEST_F(FavourTest, TheChartShowsItsWorkingAndAChosenFavourSurvivesARestart) {
    openChartPage();
    EXPECT_EQ(control<StrengthBars>(QStringLiteral("图形_五行力量"))->tenths(),
              (std::array<int, 5>{13, 10, 6, 10, 51}));
    EXPECT_EQ(control<QLabel>(QStringLiteral("标签_五行力量"))->text(),
              QStringLiteral("五行力量：木 1.3 火 1.0 土 0.6 金 1.0 水 5.1"));
    EXPECT_EQ(control<QLabel>(QStringLiteral("标签_日主强弱"))->text(),
              QStringLiteral("日主丁火，同类（火、木）2.3，异类（土、金、水）6.7，同类少于异类，身弱。"));
    EXPECT_EQ(favourText(),
              QStringLiteral("喜用神：火木（用神火、喜神木；身弱，取生日主的一行和日主本身的一行）"));
    EXPECT_FALSE(control<QPushButton>(QStringLiteral("按钮_恢复喜用神"))->isEnabled());
    EXPECT_EQ(favourInRequest(), "");

    // The same element twice is no choice; nothing is written.
    choose("水", "水");
    EXPECT_TRUE(note().contains(QStringLiteral("不能是同一行")));
    EXPECT_EQ(readSettingsFile().find(gbk("喜用神")), std::string::npos);

    choose("水", "金");
    EXPECT_EQ(note(),
              QStringLiteral("已把喜用神设为水金并保存；超吉起名的“按喜用神选字”和名字分析都按它来。"));
    EXPECT_NE(readSettingsFile().find(gbk("喜用神=水金")), std::string::npos);

    openWindow();  // the previous window shuts down first, as a restart does
    openChartPage();
    EXPECT_EQ(favourText(),
              QStringLiteral("喜用神：水金（用神水、喜神金；由您自己设定，按八字算出的是火木）"));
    EXPECT_EQ(favourInRequest(), gbk("水金"));

    // One element alone is a choice too; the reset goes back to the chart's and says so.
    choose("土", "不设");
    EXPECT_EQ(favourInRequest(), gbk("土"));
    QTest::mouseClick(control<QPushButton>(QStringLiteral("按钮_恢复喜用神")), Qt::LeftButton);
    EXPECT_EQ(note(), QStringLiteral("已恢复按八字计算的喜用神并保存。"));
    EXPECT_TRUE(favourText().startsWith(QStringLiteral("喜用神：火木（")));
    EXPECT_EQ(favourInRequest(), "");
    openWindow();
    EXPECT_TRUE(favourText().startsWith(QStringLiteral("喜用神：火木（")));
    EXPECT_TRUE(messageBoxes().isEmpty());
}

}  // namespace
}  // namespace lumivo::app::testing
