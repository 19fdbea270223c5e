#pragma once
// The reference tables (the nine of the original data file and the surname forms): their names and column lists, in the order they are created and copied.
#include <string>
#include <vector>

#include "refdata/reference_store.h"

namespace lumivo {

struct TableDef {
    std::string name;  // GBK
    std::vector<ColumnDef> columns;
};

// Type codes of the column lists.
inline constexpr int32_t kTypeInteger = 3;
inline constexpr int32_t kTypeVarChar = 10;

const std::vector<TableDef>& referenceTables();

// Column positions that other modules read by index after "select *".
namespace cnword {
inline constexpr int kId = 0, kCode = 1, kHanzi = 2, kSimplified = 3, kTraditional = 4,
                     kSimplifiedStrokes = 5, kTraditionalStrokes = 6, kPinyin1 = 7, kPinyin2 = 8,
                     kInitial = 9, kFinal = 10, kRadical = 11, kElement = 12, kWubi = 13, kBasic = 14,
                     kDetailed = 15;
}
namespace surnameform {
inline constexpr int kId = 0, kHanzi = 1, kForm = 2, kStrokes = 3;
}

}  // namespace lumivo
