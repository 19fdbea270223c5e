#pragma once
// The reference tables (the nine of the original data file, the surname forms, the poem collections and
// the sound tables): their names and column lists, in the order they are created and copied.
#include <string>
#include <string_view>
#include <vector>

#include "refdata/reference_store.h"

namespace lumivo {

struct TableDef {
    std::string name;  // GBK
    std::vector<ColumnDef> columns;
    // A table added after the nine of the original data file: a file without it still loads, and
    // the features that read it say that the file lacks it.
    bool optional = false;
};

// Type codes of the column lists.
inline constexpr int32_t kTypeInteger = 3;
inline constexpr int32_t kTypeVarChar = 10;

const std::vector<TableDef>& referenceTables();

// Whether the loaded data hold the table (GBK name): the nine always do after a load, an optional one
// only when the data file had it.
bool hasReferenceTable(ReferenceStore& store, std::string_view table);

// What a feature that needs an optional table says when the data file lacks it (GBK).
std::string lacksTablesMessage(std::string_view feature);

// Column positions of every table, read by name after "select *".
namespace cnword {
inline constexpr int kId = 0, kCode = 1, kHanzi = 2, kSimplified = 3, kTraditional = 4,
                     kSimplifiedStrokes = 5, kTraditionalStrokes = 6, kPinyin1 = 7, kPinyin2 = 8,
                     kInitial = 9, kFinal = 10, kRadical = 11, kElement = 12, kWubi = 13, kBasic = 14,
                     kDetailed = 15;
}
namespace talent {
inline constexpr int kId = 0, kKey = 1, kVerdict = 2, kSummary = 3, kSummary2 = 4, kOverall = 5,
                     kCharacter = 6, kWill = 7, kCareer = 8, kFamily = 9, kMarriage = 10, kChildren = 11,
                     kSocial = 12, kSpirit = 13, kWealth = 14, kHealth = 15, kLaterYears = 16, kOnBase = 17,
                     kOnSuccess = 18, kOnRelations = 19, kOnCharacter = 20;
}
namespace number {
inline constexpr int kId = 0, kVerdict = 1, kSummary = 2, kSummary2 = 3, kSummary3 = 4, kFoundation = 5,
                     kFamily = 6, kHealth = 7, kMeaning = 8, kHints = 9;
}
namespace ename {
inline constexpr int kId = 0, kIndex = 1, kIndex2 = 2, kName = 3, kNameLength = 4, kSex = 5, kChinese = 6,
                     kMorphology = 7, kLanguage = 8, kMeaning = 9;
}
namespace poet {
inline constexpr int kId = 0, kName = 1, kPoemCount = 2, kOrder = 3;
}
namespace poem {
inline constexpr int kId = 0, kTitle = 1, kAuthor = 2, kContent = 3, kInitials = 4, kLength = 5;
}
namespace article {
inline constexpr int kId = 0, kCategoryId = 1, kCategoryTitle = 2, kTitle = 3, kContent = 4;
}
namespace surname {
inline constexpr int kId = 0, kName = 1, kOrigin = 2, kPlaces = 3, kFamous = 4;
}
namespace surnameform {
inline constexpr int kId = 0, kHanzi = 1, kForm = 2, kStrokes = 3;
}
namespace collection {
inline constexpr int kId = 0, kName = 1, kFirstPoem = 2, kLastPoem = 3;
}
namespace homophone {
inline constexpr int kId = 0, kWord = 1, kPinyin = 2, kKind = 3;
}
namespace unfitchar {
inline constexpr int kId = 0, kHanzi = 1, kKind = 2, kNote = 3;
}
namespace surnamereading {
inline constexpr int kId = 0, kSurname = 1, kPinyin = 2;
}
namespace commonchar {
inline constexpr int kId = 0, kHanzi = 1, kNumber = 2;
}
namespace charrating {
inline constexpr int kId = 0, kHanzi = 1, kGrade = 2, kDoubling = 3, kReason = 4;
}
namespace charsex {
inline constexpr int kId = 0, kHanzi = 1, kSex = 2, kReason = 3;
}
namespace everydayword {
inline constexpr int kId = 0, kWord = 1, kReason = 2;
}

}  // namespace lumivo
