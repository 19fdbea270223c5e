// How fast a name is scored once its characters are in the record cache (the generation job's inner loop).
#include <benchmark/benchmark.h>

#include <random>

#include "generation/builtin_lists.h"
#include "numerology/char_record.h"
#include "numerology/name_score.h"
#include "numerology/verdicts.h"
#include "text/characters.h"
#include "text/gbk_literal.h"

namespace {

using namespace lumivo;

// A cache shaped like a high-score job's: 400 shuffled name characters plus the family name, with
// stroke counts spread like real ones, and verdict tables filled for every number and key.
struct Fixture {
    CharRecordCache cache;
    VerdictTables verdicts;
    std::vector<std::string> givenNames;
    std::string family = "张"_gbk;

    Fixture() {
        std::mt19937 rng(7);
        std::vector<std::string> chars = splitCharacters(builtinList(BuiltinList::MaleGivenChars));
        std::shuffle(chars.begin(), chars.end(), rng);
        chars.resize(400);
        const char* elements[] = {"金", "木", "水", "火", "土"};
        for (const std::string& c : chars)
            cache.add({c, int32_t(rng() % 20 + 2), int32_t(rng() % 24 + 2), utf8ToGbk(elements[rng() % 5])});
        cache.add({family, 7, 11, "火"_gbk});
        const char* words[] = {"大吉", "吉", "中", "凶", "大凶"};
        for (int n = 1; n <= 81; ++n) verdicts.setNumber(n, utf8ToGbk(words[rng() % 5]));
        for (const char* a : elements)
            for (const char* b : elements)
                for (const char* c : elements)
                    verdicts.setTalent(utf8ToGbk(std::string(a) + b + c), utf8ToGbk(words[rng() % 5]));
        for (const std::string& a : chars)
            for (const std::string& b : chars) givenNames.push_back(a + b);
    }
};

void BM_ScoreName(benchmark::State& state) {
    static Fixture f;
    size_t i = 0;
    int64_t sum = 0;
    for (auto _ : state) {
        NameScore r = scoreName(f.family, f.givenNames[i], f.cache, f.verdicts);
        sum += r.score;
        benchmark::DoNotOptimize(r);
        if (++i == f.givenNames.size()) i = 0;
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ScoreName);

}  // namespace
