// lumivo-cli char CHARACTER: the character's row of ND_CNWord, one "column=value" line per column.
#include <iostream>
#include <sstream>

#include "cli/cli_common.h"
#include "refdata/reference_store.h"
#include "refdata/schema.h"
#include "text/characters.h"
#include "text/gbk_literal.h"

namespace lumivo::cli {

int runChar(const Context& context) {
    if (context.args.size() != 1) return fail("usage: lumivo-cli [--db FILE] char CHARACTER");
    std::optional<std::string> character = argumentToGbk(context.args[0], "the argument");
    if (!character) return kExitBadInput;
    if (splitCharacters(*character).size() != 1) return fail("expected one character: " + context.args[0]);
    ReferenceStore store;
    if (!loadStore(context, store)) return kExitBadInput;

    const TableDef& table = referenceTables().front();  // ND_CNWord
    std::vector<SqlValue> key{*character};
    // Every column by its name, as the table holds it.
    const Statement st = store.select("select * from ND_CNWord where 汉字=?"_gbk, key);
    if (!st.hasRow()) return fail("no row for " + context.args[0] + " in ND_CNWord");
    std::ostringstream o;
    for (size_t i = 0; i < table.columns.size(); ++i)
        o << out(table.columns[i].name) << "=" << out(st.text(static_cast<int>(i))) << "\n";
    std::cout << o.str();
    return kExitOk;
}

}  // namespace lumivo::cli
