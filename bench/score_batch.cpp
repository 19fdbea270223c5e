// `lumivo-cli score --batch` without the terminal, end to end: from the input text of 200,000 typed
// names in memory to the output text, on the real reference data (skipped when the data file has not
// been built). The scorer is made afresh in every run, so each distinct character is looked up as in
// the command.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

#include "generation/builtin_lists.h"
#include "numerology/name_batch.h"
#include "numerology/name_score.h"
#include "refdata/reference_load.h"
#include "refdata/reference_store.h"
#include "text/characters.h"
#include "text/gbk.h"

namespace {

using namespace lumivo;

constexpr size_t kNames = 200000;

ReferenceStore* loadedStore() {
    static ReferenceStore store;
    static bool loaded =
        std::filesystem::exists(LUMIVO_DATA_FILE) && loadReferenceData(store, LUMIVO_DATA_FILE, nullptr);
    return loaded ? &store : nullptr;
}

// "FAMILY GIVEN" lines: the family names of the surname table (the common ones more often), given
// names from the classic lists and their single characters.
std::string batchInput() {
    std::vector<std::string> families;
    std::ifstream table(LUMIVO_SOURCE_DIR "/data/texts/surnames.tsv");
    std::string row;
    std::getline(table, row);  // the header
    while (std::getline(table, row)) families.push_back(row.substr(0, row.find('\t')));
    std::vector<std::string> given;
    for (BuiltinList list : {BuiltinList::ClassicMaleNames, BuiltinList::ClassicFemaleNames})
        for (const std::string& name : splitAtCommas(builtinList(list))) given.push_back(gbkToUtf8(name));
    for (BuiltinList list : {BuiltinList::ClassicMaleChars, BuiltinList::ClassicFemaleChars})
        for (const std::string& c : splitCharacters(builtinList(list))) given.push_back(gbkToUtf8(c));
    std::mt19937 rng(19);
    std::vector<double> weights;
    for (size_t rank = 0; rank < families.size(); ++rank)
        weights.push_back(1.0 / static_cast<double>(rank + 10));
    std::discrete_distribution<size_t> family(weights.begin(), weights.end());
    std::uniform_int_distribution<size_t> name(0, given.size() - 1);
    std::string text;
    for (size_t i = 0; i < kNames; ++i) text += families[family(rng)] + " " + given[name(rng)] + "\n";
    return text;
}

void BM_ScoreBatch(benchmark::State& state) {
    ReferenceStore* store = loadedStore();
    if (store == nullptr) {
        state.SkipWithError("no reference data file: build it first");
        return;
    }
    static const std::string input = batchInput();
    size_t written = 0, rejected = 0;
    std::string output;
    for (auto _ : state) {
        NameScorer scorer(*store);
        size_t at = 0;
        written = rejected = 0;
        output.clear();
        NameBatchIo io;
        io.read = [&](char* buffer, size_t capacity) {
            const size_t n = std::min(capacity, input.size() - at);
            std::memcpy(buffer, input.data() + at, n);
            at += n;
            return n;
        };
        io.write = [&](std::string_view block) {
            written += block.size();
            output += block;
        };
        io.reject = [&](size_t, std::string_view) { ++rejected; };
        benchmark::DoNotOptimize(scoreNameLines(scorer, io));
        benchmark::DoNotOptimize(output.data());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kNames));
    state.counters["output_MB"] = static_cast<double>(written) / 1e6;
    state.counters["rejected"] = static_cast<double>(rejected);
}
BENCHMARK(BM_ScoreBatch)->Unit(benchmark::kMillisecond);

}  // namespace
