#include "generation/english_names.h"

#include "refdata/reference_store.h"
#include "refdata/schema.h"
#include "text/characters.h"
#include "text/gbk_literal.h"

namespace lumivo {

std::string englishInitialOf(std::string_view initial) {
    static const std::pair<std::string_view, std::string_view> kMap[] = {
        {"a", "i"}, {"c", "s"}, {"j", "g"}, {"k", "ch"}, {"o", "a"}, {"q", "ch"}, {"x", "sh"}, {"y", "e"}, {"z", "th"},
    };
    for (const auto& [from, to] : kMap)
        if (initial == from) return std::string(to);
    return std::string(initial);
}

namespace {

std::string lowerAscii(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

}  // namespace

std::vector<EnglishNameRow> englishNameRows(ReferenceStore& store, std::string_view givenName, int style) {
    std::vector<EnglishNameRow> rows;
    std::vector<std::string> chars = splitCharacters(givenName);
    if (chars.empty()) return rows;

    const SqlValue key[] = {chars[0]};
    StatementHandle st = store.query("select * from ND_CNWord where 汉字=?"_gbk, key);
    std::string initial = lowerAscii(store.columnText(st, cnword::kInitial));
    if (initial.empty()) {
        std::vector<std::string> pinyin = splitCharacters(store.columnText(st, cnword::kPinyin1));
        if (!pinyin.empty()) initial = lowerAscii(pinyin[0]);
    }
    store.finalize(st);
    const std::string english = englishInitialOf(initial);

    st = store.query("select * from ND_EName");
    if (st != 0 && !store.columnText(st, 0).empty()) {
        do {
            std::string k = store.columnText(st, 2);
            if (k.empty()) k = store.columnText(st, 1);
            if (k == english && store.columnInt(st, 5) == style) {
                EnglishNameRow row;
                row.cells = {std::to_string(rows.size() + 1), store.columnText(st, 3), store.columnText(st, 6),
                             store.columnText(st, 9)};
                rows.push_back(std::move(row));
            }
        } while (store.nextRow(st));
    }
    store.finalize(st);
    return rows;
}

}  // namespace lumivo
