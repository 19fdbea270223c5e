// lumivo-cli score FAMILY GIVEN, and score --batch over "FAMILY GIVEN" lines of standard input.
#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <sstream>

#include "cli/cli_common.h"
#include "numerology/name_batch.h"
#include "numerology/name_score.h"
#include "refdata/reference_store.h"

namespace lumivo::cli {
namespace {

int scoreOne(NameScorer& scorer, const std::string& familyUtf8, const std::string& givenUtf8) {
    auto family = namePart(familyUtf8, true);
    if (!family) return kExitBadInput;
    auto given = namePart(givenUtf8, false);
    if (!given) return kExitBadInput;
    NameScore r = scorer.score(*family, *given);
    std::ostringstream o;
    o << "天格=" << r.grids.tian << "\n人格=" << r.grids.ren << "\n地格=" << r.grids.di
      << "\n总格=" << r.grids.zong << "\n外格=" << r.grids.wai << "\n三才=" << out(r.talentKey)
      << "\n五行=" << out(r.elementText) << "\n简体笔划=" << r.simplifiedTotal
      << "\n繁体笔划=" << r.traditionalTotal << "\n评分=" << r.score << "\n";
    std::cout << o.str();
    return kExitOk;
}

int scoreBatch(NameScorer& scorer) {
    NameBatchIo io;
    // What has arrived so far, not a full buffer: a person typing at a terminal sees each line scored.
    io.read = [](char* buffer, size_t capacity) -> size_t {
        for (;;) {
            const ssize_t n = ::read(STDIN_FILENO, buffer, capacity);
            if (n >= 0) return static_cast<size_t>(n);
            if (errno != EINTR) return 0;
        }
    };
    io.write = [](std::string_view block) {
        std::cout.write(block.data(), static_cast<std::streamsize>(block.size()));
        std::cout.flush();  // before any message that follows on standard error
    };
    io.reject = [](size_t line, std::string_view message) {
        fail("line " + std::to_string(line) + ": " + std::string(message));
    };
    return scoreNameLines(scorer, io) ? kExitOk : kExitBadInput;
}

}  // namespace

int runScore(const Context& context) {
    const auto& a = context.args;
    bool batch = a.size() == 1 && a[0] == "--batch";
    if (!batch && a.size() != 2)
        return fail("usage: lumivo-cli [--db FILE] score FAMILY GIVEN | score --batch");
    ReferenceStore store;
    if (!loadStore(context, store)) return kExitBadInput;
    NameScorer scorer(store);
    return batch ? scoreBatch(scorer) : scoreOne(scorer, a[0], a[1]);
}

}  // namespace lumivo::cli
