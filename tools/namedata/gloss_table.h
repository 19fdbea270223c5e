#pragma once
// The team's glosses (基本解释) under data/texts/glosses/*.tsv, header 汉字<TAB>基本解释, read
// strictly: a line that is not one character and one gloss, a gloss with a Latin letter outside a
// reading in （）, or a character glossed twice stops the build with its file, line and reason.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "team_sources.h"

namespace lumivo::namedata {

// The reason one gloss is unfit to show, or "".
std::string glossFault(std::string_view gloss);

// Every gloss of the folder's .tsv files (read in the order of their names). `holdable` tells
// whether the program's text encoding can write a text.
std::optional<CharacterValues> readGlosses(const std::filesystem::path& folder,
                                           bool (*holdable)(std::string_view), std::string& error);

// The standard form whose gloss an old, traditional or variant form borrows, or "": OpenCC's
// traditional-to-simplified form of the character and Unihan's simplified variants (kSimplifiedVariant),
// where they name one form between them, that form is another character and `glossed` holds for it
// (a standard character with a gloss of its own).
std::string glossSource(const std::string& character, const std::string& openccForm,
                        const std::vector<std::string>& simplifiedVariants,
                        const std::function<bool(const std::string&)>& glossed);

}  // namespace lumivo::namedata
