#pragma once
// Titles by which a reader finds a poem: a poet's poems are listed and opened by title, so no two
// of them may share one.
#include <string>
#include <string_view>
#include <vector>

namespace lumivo::namedata {

// 一, 二, … 十, 十一, … 二十, … 一百零一, … for 1 to 9999.
std::string chineseNumber(int n);

// A 宋词's title: the 词牌 (the first of its names where the collection gives two, "望江南・忆江南")
// and the first clause of the text, "水调歌头·明月几时有".
std::string songTitle(std::string_view rhythmic, std::string_view content);

// Gives the second and later poems of a title "（其二）", "（其三）" … in their order, per poet
// (authors[i] and titles[i] belong to one poem). Returns the number of titles changed.
size_t distinguishRepeatedTitles(const std::vector<std::string>& authors, std::vector<std::string>& titles);

}  // namespace lumivo::namedata
