#pragma once
// OpenCC's simplified forms follow the 2013 standard character list, which has simplified forms
// that GBK (from 1995) lacks, such as 䴔 for 鵁; GBK does hold the traditional form. Such
// characters keep their original form, so that a poem is not lost for one character.
#include <string>
#include <string_view>

namespace lumivo::namedata {

// `converted` is the conversion of `original`. When both have the same number of characters,
// every character of `converted` that GBK cannot hold is replaced by the character at the same
// place of `original` if GBK holds that one. Returns the number of characters replaced.
size_t keepOriginalWhereGbkLacks(std::string_view original, std::string& converted);

}  // namespace lumivo::namedata
