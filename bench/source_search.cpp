// The search for names with a source over each collection on the real reference data, for a boy (the
// larger character list) named 张, a window's first search with its set-up, and the sources of one
// name as its report looks them up. Skipped when the data file has not been built.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "poetry/source_search.h"
#include "refdata/reference_load.h"
#include "refdata/reference_store.h"
#include "text/gbk.h"
#include "text/gbk_literal.h"

namespace {

using namespace lumivo;

ReferenceStore* loadedStore() {
    static ReferenceStore store;
    static bool loaded =
        std::filesystem::exists(LUMIVO_DATA_FILE) && loadReferenceData(store, LUMIVO_DATA_FILE, nullptr);
    return loaded ? &store : nullptr;
}

void BM_SourceSearch(benchmark::State& state) {
    ReferenceStore* store = loadedStore();
    if (store == nullptr) {
        state.SkipWithError("no reference data file: build it first");
        return;
    }
    const auto collection = static_cast<PoemCollection>(state.range(0));
    state.SetLabel(gbkToUtf8(collectionName(collection)));
    const SourceQuery query{"张"_gbk, "男"_gbk, collection};
    // As a window searches: the set-up read by its first search is kept for the ones that follow.
    static SourceSearcher searcher(*store);
    std::optional<SourceSearchResult> result = searcher.search(query);
    for (auto _ : state) {
        result = searcher.search(query);
        benchmark::DoNotOptimize(result);
    }
    state.counters["poems"] = result ? static_cast<double>(result->poems) : 0;
    state.counters["distinct"] = result ? static_cast<double>(result->distinctNames) : 0;
    state.counters["listed"] = result ? static_cast<double>(result->names.size()) : 0;
}
BENCHMARK(BM_SourceSearch)
    ->DenseRange(static_cast<int>(PoemCollection::Shijing), static_cast<int>(PoemCollection::All))
    ->Unit(benchmark::kMillisecond);

// A window's first search: the tables, the characters of the sex and the poems of 诗经 read first.
void BM_SourceSearchFirst(benchmark::State& state) {
    ReferenceStore* store = loadedStore();
    if (store == nullptr) {
        state.SkipWithError("no reference data file: build it first");
        return;
    }
    const SourceQuery query{"张"_gbk, "男"_gbk, PoemCollection::Shijing};
    for (auto _ : state) benchmark::DoNotOptimize(searchPoemSources(*store, query));
}
BENCHMARK(BM_SourceSearchFirst)->Unit(benchmark::kMillisecond);

void BM_SourcesOfOneName(benchmark::State& state) {
    ReferenceStore* store = loadedStore();
    if (store == nullptr) {
        state.SkipWithError("no reference data file: build it first");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(sourcesOfGivenName(*store, "明月"_gbk));
}
BENCHMARK(BM_SourcesOfOneName)->Unit(benchmark::kMillisecond);

}  // namespace
