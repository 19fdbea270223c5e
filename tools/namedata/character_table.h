#pragma once
// ND_CNWord: one row for every character that GBK encodes and Unihan knows.
#include <set>
#include <string>

#include "reading_decisions.h"
#include "team_sources.h"

namespace lumivo::namedata {

class BuildReport;
class ChineseConverter;
class DataFileWriter;
struct FormDecisions;
class PinyinProReadings;
class RadicalForms;
class Unihan;
class WordExplanations;
class WubiCodes;

struct CharacterSources {
    const Unihan& unihan;
    const ChineseConverter& toTraditional;
    const ChineseConverter& toSimplified;
    const RadicalForms& radicals;
    const WubiCodes& wubi;
    const WordExplanations& words;
    const CharacterValues& glosses;
    const CharacterValues& strokeExceptions;
    const CharacterValues& elementExceptions;
    const FormDecisions& traditionalForms;  // the team's 繁体 decisions, which override OpenCC
    const PinyinProReadings& readingOrder;
    const ReadingDecisions& readings;                 // the team's name, unused and kept readings
    const std::set<std::string>& standardCharacters;  // the 8,105 of 通用规范汉字表 (kTGH)
};

// A hanzi of GB2312 (levels 1 and 2, 6,763 characters).
bool isGb2312Hanzi(const std::string& utf8Character);

// 基本解释 of an old, traditional or variant form: the gloss of its standard form, which it names.
std::string borrowedGloss(const std::string& character, const std::string& standard,
                          const std::string& gloss);

// 基本解释 of a character without a Chinese gloss: a plain Chinese note, and the English definition
// after an explicit label when there is one.
std::string basicWithoutGloss(const std::string& englishDefinition);

void writeCharacterTable(const CharacterSources& sources, DataFileWriter& writer, BuildReport& report);

}  // namespace lumivo::namedata
