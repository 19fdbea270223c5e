// lumivo-cli mine: names found in the classics, each with the line it comes from.
#include <iostream>
#include <sstream>

#include "cli/cli_common.h"
#include "generation/name_row_text.h"
#include "poetry/source_search.h"
#include "refdata/reference_store.h"
#include "text/gbk_literal.h"

namespace lumivo::cli {
namespace {

// Printed for --help; failures append it to their message.
const char* kUsage =
    "usage: lumivo-cli mine --family 张 [--sex 男|女]\n"
    "                       [--collection 诗经|楚辞|唐诗|宋词|论语|孟子|唐诗三百首|千家诗|宋诗|全部]\n"
    "  two-character names whose characters stand in one line of the collection (default 全部), best\n"
    "  score first, tab-separated: the eight columns of a scored list and the line with poet and title\n";

}  // namespace

// Every option except --help takes exactly one value. The defaults are a boy and all collections.
int runMine(const Context& context) {
    SourceQuery query;
    query.sex = "男"_gbk;
    query.collection = PoemCollection::All;
    const auto& a = context.args;
    for (size_t i = 0; i < a.size(); ++i) {
        const std::string& option = a[i];
        if (option == "--help") {
            std::cout << kUsage;
            return kExitOk;
        }
        // An option with nothing after it fails here, even one that would otherwise be unknown.
        if (i + 1 >= a.size()) return fail(option + " needs a value\n" + kUsage);
        const std::string& v = a[++i];
        if (option == "--family") {
            auto family = namePart(v, true);
            if (!family) return kExitBadInput;
            query.familyName = *family;
        } else if (option == "--sex") {
            if (v != "男" && v != "女") return fail("--sex is 男 or 女");
            // v was just checked to be 男 or 女, and the result of argumentToGbk is dereferenced
            // directly.
            query.sex = *argumentToGbk(v, option);
        } else if (option == "--collection") {
            auto gbk = argumentToGbk(v, option);
            // A name that cannot be converted to GBK is reported with the same message as an
            // unknown collection.
            std::optional<PoemCollection> collection = gbk ? collectionNamed(*gbk) : std::nullopt;
            if (!collection)
                return fail(
                    "--collection is 诗经, 楚辞, 唐诗, 宋词, 论语, 孟子, 唐诗三百首, 千家诗, 宋诗 or 全部");
            query.collection = *collection;
        } else {
            return fail("unknown option: " + option + "\n" + kUsage);
        }
    }
    if (query.familyName.empty()) return fail(std::string("--family is needed\n") + kUsage);

    ReferenceStore store;
    if (!loadStore(context, store)) return kExitBadInput;
    // Without the poem collections in the store, the search is not started and the store's own
    // message explains why.
    if (!hasPoemCollections(store)) return fail(out(lackingCollectionsMessage()));
    std::optional<SourceSearchResult> found = searchPoemSources(store, query);
    // An empty result is reported as a stopped search.
    if (!found) return fail("the search was stopped");
    std::ostringstream o;
    int number = 0;
    for (const SourcedName& name : found->names) {
        // Names are numbered from 1 in the order the search returns them.
        const NameCandidate row = sourcedNameCandidate(++number, query.familyName, name);
        // Each of the kNameColumnCount cells is followed by a tab; the source line closes the row.
        for (int c = 0; c < kNameColumnCount; ++c)
            o << out(nameCell(row, static_cast<NameColumn>(c))) << '\t';
        o << out(row.source) << '\n';
    }
    std::cout << o.str();
    return kExitOk;
}

}  // namespace lumivo::cli
