#include <gtest/gtest.h>

#include "numerology/char_record.h"
#include "numerology/five_grids.h"
#include "numerology/name_score.h"
#include "numerology/verdicts.h"
#include "refdata/reference_load.h"
#include "refdata/reference_store.h"
#include "support/fixture_db.h"
#include "text/gbk.h"
#include "text/gbk_literal.h"

namespace lumivo {
namespace {

TEST(FiveGrids, FollowTheFourShapesOfAName) {
    struct Case {
        PartStrokes family, given;
        FiveGrids grids;
        const char* key;
    };
    const Case cases[] = {
        // one-character family (4), two-character given (3, 8)
        {{4, 0, 1}, {3, 8, 2}, {5, 7, 11, 15, 9}, "土金木"},
        // two-character family (15, 17), one-character given (10)
        {{15, 17, 2}, {10, 0, 1}, {32, 27, 11, 42, 16}, "木金木"},
        // one and one: 外格 is always 2
        {{11, 0, 1}, {8, 0, 1}, {12, 19, 9, 19, 2}, "木水水"},
        // two and two: 外格 is 总格 - 人格
        {{15, 17, 2}, {10, 3, 2}, {32, 27, 13, 45, 18}, "木金火"},
        // missing characters count 0: 天格 1 and a grid of 0 is 水
        {{0, 0, 1}, {0, 0, 1}, {1, 0, 1, 0, 2}, "木水木"},
    };
    for (const Case& c : cases) {
        FiveGrids g = computeFiveGrids(c.family, c.given);
        EXPECT_EQ((std::vector<int>{g.tian, g.ren, g.di, g.zong, g.wai}),
                  (std::vector<int>{c.grids.tian, c.grids.ren, c.grids.di, c.grids.zong, c.grids.wai}));
        EXPECT_EQ(gbkToUtf8(threeTalentKey(g)), c.key);
    }
    EXPECT_EQ(elementOfNumber(10), "");
    EXPECT_EQ(elementOfNumber(-1), "");
    EXPECT_EQ(elementOfNumber(0), "水"_gbk);
}

// Verdicts under the test's control: every number and key lucky unless a case says otherwise.
class Scoring : public ::testing::Test {
protected:
    Scoring() {
        // 王 4, 三 3, 明 8: 王三明 has 天格 5, 人格 7, 地格 11, 总格 15, 外格 9, key 土金木.
        cache.add({"王"_gbk, 4, 4, "土"_gbk});
        cache.add({"三"_gbk, 3, 3, "金"_gbk});
        cache.add({"明"_gbk, 8, 8, "火"_gbk});
    }
    NameScore score(std::map<int, std::string> numbers, std::map<std::string, std::string> keys,
                    const char* fallback = "大吉") {
        VerdictTables t;
        for (auto& [n, v] : numbers) t.setNumber(n, utf8ToGbk(v));
        for (auto& [k, v] : keys) t.setTalent(utf8ToGbk(k), utf8ToGbk(v));
        for (int n = 1; n <= 81; ++n) t.setNumber(n, utf8ToGbk(fallback));
        t.setTalent("土金木"_gbk, utf8ToGbk(fallback));
        return scoreName("王"_gbk, "三明"_gbk, cache, t);
    }
    CharRecordCache cache;
};

TEST_F(Scoring, WeighsTheSixVerdicts) {
    EXPECT_EQ(score({}, {}).score, 100);
    EXPECT_EQ(score({}, {}, "吉").score, 100);
    EXPECT_EQ(score({}, {}, "大凶").score, 30);
    EXPECT_EQ(score({{9, "凶"}}, {}).score, 96);           // 外格 凶
    EXPECT_EQ(score({{7, "中"}}, {}).score, 95);           // 人格 中: 95.5 is cut, not rounded
    EXPECT_EQ(score({}, {{"土金木", "unknown"}}).score, 85);  // a word that is no verdict counts 0
    EXPECT_FLOAT_EQ(score({{7, "中"}}, {}).total, 95.5f);
}

TEST_F(Scoring, FillsTheNumbersOfTheResult) {
    NameScore r = score({}, {});
    EXPECT_EQ(r.grids.zong, 15);
    EXPECT_EQ(r.traditionalTotal, 15);
    EXPECT_EQ(r.simplifiedTotal, 15);
    EXPECT_EQ(gbkToUtf8(r.talentKey), "土金木");
    EXPECT_EQ(gbkToUtf8(r.elementText), "土金火");
}

TEST(Score, MissingCharactersAndGridsBeyondTheTableCountNothing) {
    VerdictTables t;
    for (int n = 1; n <= 81; ++n) t.setNumber(n, "大吉"_gbk);
    t.setTalent("水水水"_gbk, "大吉"_gbk);
    CharRecordCache cache;
    cache.add({"龘"_gbk, 48, 48, "火"_gbk});
    // 龘龘 龘龘: every grid is beyond 81 except 人格 96? All four are 48: 天格 96, 人格 96, 地格 96,
    // 总格 192, 外格 96 – none has a row, and the key 土土土 has none either.
    EXPECT_EQ(scoreName("龘龘"_gbk, "龘龘"_gbk, cache, t).score, 0);
    // A character the cache lacks counts 0 strokes: 天格 1, 人格 0, 地格 1, 总格 0, 外格 2, key 木水木.
    NameScore r = scoreName("无"_gbk, "有"_gbk, cache, t);
    EXPECT_EQ(r.grids.ren, 0);
    EXPECT_EQ(r.elementText, "");
    EXPECT_EQ(r.score, 5 + 20 + 10);
}

class LoadedFixture : public ::testing::Test {
protected:
    void SetUp() override {
        lumivo::testing::writeFixtureDb(dir.path() / "namedata.db");
        ASSERT_TRUE(loadReferenceData(store, (dir.path() / "namedata.db").string(), nullptr));
    }
    lumivo::testing::TempDir dir;
    ReferenceStore store;
};

TEST_F(LoadedFixture, InMemoryVerdictsEqualTheQueries) {
    VerdictTables t = VerdictTables::load(store);
    for (int n = -2; n <= 90; ++n) EXPECT_EQ(t.number(n), numberVerdict(store, n)) << n;
    EXPECT_EQ(gbkToUtf8(t.number(81)), "大吉");
    const char* elements[] = {"木", "火", "土", "金", "水"};
    int digits[] = {1, 3, 5, 7, 9};
    for (int a = 0; a < 5; ++a)
        for (int b = 0; b < 5; ++b)
            for (int c = 0; c < 5; ++c) {
                std::string key = utf8ToGbk(std::string(elements[a]) + elements[b] + elements[c]);
                std::string verdict = threeTalentVerdict(store, key);
                EXPECT_FALSE(verdict.empty());
                EXPECT_EQ(t.talent(key), verdict);
                EXPECT_EQ(t.talentFactorOfDigits(digits[a], digits[b], digits[c]), verdictFactor(verdict));
            }
    EXPECT_EQ(threeTalentVerdict(store, "\" or \"\"=\""), "");
}

TEST_F(LoadedFixture, ScoresAndFamilyVerdictsFromTheStore) {
    VerdictTables t = VerdictTables::load(store);
    CharRecordCache cache;
    for (const char* c : {"张", "伟", "欧", "阳", "修", "于"}) cache.add(lookupCharRecord(store, utf8ToGbk(c)));
    bool found = true;
    CharRecord none = lookupCharRecord(store, "无"_gbk, &found);
    EXPECT_FALSE(found);
    EXPECT_EQ(none.traditionalStrokes, 0);

    // 张伟: 11 + 1 = 12 (大凶), 22 (大凶), 12 (大凶), 22 (大凶), 2 (大凶), 木木木 (大吉): 1.5+9+6+6+3+15.
    EXPECT_EQ(scoreName("张"_gbk, "伟"_gbk, cache, t).score, 40);
    // 欧阳修: 天格 32 大吉, 人格 27 中, 地格 11 大吉, 总格 42 凶, 外格 16 大吉, 木金木 大凶:
    // 5 + 25.5 + 20 + 12 + 10 + 4.5 = 77.
    EXPECT_EQ(scoreName("欧阳"_gbk, "修"_gbk, cache, t).score, 77);
    EXPECT_EQ(gbkToUtf8(familyTianGeVerdict("张"_gbk, cache, t)), "大凶");    // 12
    EXPECT_EQ(gbkToUtf8(familyTianGeVerdict("欧阳"_gbk, cache, t)), "大吉");  // 32
    EXPECT_EQ(gbkToUtf8(familyTianGeVerdict("于"_gbk, cache, t)), "大凶");    // 4
}

}  // namespace
}  // namespace lumivo
