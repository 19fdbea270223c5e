// lumivo-cli rate FAMILY GIVEN: the 名字评价 of a full name and the reasons for it.
#include <iostream>

#include "cli/cli_common.h"
#include "rating/name_rating.h"
#include "refdata/reference_store.h"
#include "text/gbk_literal.h"

namespace lumivo::cli {

int runRate(const Context& context) {
    const char* usage = "usage: lumivo-cli [--db FILE] rate FAMILY GIVEN [--sex 男|女]";
    const auto& a = context.args;
    std::string sex;
    // Only two forms are accepted: FAMILY GIVEN, or FAMILY GIVEN --sex X with --sex in third
    // place. Without --sex, sex stays empty.
    if (a.size() == 4 && a[2] == "--sex") {
        if (a[3] != "男" && a[3] != "女") return fail("--sex is 男 or 女");
        // The checked UTF-8 word becomes the matching GBK literal.
        sex = a[3] == "男" ? "男"_gbk : "女"_gbk;
    } else if (a.size() != 2) {
        return fail(usage);
    }
    auto family = namePart(a[0], true);
    if (!family) return kExitBadInput;
    auto given = namePart(a[1], false);
    if (!given) return kExitBadInput;
    ReferenceStore store;
    if (!loadStore(context, store)) return kExitBadInput;

    // The rater is built for the family name and sex, then rates the given name.
    NameRater rater(store, *family, sex);
    const NameRating rating = rater.rate(*given);
    std::cout << "名字评价=" << out(ratingLevelText(rating.level)) << "\n";
    for (const std::string& reason : rating.reasons) std::cout << "理由=" << out(reason) << "\n";
    return kExitOk;
}

}  // namespace lumivo::cli
