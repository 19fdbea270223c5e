#include <gtest/gtest.h>

#include "analysis/character_page.h"
#include "analysis/name_report.h"
#include "chart/chart_calendar.h"
#include "numerology/char_record.h"
#include "numerology/name_score.h"
#include "numerology/verdicts.h"
#include "refdata/reference_load.h"
#include "refdata/reference_store.h"
#include "support/fixture_db.h"
#include "text/gbk.h"
#include "text/gbk_literal.h"

namespace lumivo {
namespace {

// True when a placeholder such as {天格} is left in a page (style-sheet braces are followed by a blank).
bool hasPlaceholder(const std::string& page) {
    for (size_t open = page.find('{'); open != std::string::npos; open = page.find('{', open + 1)) {
        size_t close = page.find('}', open);
        if (close != std::string::npos && close > open + 1 && page.find_first_of(" \n\r\t", open) > close)
            return true;
    }
    return false;
}

class Analysis : public ::testing::Test {
  protected:
    void SetUp() override {
        lumivo::testing::writeFixtureDb(dir.path() / "namedata.db");
        ASSERT_TRUE(loadReferenceData(store, (dir.path() / "namedata.db").string(), nullptr));
        StoreError error;
        // Texts for the numbers the tests look at, and a surname row.
        ASSERT_TRUE(store.exec(
            utf8ToGbk("update ND_八一灵动数 set 解释一='摘要', 解释二='释一', 解释三='详', 基业='基', "
                      "家庭='家', 健康='康', 含义='义', 数理暗示='甲|乙' where Id=12"),
            error))
            << error.engineText;
        ASSERT_TRUE(
            store.exec(utf8ToGbk("insert into ND_百家姓 values (1, '欧阳', '源', '地', '人')"), error))
            << error.engineText;
        ASSERT_TRUE(store.exec(
            utf8ToGbk("update ND_CNWord set 拼音2='míng', 部首='日', 基本解释='光亮' where 汉字='明'"),
            error));
    }
    std::string report(const char* family, const char* given, NameScore* score = nullptr) {
        NameReport r = buildNameReport(store, utf8ToGbk(family), utf8ToGbk(given));
        if (score) *score = r.score;
        return gbkToUtf8(r.page);
    }
    lumivo::testing::TempDir dir;
    ReferenceStore store;
};

TEST_F(Analysis, ReportFillsEveryPlaceholder) {
    NameScore s;
    std::string page = report("张", "伟", &s);
    ASSERT_FALSE(page.empty());
    EXPECT_FALSE(hasPlaceholder(page)) << "a placeholder was left";
    EXPECT_NE(page.find("charset=gb2312"), std::string::npos);
    EXPECT_NE(page.find("\r\n"), std::string::npos);
    // 张伟: 天格 12 人格 22 地格 12 总格 22 外格 2, 木木木; as the generation job scores it.
    EXPECT_EQ(s.score, 40);
    EXPECT_EQ(s.grids.wai, 2);
    EXPECT_NE(page.find("天格-&gt; 12(木)"), std::string::npos);
    EXPECT_NE(page.find("摘要(详)"), std::string::npos);
    // Each grid text stands under its own label.
    EXPECT_NE(page.find("释一<BR>基业:基<BR>家庭:家<BR>健康:康<BR>含义:义"), std::string::npos);
    EXPECT_NE(page.find("甲<BR>乙"), std::string::npos);
    EXPECT_NE(page.find("你的名字很不好！"), std::string::npos);
    EXPECT_NE(page.find(">40</font>"), std::string::npos);
}

TEST_F(Analysis, AFamilyNameCountsByItsSurnameFormInTheReportAndTheList) {
    // The fixture counts 于 as a surname by 于 (3); give its row another count, as 於 would have.
    StoreError error;
    ASSERT_TRUE(store.exec(utf8ToGbk("update ND_CNWord set 繁体笔画数=8 where 汉字='于'"), error));
    NameScore alone, inPair, given;
    const std::string page = report("于", "明", &alone);
    report("欧于", "明", &inPair);
    report("王", "于", &given);
    EXPECT_EQ(alone.grids.tian, 3 + 1);
    EXPECT_EQ(inPair.grids.tian, 15 + 3);
    EXPECT_EQ(given.grids.di, 8 + 1);  // a given name keeps the row's count
    // The list's score of the same name is the report's.
    CharRecordCache cache;
    cache.add(lookupCharRecord(store, "明"_gbk));
    cache.add(lookupCharRecord(store, "于"_gbk));
    cache.setFamily({lookupFamilyCharRecord(store, "于"_gbk)});
    const NameScore listed = scoreName("于"_gbk, "明"_gbk, cache, VerdictTables::load(store));
    EXPECT_EQ(listed.grids.tian, alone.grids.tian);
    EXPECT_EQ(listed.score, alone.score);
    EXPECT_EQ(NameScorer(store).score("于"_gbk, "明"_gbk).score, alone.score);
}

// Every line of the page ends with CR LF, and every section after the numbers stands under one spacer,
// as the page's own tables do, with one spacer closing the page: for a one- and a two-character given
// name (出处 then says the data lack the collections), with and without the chart's section.
TEST_F(Analysis, TheSectionsEachStandUnderOneSpacerAndEveryLineEndsWithCrLf) {
    const std::string spacer = "<div class=\"divh\">&nbsp;</div>\r\n";
    const std::string table = "<table class=\"tablebgcolor\"";
    for (const char* given : {"伟", "伟明"}) {
        for (const std::optional<BirthMoment>& birth :
             {std::optional<BirthMoment>{}, {BirthMoment{1990, 5, 6, 7}}}) {
            const std::string page =
                gbkToUtf8(buildNameReport(store, "张"_gbk, utf8ToGbk(given), birth).page);
            const std::string label = std::string(given) + (birth ? " with a birth moment" : "");
            for (size_t at = page.find('\n'); at != std::string::npos; at = page.find('\n', at + 1))
                ASSERT_TRUE(at > 0 && page[at - 1] == '\r') << label << " at " << at;
            EXPECT_EQ(page.find(spacer + spacer), std::string::npos) << label;
            size_t tables = 0;
            for (size_t at = page.find(table); at != std::string::npos;
                 at = page.find(table, at + 1), ++tables)
                EXPECT_EQ(page.compare(at - spacer.size(), spacer.size(), spacer), 0)
                    << label << " at " << at;
            EXPECT_EQ(tables, 7u + (std::string(given).size() > 3) + 2 + (birth ? 1 : 0)) << label;
            EXPECT_NE(page.find("</table>\r\n" + spacer + "</body>\r\n</html>"), std::string::npos) << label;
        }
    }
}

TEST_F(Analysis, TypedTextIsEscapedAndUnknownCharactersLeaveEmptyCells) {
    NameScore s;
    std::string page = report("<b>", "明", &s);
    EXPECT_EQ(page.find("<b><b>"), std::string::npos);
    EXPECT_NE(page.find("&lt;"), std::string::npos);
    EXPECT_EQ(s.grids.tian, 0 + 0);  // three one-byte characters: a family name of more than one character
}

TEST(ScoreComment, BandsHaveATolerance) {
    struct Case {
        float total;
        const char* start;
    };
    const Case cases[] = {{100, "你的名字取得非常棒"},
                          {90, "你的名字取得非常棒"},
                          {89.99f, "你的名字取得不错"},
                          {60, "你的名字不太好"},
                          {59.5f, "你的名字很不好"}};
    for (const Case& c : cases) EXPECT_EQ(gbkToUtf8(scoreComment(c.total)).rfind(c.start, 0), 0u) << c.total;
}

TEST_F(Analysis, CharacterAndSurnamePages) {
    std::string page = gbkToUtf8(buildCharacterPage(store, "明"_gbk));
    EXPECT_NE(page.find("<title>明</title>"), std::string::npos);
    EXPECT_NE(page.find("míng"), std::string::npos);
    EXPECT_NE(page.find("光亮"), std::string::npos);
    EXPECT_FALSE(hasPlaceholder(page));

    page = gbkToUtf8(buildSurnamePage(store, "欧阳"_gbk));
    EXPECT_NE(page.find("<title>百家姓_欧阳</title>"), std::string::npos);
    EXPECT_NE(page.find("源"), std::string::npos);
    page = gbkToUtf8(buildSurnamePage(store, "\"x"));
    EXPECT_NE(page.find("<b>姓氏起源</b>： <br><br>"), std::string::npos);
    EXPECT_NE(page.find("&quot;x"), std::string::npos);
}

// Where many naming tables give a character another element by its sound, the page and the report
// say both in one line; the grid of the report keeps the program's own. A data file without that
// table says the element alone.
TEST_F(Analysis, AnElementBySoundIsNamedBesideTheOwnOne) {
    StoreError error;
    ASSERT_TRUE(store.exec(utf8ToGbk("insert into ND_读音五行 values (1, '明', '水', '字从日')"), error))
        << error.engineText;
    const std::string line = "火（字从日）；按读音另有属水之说";
    EXPECT_NE(gbkToUtf8(buildCharacterPage(store, "明"_gbk))
                  .find("五行：</td><td colspan=\"3\" bgcolor=\"#E7ECF8\">" + line),
              std::string::npos);
    std::string page = report("张", "明");
    EXPECT_NE(page.find("“明”五行：" + line + "。"), std::string::npos);
    EXPECT_NE(page.find("<td>8</td><td>火</td>"), std::string::npos);
    EXPECT_EQ(report("明", "伟").find("按读音另有"), std::string::npos);  // a family name says nothing

    ASSERT_TRUE(store.exec(utf8ToGbk("drop table ND_读音五行"), error)) << error.engineText;
    EXPECT_NE(gbkToUtf8(buildCharacterPage(store, "明"_gbk)).find("bgcolor=\"#E7ECF8\">火</td>"),
              std::string::npos);
    EXPECT_EQ(report("张", "明").find("按读音另有"), std::string::npos);
}

}  // namespace
}  // namespace lumivo
