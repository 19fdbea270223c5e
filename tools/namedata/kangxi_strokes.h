#pragma once
// The numerology stroke count (繁体笔画数) of a traditional form, by one rule for every character:
// the radical under which the Kangxi dictionary files the form counts in its full original form, and
// the rest counts as the Kangxi glyph writes it (Unihan's kRSKangXi residual).
// - Radical in full form: 氵 水 4, 扌 手 4, 忄 心 4, 犭 犬 4, 艹 艸 6, 辶 辵 7, 阝 on the left 阜 8, on the
//   right 邑 7, 王 玉 5, 礻 示 5, 衤 衣 6, 罒 网 6, 耂 老 6.
// - 月 counts as 肉 (6) only where the dictionary files the form under 肉 (肯 胡 胤 胥 育); where it
//   files it under 月 (服 朋 朕 朝 期 望) the component is 月 or 舟 and counts 4; 青 前 have other radicals.
// - Inner components are not expanded: the 艹 of 蒙 and the 辶 of 逢 count as the glyph writes them, so
//   檬 and 濛 (18), 篷 and 蓬 (17) agree.
// - A form never counts fewer strokes than it is written with (Unihan's total strokes): 政 9, 斌 12.
// Where the Unihan residual and the written glyph disagree otherwise, data/strokes/kangxi-exceptions.tsv
// decides.
#include <optional>

namespace lumivo::namedata {

class Unihan;

// Strokes of Kangxi radical 1 to 214 in its full form, from its place in the radical order.
int kangxiRadicalStrokes(int radical);

struct KangxiCount {
    int strokes = 0;
    bool fromRadical = false;  // false: no radical/stroke data, Unihan's total strokes were taken
};

// Radical strokes + residual strokes of `traditional` (kRSKangXi, else kRSUnicode), at least its
// written total; Unihan's total strokes when neither exists; 0 when Unihan knows nothing of the character.
KangxiCount kangxiCount(const Unihan& unihan, char32_t traditional);

// The numerals 一 to 十 count by their value in the numerology.
std::optional<int> numeralValue(char32_t character);

// The numerology count of a form: a numeral's value, else its Kangxi count (0 when unknown).
int numerologyStrokes(const Unihan& unihan, char32_t form);

}  // namespace lumivo::namedata
