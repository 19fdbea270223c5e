// The birth chart text, its elements and sound elements, the missing elements and the zodiac advice.
#include <gtest/gtest.h>

#include "chart/birth_chart.h"
#include "chart/chart_advice.h"
#include "text/gbk.h"
#include "text/gbk_literal.h"

namespace lumivo {
namespace {

// Turns GBK output into UTF-8 so comparisons and failure messages stay readable.
std::string utf8(const std::string& gbk) {
    return gbkToUtf8(gbk);
}

// The size check comes first, so compare is never given an offset past the start.
bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Advice for a 辰 year pillar, with CR LF blank lines. It is the tail of the first test's text and
// what appendZodiacAdvice adds for 壬辰.
const char* kDragonAdvice =
    "生肖属相：龙。\r\n\r\n龙年出生的人取名偏旁部首：\r\n\r\n宜：水、金、玉、白、赤、月、鱼、酉、人、氵、钅等"
    "部首为吉。"
    "\r\n\r\n忌：土、田、木、禾、示、心、日、石、艹、力、刀、纟、犭、火等部首。";

// 2013-01-01 falls before 立春, so the year pillar is still 壬辰 and the dragon advice closes the
// text. The element list gives each pillar's stem and branch in turn, and all five elements
// appear.
TEST(BirthChart, TextOfTheNamingDateByteForByte) {
    ChartState state;
    queryBirthChart(state, {2013, 1, 1, 0});
    const std::string expected = std::string("公历日期：2013年1月1日0时\r\n\r\n") +
                                 "农历日期：壬辰年    冬月  二十日  庚子时\r\n\r\n" +
                                 "八字四柱：壬辰年  壬子月  丁卯日  庚子时\r\n\r\n" +
                                 "八字五行：水,土,水,水,火,木,金,水, ( 五行不缺 ) \r\n\r\n" +
                                 "五行纳音：长流水  桑柘木  炉中火  壁上土\r\n\r\n" + kDragonAdvice;
    EXPECT_EQ(state.chartText, utf8ToGbk(expected));
    EXPECT_EQ(utf8(state.elementList), "水,土,水,水,火,木,金,水,");
    EXPECT_EQ(state.missingElements, "");
    EXPECT_EQ(utf8(state.pillarsLine), "壬辰年  壬子月  丁卯日  庚子时");
    // The overload that takes only a moment returns the same text the state-filling overload
    // stores.
    EXPECT_EQ(queryBirthChart(BirthMoment{2013, 1, 1, 0}), state.chartText);
}

// At 23h on 1984-02-04 the hour pillar is already 甲子 while the day stays 正月初三 of 癸亥. 2012-05-21 is
// the first day of the leap fourth month, shown as 闰四月.
TEST(BirthChart, LunarLinesOfTheEdgeCases) {
    struct Case {
        BirthMoment moment;
        const char* line;
    } cases[] = {
        {{1984, 2, 4, 23}, "农历日期：癸亥年    正月  初三日  甲子时\r\n"},
        {{2012, 5, 21, 12}, "农历日期：壬辰年    闰四月  初一日  丙午时\r\n"},
    };
    for (const Case& c : cases) {
        std::string text = utf8(queryBirthChart(c.moment));
        EXPECT_NE(text.find(c.line), std::string::npos) << text;
    }
}

// 甲丑 pairs a yang stem with a yin branch, so it is no pillar. Like the empty input, it yields
// empty strings.
TEST(BirthChart, ElementPairsAndSoundElements) {
    struct Case {
        const char* pillar;
        const char* pair;
        const char* sound;
    } cases[] = {
        {"甲子", "木,水,", "海中金"},
        {"乙丑", "木,土,", "海中金"},
        {"丙寅", "火,木,", "炉中火"},
        {"戊辰", "土,土,", "大林木"},
        {"甲午", "木,火,", "砂石金"},
        {"辛酉", "金,金,", "石榴木"},
        {"癸亥", "水,水,", "大海水"},
        {"甲丑", "", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf8(elementPair(utf8ToGbk(c.pillar))), c.pair) << c.pillar;
        EXPECT_EQ(utf8(soundElement(utf8ToGbk(c.pillar))), c.sound) << c.pillar;
    }
}

// Missing elements follow the fixed order 金木水火土 whatever order the list has, and an empty list
// lacks all five.
TEST(BirthChart, MissingElementsInTheirFixedOrder) {
    struct Case {
        const char* list;
        const char* summary;
        const char* missing;
    } cases[] = {
        {"水,土,水,水,火,木,金,水,", "五行不缺", ""},
        {"水,金,木,水,金,木,水,水,", "五行缺：火土", "火土"},
        {"土,土,土,土,土,土,土,土,", "五行缺：金木水火", "金木水火"},
        {"", "五行缺：金木水火土", "金木水火土"},
    };
    for (const Case& c : cases) {
        // The preset value shows the out-parameter is overwritten, down to the empty string.
        std::string missing = "stale";
        EXPECT_EQ(utf8(missingElementsSummary(utf8ToGbk(c.list), missing)), c.summary) << c.list;
        EXPECT_EQ(utf8(missing), c.missing) << c.list;
    }
}

// The animal changes at 立春, which this chart places between 0h and 1h on 2013-02-04. The 1984 case
// shows that the lunar new year alone does not change it.
TEST(BirthChart, ZodiacAdviceFollowsLiChunNotTheLunarNewYear) {
    struct Case {
        BirthMoment moment;
        const char* tail;
    } cases[] = {
        {{2013, 2, 4, 0}, "火等部首。"},           // before 立春: dragon
        {{2013, 2, 4, 1}, "父、纟等部首。 "},      // after: snake, whose text ends with a blank
        {{1984, 2, 3, 12}, "几、皮、父等部首。"},  // after the lunar new year, before 立春: pig
        {{2014, 6, 1, 12}, "酉、马等部首。 "},     // horse, also ending with a blank
    };
    for (const Case& c : cases) {
        std::string text = queryBirthChart(c.moment);
        EXPECT_TRUE(endsWith(text, utf8ToGbk(c.tail))) << utf8(text);
    }
    // An empty year pillar appends nothing; 壬辰 appends exactly the dragon text.
    std::string text = "x";
    appendZodiacAdvice("", text);
    EXPECT_EQ(text, "x");
    appendZodiacAdvice("壬辰"_gbk, text);
    EXPECT_EQ(text, "x" + utf8ToGbk(kDragonAdvice));
}

TEST(BirthChart, AMomentWithoutPillarsKeepsTheElementsOfThePreviousQuery) {
    ChartState state;
    queryBirthChart(state, {2013, 1, 1, 0});
    // The snapshot lets the later queries show which fields an unusable moment leaves untouched.
    const ChartState before = state;

    // Before the first day the chart serves: four empty pillars, elements as they were.
    queryBirthChart(state, {1901, 1, 10, 8});
    EXPECT_EQ(state.pillars[0], "");
    EXPECT_EQ(state.elementList, before.elementList);
    EXPECT_EQ(state.soundElements, before.soundElements);
    EXPECT_NE(utf8(state.chartText).find("八字四柱：年  月  日  时\r\n"), std::string::npos);
    // With an empty year pillar the text stops after the sound-element line.
    EXPECT_TRUE(endsWith(state.chartText, "壁上土\r\n\r\n"_gbk));  // no advice for an empty year pillar

    // A year of 1900 or earlier leaves even the pillars as they were.
    queryBirthChart(state, {2013, 1, 1, 0});
    // The state is refilled first, so the pillars compared below are known. A year of 1900 keeps
    // them, while the date line still shows the new moment.
    queryBirthChart(state, {1900, 5, 5, 5});
    EXPECT_EQ(state.pillars, before.pillars);
    EXPECT_NE(utf8(state.chartText).find("公历日期：1900年5月5日5时\r\n"), std::string::npos);
}

}  // namespace
}  // namespace lumivo
