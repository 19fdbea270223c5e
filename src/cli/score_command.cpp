// lumivo-cli score FAMILY GIVEN, and score --batch over "FAMILY GIVEN" lines of standard input.
#include <iostream>
#include <sstream>

#include "cli/cli_common.h"
#include "numerology/char_record.h"
#include "numerology/name_score.h"
#include "numerology/verdicts.h"
#include "refdata/reference_store.h"
#include "text/characters.h"
#include "text/gbk.h"
#include "text/name_check.h"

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
    int status = kExitOk;
    std::string line;
    for (size_t number = 1; std::getline(std::cin, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        std::istringstream words(line);
        std::string familyUtf8, givenUtf8, extra;
        std::string error;
        NamePartCheck family, given;
        if (!(words >> familyUtf8 >> givenUtf8) || (words >> extra)) {
            error = "expected FAMILY GIVEN";
        } else if (!(family = checkNamePartUtf8(familyUtf8, NamePartKind::Family)).ok()) {
            error = out(family.message);
        } else if (!(given = checkNamePartUtf8(givenUtf8, NamePartKind::Given)).ok()) {
            error = out(given.message);
        }
        if (!error.empty()) {
            fail("line " + std::to_string(number) + ": " + error);
            status = kExitBadInput;
            continue;
        }
        NameScore r = scorer.score(family.text, given.text);
        // Each line is put together whole before it is written, so no output line is ever partial.
        std::ostringstream o;
        o << familyUtf8 << '\t' << givenUtf8 << '\t' << r.grids.tian << '\t' << r.grids.ren << '\t'
          << r.grids.di << '\t' << r.grids.zong << '\t' << r.grids.wai << '\t' << out(r.talentKey) << '\t'
          << out(r.elementText) << '\t' << r.simplifiedTotal << '\t' << r.traditionalTotal << '\t' << r.score
          << '\n';
        std::cout << o.str();
    }
    return status;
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
