// Whole generation runs on the real reference data: a two-character high-score run and a super-lucky
// run with every element allowed. Skipped when the data file has not been built.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "generation/generation_job.h"
#include "generation/job_control.h"
#include "refdata/reference_load.h"
#include "refdata/reference_store.h"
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
    void showMessage(const JobMessage&, std::function<void()> closed) override { closed(); }
    void appendRows(ResultList, std::vector<NameCandidate>) override {}
    void replaceRows(ResultList, std::vector<NameCandidate> rows) override { listed = rows.size(); }
    void appendEnglishRows(std::vector<EnglishNameRow>) override {}
    void setClassicText(const std::string&) override {}
    size_t listed = 0;
};

ReferenceStore* loadedStore() {
    static ReferenceStore store;
    static bool loaded =
        std::filesystem::exists(LUMIVO_DATA_FILE) && loadReferenceData(store, LUMIVO_DATA_FILE, nullptr);
    return loaded ? &store : nullptr;
}

void runMode(benchmark::State& state, NamingMode mode) {
    ReferenceStore* store = loadedStore();
    if (store == nullptr) {
        state.SkipWithError("no reference data file: build it first");
        return;
    }
    GenerationRequest request;
    request.mode = mode;
    request.familyName = "张"_gbk;
    request.sex = "男"_gbk;
    request.givenLength = 2;
    request.filters[kMustHaveRow] = {true, {true, true, true, true, true}};
    uint32_t seed = 1;
    NullSink sink;
    for (auto _ : state) {
        request.shuffleSeed = seed++;
        runGenerationJob(request, *store, sink, std::make_shared<JobControlState>());
    }
    state.counters["listed"] = static_cast<double>(sink.listed);
}

void BM_HighScoreRun(benchmark::State& state) {
    runMode(state, NamingMode::HighScore);
}
void BM_SuperLuckyRun(benchmark::State& state) {
    runMode(state, NamingMode::SuperLucky);
}
BENCHMARK(BM_HighScoreRun)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SuperLuckyRun)->Unit(benchmark::kMillisecond);

}  // namespace
