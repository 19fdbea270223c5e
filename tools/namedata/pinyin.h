#pragma once
// Pinyin readings: collecting a character's readings from Unihan, the plain form without tone
// marks, and the split of a syllable into initial (声母) and final (韵母).
#include <string>
#include <string_view>
#include <vector>

namespace lumivo::namedata {

struct UnihanEntry;

// The readings of a character with tone marks, main reading first, without repeats: kMandarin,
// then the readings of the two modern dictionaries (kTGHZ2013, kXHC1983); the historical
// dictionary (kHanyuPinyin) only when none of these has any. (The frequency list kHanyuPinlu is
// left out: it adds the toneless readings of words such as 聪明 to 明.)
std::vector<std::string> readingsOf(const UnihanEntry& entry);

// The readings of the standard characters' dictionary, 通用规范汉字字典 (kTGHZ2013), with tone marks.
std::vector<std::string> standardReadingsOf(const UnihanEntry& entry);

// The readings of 现代汉语词典 (kXHC1983), with tone marks.
std::vector<std::string> xiandaiReadingsOf(const UnihanEntry& entry);

// The standard's readings, or 现代汉语词典's for a character the standard does not hold.
std::vector<std::string> modernReadingsOf(const UnihanEntry& entry);

// A character's readings in the order a reader expects: `preferred` (pinyin-pro's order) first, then
// the readings of `others` (Unihan's) that it lacks; `main`, when it is one of them, goes first; a
// neutral-tone reading never stands first while a toned one exists.
std::vector<std::string> orderedReadings(const std::vector<std::string>& preferred,
                                         const std::vector<std::string>& others,
                                         const std::string& main = {});

// A reading without a tone mark (the neutral tone): de, zi.
bool isNeutralTone(std::string_view reading);

// A reading without tone marks, ü written as v: míng → ming, lǚ → lv.
std::string plainPinyin(std::string_view reading);

struct SyllableParts {
    std::string initial;  // one of the 23 initials (y and w included), or empty
    std::string final;
};

// Splits a plain syllable: zhang → zh + ang, an → "" + an, yuan → y + uan. The syllabic nasals
// (m, n, ng, hm, hng) have no initial.
SyllableParts splitSyllable(std::string_view plain);

}  // namespace lumivo::namedata
