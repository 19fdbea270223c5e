/*
 * Reads a character's ND_CNWord row or surname form one query at a time, and answers the same
 * questions for many characters at once. A batch sends `in (...)` lists of up to 500 characters.
 * It keeps the first row returned for each character and asks again one character at a time for
 * any it missed. Answers always come back in the order asked, with one slot per asked character.
 */
#include "refdata/character_rows.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "refdata/reference_store.h"
#include "refdata/schema.h"
#include "text/gbk_literal.h"

namespace lumivo {

std::optional<CharacterRow> lookupCharacterRow(ReferenceStore& store, std::string_view character) {
    const SqlValue key[] = {std::string(character)};
    Statement st = store.select("select * from ND_CNWord where 汉字=?"_gbk, key);
    // No matching row gives nullopt; every field below is read by its schema column index from
    // that one row.
    if (!st.hasRow()) return std::nullopt;
    using namespace cnword;
    CharacterRow r;
    r.id = st.integer(kId);
    r.code = st.integer(kCode);
    r.hanzi = st.text(kHanzi);
    r.simplified = st.text(kSimplified);
    r.traditional = st.text(kTraditional);
    r.simplifiedStrokes = st.integer(kSimplifiedStrokes);
    r.traditionalStrokes = st.integer(kTraditionalStrokes);
    r.pinyin1 = st.text(kPinyin1);
    r.pinyin2 = st.text(kPinyin2);
    r.initial = st.text(kInitial);
    r.final = st.text(kFinal);
    r.radical = st.text(kRadical);
    r.element = st.text(kElement);
    r.wubi = st.text(kWubi);
    r.basic = st.text(kBasic);
    r.detailed = st.text(kDetailed);
    return r;
}

namespace {

// Some columns of the rows of many characters in `table`, by a few queries: `columns` (GBK) follow
// 汉字 in the select, `take` makes a T of a row. Rows come in table order, so the first row of a
// character is the one its own query finds; a character without a row here (or whose text does not
// come back as itself, not plain GBK) is asked for on its own through `alone`.
template <typename T, typename Take, typename Alone>
std::vector<std::optional<T>> lookupMany(ReferenceStore& store, const std::vector<std::string>& characters,
                                         const std::string& table, const std::string& columns, Take&& take,
                                         Alone&& alone) {
    // One slot per asked character, repeats included; an empty request runs no query and returns
    // an empty vector.
    std::vector<std::optional<T>> out(characters.size());
    // Caps the placeholders in one statement: 1,200 characters make three queries of 500, 500 and
    // 200.
    constexpr size_t kPerQuery = 500;
    // Keyed by the 汉字 text the store returns and shared across chunks, so a character that repeats
    // in a later chunk reuses the row found first.
    std::unordered_map<std::string, T> found;
    for (size_t start = 0; start < characters.size(); start += kPerQuery) {
        const size_t end = std::min(characters.size(), start + kPerQuery);
        std::vector<SqlValue> keys(characters.begin() + static_cast<long>(start),
                                   characters.begin() + static_cast<long>(end));
        std::string sql = "select 汉字, "_gbk;
        sql += columns;
        sql += " from ";
        sql += table;
        sql += " where 汉字 in (?"_gbk;
        // The first `?` is already written, so three keys give "(?,?,?)".
        for (size_t i = 1; i < keys.size(); ++i) sql += ",?";
        // Ordering by rowid makes the first row met for a character its first in table order.
        sql += ") order by rowid";
        store.forEachRow(sql, keys, [&](const Statement& row) {
            // Column 0 is 汉字, so `take` reads the asked columns from index 1; later rows for the
            // same character are ignored.
            if (!found.contains(row.text(0))) found.emplace(row.text(0), take(row));
        });
    }
    for (size_t i = 0; i < characters.size(); ++i) {
        // A miss means either no row or a returned text that differs from the asked string; either
        // way it costs one query of its own.
        if (auto it = found.find(characters[i]); it != found.end())
            out[i] = it->second;
        else
            out[i] = alone(characters[i]);
    }
    return out;
}

// The same in the character table, a character alone through its row as lookupCharacterRow finds it.
template <typename T, typename Take, typename OfRow>
std::vector<std::optional<T>> lookupManyCharacters(ReferenceStore& store,
                                                   const std::vector<std::string>& characters,
                                                   const std::string& columns, Take&& take, OfRow&& ofRow) {
    // The fallback turns the full row into T through `ofRow`, so both paths give the same kind of
    // answer for a character.
    return lookupMany<T>(store, characters, "ND_CNWord", columns, std::forward<Take>(take),
                         [&](const std::string& c) -> std::optional<T> {
                             if (const std::optional<CharacterRow> row = lookupCharacterRow(store, c))
                                 return ofRow(*row);
                             return std::nullopt;
                         });
}

}  // namespace

std::vector<std::optional<CharacterCounts>> lookupCharacterCounts(
    ReferenceStore& store, const std::vector<std::string>& characters) {
    return lookupManyCharacters<CharacterCounts>(
        store, characters, "简体笔画数, 繁体笔画数, 五行属性"_gbk,
        [](const Statement& row) {
            // Indices 1 to 3 follow the order of the column list above.
            return CharacterCounts{row.integer(1), row.integer(2), row.text(3)};
        },
        [](const CharacterRow& row) {
            return CharacterCounts{row.simplifiedStrokes, row.traditionalStrokes, row.element};
        });
}

std::vector<std::string> lookupReadingLists(ReferenceStore& store,
                                            const std::vector<std::string>& characters) {
    std::vector<std::optional<std::string>> found = lookupManyCharacters<std::string>(
        store, characters, "拼音2"_gbk, [](const Statement& row) { return row.text(1); },
        [](const CharacterRow& row) { return row.pinyin2; });
    // A character with neither a row nor a reading is left as "".
    std::vector<std::string> out(found.size());
    for (size_t i = 0; i < found.size(); ++i)
        if (found[i]) out[i] = std::move(*found[i]);
    return out;
}

std::optional<SurnameForm> lookupSurnameForm(ReferenceStore& store, std::string_view character) {
    const SqlValue key[] = {std::string(character)};
    Statement st = store.select("select * from ND_姓氏字形 where 汉字=?"_gbk, key);
    // A stroke count of zero or below counts as no form, just like a missing row.
    if (!st.hasRow() || st.integer(surnameform::kStrokes) <= 0) return std::nullopt;
    return SurnameForm{st.text(surnameform::kForm), st.integer(surnameform::kStrokes)};
}

std::vector<std::optional<SurnameForm>> lookupSurnameForms(ReferenceStore& store,
                                                           const std::vector<std::string>& characters) {
    // A first row without a count is no form, as for lookupSurnameForm.
    std::vector<std::optional<std::optional<SurnameForm>>> found = lookupMany<std::optional<SurnameForm>>(
        store, characters, "ND_姓氏字形"_gbk, "字形, 笔画数"_gbk,
        [](const Statement& row) -> std::optional<SurnameForm> {
            // The first row with no count becomes a stored nullopt rather than a miss. The
            // character is then not asked for again, and a later row cannot fill it in, which
            // matches the single lookup.
            if (row.integer(2) <= 0) return std::nullopt;
            return SurnameForm{row.text(1), row.integer(2)};
        },
        [&](const std::string& c) { return std::optional(lookupSurnameForm(store, c)); });
    std::vector<std::optional<SurnameForm>> out(found.size());
    // Where neither the batch nor the single lookup found a form, the slot stays nullopt.
    for (size_t i = 0; i < found.size(); ++i)
        if (found[i]) out[i] = std::move(*found[i]);
    return out;
}

}  // namespace lumivo
