#pragma once
// The one place that reads a character's rows: its ND_CNWord row and, for a family-name character,
// the form it takes as a surname (ND_姓氏字形).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumivo {

class ReferenceStore;

// One ND_CNWord row; every text is GBK.
struct CharacterRow {
    int32_t id = 0, code = 0;
    std::string hanzi, simplified, traditional;
    int32_t simplifiedStrokes = 0, traditionalStrokes = 0;
    std::string pinyin1, pinyin2, initial, final, radical, element, wubi, basic, detailed;
};

// The row of `character` (GBK), or nullopt when the table has none.
std::optional<CharacterRow> lookupCharacterRow(ReferenceStore& store, std::string_view character);

// What the numerology needs of a character's row.
struct CharacterCounts {
    int32_t simplifiedStrokes = 0, traditionalStrokes = 0;
    std::string element;  // GBK
};

// The counts of many characters (GBK) by a few queries instead of one per character, in the order
// asked; nullopt where lookupCharacterRow would find no row. Each answer comes from the row
// lookupCharacterRow finds for that character (the first in the table's order).
std::vector<std::optional<CharacterCounts>> lookupCharacterCounts(ReferenceStore& store,
                                                                  const std::vector<std::string>& characters);

// The reading lists (拼音2, "lè,yuè,yào") of many characters by a few queries, in the order asked; ""
// where there is no row or no reading. Each comes from the row lookupCharacterRow finds.
std::vector<std::string> lookupReadingLists(ReferenceStore& store,
                                            const std::vector<std::string>& characters);

// A family-name character as a surname is written (范 stays 范, 钟 is 鍾) and that form's stroke count.
struct SurnameForm {
    std::string form;  // GBK
    int32_t strokes = 0;
};

// The surname form of `character`, or nullopt when the table has none (or a row without a count).
std::optional<SurnameForm> lookupSurnameForm(ReferenceStore& store, std::string_view character);
// The same for many characters (GBK) by a few queries, in the order asked.
std::vector<std::optional<SurnameForm>> lookupSurnameForms(ReferenceStore& store,
                                                           const std::vector<std::string>& characters);

}  // namespace lumivo
