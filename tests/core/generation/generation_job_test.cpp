/*
 * Checks the parts of name generation and the job that runs them. The parts covered are the
 * classic name layout, the character pools, the super-lucky element filter, the name list export
 * and the English name length rule. JobFixture writes a fixture reference database and loads it
 * into a ReferenceStore. It then runs a GenerationJob to the end into a RecordingSink, whose
 * lists, notices and event names the tests read. Some tests call runGenerationJob directly with a
 * chosen Clock, to show that batch timing and the unseeded shuffle order come from that clock.
 * Text goes to the code in GBK and is turned into UTF-8 only for comparing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "generation/classic_text.h"
#include "generation/english_names.h"
#include "generation/export.h"
#include "generation/generation_job.h"
#include "generation/job_control.h"
#include "generation/name_row_text.h"
#include "generation/pairing.h"
#include "generation/shuffle.h"
#include "refdata/reference_load.h"
#include "refdata/reference_store.h"
#include "support/fixture_db.h"
#include "support/name_rows.h"
#include "support/recording_sink.h"
#include "text/characters.h"
#include "text/gbk.h"
#include "text/gbk_literal.h"
#include "time/clock.h"

namespace lumivo {
namespace {

using lumivo::testing::RecordingSink;

// Converts each GBK string so that the expectations can be written as UTF-8 literals.
std::vector<std::string> utf8List(const std::vector<std::string>& gbk) {
    std::vector<std::string> out;
    for (const auto& s : gbk) out.push_back(gbkToUtf8(s));
    return out;
}

TEST(ClassicText, LaysOutLinesAndBlocks) {
    struct Case {
        const char* sex;
        int length;
        size_t items, fullLines, lastLine;
    };
    // Items fill lines of 14 two-character names or 16 one-character names. For example, 207 full
    // lines of 14 make 2898, and a last line of 12 makes 2910; likewise 18 × 16 + 6 makes 294.
    const Case cases[] = {{"男", 2, 2910, 207, 12}, {"女", 1, 294, 18, 6}};
    for (const Case& c : cases) {
        std::vector<std::string> items = classicItems(utf8ToGbk(c.sex), c.length);
        ASSERT_EQ(items.size(), c.items);
        std::string text = gbkToUtf8(layOutClassicNames("欧阳"_gbk, items, c.length));
        std::vector<std::string> lines;
        // Lines are split on the blank-line separator "\r\n\r\n"; the piece after the last
        // separator is the partly filled last line.
        for (size_t start = 0;;) {
            size_t end = text.find("\r\n\r\n", start);
            lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
            if (end == std::string::npos) break;
            start = end + 4;
        }
        ASSERT_EQ(lines.size(), c.fullLines + 1);
        // Names are followed by two spaces when they have two characters and three when they have
        // one, and the text ends with that gap.
        const std::string gap = c.length == 2 ? "  " : "   ";
        auto countNames = [&](const std::string& line) {
            size_t n = 0;
            // The step is 6 bytes because 欧阳 in UTF-8 is two three-byte characters.
            for (size_t p = 0; (p = line.find("欧阳", p)) != std::string::npos; p += 6) ++n;
            return n;
        };
        EXPECT_EQ(countNames(lines.front()), c.length == 2 ? 14u : 16u);
        EXPECT_EQ(countNames(lines.back()), c.lastLine);
        EXPECT_EQ(lines.front().substr(0, 6), "欧阳");
        EXPECT_EQ(text.substr(text.size() - gap.size()), gap);  // no line break after the last line
    }
}

TEST(Pools, TakeTheCharactersTheUserGave) {
    // Typed text keeps its hanzi; the family name is appended unless it is already there.
    EXPECT_EQ(utf8List(combinationPool(utf8ToGbk("圣 诚,A杰"), "张"_gbk)),
              (std::vector<std::string>{"圣", "诚", "杰", "张"}));
    // 张 is already in the text, so it keeps its place and is not added again.
    EXPECT_EQ(utf8List(combinationPool(utf8ToGbk("圣张杰"), "张"_gbk)),
              (std::vector<std::string>{"圣", "张", "杰"}));
    // A two-character family name adds each of its characters separately.
    EXPECT_EQ(utf8List(combinationPool(utf8ToGbk("圣"), "欧阳"_gbk)),
              (std::vector<std::string>{"圣", "欧", "阳"}));
    // Ticked poem boxes in creation order, each character once.
    std::vector<PoemCharBox> boxes = {
        {"床"_gbk, true}, {"前"_gbk, false}, {"明"_gbk, true}, {"床"_gbk, true}};
    // The unticked 前 is left out and the second 床 is ignored; the family name comes last.
    EXPECT_EQ(utf8List(poetryPool(boxes, "李"_gbk)), (std::vector<std::string>{"床", "明", "李"}));
    EXPECT_EQ(utf8List(poetryPool({}, "李"_gbk)), (std::vector<std::string>{"李"}));
    EXPECT_EQ(petNamePool("杨"_gbk).size(), 2827u);  // 杨 stands in the set already
    // 2829 is two more than 2827, because both characters of 欧阳 are added to the set.
    EXPECT_EQ(petNamePool("欧阳"_gbk).size(), 2829u);
    EXPECT_EQ(gbkToUtf8(petName("乐"_gbk, PetStyle::AEr)), "乐儿");
    EXPECT_EQ(petName("乐"_gbk, PetStyle::None), "");
}

TEST(SuperLuckyFilter, ReadsTheRowsAndPairs) {
    std::array<ElementFilterRow, 4> rows{};
    // The other rows stay switched off by the value-initialised array.
    rows[kSecondCharRow] = {true, {true, false, false, false, false}};  // only 金
    SuperLuckyFilter f = SuperLuckyFilter::fromRows(rows);
    EXPECT_EQ(gbkToUtf8(f.secondAllowed), "金");
    // A row that is not switched on allows all five elements for its place.
    EXPECT_EQ(gbkToUtf8(f.thirdAllowed), "金木水火土");
    EXPECT_EQ(f.mustNotHave, "");
    // The names in the order they are formed, as texts.
    auto names = [](const SuperLuckyFilter& filter,
                    const std::vector<std::pair<const char*, std::string>>& chars) {
        SuperLuckyPairs pairs(filter);
        for (const auto& [c, e] : chars) pairs.add(c, e);
        std::vector<std::string> out;
        while (pairs.next()) out.push_back(pairs.text());
        return out;
    };
    // Here A is 金 and B is 火. The second place allows only 金, so it can only be A, while the third
    // place takes either: the result is AA, AB.
    EXPECT_EQ(names(f, {{"A", "金"_gbk}, {"B", "火"_gbk}}), (std::vector<std::string>{"AA", "AB"}));

    rows = {};
    rows[kMustNotHaveRow] = {true, {false, false, false, true, false}};  // no 火
    f = SuperLuckyFilter::fromRows(rows);
    // With 火 forbidden, B is left out of both places, leaving the four pairs of A and C in
    // formation order.
    EXPECT_EQ(names(f, {{"A", "金"_gbk}, {"B", "火"_gbk}, {"C", "土"_gbk}}),
              (std::vector<std::string>{"AA", "AC", "CA", "CC"}));
    // With no row switched on, no pair is formed at all.
    EXPECT_EQ(names(SuperLuckyFilter::fromRows({}), {{"A", "金"_gbk}}), std::vector<std::string>{});
    // Both groups: the position pairs first, then the all-character pairs.
    f.positionRows = true;
    f.secondAllowed = "土"_gbk;
    f.thirdAllowed = "金"_gbk;
    // The position group gives CA (土 then 金) first; the all-character group then repeats AA, AC,
    // CA, CC, so CA appears twice.
    EXPECT_EQ(names(f, {{"A", "金"_gbk}, {"B", "火"_gbk}, {"C", "土"_gbk}}),
              (std::vector<std::string>{"CA", "AA", "AC", "CA", "CC"}));

    // Each verdict maps to its minimum score; an unknown or empty verdict gives 0.
    const std::pair<const char*, int> thresholds[] = {{"大凶", 96}, {"凶", 98},    {"中", 99},
                                                      {"吉", 100},  {"大吉", 100}, {"", 0}};
    for (auto [verdict, threshold] : thresholds)
        EXPECT_EQ(superLuckyThreshold(utf8ToGbk(verdict)), threshold);
}

TEST(NameListExport, WritesHeaderRowsAndThePausedBlankRow) {
    const std::string header = "编号    姓名    简体笔划    繁体笔划    五行    五格    三才    评分\r\n";
    EXPECT_EQ(gbkToUtf8(nameListFileText({}, false)), header);
    const NameCandidate row = lumivo::testing::listedRow("张"_gbk, "伟"_gbk, 1, 40, "火土"_gbk);
    // A paused list ends with one row of 28 spaces followed by CRLF.
    EXPECT_EQ(gbkToUtf8(nameListFileText({row}, true)),
              header + "1    张伟    13    22    火土    12,22,12,22,2    木木木    40\r\n" +
                  std::string(28, ' ') + "\r\n");
}

// Each test gets its own temporary folder holding a fixture database with the built-in characters,
// loaded into a fresh store.
class JobFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        lumivo::testing::writeFixtureDb(dir.path() / "namedata.db", {.builtinChars = true});
        ASSERT_TRUE(loadReferenceData(store, (dir.path() / "namedata.db").string(), nullptr));
    }
    GenerationRequest request(NamingMode mode, const char* family, int length = 2) {
        GenerationRequest r;
        r.mode = mode;
        r.familyName = utf8ToGbk(family);
        r.givenLength = length;
        r.sex = "男"_gbk;
        // A fixed seed makes the shuffled modes repeat the same order from run to run.
        r.shuffleSeed = 42;
        return r;
    }
    // Blocks until the job's thread has finished, so the sink is complete when this returns.
    void run(const GenerationRequest& r) {
        GenerationJob job(store);
        job.start(r, sink);
        job.wait();
    }
    lumivo::testing::TempDir dir;
    ReferenceStore store;
    // Tests that run the job more than once put a fresh sink here first, so the lists of different
    // runs do not mix.
    std::shared_ptr<RecordingSink> sink = std::make_shared<RecordingSink>();
};

TEST_F(JobFixture, HighScoreListsTheBestNamesWithoutTheFamilyCharacter) {
    run(request(NamingMode::HighScore, "张"));
    const auto& rows = sink->lists[ResultList::HighScore];
    ASSERT_FALSE(rows.empty());
    EXPECT_LE(rows.size(), 10000u);
    // Each row must score at least 90, be numbered from 1, start with the family name and follow a
    // score that is not lower.
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_GE(rows[i].score, 90);
        EXPECT_EQ(nameCell(rows[i], NameColumn::Number), std::to_string(i + 1));
        EXPECT_EQ(rows[i].familyName, "张"_gbk);
        EXPECT_EQ(nameCell(rows[i], NameColumn::Name), "张"_gbk + rows[i].givenName);
        // The family character must not appear as a whole character inside the given name.
        EXPECT_FALSE(containsWholeCharacter(rows[i].givenName, "张"_gbk));
        if (i > 0) {
            EXPECT_GE(rows[i - 1].score, rows[i].score);
        }
    }
    EXPECT_TRUE(sink->notices.empty());
    // The job speaks in events: the list could be paused from its first row, and the run ended.
    const std::vector<std::string> expected = {"started", "mode started", "first row", "rows replaced",
                                               "finished"};
    EXPECT_EQ(sink->events, expected);
}

// The records of the built-in sets are read once per contents of the store: a run after a character's
// row changed counts it anew.
TEST_F(JobFixture, ARunAfterACharacterRowChangedCountsItAnew) {
    GenerationRequest r = request(NamingMode::PetName, "张");
    run(r);
    const std::vector<NameCandidate> before = sink->lists[ResultList::PetName];
    ASSERT_FALSE(before.empty());
    const std::string given = before.front().givenName;
    const std::string character = splitCharacters(given).back();
    // The given name may hold the changed character more than once; each occurrence adds 7
    // strokes, so twice gives 14.
    const auto times = static_cast<int32_t>(std::ranges::count(splitCharacters(given), character));
    StoreError error;
    const SqlValue key[] = {character};
    ASSERT_TRUE(store.exec("update ND_CNWord set 简体笔画数 = 简体笔画数 + 7 where 汉字 = ?"_gbk, key, error));
    // A new sink keeps the second run's list apart from the first.
    sink = std::make_shared<RecordingSink>();
    run(r);
    const std::vector<NameCandidate>& after = sink->lists[ResultList::PetName];
    auto row = std::ranges::find(after, given, &NameCandidate::givenName);
    ASSERT_NE(row, after.end());
    // A stale count from the first run would leave the stroke total unchanged and fail this check.
    EXPECT_EQ(row->simplifiedStrokes, before.front().simplifiedStrokes + 7 * times) << gbkToUtf8(given);
}

TEST_F(JobFixture, GenerationCharacterAndOneCharacterNamesLowerTheBar) {
    GenerationRequest r = request(NamingMode::HighScore, "张");
    // With the generation character 志, few names remain, so the job shows all of them, even those
    // under 90, and says so in one notice.
    r.generationChar = {true, true, false, "志"_gbk, ""};
    run(r);
    ASSERT_EQ(sink->notices.size(), 1u);
    EXPECT_EQ(gbkToUtf8(noticeText(sink->notices[0])), "设定辈份后,产生的名字较少,所以系统将显示全部名字");
    EXPECT_EQ(sink->notices[0].kind, JobNotice::Kind::GenerationCharShowsAll);
    const auto& rows = sink->lists[ResultList::HighScore];
    ASSERT_FALSE(rows.empty());
    EXPECT_LE(rows.size(), 400u);
    bool low = false;
    for (const auto& row : rows) {
        EXPECT_EQ(nameCell(row, NameColumn::Name).substr(0, 4), "张志"_gbk);
        // Six bytes are three GBK characters: the family name, 志 and one more.
        EXPECT_EQ(nameCell(row, NameColumn::Name).size(), 6u);
        low = low || row.score < 90;
    }
    // At least one row under 90 proves that the usual bar was lowered.
    EXPECT_TRUE(low);

    sink = std::make_shared<RecordingSink>();
    r.givenLength = 1;  // the generation character plays no part
    run(r);
    ASSERT_EQ(sink->notices.size(), 1u);
    EXPECT_EQ(gbkToUtf8(noticeText(sink->notices[0])), "一字名数理得分较低,所以软件自动降低评分标准!");
    for (const auto& row : sink->lists[ResultList::HighScore])
        EXPECT_EQ(nameCell(row, NameColumn::Name).size(), 4u);
}

TEST_F(JobFixture, UnshuffledModesListEveryScore) {
    GenerationRequest r = request(NamingMode::Combination, "欧阳");
    r.combinationText = utf8ToGbk("明伟,修 A");
    run(r);
    // Pool 明 伟 修 欧 阳: every pair of a usable first character, except those holding 欧阳 whole.
    const auto& rows = sink->lists[ResultList::Combination];
    // Five pool characters give 25 pairs; the one pair that forms 欧阳 whole is dropped.
    EXPECT_EQ(rows.size(), 5u * 5u - 1u);
    std::set<std::string> names;
    for (const auto& row : rows) names.insert(gbkToUtf8(nameCell(row, NameColumn::Name)));
    EXPECT_TRUE(names.count("欧阳欧明"));
    EXPECT_FALSE(names.count("欧阳欧阳"));

    sink = std::make_shared<RecordingSink>();
    r = request(NamingMode::PetName, "小");
    r.petStyle = PetStyle::XiaoA;
    run(r);
    // This style yields no names for the family name 小, but the job still ends normally.
    EXPECT_TRUE(sink->lists[ResultList::PetName].empty());
    EXPECT_EQ(sink->events.back(), "finished");

    sink = std::make_shared<RecordingSink>();
    r.petStyle = PetStyle::AEr;
    run(r);
    EXPECT_GT(sink->lists[ResultList::PetName].size(), 2000u);  // names of the 703 shared characters twice
}

TEST_F(JobFixture, EnglishNamesFollowTheLetterMap) {
    struct Case {
        const char* given;
        int style;
        std::vector<std::string> names;
    };
    // Blank text and a character with no entry in the letter map give no names.
    const Case cases[] = {
        {"志强", 3, {"Zhane"}}, {"安明", 1, {"Ian", "Isaac"}},
        {"小明", 1, {"Shane"}}, {"陈", 1, {"Charles"}},
        {"  ", 1, {}},          {"龘", 1, {}},
    };
    for (const Case& c : cases) {
        sink = std::make_shared<RecordingSink>();
        GenerationRequest r = request(NamingMode::English, "张");
        r.englishGivenName = utf8ToGbk(c.given);
        r.englishStyle = c.style;
        run(r);
        std::vector<std::string> names;
        // Cell 1 holds the name and cell 0 the running number, so the last number equals the
        // count.
        for (const auto& row : sink->english) names.push_back(row.cells[1]);
        EXPECT_EQ(names, c.names) << c.given;
        if (!sink->english.empty()) {
            EXPECT_EQ(sink->english.back().cells[0], std::to_string(c.names.size()));
        }
    }
}

TEST(EnglishNameLength, TheChosenRangeWithOpenEnds) {
    const struct {
        const char* name;
        int from, to;
        bool fits;
    } cases[] = {
        {"Ian", 3, 3, true},   {"Hadrian", 3, 3, false},  {"Hamilton", 3, 5, false}, {"Hezekiah", 3, 6, true},
        {"Al", 3, 3, true},    {"Al", 4, 6, false},       {"Harrison", 6, 6, true},  {"Simon", 6, 6, false},
        {"Simon", 5, 5, true}, {"Mary Ann", 5, 5, false}, {"Mary Ann", 6, 6, true},  {"Jo-Ann", 5, 5, true},
        {"Isaac", 6, 4, true}, {"Ian", 6, 4, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(englishNameFitsLength(c.name, c.from, c.to), c.fits)
            << c.name << " " << c.from << "-" << c.to;
}

TEST_F(JobFixture, EnglishNamesKeepToTheChosenLength) {
    const struct {
        int from, to;
        std::vector<std::string> names;
    } cases[] = {{3, 6, {"Ian", "Isaac"}}, {3, 3, {"Ian"}}, {4, 6, {"Isaac"}}, {4, 4, {}}};
    for (const auto& c : cases) {
        sink = std::make_shared<RecordingSink>();
        GenerationRequest r = request(NamingMode::English, "张");
        r.englishGivenName = utf8ToGbk("安明");
        r.englishShortest = c.from;
        r.englishLongest = c.to;
        run(r);
        std::vector<std::string> names;
        for (const auto& row : sink->english) names.push_back(row.cells[1]);
        EXPECT_EQ(names, c.names) << c.from << "-" << c.to;
        if (!names.empty()) {
            EXPECT_EQ(sink->english.back().cells[0], std::to_string(names.size()));
        }
    }
}

// A read that fails is not an empty result: the job lists what it could and says why the list may
// lack names, in plain words, before it ends.
TEST_F(JobFixture, AReadThatFailsIsSaidSoBeforeTheJobEnds) {
    StoreError error;
    // Every read of the character table now fails as it steps (an integer overflow in its condition).
    ASSERT_TRUE(store.exec("alter table ND_CNWord rename to cn_rows", error)) << error.engineText;
    ASSERT_TRUE(store.exec(
        "create view ND_CNWord as select * from cn_rows where abs(-9223372036854775807 - 1) > 0", error))
        << error.engineText;
    run(request(NamingMode::HighScore, "张"));
    ASSERT_EQ(sink->notices.size(), 1u);
    EXPECT_EQ(gbkToUtf8(noticeText(sink->notices[0])),
              "读取参考数据时出错（数据文件的内容与本程序不符），显示的结果可能不完整。");
    EXPECT_EQ(sink->notices[0].kind, JobNotice::Kind::ReadFailure);
    // The notice does not stop the job; it still ends with the finished event.
    EXPECT_EQ(sink->events.back(), "finished");
    // The job's thread took the failure with it: nothing is left for this one.
    EXPECT_FALSE(store.takeFailure().failed());
}

TEST_F(JobFixture, EmptyFamilyNameEndsTheJobWithAMessage) {
    run(request(NamingMode::Classic, ""));
    ASSERT_EQ(sink->notices.size(), 1u);
    EXPECT_EQ(gbkToUtf8(noticeText(sink->notices[0])), "请输入姓氏");
    EXPECT_EQ(sink->notices[0].kind, JobNotice::Kind::NoFamilyName);
    EXPECT_EQ(sink->classicText, "");
    // A missing family name ends the job before any list or text is produced.
    const std::vector<std::string> expected = {"started", "message", "finished without family name"};
    EXPECT_EQ(sink->events, expected);
}

TEST_F(JobFixture, PauseHoldsTheJobAndCancelEndsItEvenWhilePaused) {
    GenerationRequest r = request(NamingMode::SuperLucky, "欧阳");
    // Allowing all five elements in the must-have row lets the run go on long enough to be paused
    // in the middle.
    r.filters[kMustHaveRow] = {true, {true, true, true, true, true}};
    GenerationJob job(store);
    job.start(r, sink);
    {
        // Wait for the first rows, then pause.
        std::unique_lock l(sink->m);
        // Waits on the sink's condition variable until a first batch has arrived, so the job is
        // surely producing rows.
        sink->changed.wait(l, [&] { return sink->batches > 0; });
    }
    job.pause();
    // A paused job still counts as running.
    EXPECT_TRUE(job.isRunning());
    size_t before;
    {
        std::lock_guard l(sink->m);
        // The job's thread writes the lists, so they are read only under the sink's mutex.
        before = sink->lists[ResultList::SuperLucky].size();
    }
    job.resume();
    job.pause();
    // Between resume and pause the job may already have finished, so either state is accepted.
    EXPECT_TRUE(job.isPaused() || !job.isRunning());
    job.cancel();
    // Cancelling must stop even a paused job before it returns.
    EXPECT_FALSE(job.isRunning());
    std::lock_guard l(sink->m);
    // Cancelling does not take back rows that were already listed.
    EXPECT_GE(sink->lists[ResultList::SuperLucky].size(), before);
}

TEST_F(JobFixture, CancelReachesAJobWaitingForItsMessage) {
    // The sink keeps each message open until pendingClose is called, and the job waits for it.
    sink->holdMessages = true;
    GenerationJob job(store);
    // One-character names make the job post its lower-bar notice and wait there.
    job.start(request(NamingMode::HighScore, "张", 1), sink);
    {
        std::unique_lock l(sink->m);
        sink->changed.wait(l, [&] { return static_cast<bool>(sink->pendingClose); });
    }
    EXPECT_TRUE(job.isRunning());
    job.cancel();  // returns although nobody closed the message
    EXPECT_FALSE(job.isRunning());
    sink->pendingClose();  // a late close after the job has gone is harmless
    // The job was still waiting on the message when it was cancelled, so no row was listed.
    EXPECT_TRUE(sink->lists[ResultList::HighScore].empty());
}

// A clock that runs fast: each reading is a second past the one before.
class RacingClock : public Clock {
  public:
    // at_ is mutable so that the const now() can advance it by one second on each call.
    TimePoint now() const override { return at_ += std::chrono::seconds(1); }
    CalendarDay today() const override { return {2000, 1, 1}; }

  private:
    mutable TimePoint at_{};
};

// The rows reach the list in batches timed by the job's clock: on a clock that stands still, the first
// row (from which the run can be paused) and the rest at the end; on one that runs fast, a batch at each
// look at it. The list is the same either way.
TEST_F(JobFixture, TheJobsClockTimesTheBatches) {
    const GenerationRequest r = request(NamingMode::HighScore, "张");
    ManualClock still;
    RacingClock racing;
    RecordingSink slow, fast;
    runGenerationJob(r, store, slow, std::make_shared<JobControlState>(), nullptr, still);
    runGenerationJob(r, store, fast, std::make_shared<JobControlState>(), nullptr, racing);
    // A clock that stands still gives exactly two batches: the first row and then all the rest at
    // the end.
    EXPECT_EQ(slow.batches, 2);
    EXPECT_GT(fast.batches, 4) << fast.lists[ResultList::HighScore].size() << " rows";
    const std::vector<NameCandidate>& a = slow.lists[ResultList::HighScore];
    const std::vector<NameCandidate>& b = fast.lists[ResultList::HighScore];
    ASSERT_EQ(a.size(), b.size());
    // Batching must change only when rows arrive, never which rows arrive or their order.
    for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(nameCells(a[i]), nameCells(b[i])) << i;
}

// Without a seed in the request, the shuffled modes take their order from the job's clock: the same
// moment gives the same order, another moment another.
TEST_F(JobFixture, TheJobsClockSeedsTheOrder) {
    GenerationRequest r = request(NamingMode::Classic, "张");
    // Without a seed, the classic order is taken from the clock.
    r.shuffleSeed.reset();
    auto classicText = [&](const Clock& clock) {
        RecordingSink out;
        runGenerationJob(r, store, out, std::make_shared<JobControlState>(), nullptr, clock);
        return out.classicText;
    };
    ManualClock clock;
    clock.advance(std::chrono::milliseconds(1234));
    const std::string first = classicText(clock);
    EXPECT_EQ(classicText(clock), first);
    // A seed taken from the same moment gives the same text, so the unseeded run uses that seed.
    r.shuffleSeed = seedFromClock(clock);
    EXPECT_EQ(classicText(clock), first);
    r.shuffleSeed.reset();
    clock.advance(std::chrono::milliseconds(1));
    // One millisecond later gives a different order.
    EXPECT_NE(classicText(clock), first);
}

}  // namespace
}  // namespace lumivo
