// Whole generation runs on the real reference data, as the user gets them from the command line: the
// job with its marks and 名字评价, the final order and the rows written out as lumivo-cli writes them.
// A two-character high-score run and a super-lucky run with every element allowed, and beside the
// latter the least work any super-lucky run must do: a loop over the same pairs of characters that only
// adds their stroke counts and reads the verdict tables. The super-lucky run reports its time as a
// multiple of that loop's (least_work_ratio), both measured in the same iterations. A high-score run
// also reports what the rating of its rows costs. The other modes run once each. Skipped when the data
// file has not been built.
#include <benchmark/benchmark.h>

#include <time.h>

#include <filesystem>

#include "generation/builtin_lists.h"
#include "generation/export.h"
#include "generation/generation_job.h"
#include "generation/job_control.h"
#include "generation/shuffle.h"
#include "numerology/char_record.h"
#include "numerology/five_grids.h"
#include "numerology/verdicts.h"
#include "rating/name_rating.h"
#include "refdata/reference_load.h"
#include "refdata/reference_store.h"
#include "text/characters.h"
#include "text/gbk_literal.h"

namespace {

using namespace lumivo;

class NullSink : public GenerationSink {
  public:
    void jobStarted(NamingMode) override {}
    void modeStarted(NamingMode) override {}
    void namesReady(NamingMode) override {}
    void firstRowListed(NamingMode) override {}
    void jobFinished(NamingMode, JobOutcome) override {}
    void showNotice(const JobNotice&, std::function<void()> closed) override { closed(); }
    // As the command line's sink: only the final list.
    void appendRows(ResultList, std::vector<NameCandidate>) override {}
    bool showsBatches() const override { return false; }
    void replaceRows(ResultList, std::vector<NameCandidate> rows) override {
        listed = rows.size();
        kept = std::move(rows);
    }
    void appendEnglishRows(std::vector<EnglishNameRow>) override {}
    void setClassicText(const std::string&) override {}
    size_t listed = 0;
    std::vector<NameCandidate> kept;
};

ReferenceStore* loadedStore() {
    static ReferenceStore store;
    static bool loaded =
        std::filesystem::exists(LUMIVO_DATA_FILE) && loadReferenceData(store, LUMIVO_DATA_FILE, nullptr);
    return loaded ? &store : nullptr;
}

GenerationRequest requestFor(NamingMode mode) {
    GenerationRequest request;
    request.mode = mode;
    request.familyName = "张"_gbk;
    request.sex = "男"_gbk;
    request.givenLength = 2;
    request.filters[kMustHaveRow] = {true, {true, true, true, true, true}};
    request.combinationText = "明伟修文志强安静怡雨泽宇浩然子涵欣"_gbk;
    request.englishGivenName = "小明"_gbk;
    for (const std::string& c : splitCharacters("床前明月光疑是地上霜举头望明月低头思故乡"_gbk))
        request.poemChars.push_back({c, true});
    return request;
}

double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The pairs of a super-lucky run of 张 with every element allowed, as the least work needs them: the
// traditional counts of the usable characters of the shuffled set, in pool order.
struct LeastWorkInput {
    std::vector<int32_t> strokes;
    int32_t family = 0;
    VerdictTables verdicts;
};

LeastWorkInput leastWorkInput(ReferenceStore& store, uint32_t seed) {
    LeastWorkInput in;
    std::vector<std::string> pool = splitCharacters(builtinList(BuiltinList::MaleGivenChars));
    shuffleInPlace(pool, seed);
    pool.push_back("张"_gbk);
    for (const std::string& c : pool) {
        const CharRecord r = lookupCharRecord(store, c);
        if (!r.element.empty() && r.simplifiedStrokes != 0) in.strokes.push_back(r.traditionalStrokes);
    }
    in.family = lookupFamilyCharRecord(store, "张"_gbk).traditionalStrokes;
    in.verdicts = VerdictTables::load(store);
    return in;
}

// Every pair: the five grids by adding counts, their five verdicts and the three-talent verdict read
// from the tables. Nothing is skipped, listed or written.
int64_t leastWork(const LeastWorkInput& in) {
    const VerdictTables& v = in.verdicts;
    const int32_t tian = in.family + 1;
    int64_t sum = 0;
    for (int32_t a : in.strokes)
        for (int32_t b : in.strokes) {
            const int32_t ren = in.family + a, di = a + b, zong = in.family + a + b, wai = zong - ren + 1;
            sum += v.numberClass(tian) + v.numberClass(ren) + v.numberClass(di) + v.numberClass(zong) +
                   v.numberClass(wai) + v.talentClassOfDigits(lastDigit(tian), lastDigit(ren), lastDigit(di));
        }
    return sum;
}

void runMode(benchmark::State& state, NamingMode mode) {
    ReferenceStore* store = loadedStore();
    if (store == nullptr) {
        state.SkipWithError("no reference data file: build it first");
        return;
    }
    GenerationRequest request = requestFor(mode);
    uint32_t seed = 1;
    NullSink sink;
    double runSeconds = 0, leastSeconds = 0;
    for (auto _ : state) {
        request.shuffleSeed = seed++;
        const double start = threadSeconds();
        runGenerationJob(request, *store, sink, std::make_shared<JobControlState>());
        benchmark::DoNotOptimize(nameListLines(sink.kept, false).size());
        sink.kept = {};
        runSeconds += threadSeconds() - start;
        if (mode == NamingMode::SuperLucky) {
            state.PauseTiming();
            const LeastWorkInput in = leastWorkInput(*store, *request.shuffleSeed);
            const double least = threadSeconds();
            benchmark::DoNotOptimize(leastWork(in));
            leastSeconds += threadSeconds() - least;
            state.ResumeTiming();
        }
    }
    state.counters["listed"] = static_cast<double>(sink.listed);
    if (leastSeconds > 0) {
        state.counters["least_work_ms"] = leastSeconds * 1e3 / static_cast<double>(state.iterations());
        state.counters["least_work_ratio"] = runSeconds / leastSeconds;
    }
}

void BM_HighScoreRun(benchmark::State& state) {
    runMode(state, NamingMode::HighScore);
}
void BM_SuperLuckyRun(benchmark::State& state) {
    runMode(state, NamingMode::SuperLucky);
}
BENCHMARK(BM_HighScoreRun)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SuperLuckyRun)->Unit(benchmark::kMillisecond);

// A high-score run (which marks and rates every listed row) and beside it, in the same iterations, the
// rating of its rows done again from scratch as the job does it.
// rating_share is the rating's time as a part of the whole run's.
void BM_HighScoreRating(benchmark::State& state) {
    ReferenceStore* store = loadedStore();
    if (store == nullptr) {
        state.SkipWithError("no reference data file: build it first");
        return;
    }
    GenerationRequest request = requestFor(NamingMode::HighScore);
    NullSink sink;
    uint32_t seed = 1;
    double runSeconds = 0, rateSeconds = 0;
    size_t rated = 0;
    for (auto _ : state) {
        request.shuffleSeed = seed++;
        double start = threadSeconds();
        runGenerationJob(request, *store, sink, std::make_shared<JobControlState>());
        benchmark::DoNotOptimize(nameListLines(sink.kept, false).size());
        runSeconds += threadSeconds() - start;
        // Marked again from scratch as the job marks them: the facts read once, then each row.
        start = threadSeconds();
        NameRater rater(*store, request.familyName, request.sex);
        for (NameCandidate& row : sink.kept)
            row.rating = rater.rateWithNote(row.givenName, row.note, &row.ratingMerit);
        rateSeconds += threadSeconds() - start;
        rated = sink.kept.size();
    }
    state.counters["rows"] = static_cast<double>(rated);
    state.counters["rating_ms"] = rateSeconds * 1e3 / static_cast<double>(state.iterations());
    state.counters["rating_share"] = rateSeconds / runSeconds;
}
BENCHMARK(BM_HighScoreRating)->Unit(benchmark::kMillisecond);

// The least-work loop alone, on the pairs of the first seed.
void BM_SuperLuckyLeastWork(benchmark::State& state) {
    ReferenceStore* store = loadedStore();
    if (store == nullptr) {
        state.SkipWithError("no reference data file: build it first");
        return;
    }
    const LeastWorkInput in = leastWorkInput(*store, 1);
    for (auto _ : state) benchmark::DoNotOptimize(leastWork(in));
    state.counters["pairs"] = static_cast<double>(in.strokes.size() * in.strokes.size());
}
BENCHMARK(BM_SuperLuckyLeastWork)->Unit(benchmark::kMillisecond);

void BM_ClassicRun(benchmark::State& state) {
    runMode(state, NamingMode::Classic);
}
void BM_PoetryRun(benchmark::State& state) {
    runMode(state, NamingMode::Poetry);
}
void BM_CombinationRun(benchmark::State& state) {
    runMode(state, NamingMode::Combination);
}
void BM_PetNameRun(benchmark::State& state) {
    runMode(state, NamingMode::PetName);
}
void BM_EnglishRun(benchmark::State& state) {
    runMode(state, NamingMode::English);
}
BENCHMARK(BM_ClassicRun)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PoetryRun)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CombinationRun)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PetNameRun)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnglishRun)->Unit(benchmark::kMillisecond);

}  // namespace
