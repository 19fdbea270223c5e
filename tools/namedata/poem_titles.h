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

// A title as a reader finds it, without the editors' apparatus of the collections: notes in
// parentheses go ("（并序）", "（伯三六一九）", "（一作果）"; a poem's place "（其二）" stays), a
// word an editor supplied in square brackets stays without them ("武[担]山寺"), except a bare
// footnote number ("秦妇吟[一]"); boxes for lost characters, footnote marks "〖1〗" and a quote left
// without its partner go, and so does a preface set after a tab. A title left with nothing to read
// becomes 失题.
std::string cleanTitle(std::string_view title);

// A poet's name without the editors' brackets: "耿[湋]" is 耿湋, "敦煌人作品[一]" 敦煌人作品.
std::string cleanPoetName(std::string_view name);

// Gives the second and later poems of a title "（其二）", "（其三）" … in their order, per poet
// (authors[i] and titles[i] belong to one poem). A poem marked in `keep` (a poem taught at school
// under that title) keeps it bare, and the others of the title are numbered from 二. Returns the
// number of titles changed.
size_t distinguishRepeatedTitles(const std::vector<std::string>& authors, std::vector<std::string>& titles,
                                 const std::vector<bool>& keep = {});

}  // namespace lumivo::namedata
