#pragma once
// The per-character sources the team writes under data/: the exception lists of the stroke counts
// and of the five-element attribute, and the main readings. (The glosses: gloss_table.h.)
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

// data/readings/main-readings.tsv, header 汉字<TAB>主读音<TAB>说明: the reading that comes first.
CharacterValues readMainReadings(const std::filesystem::path& file, BuildReport& report);

// data/readings/unused-readings.tsv, header 汉字<TAB>不用的读音<TAB>说明: readings pinyin-pro lists that
// no modern dictionary gives (孙 xùn); the value holds them separated by blanks.
CharacterValues readUnusedReadings(const std::filesystem::path& file, BuildReport& report);

// data/elements/exceptions.tsv, header 汉字<TAB>五行<TAB>说明.
CharacterValues readElementExceptions(const std::filesystem::path& file, BuildReport& report);

}  // namespace lumivo::namedata
