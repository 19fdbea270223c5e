/*
 * Fills the GBK HTML templates of the character page and the family-name page from the reference
 * store. Each builder takes its template, replaces each named placeholder in turn and returns the
 * page. The character page reads one character row plus the element line. The surname page reads
 * one row of the surname table, keyed by the name.
 */
#include "analysis/character_page.h"

#include "analysis/element_note.h"
#include "analysis/page_templates.h"
#include "refdata/character_rows.h"
#include "refdata/reference_store.h"
#include "refdata/schema.h"
#include "text/gbk_literal.h"
#include "text/html_escape.h"

namespace lumivo {

std::string buildCharacterPage(ReferenceStore& store, std::string_view character) {
    const std::optional<CharacterRow> row = lookupCharacterRow(store, character);
    const CharacterRow none;
    // When no row is found, a default-constructed row stands in, so every placeholder is still
    // filled with that row's default strings.
    const CharacterRow& r = row ? *row : none;
    // Stroke counts are printed only when a row was found, so a missing character shows empty
    // counts rather than the default row's numbers.
    auto count = [&](int32_t n) { return row ? std::to_string(n) : std::string(); };
    std::string page = characterPageTemplate();
    fillPlaceholder(page, "{汉字}"_gbk, escapeHtml(character));
    fillPlaceholder(page, "{拼音}"_gbk, r.pinyin2);
    fillPlaceholder(page, "{简体笔划}"_gbk, count(r.simplifiedStrokes));
    fillPlaceholder(page, "{部首}"_gbk, r.radical);
    fillPlaceholder(page, "{繁体笔划}"_gbk, count(r.traditionalStrokes));
    fillPlaceholder(page, "{五行}"_gbk, elementLine(store, character, r.element));
    fillPlaceholder(page, "{基本解释}"_gbk, r.basic);
    fillPlaceholder(page, "{详细解释}"_gbk, r.detailed);
    return page;
}

std::string buildSurnamePage(ReferenceStore& store, std::string_view familyName) {
    const SqlValue key[] = {std::string(familyName)};
    const Statement st = store.select("select * from ND_百家姓 where 姓=?"_gbk, key);
    std::string page = surnamePageTemplate();
    fillPlaceholder(page, "{姓氏}"_gbk, escapeHtml(familyName));
    fillPlaceholder(page, "{姓氏起源}"_gbk, st.text(surname::kOrigin));
    fillPlaceholder(page, "{聚集地}"_gbk, st.text(surname::kPlaces));
    fillPlaceholder(page, "{历史名人}"_gbk, st.text(surname::kFamous));
    return page;
}

}  // namespace lumivo
