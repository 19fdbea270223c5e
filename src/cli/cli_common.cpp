/*
 * Shared helpers for the command-line tool. They convert between UTF-8 arguments and GBK data,
 * load the reference store, and report errors on standard error with a uniform exit code that
 * callers can return directly.
 */
#include "cli/cli_common.h"

#include <iostream>

#include "refdata/reference_load.h"
#include "refdata/reference_store.h"
#include "text/gbk.h"
#include "text/name_check.h"

namespace lumivo::cli {

int fail(std::string_view utf8Message) {
    std::cerr << "lumivo-cli: " << utf8Message << "\n";
    return kExitBadInput;
}

bool loadStore(const Context& context, ReferenceStore& store) {
    std::string message;
    // The loader reports its message through a callback in GBK, so it is converted before
    // printing.
    if (loadReferenceData(store, context.dataFile, [&](const std::string& m) { message = m; })) return true;
    fail(gbkToUtf8(message) + " (" + context.dataFile + ")");
    return false;
}

std::optional<std::string> argumentToGbk(std::string_view utf8, std::string_view what) {
    // Checked first so that an unmappable character gives a message instead of an altered
    // conversion.
    if (!gbkCanHold(utf8)) {
        fail(std::string(what) + " holds a character that GBK cannot hold: " + std::string(utf8));
        return std::nullopt;
    }
    return utf8ToGbk(utf8);
}

std::optional<std::string> namePart(std::string_view utf8, bool family) {
    NamePartCheck check = checkNamePartUtf8(utf8, family ? NamePartKind::Family : NamePartKind::Given);
    if (!check.ok()) {
        fail(gbkToUtf8(check.message));
        return std::nullopt;
    }
    return std::move(check.text);
}

std::string out(std::string_view gbk) {
    return gbkToUtf8(gbk);
}

}  // namespace lumivo::cli
