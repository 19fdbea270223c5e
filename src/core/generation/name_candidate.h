#pragma once
// Rows of the result lists and the final ordering of a scored list.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rating/rating_level.h"

namespace lumivo {

struct NameScore;

// 编号, 姓名, 简体笔划, 繁体笔划, 五行, 五格, 三才, 评分 (GBK texts), and the score as sort value.
struct NameCandidate {
    std::array<std::string, 8> cells;
    int32_t sortValue = 0;
    std::string source;  // GBK: the line a name found in the classics comes from; empty for other names
    std::string note;    // GBK: what speaks against the name (谐音、字义), "" when nothing; not a cell
    RatingLevel rating = RatingLevel::None;  // 名字评价, not a cell: exports keep their columns
    uint8_t ratingMerit = 0;                 // the finer order within a level that 精选 goes by
    int32_t poemId = 0;  // the poem the name was made from (诗词起名, 从诗集中找名字), 0 for other names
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
