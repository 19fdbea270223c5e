// lumivo-cli compare FAMILY GIVEN FAMILY GIVEN ... [--out FILE] [--birth Y M D H] [--sex 男|女]: two to
// five names side by side, the page the window's 对比 shows; to FILE (.html, .pdf or .png by its
// suffix) or, without --out, as HTML on standard output.
#include <iostream>

#include "analysis/name_comparison.h"
#include "cli/cli_common.h"
#include "refdata/reference_store.h"
#include "text/gbk.h"

namespace lumivo::cli {
namespace {

constexpr const char* kUsage =
    "usage: lumivo-cli [--db FILE] compare FAMILY GIVEN FAMILY GIVEN ... [--out FILE] [--birth Y M D H] "
    "[--sex 男|女]";
constexpr size_t kMostNames = 5;

}  // namespace

int runCompare(const Context& context) {
    const auto& a = context.args;
    std::vector<std::string> words;
    std::string outFile;
    ComparisonOptions options;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] == "--out" && i + 1 < a.size()) {
            outFile = a[++i];
        } else if (a[i] == "--birth" && i + 4 < a.size()) {
            std::string error;
            options.birth = parseBirthMoment(
                {a.begin() + static_cast<long>(i) + 1, a.begin() + static_cast<long>(i) + 5}, error);
            if (!options.birth) return fail(error);
            i += 4;
        } else if (a[i] == "--sex" && i + 1 < a.size() && (a[i + 1] == "男" || a[i + 1] == "女")) {
            options.sex = utf8ToGbk(a[++i]);
        } else if (a[i].starts_with("--")) {
            return fail(kUsage);
        } else {
            words.push_back(a[i]);
        }
    }
    if (words.size() % 2 != 0 || words.size() < 4 || words.size() > 2 * kMostNames)
        return fail(std::string("compare takes two to five names, each as FAMILY GIVEN\n") + kUsage);
    std::vector<ComparedName> names;
    for (size_t i = 0; i < words.size(); i += 2) {
        auto family = namePart(words[i], true);
        if (!family) return kExitBadInput;
        auto given = namePart(words[i + 1], false);
        if (!given) return kExitBadInput;
        names.push_back({*family, *given});
    }
    ReferenceStore store;
    if (!loadStore(context, store)) return kExitBadInput;
    const std::string page = buildComparisonPage(store, names, options);
    if (!outFile.empty()) return writePage(page, outFile) ? kExitOk : kExitBadInput;
    // Standard output speaks UTF-8, and the page says so.
    std::string text = out(page);
    const std::string declared = "charset=gb2312";
    if (const size_t at = text.find(declared); at != std::string::npos)
        text.replace(at, declared.size(), "charset=utf-8");
    std::cout << text;
    return kExitOk;
}

}  // namespace lumivo::cli
