// 名字评价 and 精选 over facts a test sets itself, and the rating of a data file without the team's
// tables.
#include <gtest/gtest.h>

#include <thread>

#include "generation/builtin_lists.h"
#include "generation/generation_job.h"
#include "generation/job_control.h"
#include "generation/name_row_text.h"
#include "rating/name_rating.h"
#include "rating/shortlist.h"
#include "refdata/reference_load.h"
#include "refdata/reference_store.h"
#include "support/fixture_db.h"
#include "support/recording_sink.h"
#include "text/characters.h"
#include "text/gbk.h"
#include "text/gbk_literal.h"

namespace lumivo {
namespace {

uint16_t code(const char* utf8) {
    return RatingData::codeOf(utf8ToGbk(utf8));
}

RatingData facts() {
    RatingData d;
    for (const char* c : {"浩", "然", "婷", "思", "远", "博"})
        d.setCharacter(code(c), CharGrade::Fine, false);
    d.setCharacter(code("浩"), CharGrade::Fine, true);
    d.setCharacter(code("文"), CharGrade::Usable, false);
    d.setCharacter(code("嶂"), CharGrade::Usable, false);
    d.setCharacter(code("等"), CharGrade::Doubtful, true, utf8ToGbk("虚词"));
    d.setCharacter(code("推"), CharGrade::Doubtful, true, utf8ToGbk("动作"));
    d.setCharacter(code("夫"), CharGrade::Doubtful, true, utf8ToGbk("亲属称谓（丈夫）"));
    d.setCharacter(code("酥"), CharGrade::Doubtful, false);
    d.setCharacter(code("羊"), CharGrade::Doubtful, false, utf8ToGbk("动物名"));
    d.setCharacter(code("街"), CharGrade::Doubtful, false, utf8ToGbk("日常处所（街道）"));
    d.setCharacter(code("盘"), CharGrade::Doubtful, false, utf8ToGbk("日常器物，又作量词"));
    d.setCharacter(code("器"), CharGrade::Usable, false, utf8ToGbk("日常器物"));  // 可: no thing
    d.setCharacter(code("曦"), CharGrade::Fine, false, {}, true);
    d.setCharacter(code("堃"), CharGrade::Usable, false, {}, true);
    d.setSex(code("婷"), utf8ToGbk("女"));
    d.setSex(code("博"), utf8ToGbk("男"));
    d.setLean(code("思"), utf8ToGbk("女"));
    d.setLean(code("远"), utf8ToGbk("男"));
    d.addEverydayWord(RatingData::wordKey(code("吃"), code("饭")), utf8ToGbk("饮食"));
    return d;
}

// The fixture's data file, of the nine original tables, loaded into `store`.
void loadFixture(const testing::TempDir& dir, ReferenceStore& store) {
    const auto file = dir.path() / "fixture.db";
    testing::writeFixtureDb(file);
    ASSERT_TRUE(loadReferenceData(store, file.string(), nullptr));
}

std::string utf8(const std::vector<std::string>& reasons) {
    std::string text;
    for (const std::string& r : reasons) text += gbkToUtf8(r) + "|";
    return text;
}

TEST(NameRating, LevelsFollowTheCharactersTheWordsAndTheSound) {
    const RatingData data = facts();
    struct Case {
        const char* sex;
        const char* given;
        std::vector<const char*> warnings;
        const char* flat;
        RatingLevel level;
        const char* reasonPart;  // found among the reasons
    };
    const Case cases[] = {
        {"男", "浩然", {}, "", RatingLevel::Excellent, "“浩”“然”都是起名常用的好字"},
        {"男", "曦", {}, "", RatingLevel::Excellent, "好字"},  // rare, but a character families choose
        // Something good and no more: one 佳 character beside a plain one.
        {"男", "浩文", {}, "", RatingLevel::Good, "“浩”是起名常用的好字"},
        // A flat reading makes a plain name at best, whatever its characters.
        {"男", "思远", {}, "全名各字都读第一声，读来平直，少了起伏", RatingLevel::Fair, "全名各字都读第一声"},
        {"男",
         "浩然",
         {},
         "名字中的“刚”与姓氏“张”韵母相同、声调相同，连读时声音重复，不够响亮。",
         RatingLevel::Fair,
         "不够响亮"},
        {"男", "浩堃", {}, "", RatingLevel::Good, "“堃”字不常用"},
        // Nothing good: plain characters, or one the data does not know, make a plain name.
        {"男", "文", {}, "", RatingLevel::Fair, "“文”是普通的字，没有特别的意思"},
        {"男", "嶂文", {}, "", RatingLevel::Fair, "“嶂”“文”都是普通的字，合起来没有特别的意思"},
        {"男", "a", {}, "", RatingLevel::Fair, "没有特别的意思"},
        // A doubled name reads as a pet name: 良 at best for a girl, 中 for a boy or a character that
        // does not double.
        {"女", "婷婷", {}, "", RatingLevel::Good, "“婷婷”是叠字，像小名"},
        {"男", "然然", {}, "", RatingLevel::Fair, "像小名，男孩作大名少用"},
        {"女", "浩浩", {}, "", RatingLevel::Fair, "这个字也少有叠用"},
        // A character of the other sex's names, unless the name itself is a classic name of this sex.
        {"男", "婷远", {}, "", RatingLevel::Fair, "“婷”多用于女孩名字"},
        {"女", "博远", {}, "", RatingLevel::Fair, "“博”多用于男孩名字"},
        // A girl's name still reads as hers beside a girl's character; a boy's does not.
        {"女", "博婷", {}, "", RatingLevel::Good, "“博”多用于男孩名字"},
        {"男", "婷博", {}, "", RatingLevel::Fair, "“婷”多用于女孩名字"},
        {"", "婷远", {}, "", RatingLevel::Excellent, "“婷”“远”都是起名常用的好字"},
        {"男", "浩酥", {}, "", RatingLevel::Fair, "“酥”字作名字欠妥"},
        // A kin word alone makes the given name no name, as a thing's character does.
        {"男", "浩夫", {}, "", RatingLevel::Poor, "“夫”字作名字欠妥：亲属称谓（丈夫）"},
        {"男", "等等", {}, "", RatingLevel::Poor, "“等”字作名字欠妥：虚词"},
        {"男", "推推", {}, "", RatingLevel::Poor, "读来像口头语"},
        {"男", "吃饭", {}, "", RatingLevel::Poor, "“吃饭”是现成的说法，不像名字：饮食"},
        {"男", "等酥", {}, "", RatingLevel::Poor, "“酥”字作名字欠妥"},
        // One 慎 character that names a thing is enough: the name reads as the thing.
        // One character the other sex's classic names use far more often: good, not the best.
        {"女", "浩远", {}, "", RatingLevel::Good, "“远”多见于男孩名字"},
        {"男", "思然", {}, "", RatingLevel::Good, "“思”多见于女孩名字"},
        {"男", "浩羊", {}, "", RatingLevel::Poor, "“羊”字作名字欠妥：动物名"},
        {"男", "街然", {}, "", RatingLevel::Poor, "“街”字作名字欠妥：日常处所（街道）"},
        {"男", "盘远", {}, "", RatingLevel::Poor, "“盘”字作名字欠妥：日常器物，又作量词"},
        {"男", "浩器", {}, "", RatingLevel::Good, "“浩”是起名常用的好字"},
        {"男", "浩然", {"读音近似“号染”"}, "", RatingLevel::Poor, "读音近似“号染”"},
    };
    for (const Case& c : cases) {
        SoundFindings sound;
        for (const char* w : c.warnings) sound.warnings.push_back(utf8ToGbk(w));
        sound.flatTone = utf8ToGbk(c.flat);
        const NameRating r = rateGivenName(data, utf8ToGbk(c.sex), utf8ToGbk(c.given), sound, true);
        EXPECT_EQ(r.level, c.level) << c.given << ": " << utf8(r.reasons);
        EXPECT_NE(utf8(r.reasons).find(c.reasonPart), std::string::npos)
            << c.given << ": " << utf8(r.reasons);
        EXPECT_EQ(rateGivenName(data, utf8ToGbk(c.sex), utf8ToGbk(c.given), sound, false).level, c.level);
        EXPECT_EQ(utf8(r.reasons).find("））"), std::string::npos) << c.given;  // no nested parentheses
    }
}

// Without the team's tables (a data file of the nine original tables) every known name still gets a
// level, and the classic names count for the sex whose list holds them.
TEST(NameRating, WorksOnADataFileWithoutTheRatingTables) {
    testing::TempDir dir;
    ReferenceStore store;
    ASSERT_NO_FATAL_FAILURE(loadFixture(dir, store));
    NameRater male(store, utf8ToGbk("张"), utf8ToGbk("男"));
    NameRater female(store, utf8ToGbk("张"), utf8ToGbk("女"));
    EXPECT_EQ(male.rate(utf8ToGbk("浩然")).level, RatingLevel::Good);
    EXPECT_EQ(female.rate(utf8ToGbk("浩然")).level, RatingLevel::Fair);

    // Every classic two-character name of each sex is 良 for that sex when nothing else is known: the
    // list is evidence that it is a name, not that it is among the best; a doubled one stays a pet name,
    // which a boy does not carry as his name.
    const RatingData empty = RatingData::load(store);
    for (auto [list, sex] :
         {std::pair{BuiltinList::ClassicMaleNames, "男"}, {BuiltinList::ClassicFemaleNames, "女"}}) {
        for (const std::string& name : splitAtCommas(builtinList(list))) {
            const std::vector<std::string> chars = splitCharacters(name);
            if (chars.size() != 2) continue;
            const bool boysPetName = chars[0] == chars[1] && std::string(sex) == "男";
            EXPECT_EQ(rateGivenName(empty, utf8ToGbk(sex), name, {}, false).level,
                      boysPetName ? RatingLevel::Fair : RatingLevel::Good)
                << gbkToUtf8(name);
        }
    }
}

// A thing's character in a name the classic names hold (布苛) is a name by evidence: 中, not 差.
TEST(NameRating, TheClassicNamesKeepAThingsCharacterAtFair) {
    testing::TempDir dir;
    ReferenceStore store;
    ASSERT_NO_FATAL_FAILURE(loadFixture(dir, store));
    RatingData data = RatingData::load(store);
    data.setCharacter(code("布"), CharGrade::Doubtful, false, utf8ToGbk("日常器物"));
    data.setCharacter(code("苛"), CharGrade::Usable, false);
    EXPECT_EQ(rateGivenName(data, utf8ToGbk("男"), utf8ToGbk("布苛"), {}, false).level, RatingLevel::Fair);
    EXPECT_EQ(rateGivenName(data, utf8ToGbk("女"), utf8ToGbk("布苛"), {}, false).level, RatingLevel::Poor);
    EXPECT_EQ(rateGivenName(data, utf8ToGbk("男"), utf8ToGbk("苛布"), {}, false).level, RatingLevel::Poor);
}

// A given character read as the family name, tones aside (张嶂 zhāng zhàng), takes the name down to 中,
// however good its characters; 同音 only when the tones agree.
TEST(NameRating, AGivenNameThatEchoesTheFamilyNameIsFair) {
    const RatingData data = facts();
    const std::string hao = utf8ToGbk("郝");
    const NameRating r = rateGivenName(data, utf8ToGbk("男"), utf8ToGbk("浩然"), {}, true, {hao, 0, false});
    EXPECT_EQ(r.level, RatingLevel::Fair);
    EXPECT_NE(utf8(r.reasons).find("“浩”与姓氏“郝”音近"), std::string::npos) << utf8(r.reasons);
    const NameRating second =
        rateGivenName(data, utf8ToGbk("男"), utf8ToGbk("然浩"), {}, true, {hao, 1, true});
    EXPECT_EQ(second.level, RatingLevel::Fair);
    EXPECT_NE(utf8(second.reasons).find("“浩”与姓氏“郝”同音"), std::string::npos) << utf8(second.reasons);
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
            EXPECT_NE(r.rating, RatingLevel::None) << gbkToUtf8(nameCell(r, NameColumn::Name));
            poor += r.rating == RatingLevel::Poor;
        }
        return poor;
    };
    EXPECT_GT(poorRows(), 0u);
    request.avoidUnfit = true;
    EXPECT_EQ(poorRows(), 0u);
}

// Raters share the facts the store's tables give: made at once on several threads they rate as one made
// alone on a store of its own, and once the tables change the next rater reads the new rows.
TEST(NameRating, RatersShareTheStoresFactsAndFollowItsChanges) {
    testing::TempDir dir;
    const auto file = dir.path() / "fixture.db";
    testing::writeFixtureDb(file, {.builtinChars = true, .doubtfulMaleChars = 300});
    // Pairs across the boys' characters, the first ones rated 慎 by the fixture, the others unrated.
    const std::vector<std::string> chars = splitCharacters(builtinList(BuiltinList::MaleGivenChars));
    std::vector<std::string> names;
    for (size_t i = 0; i + 1 < chars.size(); i += 2) names.push_back(chars[i] + chars[i + 1]);
    using Rated = std::vector<std::pair<RatingLevel, std::string>>;
    auto rateAll = [&](ReferenceStore& store) {
        NameRater rater(store, utf8ToGbk("张"), utf8ToGbk("男"));
        Rated out;
        for (const std::string& name : names) {
            std::string note;
            const RatingLevel level = rater.rateWithNote(name, note);
            out.emplace_back(level, note);
        }
        return out;
    };
    ReferenceStore alone, shared;
    ASSERT_TRUE(loadReferenceData(alone, file.string(), nullptr));
    ASSERT_TRUE(loadReferenceData(shared, file.string(), nullptr));
    const Rated expected = rateAll(alone);
    ASSERT_EQ(expected.front().first, RatingLevel::Poor);  // two 慎 characters

    std::vector<Rated> got(4);
    std::vector<std::thread> threads;
    for (Rated& g : got) threads.emplace_back([&] { g = rateAll(shared); });
    for (std::thread& t : threads) t.join();
    for (const Rated& g : got) EXPECT_TRUE(g == expected);

    StoreError error;
    ASSERT_TRUE(shared.exec("delete from ND_字评级"_gbk, error)) << error.engineText;
    EXPECT_NE(rateAll(shared).front().first, RatingLevel::Poor);
}

NameCandidate row(const char* family, const char* given, int score, RatingLevel level, const char* note = "",
                  uint8_t merit = 0) {
    NameCandidate c;
    c.ratingMerit = merit;
    c.familyName = utf8ToGbk(family);
    c.givenName = utf8ToGbk(given);
    c.score = score;
    c.rating = level;
    c.note = utf8ToGbk(note);
    return c;
}

TEST(Shortlist, BestScoreThenLevelEachFirstCharacterOnce) {
    const std::vector<NameCandidate> rows = {
        row("张", "等等", 98, RatingLevel::Poor),      row("张", "浩文", 95, RatingLevel::Good),
        row("张", "浩然", 95, RatingLevel::Excellent), row("张", "思远", 95, RatingLevel::Excellent, "谐音"),
        row("张", "思源", 93, RatingLevel::Good),      row("张", "婷", 97, RatingLevel::Fair),
        row("李", "明", 99, RatingLevel::Excellent),   row("张", "远", 90, RatingLevel::Good),
    };
    std::vector<std::string> chosen;
    for (const NameCandidate& c : chooseShortlist(rows, utf8ToGbk("张")))
        chosen.push_back(gbkToUtf8(nameCell(c, NameColumn::Number) + " " + nameCell(c, NameColumn::Name)));
    EXPECT_EQ(chosen, (std::vector<std::string>{"1 张浩然", "2 张思源", "3 张远"}));
    EXPECT_EQ(chooseShortlist(rows, utf8ToGbk("张"), 2).size(), 2u);

    // Among equal scores and levels a name with more good characters comes first.
    const std::vector<NameCandidate> good = {row("张", "响毛", 95, RatingLevel::Good, "", 2),
                                             row("张", "洽熊", 95, RatingLevel::Good, "", 3),
                                             row("张", "浩远", 95, RatingLevel::Good, "", 5)};
    chosen.clear();
    for (const NameCandidate& c : chooseShortlist(good, utf8ToGbk("张")))
        chosen.push_back(gbkToUtf8(nameCell(c, NameColumn::Name)));
    EXPECT_EQ(chosen, (std::vector<std::string>{"张浩远", "张洽熊", "张响毛"}));

    // The same characters in another order are one choice; the first name of the two stays.
    const std::vector<NameCandidate> swapped = {row("张", "恩鸣", 96, RatingLevel::Excellent),
                                                row("张", "鸣恩", 96, RatingLevel::Excellent),
                                                row("张", "鸣远", 93, RatingLevel::Good)};
    chosen.clear();
    for (const NameCandidate& c : chooseShortlist(swapped, utf8ToGbk("张")))
        chosen.push_back(gbkToUtf8(nameCell(c, NameColumn::Name)));
    EXPECT_EQ(chosen, (std::vector<std::string>{"张恩鸣", "张鸣远"}));
}

}  // namespace
}  // namespace lumivo
