#pragma once
// The per-character sources the team writes under data/: the exception lists of the stroke counts
// and of the five-element attribute. (The glosses: gloss_table.h; the readings: reading_decisions.h.)
#include <filesystem>
#include <map>
#include <string>

namespace lumivo::namedata {

class BuildReport;

struct CharacterValues {
    std::map<std::string, std::string> values;  // character (UTF-8) → value
    size_t files = 0;                           // files read
};

// data/strokes/kangxi-exceptions.tsv, header 汉字<TAB>繁体笔画数<TAB>说明.
CharacterValues readStrokeExceptions(const std::filesystem::path& file, BuildReport& report);

// data/elements/exceptions.tsv, header 汉字<TAB>五行<TAB>说明.
CharacterValues readElementExceptions(const std::filesystem::path& file, BuildReport& report);

}  // namespace lumivo::namedata
