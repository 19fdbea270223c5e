// lumivo-cli report FAMILY GIVEN --out FILE: the analysis page of a name, and its score line.
#include <iostream>

#include "analysis/name_report.h"
#include "cli/cli_common.h"
#include "generation/export.h"
#include "refdata/reference_store.h"
#include "text/characters.h"
#include "text/gbk.h"

namespace lumivo::cli {

int runReport(const Context& context) {
    const auto& a = context.args;
    if (a.size() != 4 || a[2] != "--out") return fail("usage: lumivo-cli [--db FILE] report FAMILY GIVEN --out FILE");
    auto family = argumentToGbk(a[0], "the family name");
    auto given = argumentToGbk(a[1], "the given name");
    if (!family || !given) return kExitBadInput;
    for (const std::string* part : {&*family, &*given}) {
        size_t count = splitCharacters(*part).size();
        if (count == 0 || count > 2) return fail("each part of the name needs one or two characters");
    }
    ReferenceStore store;
    if (!loadStore(context, store)) return kExitBadInput;
    NameReport report = buildNameReport(store, *family, *given);
    if (!writeFileBytes(a[3], report.page)) return fail("cannot write " + a[3]);
    const NameScore& s = report.score;
    std::cout << a[0] << '\t' << a[1] << '\t' << s.grids.tian << '\t' << s.grids.ren << '\t' << s.grids.di << '\t'
              << s.grids.zong << '\t' << s.grids.wai << '\t' << out(s.talentKey) << '\t' << out(s.elementText) << '\t'
              << s.simplifiedTotal << '\t' << s.traditionalTotal << '\t' << s.score << '\n';
    return kExitOk;
}

}  // namespace lumivo::cli
