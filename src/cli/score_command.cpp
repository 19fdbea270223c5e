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

namespace lumivo::cli {
namespace {

// Checks a name part: one or two characters, GBK-representable. Returns the GBK text or an error.
std::optional<std::string> checkPart(std::string_view utf8, std::string_view what, std::string& error) {
    if (!gbkCanHold(utf8)) {
        error = std::string(what) + " holds a character that GBK cannot hold";
        return std::nullopt;
    }
    std::string gbk = utf8ToGbk(utf8);
    size_t count = splitCharacters(gbk).size();
    if (count == 0) {
        error = std::string(what) + " is empty";
        return std::nullopt;
    }
    if (count > 2) {
        error = std::string(what) + " has more than two characters";
        return std::nullopt;
    }
    return gbk;
}

struct Scorer {
    ReferenceStore& store;
    VerdictTables verdicts;

    // The same record lookup as a generation job: the family's characters first, then the given
    // name's, each looked up once; the cache answers the first match.
    NameScore score(const std::string& family, const std::string& given) {
        CharRecordCache cache;
        for (const std::string* part : {&family, &given})
            for (const std::string& c : splitCharacters(*part))
                if (cache.find(c) == nullptr) cache.add(lookupCharRecord(store, c));
        return scoreName(family, given, cache, verdicts);
    }
};

int scoreOne(Scorer& scorer, const std::string& familyUtf8, const std::string& givenUtf8) {
    std::string error;
    auto family = checkPart(familyUtf8, "the family name", error);
    if (!family) return fail(error);
    auto given = checkPart(givenUtf8, "the given name", error);
    if (!given) return fail(error);
    NameScore r = scorer.score(*family, *given);
    std::ostringstream o;
    o << "天格=" << r.grids.tian << "\n人格=" << r.grids.ren << "\n地格=" << r.grids.di << "\n总格=" << r.grids.zong
      << "\n外格=" << r.grids.wai << "\n三才=" << out(r.talentKey) << "\n五行=" << out(r.elementText)
      << "\n简体笔划=" << r.simplifiedTotal << "\n繁体笔划=" << r.traditionalTotal << "\n评分=" << r.score << "\n";
    std::cout << o.str();
    return kExitOk;
}

int scoreBatch(Scorer& scorer) {
    int status = kExitOk;
    std::string line;
    for (size_t number = 1; std::getline(std::cin, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        std::istringstream words(line);
        std::string familyUtf8, givenUtf8, extra;
        std::string error;
        std::optional<std::string> family, given;
        if (!(words >> familyUtf8 >> givenUtf8) || (words >> extra))
            error = "expected FAMILY GIVEN";
        else if ((family = checkPart(familyUtf8, "the family name", error)))
            given = checkPart(givenUtf8, "the given name", error);
        if (!family || !given) {
            fail("line " + std::to_string(number) + ": " + error);
            status = kExitBadInput;
            continue;
        }
        NameScore r = scorer.score(*family, *given);
        // Each line is put together whole before it is written, so no output line is ever partial.
        std::ostringstream o;
        o << familyUtf8 << '\t' << givenUtf8 << '\t' << r.grids.tian << '\t' << r.grids.ren << '\t' << r.grids.di
          << '\t' << r.grids.zong << '\t' << r.grids.wai << '\t' << out(r.talentKey) << '\t' << out(r.elementText)
          << '\t' << r.simplifiedTotal << '\t' << r.traditionalTotal << '\t' << r.score << '\n';
        std::cout << o.str();
    }
    return status;
}

}  // namespace

int runScore(const Context& context) {
    const auto& a = context.args;
    bool batch = a.size() == 1 && a[0] == "--batch";
    if (!batch && a.size() != 2) return fail("usage: lumivo-cli [--db FILE] score FAMILY GIVEN | score --batch");
    ReferenceStore store;
    if (!loadStore(context, store)) return kExitBadInput;
    Scorer scorer{store, VerdictTables::load(store)};
    return batch ? scoreBatch(scorer) : scoreOne(scorer, a[0], a[1]);
}

}  // namespace lumivo::cli
