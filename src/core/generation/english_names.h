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

// Every ND_EName row filed under the initial of the first character of `givenName` (GBK) for the
// style (1 masculine, 2 feminine, 3 neutral), in table order, numbered from 1.
std::vector<EnglishNameRow> englishNameRows(ReferenceStore& store, std::string_view givenName, int style);

}  // namespace lumivo
