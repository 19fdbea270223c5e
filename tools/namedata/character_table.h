#pragma once
// ND_CNWord: one row for every character that GBK encodes and Unihan knows.
#include <string>

#include "team_sources.h"

namespace lumivo::namedata {

class BuildReport;
class ChineseConverter;
class DataFileWriter;
class RadicalForms;
class Unihan;
class WordExplanations;
class WubiCodes;

struct CharacterSources {
    const Unihan& unihan;
    const ChineseConverter& toTraditional;
    const RadicalForms& radicals;
    const WubiCodes& wubi;
    const WordExplanations& words;
    const CharacterValues& glosses;
    const CharacterValues& strokeExceptions;
    const CharacterValues& elementExceptions;
};

void writeCharacterTable(const CharacterSources& sources, DataFileWriter& writer, BuildReport& report);

}  // namespace lumivo::namedata
