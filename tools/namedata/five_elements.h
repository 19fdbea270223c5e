#pragma once
// The five-element attribute of a character (字五行) as naming tables assign it: the meaning of the
// radical first, otherwise the sound of the initial; the team's exception list overrides both.
#include <string>
#include <string_view>

namespace lumivo::namedata {

// The meaning rule: 水 for 水 氵 冫 雨, 木 for 木 艹 竹 禾, 火 for 火 灬 日, 土 for 土 山 石 田, 金 for
// 金 钅 玉 王 (by Kangxi radical number); empty for every other radical.
std::string elementOfRadical(int radical);

// The radical's form as a reader knows it (水 日 玉 艹 …) where elementOfRadical gives an element, else "".
std::string meaningRadicalName(int radical);

// By the initial of the main reading: b p m f h → 水; d t n l → 火; g k j q → 木;
// z c s zh ch sh r x → 金; y w and no initial → 土.
std::string elementOfInitial(std::string_view initial);

// For a character without a usable reading: the element of the last digit of its stroke count
// (1, 2 木; 3, 4 火; 5, 6 土; 7, 8 金; 9, 0 水).
std::string elementOfStrokes(int strokes);

bool isElement(std::string_view text);

}  // namespace lumivo::namedata
