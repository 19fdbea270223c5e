// lumivo-cli report FAMILY GIVEN --out FILE [--birth Y M D H]: the analysis page of a name (with the
// birth chart's needs when a birth moment is given), and its score line. FILE ending in .pdf or .png
// gets the page as A4 pages or as one tall picture; any other name gets the HTML.
#include <iostream>

#include "analysis/name_report.h"
#include "cli/cli_common.h"
#include "refdata/reference_store.h"
#include "render/page_export.h"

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
    // A PDF or a picture travels without the window around it: it carries the name at its head.
    const bool shared = pageFormatOfPath(a[3]).value_or(PageFormat::Html) != PageFormat::Html;
    if (!writePage(shared ? reportForSharing(report.page, *family, *given) : report.page, a[3]))
        return kExitBadInput;
    const NameScore& s = report.score;
    std::cout << out(*family) << '\t' << out(*given) << '\t' << s.grids.tian << '\t' << s.grids.ren << '\t'
              << s.grids.di << '\t' << s.grids.zong << '\t' << s.grids.wai << '\t' << out(s.talentKey) << '\t'
              << out(s.elementText) << '\t' << s.simplifiedTotal << '\t' << s.traditionalTotal << '\t'
              << s.score << '\n';
    return kExitOk;
}

}  // namespace lumivo::cli
