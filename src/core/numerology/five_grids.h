#pragma once
// The five grid numbers of a name and the three-talent key derived from them.
#include <cstdint>
#include <string>
#include <string_view>

namespace lumivo {

struct FiveGrids {
    int32_t tian = 0;   // 天格
    int32_t ren = 0;    // 人格
    int32_t di = 0;     // 地格
    int32_t zong = 0;   // 总格
    int32_t wai = 0;    // 外格
};

// The traditional strokes of the first one or two characters of a name part; second is 0 when the
// part has one character. count is the number of characters the part has (only 1 or more than 1 matter).
struct PartStrokes {
    int32_t first = 0;
    int32_t second = 0;
    size_t count = 1;
};

FiveGrids computeFiveGrids(const PartStrokes& family, const PartStrokes& given);

// Element of a digit: 1, 2 木; 3, 4 火; 5, 6 土; 7, 8 金; 9, 0 水 (GBK). Other values give "".
std::string_view elementOfNumber(int32_t digit);

// trunc(fmod(n, 10)): the last digit, negative for a negative number.
inline int32_t lastDigit(int32_t n) { return n % 10; }

// Elements of the last digits of 天格, 人格 and 地格, in that order.
std::string threeTalentKey(const FiveGrids& grids);
// The same from the three last digits (each -9..9).
const std::string& threeTalentKeyOfDigits(int32_t tian, int32_t ren, int32_t di);

}  // namespace lumivo
