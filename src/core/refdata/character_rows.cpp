#include "refdata/character_rows.h"

#include "refdata/reference_store.h"
#include "refdata/schema.h"
#include "text/gbk_literal.h"

namespace lumivo {

std::optional<CharacterRow> lookupCharacterRow(ReferenceStore& store, std::string_view character) {
    const SqlValue key[] = {std::string(character)};
    Statement st = store.select("select * from ND_CNWord where 汉字=?"_gbk, key);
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

std::optional<SurnameForm> lookupSurnameForm(ReferenceStore& store, std::string_view character) {
    const SqlValue key[] = {std::string(character)};
    Statement st = store.select("select * from ND_姓氏字形 where 汉字=?"_gbk, key);
    if (!st.hasRow() || st.integer(surnameform::kStrokes) <= 0) return std::nullopt;
    return SurnameForm{st.text(surnameform::kForm), st.integer(surnameform::kStrokes)};
}

}  // namespace lumivo
