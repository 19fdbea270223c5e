// How long the start-up copy of the reference data file into memory takes (loadReferenceData), on the
// built file: data/namedata.db beside this program, or the file named by LUMIVO_DATA_FILE.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "refdata/reference_load.h"
#include "refdata/reference_store.h"

namespace {

std::string dataFile() {
    if (const char* file = std::getenv("LUMIVO_DATA_FILE")) return file;
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return (exe.parent_path() / "data" / "namedata.db").string();
}

void BM_LoadReferenceData(benchmark::State& state) {
    const std::string file = dataFile();
    if (!std::filesystem::exists(file)) {
        state.SkipWithError(("no reference data file at " + file).c_str());
        return;
    }
    for (auto _ : state) {
        lumivo::ReferenceStore store;
        bool loaded = lumivo::loadReferenceData(store, file, nullptr);
        benchmark::DoNotOptimize(loaded);
        if (!loaded) {
            state.SkipWithError("the load failed");
            return;
        }
        state.PauseTiming();  // closing the store is not part of the start-up
        store.close();
        state.ResumeTiming();
    }
    state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(file)) / 1e6;
}
BENCHMARK(BM_LoadReferenceData)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
