// The sound and meaning checks on the fixture data: the report's sections, the marks of the lists, and
// the two filters of a generation job.
#include <gtest/gtest.h>

#include <set>

#include "analysis/name_report.h"
#include "generation/generation_job.h"
#include "generation/name_row_text.h"
#include "refdata/reference_load.h"
#include "refdata/reference_store.h"
#include "support/fixture_db.h"
#include "support/recording_sink.h"
#include "text/characters.h"
#include "text/gbk.h"
#include "text/gbk_literal.h"

namespace lumivo {
namespace {

using lumivo::testing::RecordingSink;

class NameChecks : public ::testing::Test {
  protected:
    void SetUp() override {
        lumivo::testing::writeFixtureDb(dir.path() / "namedata.db", {.builtinChars = true});
        ASSERT_TRUE(loadReferenceData(store, (dir.path() / "namedata.db").string(), nullptr));
    }
    void run(const GenerationRequest& r) {
        GenerationJob job(store);
        job.start(r, sink);
        job.wait();
    }
    GenerationRequest request(NamingMode mode, const char* family, int length) {
        GenerationRequest r;
        r.mode = mode;
        r.familyName = utf8ToGbk(family);
        r.givenLength = length;
        r.sex = "男"_gbk;
        r.shuffleSeed = 7;
        return r;
    }
    lumivo::testing::TempDir dir;
    ReferenceStore store;
    std::shared_ptr<RecordingSink> sink = std::make_shared<RecordingSink>();
};

bool holds(const std::string& gbkText, const std::string& utf8) {
    return gbkToUtf8(gbkText).find(utf8) != std::string::npos;
}

TEST_F(NameChecks, ReportTellsTheSoundAndWithABirthDateTheChart) {
    std::string page = buildNameReport(store, "杜"_gbk, "子腾"_gbk).page;
    EXPECT_TRUE(holds(page, "dù zǐ téng"));
    EXPECT_TRUE(holds(page, "平仄：仄仄平"));
    EXPECT_TRUE(holds(page, "读音近似“肚子疼”"));
    EXPECT_FALSE(holds(page, "八字五行"));
    // The new sections follow the score and the page still ends as before.
    EXPECT_LT(gbkToUtf8(page).find("姓名五格评分"), gbkToUtf8(page).find("读音："));
    EXPECT_EQ(page.substr(page.size() - 7), "</html>");

    page = buildNameReport(store, "曾"_gbk, "伟"_gbk, BirthMoment{1990, 5, 6, 7}).page;
    EXPECT_TRUE(holds(page, "zēng wěi"));
    EXPECT_TRUE(holds(page, "“曾”作姓氏读 zēng，另有 céng 等读音。"));
    EXPECT_TRUE(holds(page, "八字五行缺：木。"));
    EXPECT_TRUE(holds(page, "名字中没有五行属木的字"));
    EXPECT_TRUE(holds(page, "“伟”的部首“亻”不在宜忌之列。"));
    // The five strengths with their working and bars (40 pixels to 1.0), and the 喜用神 the name lacks.
    EXPECT_TRUE(holds(page, "五行力量：木 0.4 火 2.2 土 1.7 金 3.6 水 1.1"));
    EXPECT_TRUE(holds(page, "width:16px;") && holds(page, "width:144px;"));
    EXPECT_TRUE(holds(page, "日主辛金，同类（金、土）5.3，异类（木、火、水）3.7，同类不少于异类，身强。"));
    EXPECT_TRUE(
        holds(page, "喜用神：木水（用神木、喜神水；身强，取日主所生、所克和克日主的三行中最弱的两行）。"));
    EXPECT_TRUE(holds(page, "名字中没有五行属木、水的字，不合喜用神。"));
    EXPECT_TRUE(holds(page, "别处算出的喜用神可能不同"));
    // The parent's own 喜用神 takes the place of the computed one, which is still named.
    page = buildNameReport(store, "曾"_gbk, "伟"_gbk, BirthMoment{1990, 5, 6, 7}, {}, "土"_gbk).page;
    EXPECT_TRUE(holds(page, "喜用神：土（用神土；由您自己设定，按八字算出的是木水）。"));
    EXPECT_TRUE(holds(page, "“伟”五行属土，合乎喜用神。"));

    // A day the chart does not serve: the section says why it has no chart.
    page = buildNameReport(store, "曾"_gbk, "伟"_gbk, BirthMoment{1901, 1, 5, 0}).page;
    EXPECT_TRUE(holds(page, "八字五行："));
    EXPECT_TRUE(holds(page, "八字只能排1901年2月19日到2048年12月31日之间的日期"));

    page = buildNameReport(store, "欧阳"_gbk, "谁"_gbk).page;
    EXPECT_TRUE(holds(page, "“谁”字义不佳（代词）"));
}

TEST_F(NameChecks, ListsMarkNamesAndTheOptionSkipsThem) {
    // 经典起名 for a boy of one character holds 谁 and 这.
    auto classicNames = [&](bool avoid) {
        GenerationRequest r = request(NamingMode::Classic, "欧阳", 1);
        r.avoidUnfit = avoid;
        sink = std::make_shared<RecordingSink>();
        run(r);
        return gbkToUtf8(sink->classicText);
    };
    std::string all = classicNames(false), kept = classicNames(true);
    EXPECT_NE(all.find("欧阳谁"), std::string::npos);
    EXPECT_NE(all.find("欧阳这"), std::string::npos);
    EXPECT_EQ(kept.find("谁"), std::string::npos);
    EXPECT_EQ(kept.find("这"), std::string::npos);

    // 组合起名 lists every pair: the marked rows are exactly those the option leaves out.
    GenerationRequest r = request(NamingMode::Combination, "杜", 2);
    r.combinationText = "子腾谁明"_gbk;
    run(r);
    std::set<std::string> marked, unmarked;
    for (const NameCandidate& row : sink->lists[ResultList::Combination])
        (row.note.empty() ? unmarked : marked).insert(gbkToUtf8(nameCell(row, NameColumn::Name)));
    EXPECT_TRUE(marked.count("杜子腾"));
    EXPECT_TRUE(marked.count("杜明谁"));
    EXPECT_TRUE(unmarked.count("杜子明"));
    for (const NameCandidate& row : sink->lists[ResultList::Combination])
        if (nameCell(row, NameColumn::Name) == "杜子腾"_gbk) {
            EXPECT_EQ(gbkToUtf8(row.note), "读音近似“肚子疼”");
        }

    sink = std::make_shared<RecordingSink>();
    r.avoidUnfit = true;
    run(r);
    std::set<std::string> listed;
    for (const NameCandidate& row : sink->lists[ResultList::Combination]) {
        listed.insert(gbkToUtf8(nameCell(row, NameColumn::Name)));
        EXPECT_TRUE(row.note.empty());
    }
    EXPECT_EQ(listed, unmarked);
}

TEST_F(NameChecks, SuperLuckyKeepsNamesThatSupplyTheMissingElement) {
    GenerationRequest r = request(NamingMode::SuperLucky, "张", 2);
    r.filters[kMustHaveRow] = {true, {true, true, true, true, true}};
    r.complementChart = BirthMoment{1990, 5, 6, 7};  // the chart lacks 木
    run(r);
    const auto& rows = sink->lists[ResultList::SuperLucky];
    ASSERT_FALSE(rows.empty());
    for (const NameCandidate& row : rows) {
        // 五行 holds the family name's element, then the given name's.
        EXPECT_NE(gbkToUtf8(row.elements.substr(2)).find("木"), std::string::npos)
            << gbkToUtf8(nameCell(row, NameColumn::Name));
    }
    EXPECT_TRUE(sink->notices.empty());

    // A chart that lacks nothing is said so, and the run lists as without the filter.
    sink = std::make_shared<RecordingSink>();
    r.complementChart = BirthMoment{2013, 1, 1, 0};
    run(r);
    ASSERT_EQ(sink->notices.size(), 1u);
    EXPECT_EQ(gbkToUtf8(noticeText(sink->notices[0])), "八字五行不缺，本次不按“补八字所缺五行”筛选名字。");
    auto plain = std::make_shared<RecordingSink>();
    r.complementChart.reset();
    GenerationJob job(store);
    job.start(r, plain);
    job.wait();
    EXPECT_EQ(sink->lists[ResultList::SuperLucky].size(), plain->lists[ResultList::SuperLucky].size());
}

TEST_F(NameChecks, SuperLuckyKeepsNamesThatSupplyTheFavouredElements) {
    const struct {
        const char* chosen;
        const char* elements;                                    // a listed given name holds one of them
    } cases[] = {{"", "木水"}, {"火", "火"}, {"金土", "金土"}};  // 1990-5-6 7时 asks for 木水
    GenerationRequest r = request(NamingMode::SuperLucky, "张", 2);
    r.filters[kMustHaveRow] = {true, {true, true, true, true, true}};
    sink = std::make_shared<RecordingSink>();
    run(r);
    const size_t unfiltered = sink->lists[ResultList::SuperLucky].size();
    r.favourChart = BirthMoment{1990, 5, 6, 7};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        r.chosenFavour = utf8ToGbk(c.chosen);
        sink = std::make_shared<RecordingSink>();
        run(r);
        const auto& rows = sink->lists[ResultList::SuperLucky];
        ASSERT_FALSE(rows.empty());
        EXPECT_LT(rows.size(), unfiltered);
        for (const NameCandidate& row : rows) {
            // 五行 holds the family name's element, then the given name's.
            bool supplies = false;
            for (const std::string& e : splitCharacters(row.elements.substr(2)))
                supplies = supplies || containsWholeCharacter(utf8ToGbk(c.elements), e);
            EXPECT_TRUE(supplies) << gbkToUtf8(nameCell(row, NameColumn::Name)) << " "
                                  << gbkToUtf8(row.elements);
        }
    }
}

}  // namespace
}  // namespace lumivo
