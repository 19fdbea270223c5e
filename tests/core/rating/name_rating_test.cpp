// 名字评价 and 精选 over facts a test sets itself, and the rating of a data file without the team's
// tables.
#include <gtest/gtest.h>

#include "generation/builtin_lists.h"
#include "generation/generation_job.h"
#include "generation/job_control.h"
#include "rating/name_rating.h"
#include "rating/shortlist.h"
#include "refdata/reference_load.h"
#include "refdata/reference_store.h"
#include "support/fixture_db.h"
#include "support/recording_sink.h"
#include "text/characters.h"
#include "text/gbk.h"

namespace lumivo {
namespace {

uint16_t code(const char* utf8) {
    return RatingData::codeOf(utf8ToGbk(utf8));
}

RatingData facts() {
    RatingData d;
    for (const char* c : {"浩", "然", "婷", "思", "远"}) d.setCharacter(code(c), CharGrade::Fine, false);
    d.setCharacter(code("婷"), CharGrade::Fine, false);
    d.setCharacter(code("浩"), CharGrade::Fine, true);
    d.setCharacter(code("文"), CharGrade::Usable, false);
    d.setCharacter(code("等"), CharGrade::Doubtful, true, utf8ToGbk("虚词"));
    d.setCharacter(code("推"), CharGrade::Doubtful, true, utf8ToGbk("动作"));
    d.setCharacter(code("酥"), CharGrade::Doubtful, false);
    d.setCharacter(code("曦"), CharGrade::Fine, false, {}, true);
    d.setCharacter(code("堃"), CharGrade::Usable, false, {}, true);
    d.addEverydayWord(RatingData::wordKey(code("吃"), code("饭")), utf8ToGbk("吃饭"));
    return d;
}

std::string utf8(const std::vector<std::string>& reasons) {
    std::string text;
    for (const std::string& r : reasons) text += gbkToUtf8(r) + "|";
    return text;
}

TEST(NameRating, LevelsFollowTheCharactersTheWordsAndTheSound) {
    const RatingData data = facts();
    struct Case {
        const char* given;
        std::vector<const char*> warnings;
        const char* flat;
        RatingLevel level;
        const char* reasonPart;  // found among the reasons
    };
    const Case cases[] = {
        {"浩然", {}, "", RatingLevel::Excellent, "“浩”“然”都是起名常用的好字"},
        {"婷婷", {}, "", RatingLevel::Excellent, "好字"},
        {"浩浩", {}, "", RatingLevel::Poor, "“浩浩”叠字不成名字"},
        {"等等", {}, "", RatingLevel::Poor, "“等”字不宜入名（虚词）"},
        {"推推", {}, "", RatingLevel::Poor, "叠字不成名字"},
        {"吃饭", {}, "", RatingLevel::Poor, "“吃饭”是日常用词，不像名字（吃饭）"},
        {"等酥", {}, "", RatingLevel::Poor, "“酥”字不宜入名"},
        {"浩酥", {}, "", RatingLevel::Fair, "“酥”字不宜入名"},
        {"文", {}, "", RatingLevel::Good, "没有不妥之处"},
        {"浩文", {}, "", RatingLevel::Good, "没有不妥之处"},
        {"浩然", {"读音近似“号染”"}, "", RatingLevel::Poor, "读音近似“号染”"},
        {"思远", {}, "全名各字都读第一声", RatingLevel::Good, "全名各字都读第一声"},
        {"曦", {}, "", RatingLevel::Excellent, "好字"},  // rare, but a character families choose
        {"堃", {}, "", RatingLevel::Good, "“堃”字不常用"},
        {"a", {}, "", RatingLevel::Good, "没有不妥之处"},  // a character the data does not rate
    };
    for (const Case& c : cases) {
        SoundFindings sound;
        for (const char* w : c.warnings) sound.warnings.push_back(utf8ToGbk(w));
        sound.flatTone = utf8ToGbk(c.flat);
        const NameRating r = rateGivenName(data, utf8ToGbk("男"), utf8ToGbk(c.given), sound, true);
        EXPECT_EQ(r.level, c.level) << c.given << ": " << utf8(r.reasons);
        EXPECT_NE(utf8(r.reasons).find(c.reasonPart), std::string::npos)
            << c.given << ": " << utf8(r.reasons);
        EXPECT_EQ(rateGivenName(data, utf8ToGbk("男"), utf8ToGbk(c.given), sound, false).level, c.level);
    }
}

// Without the team's tables (a data file of the nine original tables) every known name still gets a
// level, and the classic names count for the sex whose list holds them.
TEST(NameRating, WorksOnADataFileWithoutTheRatingTables) {
    testing::TempDir dir;
    const auto file = dir.path() / "fixture.db";
    testing::writeFixtureDb(file);
    ReferenceStore store;
    ASSERT_TRUE(loadReferenceData(store, file.string(), nullptr));
    NameRater male(store, utf8ToGbk("张"), utf8ToGbk("男"));
    NameRater female(store, utf8ToGbk("张"), utf8ToGbk("女"));
    EXPECT_EQ(male.rate(utf8ToGbk("浩然")).level, RatingLevel::Excellent);
    EXPECT_EQ(female.rate(utf8ToGbk("浩然")).level, RatingLevel::Good);

    // Every classic two-character name of each sex is 优 for that sex when nothing else is known.
    const RatingData empty = RatingData::load(store);
    for (auto [list, sex] :
         {std::pair{BuiltinList::ClassicMaleNames, "男"}, {BuiltinList::ClassicFemaleNames, "女"}}) {
        for (const std::string& name : splitAtCommas(builtinList(list))) {
            if (splitCharacters(name).size() != 2) continue;
            EXPECT_EQ(rateGivenName(empty, utf8ToGbk(sex), name, {}, false).level, RatingLevel::Excellent)
                << gbkToUtf8(name);
        }
    }
}

// 排除谐音不雅、字义不佳的名字 also leaves out the names rated 差; off, they are listed and marked.
TEST(NameRating, TheAvoidOptionLeavesOutPoorNames) {
    testing::TempDir dir;
    const auto file = dir.path() / "fixture.db";
    testing::writeFixtureDb(file, {.builtinChars = true, .doubtfulMaleChars = 600});
    ReferenceStore store;
    ASSERT_TRUE(loadReferenceData(store, file.string(), nullptr));

    GenerationRequest request;
    request.mode = NamingMode::HighScore;
    request.familyName = utf8ToGbk("张");
    request.sex = utf8ToGbk("男");
    request.givenLength = 2;
    request.shuffleSeed = 3;
    auto poorRows = [&] {
        testing::RecordingSink sink;
        runGenerationJob(request, store, sink, std::make_shared<JobControlState>());
        const std::vector<NameCandidate>& rows = sink.lists[ResultList::HighScore];
        EXPECT_FALSE(rows.empty());
        size_t poor = 0;
        for (const NameCandidate& r : rows) {
            EXPECT_NE(r.rating, RatingLevel::None) << gbkToUtf8(r.cells[1]);
            poor += r.rating == RatingLevel::Poor;
        }
        return poor;
    };
    EXPECT_GT(poorRows(), 0u);
    request.avoidUnfit = true;
    EXPECT_EQ(poorRows(), 0u);
}

NameCandidate row(const char* name, int score, RatingLevel level, const char* note = "") {
    NameCandidate c;
    c.cells[1] = utf8ToGbk(name);
    c.sortValue = score;
    c.rating = level;
    c.note = utf8ToGbk(note);
    return c;
}

TEST(Shortlist, BestScoreThenLevelEachFirstCharacterOnce) {
    const std::vector<NameCandidate> rows = {
        row("张等等", 98, RatingLevel::Poor),      row("张浩文", 95, RatingLevel::Good),
        row("张浩然", 95, RatingLevel::Excellent), row("张思远", 95, RatingLevel::Excellent, "谐音"),
        row("张思源", 93, RatingLevel::Good),      row("张婷", 97, RatingLevel::Fair),
        row("李明", 99, RatingLevel::Excellent),   row("张远", 90, RatingLevel::Good),
    };
    std::vector<std::string> chosen;
    for (const NameCandidate& c : chooseShortlist(rows, utf8ToGbk("张")))
        chosen.push_back(gbkToUtf8(c.cells[0] + " " + c.cells[1]));
    EXPECT_EQ(chosen, (std::vector<std::string>{"1 张浩然", "2 张思源", "3 张远"}));
    EXPECT_EQ(chooseShortlist(rows, utf8ToGbk("张"), 2).size(), 2u);
}

}  // namespace
}  // namespace lumivo
