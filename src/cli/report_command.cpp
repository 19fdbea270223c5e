// lumivo-cli report FAMILY GIVEN --out FILE [--birth Y M D H]: the analysis page of a name (with the
// birth chart's needs when a birth moment is given), and its score line.
#include <iostream>

#include "analysis/name_report.h"
#include "cli/cli_common.h"
#include "files/file_writer.h"
#include "generation/export.h"
#include "refdata/reference_store.h"
#include "text/gbk.h"

namespace lumivo::cli {

int runReport(const Context& context) {
    const auto& a = context.args;
    const bool withBirth = a.size() == 9 && a[4] == "--birth";
    if ((a.size() != 4 && !withBirth) || a[2] != "--out")
        return fail("usage: lumivo-cli [--db FILE] report FAMILY GIVEN --out FILE [--birth Y M D H]");
    std::optional<BirthMoment> birth;
    if (withBirth) {
        std::string error;
        birth = parseBirthMoment({a.begin() + 5, a.end()}, error);
        if (!birth) return fail(error);
    }
    auto family = namePart(a[0], true);
    if (!family) return kExitBadInput;
    auto given = namePart(a[1], false);
    if (!given) return kExitBadInput;
    ReferenceStore store;
    if (!loadStore(context, store)) return kExitBadInput;
    NameReport report = buildNameReport(store, *family, *given, birth);
    if (WriteResult written = replaceFile(a[3], report.page); !written.ok())
        return fail("cannot write " + written.error);
    const NameScore& s = report.score;
    std::cout << out(*family) << '\t' << out(*given) << '\t' << s.grids.tian << '\t' << s.grids.ren << '\t'
              << s.grids.di << '\t' << s.grids.zong << '\t' << s.grids.wai << '\t' << out(s.talentKey) << '\t'
              << out(s.elementText) << '\t' << s.simplifiedTotal << '\t' << s.traditionalTotal << '\t'
              << s.score << '\n';
    return kExitOk;
}

}  // namespace lumivo::cli
