#pragma once
// 起英文名: English names filed under the English initial that echoes the Chinese given name.
#include <string>
#include <string_view>
#include <vector>

#include "generation/name_candidate.h"

namespace lumivo {

class ReferenceStore;

// The letter map from a pinyin initial to an English initial; other initials pass unchanged.
std::string englishInitialOf(std::string_view pinyinInitial);

// The name lengths a parent can choose (名字长度 3 to 6). The ends of the range are open: 3 takes the
// shorter names too and 6 the longer ones, so that 3 to 6 lists every name.
inline constexpr int kEnglishShortest = 3;
inline constexpr int kEnglishLongest = 6;

// Whether `name` has a length from `from` to `to` letters (other characters do not count; the bounds
// may come in either order).
bool englishNameFitsLength(std::string_view name, int from, int to);

// Every ND_EName row filed under the initial of the first character of `givenName` (GBK) for the
// style (1 masculine, 2 feminine, 3 neutral) and of a length from `from` to `to`, in table order,
// numbered from 1.
std::vector<EnglishNameRow> englishNameRows(ReferenceStore& store, std::string_view givenName, int style,
                                            int from = kEnglishShortest, int to = kEnglishLongest);

}  // namespace lumivo
