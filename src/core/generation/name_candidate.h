#pragma once
// Rows of the result lists and the final ordering of a scored list.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "numerology/five_grids.h"
#include "rating/rating_level.h"

namespace lumivo {

struct NameScore;

// The columns of a name row: 编号, 姓名, 简体笔划, 繁体笔划, 五行, 五格, 三才, 评分.
enum class NameColumn {
    Number,
    Name,
    SimplifiedStrokes,
    TraditionalStrokes,
    Elements,
    Grids,
    ThreeTalents,
    Score
};
inline constexpr int kNameColumnCount = 8;
// A row's column texts (GBK), column 0 first.
using NameCells = std::array<std::string, kNameColumnCount>;

// A listed name as values: the texts of its columns are made where a list is shown or written
// (name_row_text.h), never kept, so nothing reads a name back out of a column's text.
struct NameCandidate {
    std::string familyName;  // GBK
    std::string givenName;   // GBK
    std::string elements;    // GBK: the elements of up to four characters, as the score gives them
    FiveGrids grids;         // 五格; 三才 follows from them
    int32_t number = 0;      // 编号 from 1; 0 for a row that has none yet
    int32_t simplifiedStrokes = 0;
    int32_t traditionalStrokes = 0;
    int32_t score = 0;  // 评分, also the order of a scored list
    // The scored names and the records show family and given name on two lines of one cell.
    bool nameOnTwoLines = false;
    RatingLevel rating = RatingLevel::None;  // 名字评价, not a cell: exports keep their columns
    uint8_t ratingMerit = 0;                 // the finer order within a level that 精选 goes by
    int32_t poemId = 0;  // the poem the name was made from (诗词起名, 从诗集中找名字), 0 for other names
    std::string source;  // GBK: the line a name found in the classics comes from; empty for other names
    std::string note;    // GBK: what speaks against the name (谐音、字义), "" when nothing; not a cell
    // A record of the settings file is text as the user's file holds it: its columns 1 to 7 are shown
    // and written back exactly so. Null for every row a run or the scoring made.
    std::shared_ptr<const NameCells> storedCells;
};

// A row of the English list: 编号, 英文名, 中文读音, 相关含义.
struct EnglishNameRow {
    std::array<std::string, 4> cells;
};

NameCandidate makeNameCandidate(int number, std::string_view familyName, std::string_view givenName,
                                const NameScore& score);

// Orders rows by score, high to low, equal scores keeping their order, then numbers them 1, 2, 3 ...
void sortByScore(std::vector<NameCandidate>& rows);

}  // namespace lumivo
