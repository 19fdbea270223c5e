// The birth-chart page: the chart the window opens with, the two date sources of 按钮_八字查询, a day
// that its month does not have, and the 喜用神 with its working and the parent's own choice.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>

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

TEST_F(ChartPageTest, BringingThePageUpDoesNotRedoTheChart) {
    const QString before = chartText();
    selectNamingDate({"1990", "5", "6", "7"});
    openChartPage();
    EXPECT_EQ(control<QLabel>(QStringLiteral("透明标签_起名日期"))->text(),
              QStringLiteral("1990年5月6日7时"));
    EXPECT_EQ(chartText(), before);
}

TEST_F(ChartPageTest, ADayTheMonthDoesNotHaveGivesAMessageAndKeepsTheChart) {
    struct Case {
        bool custom;
        Date date;
        const char* message;
    };
    const Case cases[] = {
        {true, {"2013", "2", "30", "5"}, "2013年2月没有30日"},
        {false, {"2021", "4", "31", "0"}, "2021年4月没有31日"},
        {true, {"2023", "2", "29", "0"}, "2023年2月没有29日"},
    };
    openChartPage();
    chooseSource(true);
    selectOwnDate({"2012", "5", "21", "12"});
    query();
    const QString text = chartText(), elementList = elements(), missingList = missing();
    ASSERT_TRUE(text.contains(QStringLiteral("闰四月")));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        chooseSource(c.custom);
        if (c.custom)
            selectOwnDate(c.date);
        else
            selectNamingDate(c.date);
        query();
        QList<QMessageBox*> boxes = messageBoxes();
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_EQ(boxes[0]->windowTitle(), QStringLiteral("提示"));
        EXPECT_TRUE(boxes[0]->text().contains(QString::fromUtf8(c.message)))
            << boxes[0]->text().toStdString();
        EXPECT_EQ(chartText(), text);
        EXPECT_EQ(elements(), elementList);
        EXPECT_EQ(missing(), missingList);
        boxes[0]->accept();
        QCoreApplication::processEvents();
    }
    // 29 February of a leap year exists.
    selectOwnDate({"2012", "2", "29", "0"});
    chooseSource(true);
    query();
    EXPECT_TRUE(messageBoxes().isEmpty());
    EXPECT_TRUE(chartLine(QStringLiteral("公历日期：")).startsWith(QStringLiteral("2012年2月29日")));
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
        const GenerationRequest r = window().generationRequest(lumivo::NamingMode::SuperLucky);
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
