#include "analysis/character_page.h"

#include "analysis/page_templates.h"
#include "refdata/reference_store.h"
#include "refdata/schema.h"
#include "text/gbk_literal.h"
#include "text/html_escape.h"

namespace lumivo {

std::string buildCharacterPage(ReferenceStore& store, std::string_view character) {
    const SqlValue key[] = {std::string(character)};
    StatementHandle st = store.query("select * from ND_CNWord where 汉字=?"_gbk, key);
    std::string page = characterPageTemplate();
    fillPlaceholder(page, "{汉字}"_gbk, escapeHtml(character));
    fillPlaceholder(page, "{拼音}"_gbk, store.columnText(st, cnword::kPinyin2));
    fillPlaceholder(page, "{简体笔划}"_gbk, store.columnText(st, cnword::kSimplifiedStrokes));
    fillPlaceholder(page, "{部首}"_gbk, store.columnText(st, cnword::kRadical));
    fillPlaceholder(page, "{繁体笔划}"_gbk, store.columnText(st, cnword::kTraditionalStrokes));
    fillPlaceholder(page, "{基本解释}"_gbk, store.columnText(st, cnword::kBasic));
    fillPlaceholder(page, "{详细解释}"_gbk, store.columnText(st, cnword::kDetailed));
    store.finalize(st);
    return page;
}

std::string buildSurnamePage(ReferenceStore& store, std::string_view familyName) {
    const SqlValue key[] = {std::string(familyName)};
    StatementHandle st = store.query("select * from ND_百家姓 where 姓=?"_gbk, key);
    std::string page = surnamePageTemplate();
    fillPlaceholder(page, "{姓氏}"_gbk, escapeHtml(familyName));
    fillPlaceholder(page, "{姓氏起源}"_gbk, store.columnText(st, 2));
    fillPlaceholder(page, "{聚集地}"_gbk, store.columnText(st, 3));
    fillPlaceholder(page, "{历史名人}"_gbk, store.columnText(st, 4));
    store.finalize(st);
    return page;
}

}  // namespace lumivo
