#include <gtest/gtest.h>

#include <map>
#include <set>

#include "analysis/name_report.h"
#include "generation/generation_job.h"
#include "generation/job_control.h"
#include "generation/name_row_text.h"
#include "poetry/source_search.h"
#include "rating/rating_data.h"
#include "refdata/reference_load.h"
#include "refdata/reference_store.h"
#include "support/fixture_db.h"
#include "support/recording_sink.h"
#include "text/characters.h"
#include "text/gbk.h"
#include "text/gbk_literal.h"

namespace lumivo {
namespace {

// Five poems, one run of Ids per collection, searched for the family name 王. Every character below is
// on the female given-name list except 衿 and 吹 (on no list), 彪 (male only), 霞 (female only), and
// the particles 之 and 兮; 云 is a grammar word (云 "said"). Of the pairs below the classic names hold
// 秋雪, 清月 and 云霞 as girls' names and 清风 and 风月 as boys'.
class SourceSearch : public ::testing::Test {
  protected:
    void SetUp() override {
        lumivo::testing::writeFixtureDb(dir.path() / "namedata.db", {.builtinChars = true});
        ASSERT_TRUE(loadReferenceData(store, (dir.path() / "namedata.db").string(), nullptr));
        StoreError error;
        for (const char* sql : {
                 "insert into ND_全唐诗 values (1, '周南·甲', '诗经', '明月清风，安宁。秋衿衿雪。', '', 0)",
                 "insert into ND_全唐诗 values (2, '九歌·乙', '楚辞', '清风明月兮', '', 0)",
                 "insert into ND_全唐诗 values (3, '丙', '李白', '明之月，秋雪。', '', 0)",
                 "insert into ND_全唐诗 values (4, '丁', '杜甫', '静思静，王雅，彪云霞。春衿衿衿秋。', '', "
                 "0)",
                 "insert into ND_全唐诗 values (5, '戊', '苏轼', '风吹清，雪静。', '', 0)",
                 "insert into ND_诗集 values (1, '诗经', 1, 1)",
                 "insert into ND_诗集 values (2, '楚辞', 2, 2)",
                 "insert into ND_诗集 values (3, '唐诗', 3, 4)",
                 "insert into ND_诗集 values (4, '宋词', 5, 5)",
             })
            ASSERT_TRUE(store.exec(utf8ToGbk(sql), error)) << error.engineText;
    }

    struct Found {
        std::string line, title;
        int gap;
    };
    // The names a search lists (UTF-8), with their sources; fails on a name listed twice.
    std::map<std::string, Found> search(const char* sex, PoemCollection collection) {
        std::optional<SourceSearchResult> r =
            searchPoemSources(store, {"王"_gbk, utf8ToGbk(sex), collection});
        std::map<std::string, Found> out;
        EXPECT_TRUE(r.has_value());
        if (!r) return out;
        for (const SourcedName& n : r->names) {
            bool fresh = out.emplace(gbkToUtf8(n.givenName),
                                     Found{gbkToUtf8(n.source.line), gbkToUtf8(n.source.title), n.source.gap})
                             .second;
            EXPECT_TRUE(fresh) << gbkToUtf8(n.givenName) << " listed twice";
        }
        EXPECT_EQ(r->distinctNames, r->names.size());
        return out;
    }

    lumivo::testing::TempDir dir;
    ReferenceStore store;
};

TEST_F(SourceSearch, TakesOrderedPairsOfOneLineWithTheirClosestSource) {
    const std::map<std::string, Found> names = search("女", PoemCollection::All);
    const struct {
        const char* name;
        const char* line;
        const char* title;
        int gap;
    } listed[] = {
        {"明月", "明月清风", "周南·甲", 1},  // met again in 楚辞 and 唐诗: the first of equal closeness stays
        {"月清", "明月清风", "周南·甲", 1}, {"安宁", "安宁", "周南·甲", 1},
        {"秋雪", "秋雪", "丙", 1},  // 秋衿衿雪 of 诗经 tears it: 衿衿 between is no grammar
        {"静思", "静思静", "丁", 1},        {"思静", "静思静", "丁", 1},
        {"云霞", "彪云霞", "丁", 1},  // 云 is a grammar word, but the girls' names hold 云霞
        {"雪静", "雪静", "戊", 1},
    };
    // One line gives one name, its best: of 明月 and 月清 (明月清风) and of 静思 and 思静 (静思静) one each.
    std::map<std::string, int> perLine;
    for (const auto& e : listed) {
        auto it = names.find(e.name);
        if (it == names.end()) continue;
        ++perLine[std::string(e.title) + e.line];
        EXPECT_EQ(it->second.line, e.line) << e.name;
        EXPECT_EQ(it->second.title, e.title) << e.name;
        EXPECT_EQ(it->second.gap, e.gap) << e.name;
    }
    for (const auto& e : listed) EXPECT_EQ(perLine[std::string(e.title) + e.line], 1) << e.name;
    const char* skipped[] = {
        "月明",                                  // the line gives the other order only
        "风安",                                  // across a comma: two lines
        "月兮", "明之",                          // particles
        "静静",                                  // one character twice, not doubled in the line
        "王雅",                                  // holds the family name
        "彪云",                                  // 彪 is not a girl's character
        "清风", "风月",                          // boys' names that no girl's name list holds
        "春秋",                                  // four apart
        "明清", "月风", "明风", "清明", "风清",  // apart, and no classic name holds the pair
        "清月",          // the girls' names hold it, but 风明 between is no grammar: 清风 and 明月 torn
        "风明",          // both characters lean to boys' names
        "子衿", "衿雪",  // 衿 is on no list
    };
    for (const char* name : skipped) EXPECT_EQ(names.count(name), 0u) << name;
    EXPECT_EQ(names.size(), perLine.size());
}

TEST_F(SourceSearch, FollowsTheSexAndTheCollection) {
    const auto boys = search("男", PoemCollection::All);
    // Each line gives its best name: 月清 of 明月清风, 风明 of 清风明月兮, which both lean to boys' names.
    EXPECT_EQ(boys.count("月清"), 1u);
    EXPECT_EQ(boys.count("风明"), 1u);
    EXPECT_EQ(boys.count("云霞"), 0u);
    EXPECT_EQ(boys.count("彪云"), 0u);  // a grammar word, and no boy's name holds the pair
    EXPECT_EQ(boys.count("秋雪"), 0u);  // girls' names
    EXPECT_EQ(boys.count("清月"), 0u);

    std::set<std::string> odes;
    for (const auto& [name, found] : search("女", PoemCollection::Shijing)) odes.insert(name);
    EXPECT_EQ(odes, (std::set<std::string>{"月清", "安宁"}));
    const auto song = search("女", PoemCollection::Song);
    ASSERT_EQ(song.size(), 1u);
    EXPECT_EQ(song.begin()->first, "雪静");
    // In 楚辞 alone, 明月 comes from 楚辞.
    EXPECT_EQ(search("女", PoemCollection::Chuci).at("明月").title, "九歌·乙");
}

TEST_F(SourceSearch, ListsBestScoreFirstAndStopsWhenAsked) {
    std::optional<SourceSearchResult> r = searchPoemSources(store, {"王"_gbk, "女"_gbk, PoemCollection::All});
    ASSERT_TRUE(r);
    // Among equal scores the names the classic names hold come first.
    const RatingData rating = RatingData::load(store);
    auto byEvidence = [&](const SourcedName& n) {
        const std::vector<std::string> c = splitCharacters(n.givenName);
        return rating.isClassicName(RatingData::wordKey(RatingData::codeOf(c[0]), RatingData::codeOf(c[1])),
                                    "女"_gbk);
    };
    for (size_t i = 1; i < r->names.size(); ++i) {
        const SourcedName &a = r->names[i - 1], &b = r->names[i];
        ASSERT_GE(a.score.score, b.score.score);
        if (a.score.score == b.score.score) {
            EXPECT_GE(byEvidence(a), byEvidence(b)) << gbkToUtf8(b.givenName);
        }
    }
    // The score is the program's one score of the whole name.
    NameScorer scorer(store);
    for (const SourcedName& n : r->names) EXPECT_EQ(n.score.score, scorer.score("王"_gbk, n.givenName).score);

    EXPECT_FALSE(searchPoemSources(store, {"王"_gbk, "女"_gbk, PoemCollection::All}, [] { return false; }));
}

// Only pairs that read as a word of the line make a name: two neighbours that form a word of the word
// list, a doubling among them (洋洋) but not a doubling that is only a sound (丁丁); not a character
// torn from its double (木丁 of 伐木丁丁), not
// two neighbours across a word's edge (语晴), not two characters apart (笑晴), not a pair with 人 or a
// word of place (古人, 上林); a boy's name takes no character only girls' classic names hold (芳).
TEST_F(SourceSearch, KeepsOnlyPairsThatReadAsWords) {
    StoreError error;
    for (const char* sql : {
             "insert into ND_全唐诗 values (6, '学而', '论语', "
             "'伐木丁丁，万舞洋洋，笑语晴，芳华，古人上林。', '', 0)",
             "insert into ND_诗集 values (5, '论语', 6, 6)",
             "insert into ND_双字词 values (1, '笑语', 1)",
             "insert into ND_双字词 values (2, '芳华', 1)",
             "insert into ND_双字词 values (3, '木丁', 1)",  // a word of its own, torn in this line
             "insert into ND_双字词 values (4, '舞洋', 1)",
             "insert into ND_双字词 values (5, '古人', 1)",
             "insert into ND_双字词 values (6, '上林', 1)",
             "insert into ND_双字词 values (7, '洋洋', 1)",
         })
        ASSERT_TRUE(store.exec(utf8ToGbk(sql), error)) << error.engineText;
    auto names = [&](const char* sex) {
        std::set<std::string> out;
        for (const auto& [name, found] : search(sex, PoemCollection::Lunyu)) out.insert(name);
        return out;
    };
    EXPECT_EQ(names("女"), (std::set<std::string>{"洋洋", "笑语", "芳华"}));
    // A boy takes no doubling, nor 笑语, whose two characters lean to girls' names.
    EXPECT_EQ(names("男"), (std::set<std::string>{}));
}

// A window keeps one searcher: what it read for one family, sex and collection does not leak into the
// next search, which lists what a fresh search lists.
TEST_F(SourceSearch, AKeptSearcherListsWhatAFreshSearchLists) {
    auto listed = [](const std::optional<SourceSearchResult>& r) {
        std::vector<std::string> out;
        if (r)
            for (const SourcedName& n : r->names)
                out.push_back(gbkToUtf8(n.givenName + " " + sourceText(n.source)) + " " +
                              std::to_string(n.score.score));
        return out;
    };
    SourceSearcher kept(store);
    const SourceQuery queries[] = {{"王"_gbk, "女"_gbk, PoemCollection::All},
                                   {"张"_gbk, "男"_gbk, PoemCollection::Shijing},
                                   {"张"_gbk, "女"_gbk, PoemCollection::Tang},
                                   {"王"_gbk, "女"_gbk, PoemCollection::All}};
    for (const SourceQuery& q : queries) {
        const std::vector<std::string> fresh = listed(searchPoemSources(store, q));
        EXPECT_FALSE(fresh.empty()) << gbkToUtf8(q.familyName + q.sex);
        EXPECT_EQ(listed(kept.search(q)), fresh) << gbkToUtf8(q.familyName + q.sex);
    }
    // A search stopped while it read its set-up leaves the searcher whole for the next.
    EXPECT_FALSE(SourceSearcher(store).search(queries[0], [] { return false; }));
    SourceSearcher stopped(store);
    EXPECT_FALSE(stopped.search(queries[1], [] { return false; }));
    EXPECT_EQ(listed(stopped.search(queries[1])), listed(searchPoemSources(store, queries[1])));
}

TEST_F(SourceSearch, ANameCitesItsLinesInTheNamesOrderFirst) {
    auto cited = [&](const char* name) {
        std::vector<std::string> out;
        for (const PoemSource& s : sourcesOfGivenName(store, utf8ToGbk(name)))
            out.push_back(gbkToUtf8(sourceText(s)));
        return out;
    };
    // 明之月 parts them by a phrase: only one particle standing before each (以明以月) sets them side by
    // side.
    EXPECT_EQ(cited("明月"),
              (std::vector<std::string>{"明月清风（诗经《周南·甲》）", "清风明月兮（楚辞《九歌·乙》）"}));
    // Apart across a word that is no grammar (风吹清) they make no phrase: the lines that hold 清风 remain.
    EXPECT_EQ(cited("风清"),
              (std::vector<std::string>{"明月清风（诗经《周南·甲》）", "清风明月兮（楚辞《九歌·乙》）"}));
    EXPECT_TRUE(cited("春秋").empty());
    // A doubled name needs the character twice in one line, side by side or with grammar between.
    EXPECT_TRUE(cited("静静").empty());
    EXPECT_TRUE(cited("安安").empty());
    EXPECT_TRUE(cited("明").empty());
}

// The list and the report find a name's closest line alike: the line a mined name is listed with is
// the first 出处 of its report, for every name either sex mines from all collections.
TEST_F(SourceSearch, AMinedNamesLineIsTheFirstItsReportCites) {
    for (const char* sex : {"女", "男"}) {
        std::optional<SourceSearchResult> r =
            searchPoemSources(store, {"王"_gbk, utf8ToGbk(sex), PoemCollection::All});
        ASSERT_TRUE(r);
        ASSERT_FALSE(r->names.empty());
        for (const SourcedName& n : r->names) {
            const std::vector<PoemSource> cited = sourcesOfGivenName(store, n.givenName, 1);
            ASSERT_EQ(cited.size(), 1u) << gbkToUtf8(n.givenName);
            EXPECT_EQ(gbkToUtf8(sourceText(cited[0])), gbkToUtf8(sourceText(n.source)))
                << gbkToUtf8(n.givenName);
        }
    }
}

TEST_F(SourceSearch, TheReportShowsTheSources) {
    const std::string page = gbkToUtf8(buildNameReport(store, "张"_gbk, "秋雪"_gbk).page);
    const size_t at = page.find("<b>出处：</b>");
    ASSERT_NE(at, std::string::npos);
    EXPECT_NE(
        page.find("<font color=\"#FF0000\">秋</font><font color=\"#FF0000\">雪</font>（李白《丙》）", at),
        std::string::npos);
    // 秋衿衿雪 of 诗经 holds both, but 衿衿 between is no grammar: not cited.
    EXPECT_EQ(page.find("（诗经《周南·甲》）", at), std::string::npos);
    EXPECT_NE(gbkToUtf8(buildNameReport(store, "张"_gbk, "安明"_gbk).page).find("没有一句同时含有这两个字"),
              std::string::npos);
    EXPECT_EQ(gbkToUtf8(buildNameReport(store, "张"_gbk, "明"_gbk).page).find("出处"), std::string::npos);
}

// What a parent would not give a child stays out: an unfit character, one the rating calls 慎, a
// sentence of bad sense and the characters of a proper name; the 出处 of a name reads the poems
// through the same screen.
TEST_F(SourceSearch, LeavesOutUnfitCharactersLinesOfBadSenseAndProperNames) {
    StoreError error;
    for (const char* sql : {
             "insert into ND_忌用字 values (1, '宁', '不吉', '')",
             "insert into ND_字评级 values (1, '雪', '慎', '可', '')",
             "insert into ND_诗句忌词 values (1, '吹', '恶义')",  // 风吹清: the whole sentence
             "insert into ND_诗句忌词 values (2, '静思', '专名')",
         })
        ASSERT_TRUE(store.exec(utf8ToGbk(sql), error)) << error.engineText;
    const auto names = search("女", PoemCollection::All);
    for (const char* gone : {"安宁", "秋雪", "雪静", "静思", "思静"})
        EXPECT_EQ(names.count(gone), 0u) << gone;
    EXPECT_EQ(names.count("月清"), 1u);  // the best name of 明月清风
    EXPECT_EQ(names.count("云霞"), 1u);
    EXPECT_TRUE(sourcesOfGivenName(store, "静思"_gbk).empty());
    // 风清 is still cited, from the lines that hold it in the other order.
    for (const PoemSource& s : sourcesOfGivenName(store, "风清"_gbk)) EXPECT_NE(s.title, "戊"_gbk);
}

// A noun of the landscape (平林, 河水) is a place, not a name, unless the classic names of the sex hold
// it (清泉, a boy's); a pair torn from a word of the line (水清 of 河水清) is none, and a word of the
// text that is no name (雁行) gives no characters.
TEST_F(SourceSearch, LeavesOutLandscapeNounsTornPairsAndWordsThatAreNoNames) {
    StoreError error;
    for (const char* sql : {
             "insert into ND_全唐诗 values (6, '学而', '论语', '平林清泉，河水清，雁行明月。', '', 0)",
             "insert into ND_诗集 values (5, '论语', 6, 6)",
             "insert into ND_双字词 values (1, '平林', 1)",
             "insert into ND_双字词 values (2, '清泉', 1)",
             "insert into ND_双字词 values (3, '河水', 1)",
             "insert into ND_双字词 values (4, '水清', 1)",
             "insert into ND_双字词 values (5, '雁行', 1)",
             "insert into ND_双字词 values (6, '明月', 1)",
             "insert into ND_双字词 values (7, '行明', 1)",
             "insert into ND_诗句忌词 values (1, '雁行', '非名')",
         })
        ASSERT_TRUE(store.exec(utf8ToGbk(sql), error)) << error.engineText;
    auto names = [&](const char* sex) {
        std::set<std::string> out;
        for (const auto& [name, found] : search(sex, PoemCollection::Lunyu)) out.insert(name);
        return out;
    };
    EXPECT_EQ(names("女"), (std::set<std::string>{"明月"}));
    EXPECT_EQ(names("男"), (std::set<std::string>{"清泉", "明月"}));
}

// A character bound to its neighbour by a word of a character on no name list (月吹, as 浩荡 binds 浩 in
// 志浩荡) is torn from that word, and a negation reaches across an auxiliary (不能安宁, as 势不能凌波).
TEST_F(SourceSearch, LeavesOutPairsBoundToAnOtherWordOrNegatedAcrossAnAuxiliary) {
    StoreError error;
    for (const char* sql : {
             "insert into ND_全唐诗 values (6, '学而', '论语', '明月吹，不能安宁，春雪。', '', 0)",
             "insert into ND_诗集 values (5, '论语', 6, 6)",
             "insert into ND_双字词 values (1, '明月', 1)",
             "insert into ND_双字词 values (2, '月吹', 1)",
             "insert into ND_双字词 values (3, '安宁', 1)",
             "insert into ND_双字词 values (4, '春雪', 1)",
         })
        ASSERT_TRUE(store.exec(utf8ToGbk(sql), error)) << error.engineText;
    std::set<std::string> names;
    for (const auto& [name, found] : search("女", PoemCollection::Lunyu)) names.insert(name);
    EXPECT_EQ(names, (std::set<std::string>{"春雪"}));
    EXPECT_EQ(sourcesOfGivenName(store, "安宁"_gbk).size(), 1u);  // the first poem's, not 不能安宁
}

// Two negations in a row affirm (莫不安宁: all is at peace), and 既 … 且 joins two characters as
// 以 … 以 does (既明且雅); one negation still denies (不春雪), and other particles do not join (既静又思).
TEST_F(SourceSearch, TwoNegationsAffirmAndJiQieJoinsAPair) {
    StoreError error;
    for (const char* sql : {
             "insert into ND_全唐诗 values (6, '学而', '论语', '莫不安宁，既明且雅，不春雪，既静又思。', '', 0)",
             "insert into ND_诗集 values (5, '论语', 6, 6)",
             "insert into ND_双字词 values (1, '安宁', 1)",
             "insert into ND_双字词 values (2, '明雅', 1)",
             "insert into ND_双字词 values (3, '春雪', 1)",
             "insert into ND_双字词 values (4, '静思', 1)",
         })
        ASSERT_TRUE(store.exec(utf8ToGbk(sql), error)) << error.engineText;
    std::set<std::string> names;
    for (const auto& [name, found] : search("女", PoemCollection::Lunyu)) names.insert(name);
    EXPECT_EQ(names, (std::set<std::string>{"安宁", "明雅"}));
}

// A pair after or around a negation (不安宁) or in a question (何春雪) is a torn piece of a sentence; an
// everyday word by its weight in the word list (宁静) is no name; and one line gives one name, as do
// lines that differ only in the pair (尚静雅兮, 尚春明兮).
TEST_F(SourceSearch, LeavesOutNegatedQuestionedAndEverydayPairsAndTakesOneNamePerLine) {
    StoreError error;
    for (const char* sql : {
             "insert into ND_全唐诗 values (6, '学而', '论语', "
             "'不安宁，何春雪，明月清雪，尚静雅兮，尚春明兮，宁静，安而不雅。', '', 0)",
             "insert into ND_诗集 values (5, '论语', 6, 6)",
             "insert into ND_双字词 values (1, '安宁', 1)",
             "insert into ND_双字词 values (2, '春雪', 1)",
             "insert into ND_双字词 values (3, '明月', 1)",
             "insert into ND_双字词 values (4, '清雪', 1)",
             "insert into ND_双字词 values (5, '静雅', 1)",
             "insert into ND_双字词 values (6, '春明', 1)",
             "insert into ND_双字词 values (7, '宁静', 700)",
         })
        ASSERT_TRUE(store.exec(utf8ToGbk(sql), error)) << error.engineText;
    std::map<std::string, int> perLine;
    std::set<std::string> listed;
    for (const auto& [name, found] : search("女", PoemCollection::Lunyu)) {
        listed.insert(name);
        ++perLine[found.line == "尚春明兮" ? "尚静雅兮" : found.line];
    }
    for (const char* none : {"安宁", "春雪", "宁静", "安雅"}) EXPECT_EQ(listed.count(none), 0u) << none;
    EXPECT_EQ(perLine, (std::map<std::string, int>{{"明月清雪", 1}, {"尚静雅兮", 1}}));
    // A weight below the mark keeps the word a name.
    ASSERT_TRUE(store.exec("update ND_双字词 set 词频 = 699 where 词语 = '宁静'"_gbk, error));
    EXPECT_EQ(search("女", PoemCollection::Lunyu).count("宁静"), 1u);
}

// Two characters of plants (明 and 月 written here with 木) name a plant, and a character of an
// animal (雪 with 鹿) after another names the animal: no name, unless the classic names hold it (秋雪).
TEST_F(SourceSearch, LeavesOutPlantsAndAnimalsUnlessTheClassicNamesHoldThem) {
    StoreError error;
    for (const char* sql : {
             "insert into ND_全唐诗 values (6, '学而', '论语', '明月，清雪，秋雪，明静。', '', 0)",
             "insert into ND_诗集 values (5, '论语', 6, 6)",
             "insert into ND_双字词 values (1, '明月', 1)",
             "insert into ND_双字词 values (2, '清雪', 1)",
             "insert into ND_双字词 values (3, '秋雪', 1)",
             "insert into ND_双字词 values (4, '明静', 1)",
             "update ND_CNWord set 部首 = '木' where 汉字 in ('明', '月')",
             "update ND_CNWord set 部首 = '鹿' where 汉字 = '雪'",
         })
        ASSERT_TRUE(store.exec(utf8ToGbk(sql), error)) << error.engineText;
    std::set<std::string> listed;
    for (const auto& [name, found] : search("女", PoemCollection::Lunyu)) listed.insert(name);
    EXPECT_EQ(listed, (std::set<std::string>{"秋雪", "明静"}));
}

// A line is cited whole: the enumeration comma that parts 春 from 明月 ends no line.
TEST_F(SourceSearch, CitesTheLineAcrossAnEnumerationComma) {
    StoreError error;
    for (const char* sql : {
             "insert into ND_全唐诗 values (6, '学而', '论语', '彼春、明月兮。', '', 0)",
             "insert into ND_诗集 values (5, '论语', 6, 6)",
             "insert into ND_双字词 values (1, '明月', 1)",
         })
        ASSERT_TRUE(store.exec(utf8ToGbk(sql), error)) << error.engineText;
    const auto found = search("女", PoemCollection::Lunyu);
    ASSERT_EQ(found.count("明月"), 1u);
    EXPECT_EQ(found.at("明月").line, "彼春、明月兮");
    const std::vector<PoemSource> cited = sourcesOfGivenName(store, "明月"_gbk, 1, 6);
    ASSERT_EQ(cited.size(), 1u);
    EXPECT_EQ(gbkToUtf8(cited[0].line), "彼春、明月兮");
}

// One search for the closest line: a listed name's source is the first 出处 of its report when the
// report knows the poem it came from; and a name made from a poem cites that poem first.
TEST_F(SourceSearch, ANameCitesThePoemItWasMadeFromFirst) {
    const std::optional<SourceSearchResult> r =
        searchPoemSources(store, {"王"_gbk, "女"_gbk, PoemCollection::All});
    ASSERT_TRUE(r);
    for (const SourcedName& n : r->names) {
        const std::vector<PoemSource> cited = sourcesOfGivenName(store, n.givenName, 3, n.source.poemId);
        ASSERT_FALSE(cited.empty()) << gbkToUtf8(n.givenName);
        EXPECT_EQ(sourceText(cited.front()), sourceText(n.source)) << gbkToUtf8(n.givenName);
    }
    // 明月 stands closest in 诗经, but made from 李白's poem it cites that poem first.
    const std::string page =
        gbkToUtf8(buildNameReport(store, "张"_gbk, "明月"_gbk, std::nullopt, {}, {}, 3).page);
    const size_t at = page.find("<b>出处：</b>");
    ASSERT_NE(at, std::string::npos);
    EXPECT_LT(page.find("（李白《丙》）", at), page.find("（诗经《周南·甲》）", at));
}

TEST_F(SourceSearch, RunsAsAGenerationJob) {
    GenerationRequest request;
    request.mode = NamingMode::PoemSources;
    request.familyName = "王"_gbk;
    request.sex = "女"_gbk;
    request.collection = PoemCollection::Tang;
    lumivo::testing::RecordingSink sink;
    runGenerationJob(request, store, sink, std::make_shared<JobControlState>());
    EXPECT_EQ(sink.events, (std::vector<std::string>{"started", "mode started", "names ready",
                                                     "rows replaced", "finished"}));
    const auto& rows = sink.lists[ResultList::PoemSources];
    std::map<std::string, std::string> sources;
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(nameCell(rows[i], NameColumn::Number), std::to_string(i + 1));
        sources[gbkToUtf8(nameCell(rows[i], NameColumn::Name))] = gbkToUtf8(rows[i].source);
    }
    // 明之月 gives 明月 only apart, and no girl's classic name holds it; 静思静 gives one name, its best.
    EXPECT_EQ(sources, (std::map<std::string, std::string>{{"王秋雪", "秋雪（李白《丙》）"},
                                                           {"王思静", "静思静（杜甫《丁》）"},
                                                           {"王云霞", "彪云霞（杜甫《丁》）"}}));
}

// What a line offers a name beyond its words: a pair apart across one repeated particle only (以清以月, not
// 清之月), nothing from a poem the screen rules out whole, no noun of time or of a person (明秋, 明子), no
// colour before a plant (青明, 明 written with 木 here), no pair heard as another everyday word (思静 read
// as 安静 here), and of 雅静 (a girls' classic name) and 静雅 the first.
TEST_F(SourceSearch, LeavesOutTornAndRuledOutPoemsNounsAndSoundsAlike) {
    StoreError error;
    for (const char* sql : {
             "insert into ND_全唐诗 values (6, '学而', '论语', "
             "'以清以月，清之月，明秋，明子，青明，雅静，静雅兮，思静。', '', 0)",
             "insert into ND_全唐诗 values (7, '里仁', '论语', '秋思安宁。', '', 0)",
             "insert into ND_诗集 values (5, '论语', 6, 7)",
             "insert into ND_诗句忌词 values (1, '论语《里仁》', '恶篇')",
             "insert into ND_双字词 values (1, '明秋', 1)",
             "insert into ND_双字词 values (2, '明子', 1)",
             "insert into ND_双字词 values (3, '青明', 1)",
             "insert into ND_双字词 values (4, '雅静', 1)",
             "insert into ND_双字词 values (5, '静雅', 1)",
             "insert into ND_双字词 values (6, '安静', 900)",
             "insert into ND_双字词 values (7, '秋思', 1)",
             "insert into ND_双字词 values (8, '安宁', 1)",
             "insert into ND_双字词 values (9, '思静', 1)",
             "update ND_CNWord set 部首 = '木' where 汉字 = '明'",
             "update ND_CNWord set 拼音2 = 'ān' where 汉字 in ('思', '安')",
             "update ND_CNWord set 拼音2 = 'jìng' where 汉字 = '静'",
         })
        ASSERT_TRUE(store.exec(utf8ToGbk(sql), error)) << error.engineText;
    std::map<std::string, int> gaps;
    for (const auto& [name, found] : search("女", PoemCollection::Lunyu)) gaps[name] = found.gap;
    EXPECT_EQ(gaps, (std::map<std::string, int>{{"清月", 2}, {"雅静", 1}}));
    EXPECT_TRUE(sourcesOfGivenName(store, "秋思"_gbk).empty());
}

// What the sense of a line takes from a pair: a season before it makes a noun of nature (秋静), a clause
// that goes on with 而 and a negation denies it (安宁蔽而不群, 洋洋而无极), and a word the table calls no
// name is none with its characters apart either (以明以月 holds 明月). A word of the classics the table
// names for girls (雅宁 here) makes a girl's name though the word list lacks it.
TEST_F(SourceSearch, WeighsTheSenseOfTheLineAndTheTablesWords) {
    StoreError error;
    const std::string poem = "秋静，安宁蔽而不群，洋洋而无极，以明以月，雅宁。";
    ASSERT_TRUE(store.exec(
        utf8ToGbk("insert into ND_全唐诗 values (6, '学而', '论语', '" + poem + "', '', 0)"), error))
        << error.engineText;
    for (const char* sql : {
             "insert into ND_诗集 values (5, '论语', 6, 6)",
             "insert into ND_双字词 values (1, '秋静', 1)",
             "insert into ND_双字词 values (2, '安宁', 1)",
             "insert into ND_双字词 values (3, '洋洋', 1)",
             "insert into ND_双字词 values (4, '明月', 1)",
             "insert into ND_诗句忌词 values (1, '明月', '非名')",
             "insert into ND_诗句忌词 values (2, '雅宁', '女名古词')",
         })
        ASSERT_TRUE(store.exec(utf8ToGbk(sql), error)) << error.engineText;
    std::set<std::string> girls;
    for (const auto& [name, found] : search("女", PoemCollection::Lunyu)) girls.insert(name);
    EXPECT_EQ(girls, (std::set<std::string>{"雅宁"}));
    EXPECT_EQ(search("男", PoemCollection::Lunyu).count("雅宁"), 0u);
    // The report reads the lines as the search does: 安宁 is cited from no line that denies it.
    const std::vector<PoemSource> cited = sourcesOfGivenName(store, "安宁"_gbk, 3);
    ASSERT_FALSE(cited.empty());  // 安宁 of 诗经
    for (const PoemSource& source : cited) EXPECT_NE(gbkToUtf8(source.line), "安宁蔽而不群");
}

// A character the name rating calls 慎 for a flat sense (宁 here) stands only in a word of the classics
// the team's table names; one of a kind that sinks any name (a function word) not even there.
TEST_F(SourceSearch, AFlatCharacterStandsOnlyInAWordOfTheClassics) {
    StoreError error;
    for (const char* sql : {
             "insert into ND_全唐诗 values (6, '学而', '论语', '雅宁，安宁。', '', 0)",
             "insert into ND_诗集 values (5, '论语', 6, 6)",
             "insert into ND_双字词 values (1, '安宁', 1)",
             "insert into ND_诗句忌词 values (1, '雅宁', '女名古词')",
             "insert into ND_字评级 values (1, '宁', '慎', '否', '字义平淡')",
         })
        ASSERT_TRUE(store.exec(utf8ToGbk(sql), error)) << error.engineText;
    std::set<std::string> girls;
    for (const auto& [name, found] : search("女", PoemCollection::Lunyu)) girls.insert(name);
    EXPECT_EQ(girls, (std::set<std::string>{"雅宁"}));

    ASSERT_TRUE(store.exec(utf8ToGbk("update ND_字评级 set 理由 = '虚词' where 汉字 = '宁'"), error))
        << error.engineText;
    EXPECT_TRUE(search("女", PoemCollection::Lunyu).empty());
}

// A first screen offers a choice: no more than two names on one first character before the rest.
TEST_F(SourceSearch, TheFirstScreenHoldsAtMostTwoNamesOnOneFirstCharacter) {
    std::string text;
    const char* seconds[] = {"月", "风", "雪", "静", "思", "雅", "霞", "宁"};
    for (const char* c : seconds) text += std::string("明") + c + "，";
    text += "清风，秋雪，静思";
    StoreError error;
    ASSERT_TRUE(store.exec(
        utf8ToGbk("insert into ND_全唐诗 values (6, '学而', '论语', '" + text + "', '', 0)"), error));
    ASSERT_TRUE(store.exec("insert into ND_诗集 values (5, '论语', 6, 6)"_gbk, error));
    std::optional<SourceSearchResult> r =
        searchPoemSources(store, {"王"_gbk, "女"_gbk, PoemCollection::Lunyu});
    ASSERT_TRUE(r.has_value());
    size_t onMing = 0, others = 0;
    for (const SourcedName& n : r->names) {
        if (n.givenName.substr(0, 2) == "明"_gbk)
            ++onMing;
        else
            EXPECT_LT(onMing, 3u) << gbkToUtf8(n.givenName) << " waits behind a third 明";
        others += n.givenName.substr(0, 2) != "明"_gbk;
    }
    EXPECT_GT(onMing, 2u);
    EXPECT_GE(others, 2u);
}

// Nor does it come from one poem: a fourth name of a poem waits behind the names of another.
TEST_F(SourceSearch, TheFirstScreenHoldsAtMostThreeNamesFromOnePoem) {
    StoreError error;
    ASSERT_TRUE(store.exec(
        utf8ToGbk("insert into ND_全唐诗 values (6, '学而', '论语', '明月，清风，秋雪，静思，雅霞', '', 0)"),
        error));
    ASSERT_TRUE(store.exec(utf8ToGbk("insert into ND_全唐诗 values (7, '为政', '论语', '宁静', '', 0)"), error));
    ASSERT_TRUE(store.exec("insert into ND_诗集 values (5, '论语', 6, 7)"_gbk, error));
    std::optional<SourceSearchResult> r =
        searchPoemSources(store, {"王"_gbk, "女"_gbk, PoemCollection::Lunyu});
    ASSERT_TRUE(r.has_value());
    size_t fromFirst = 0, fromSecond = 0;
    for (const SourcedName& n : r->names) {
        if (n.source.poemId == 6)
            ++fromFirst;
        else
            fromSecond += n.source.poemId == 7;
        if (fromFirst > 3) {
            EXPECT_EQ(fromSecond, 1u) << gbkToUtf8(n.givenName) << " came before 宁静";
        }
    }
    EXPECT_GT(fromFirst, 3u);
    EXPECT_EQ(fromSecond, 1u);
}

// Nor is it a list of nicknames: a sixth doubled name waits behind the names that are not doubled.
TEST_F(SourceSearch, TheFirstScreenHoldsAtMostFiveDoubledNames) {
    StoreError error;
    const char* lines[] = {"雯雯", "静静", "月月", "思思", "婷婷", "欣欣", "丽丽", "秋雪", "明月"};
    int id = 6;
    for (const char* line : lines) {
        const std::string n = std::to_string(id);
        ASSERT_TRUE(store.exec(utf8ToGbk("insert into ND_全唐诗 values (" + n + ", '篇" + n + "', '论语', '" +
                                         line + "', '', 0)"),
                               error));
        ASSERT_TRUE(store.exec(utf8ToGbk("insert into ND_双字词 values (" + n + ", '" + line + "', 1)"), error));
        ++id;
    }
    ASSERT_TRUE(store.exec(utf8ToGbk("insert into ND_诗集 values (5, '论语', 6, " + std::to_string(id - 1) + ")"),
                           error));
    std::optional<SourceSearchResult> r =
        searchPoemSources(store, {"王"_gbk, "女"_gbk, PoemCollection::Lunyu});
    ASSERT_TRUE(r.has_value());
    size_t doubled = 0, plain = 0;
    for (const SourcedName& n : r->names) {
        if (n.givenName.substr(0, 2) != n.givenName.substr(2, 2)) {
            ++plain;
        } else if (++doubled > 5) {
            EXPECT_EQ(plain, 2u) << gbkToUtf8(n.givenName) << " came before a name that is not doubled";
        }
    }
    EXPECT_GT(doubled, 5u);
    EXPECT_EQ(plain, 2u);
}

}  // namespace
}  // namespace lumivo
