/*
 * Finds English names for a Chinese given name. The pinyin initial of its first character is read
 * from its character row and mapped to an English initial. Every ND_EName row filed under that
 * initial, with the wanted style and letter count, is then listed with a running number.
 */
#include "generation/english_names.h"

#include <utility>

#include "refdata/character_rows.h"
#include "refdata/reference_store.h"
#include "refdata/schema.h"
#include "text/characters.h"
#include "text/gbk_literal.h"

namespace lumivo {

std::string englishInitialOf(std::string_view initial) {
    static const std::pair<std::string_view, std::string_view> kMap[] = {
        {"a", "i"},  {"c", "s"},  {"j", "g"}, {"k", "ch"}, {"o", "a"},
        {"q", "ch"}, {"x", "sh"}, {"y", "e"}, {"z", "th"},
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

bool englishNameFitsLength(std::string_view name, int from, int to) {
    if (from > to) std::swap(from, to);
    int letters = 0;
    for (char c : name)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) ++letters;
    // An end set at the shortest or longest choice accepts everything beyond it: with from 3 and
    // to 5, a two-letter name passes and a seven-letter one does not.
    return (letters >= from || from <= kEnglishShortest) && (letters <= to || to >= kEnglishLongest);
}

std::vector<EnglishNameRow> englishNameRows(ReferenceStore& store, std::string_view givenName, int style,
                                            int from, int to) {
    std::vector<EnglishNameRow> rows;
    std::vector<std::string> chars = splitCharacters(givenName);
    if (chars.empty()) return rows;

    const std::optional<CharacterRow> row = lookupCharacterRow(store, chars[0]);
    std::string initial = row ? lowerAscii(row->initial) : std::string();
    // A row without an initial falls back to the first character of its first pinyin reading.
    // Without any row, the initial stays empty and matches only rows whose index columns are
    // empty.
    if (initial.empty() && row) {
        std::vector<std::string> pinyin = splitCharacters(row->pinyin1);
        if (!pinyin.empty()) initial = lowerAscii(pinyin[0]);
    }
    const std::string english = englishInitialOf(initial);

    store.forEachRow("select * from ND_EName", {}, [&](const Statement& st) {
        // The second index column takes precedence; the first is read only when the second is
        // empty.
        std::string k = st.text(ename::kIndex2);
        if (k.empty()) k = st.text(ename::kIndex);
        if (k == english && st.integer(ename::kSex) == style &&
            englishNameFitsLength(st.text(ename::kName), from, to)) {
            EnglishNameRow name;
            name.cells = {std::to_string(rows.size() + 1), st.text(ename::kName), st.text(ename::kChinese),
                          st.text(ename::kMeaning)};
            rows.push_back(std::move(name));
        }
    });
    return rows;
}

}  // namespace lumivo
