#pragma once
// The numerology stroke count (繁体笔画数): the strokes of the traditional form as the Kangxi
// dictionary counts them, every radical in its full original form (氵 counts as 水, 4; 艹 as 艸, 6).
#include <optional>

namespace lumivo::namedata {

class Unihan;

// Strokes of Kangxi radical 1 to 214 in its full form, from its place in the radical order.
int kangxiRadicalStrokes(int radical);

struct KangxiCount {
    int strokes = 0;
    bool fromRadical = false;  // false: no radical/stroke data, Unihan's total strokes were taken
};

// Radical strokes + residual strokes of `traditional` (kRSKangXi, else kRSUnicode); Unihan's
// total strokes when neither exists; 0 when Unihan knows nothing of the character.
KangxiCount kangxiCount(const Unihan& unihan, char32_t traditional);

// The numerals 一 to 十 count by their value in the numerology.
std::optional<int> numeralValue(char32_t character);

// The numerology count of a form: a numeral's value, else its Kangxi count (0 when unknown).
int numerologyStrokes(const Unihan& unihan, char32_t form);

}  // namespace lumivo::namedata
