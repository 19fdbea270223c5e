// The balance of the five elements in a chart, 身强 or 身弱, and the 喜用神 it asks for; the parent's own
// choice of 喜用神.
#include <gtest/gtest.h>

#include <set>

#include "chart/chart_balance.h"
#include "text/gbk.h"
#include "text/gbk_literal.h"

namespace lumivo {
namespace {

struct WorkedChart {
    BirthMoment moment;
    const char* pillars;              // year month day hour
    std::array<double, 5> strengths;  // 木 火 土 金 水
    double same, other;               // 同类, 异类
    const char* dayMaster;            // 日主
    bool strong;
    const char* favoured;  // 用神 first
};

// Each chart worked by hand. A stem counts 1.0; a branch through its hidden stems (1.0; 0.7 0.3; 0.6 0.3
// 0.1); the month branch twice. The eight characters always weigh 9.0 together.
const WorkedChart kCharts[] = {
    // 庚午 辛巳 辛未 壬辰. Stems: 庚 辛 辛 金 3.0, 壬 水 1.0.
    // 午 丁.7 己.3; 巳 (month, twice) 丙 1.2 庚 .6 戊 .2; 未 己.6 丁.3 乙.1; 辰 戊.6 乙.3 癸.1.
    // 木 .1+.3 = 0.4; 火 .7+1.2+.3 = 2.2; 土 .3+.2+.6+.6 = 1.7; 金 3+.6 = 3.6; 水 1+.1 = 1.1.
    // 日主 辛金, 印 土: 同类 3.6+1.7 = 5.3 >= 异类 .4+2.2+1.1 = 3.7, 身强.
    // The other three: 水 1.1 (it produces), 木 0.4 (it controls), 火 2.2 (controls it): 木 then 水.
    {{1990, 5, 6, 7}, "庚午 辛巳 辛未 壬辰", {0.4, 2.2, 1.7, 3.6, 1.1}, 5.3, 3.7, "辛金", true, "木水"},
    // 壬辰 壬子 丁卯 庚子. Stems: 壬 壬 水 2.0, 丁 火 1.0, 庚 金 1.0.
    // 辰 戊.6 乙.3 癸.1; 子 (month, twice) 癸 2.0; 卯 乙 1.0; 子 癸 1.0.
    // 木 .3+1 = 1.3; 火 1.0; 土 0.6; 金 1.0; 水 2+.1+2+1 = 5.1.
    // 日主 丁火, 印 木: 同类 1.0+1.3 = 2.3 < 异类 .6+1+5.1 = 6.7, 身弱: 火 1.0 before 木 1.3.
    {{2013, 1, 1, 0}, "壬辰 壬子 丁卯 庚子", {1.3, 1.0, 0.6, 1.0, 5.1}, 2.3, 6.7, "丁火", false, "火木"},
    // 丁卯 庚戌 丁酉 甲辰. Stems: 丁 丁 火 2.0, 庚 金 1.0, 甲 木 1.0.
    // 卯 乙 1.0; 戌 (month, twice) 戊 1.2 辛 .6 丁 .2; 酉 辛 1.0; 辰 戊.6 乙.3 癸.1.
    // 木 1+1+.3 = 2.3; 火 2+.2 = 2.2; 土 1.2+.6 = 1.8; 金 1+.6+1 = 2.6; 水 0.1.
    // 日主 丁火, 印 木: 同类 2.2+2.3 = 4.5, 异类 1.8+2.6+.1 = 4.5: equal is 身强.
    // The other three: 土 1.8, 金 2.6, 水 0.1: 水 then 土.
    {{1987, 10, 15, 7}, "丁卯 庚戌 丁酉 甲辰", {2.3, 2.2, 1.8, 2.6, 0.1}, 4.5, 4.5, "丁火", true, "水土"},
    // 丁卯 己酉 丁卯 庚子. Stems: 丁 丁 火 2.0, 己 土 1.0, 庚 金 1.0.
    // 卯 乙 1.0; 酉 (month, twice) 辛 2.0; 卯 乙 1.0; 子 癸 1.0.
    // 木 2.0; 火 2.0; 土 1.0; 金 1+2 = 3.0; 水 1.0.
    // 日主 丁火, 印 木: 同类 2+2 = 4.0 < 异类 1+3+1 = 5.0, 身弱; 木 and 火 both 2.0: 木 first.
    {{1987, 9, 15, 0}, "丁卯 己酉 丁卯 庚子", {2.0, 2.0, 1.0, 3.0, 1.0}, 4.0, 5.0, "丁火", false, "木火"},
    // 丁卯 己酉 甲子 甲子. Stems: 丁 火 1.0, 己 土 1.0, 甲 甲 木 2.0.
    // 卯 乙 1.0; 酉 (month, twice) 辛 2.0; 子 癸 1.0; 子 癸 1.0.
    // 木 2+1 = 3.0; 火 1.0; 土 1.0; 金 2.0; 水 2.0.
    // 日主 甲木, 印 水: 同类 3+2 = 5.0 >= 异类 1+1+2 = 4.0, 身强.
    // The other three: 火 1.0, 土 1.0, 金 2.0: 火 and 土 tie, 火 first.
    {{1987, 9, 12, 0}, "丁卯 己酉 甲子 甲子", {3.0, 1.0, 1.0, 2.0, 2.0}, 5.0, 4.0, "甲木", true, "火土"},
};

std::array<std::string, 4> pillarsOf(const char* text) {
    std::array<std::string, 4> out;
    const std::string gbk = utf8ToGbk(text);
    for (size_t i = 0; i < 4; ++i) out[i] = gbk.substr(i * 5, 4);  // two GBK characters and a blank
    return out;
}

TEST(ChartBalance, WorkedChartsComputedByHand) {
    for (const WorkedChart& c : kCharts) {
        SCOPED_TRACE(c.pillars);
        const std::optional<ChartBalance> b = chartBalance(c.moment);
        ASSERT_TRUE(b);
        std::array<std::string, 4> pillars;
        ASSERT_TRUE(ChartCalendar::fourPillars(c.moment, pillars[0], pillars[1], pillars[2], pillars[3]));
        EXPECT_EQ(pillars, pillarsOf(c.pillars));
        for (int e = 0; e < kElementCount; ++e)
            EXPECT_DOUBLE_EQ(b->strength(e), c.strengths[static_cast<size_t>(e)])
                << gbkToUtf8(elementName(e));
        EXPECT_DOUBLE_EQ(b->sameTenths / 10.0, c.same);
        EXPECT_DOUBLE_EQ(b->otherTenths / 10.0, c.other);
        EXPECT_EQ(gbkToUtf8(b->dayStem + elementName(b->dayElement)), c.dayMaster);
        EXPECT_EQ(b->strong, c.strong);
        EXPECT_EQ(gbkToUtf8(b->favouredText()), c.favoured);
    }
}

// Over every month pillar and every day pillar (the year and hour fixed): the eight characters weigh
// 9.0, the 喜用神 are two different elements of the side the day master lacks, the weaker first.
TEST(ChartBalance, EveryMonthAndDayPillar) {
    for (int month = 1; month <= 60; ++month) {
        for (int day = 1; day <= 60; ++day) {
            const std::array<std::string, 4> pillars = {"甲子"_gbk, ChartCalendar::sexagenaryName(month),
                                                        ChartCalendar::sexagenaryName(day), "丙寅"_gbk};
            const std::optional<ChartBalance> b = chartBalance(pillars);
            ASSERT_TRUE(b);
            int total = 0;
            for (int t : b->tenths) total += t;
            ASSERT_EQ(total, 90);
            ASSERT_EQ(b->sameTenths + b->otherTenths, 90);
            const int self = b->dayElement, producer = (self + 4) % 5;
            const std::set<int> same = {self, producer};
            const auto [first, second] = b->favoured;
            ASSERT_NE(first, second);
            ASSERT_EQ(same.contains(first), !b->strong);
            ASSERT_EQ(same.contains(second), !b->strong);
            ASSERT_LE(b->tenths[static_cast<size_t>(first)], b->tenths[static_cast<size_t>(second)]);
        }
    }
    EXPECT_FALSE(chartBalance(std::array<std::string, 4>{"甲子"_gbk, "甲丑"_gbk, "甲子"_gbk, "甲子"_gbk}));
    EXPECT_FALSE(chartBalance(BirthMoment{2013, 2, 30, 0}));
    EXPECT_FALSE(chartBalance(BirthMoment{1900, 6, 1, 0}));
}

TEST(ChartBalance, AParentsChoiceIsOneOrTwoDifferentElements) {
    const struct {
        const char* text;
        const char* choice;
    } cases[] = {{"水", "水"},   {"金水", "金水"}, {"水金", "水金"}, {"", ""}, {"水水", ""},
                 {"金木水", ""}, {"风", ""},       {"金 ", ""},      {"a", ""}};
    for (const auto& c : cases) EXPECT_EQ(gbkToUtf8(favourChoice(utf8ToGbk(c.text))), c.choice) << c.text;
    EXPECT_EQ(favourChoice("\xcb"), "");  // half a character, as a damaged file may hold
    const ChartBalance b = *chartBalance(BirthMoment{1990, 5, 6, 7});
    EXPECT_EQ(gbkToUtf8(favourInUse(b, "")), "木水");
    EXPECT_EQ(gbkToUtf8(favourInUse(b, "火"_gbk)), "火");
    EXPECT_EQ(gbkToUtf8(favourInUse(b, "火火"_gbk)), "木水");
}

}  // namespace
}  // namespace lumivo
