/*
 * Builds a character's element text: its own element, followed by a note of the element the store
 * gives by sound when that one differs.
 */
#include "analysis/element_note.h"

#include "refdata/reference_store.h"
#include "text/gbk_literal.h"

namespace lumivo {

std::string elementLine(ReferenceStore& store, std::string_view character, const std::string& element) {
    if (element.empty()) return element;
    const SqlValue key[] = {std::string(character)};
    const Statement st = store.select("select 读音五行, 依据 from ND_读音五行 where 汉字=?"_gbk, key);
    // No row, an empty sound element or the same element gives the element unchanged; for example,
    // 火 with a sound element of 火 stays 火.
    if (!st.hasRow() || st.text(0).empty() || st.text(0) == element) return element;
    std::string line = element;
    if (const std::string basis = st.text(1); !basis.empty()) line += "（"_gbk + basis + "）"_gbk;
    return line + "；按读音另有属"_gbk + st.text(0) + "之说"_gbk;
}

}  // namespace lumivo
