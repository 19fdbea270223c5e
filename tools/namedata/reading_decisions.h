#pragma once
// The team's decisions on readings, under data/readings/, read strictly (a line that does not fit
// stops the build with the file, the line and the reason):
// - main-readings.tsv (汉字, 主读音, 说明): the reading a name takes where pinyin-pro's first one is not
//   it; it must be one the standard's dictionary (通用规范汉字字典) gives when it holds the character.
// - unused-readings.tsv (汉字, 不用的读音, 说明): readings pinyin-pro lists that are not said today (孙
//   xùn), never one the standard's dictionary gives.
// - kept-readings.tsv (汉字, 另有读音, 说明): readings outside the standard's dictionary that a note still
//   names, because names are said so (晟 shèng); pinyin-pro and 现代汉语词典 must both give them.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumivo::namedata {

struct ReadingRules {
    // A character the data knows and GBK holds (UTF-8, one character).
    std::function<bool(const std::string& character)> known;
    // pinyin-pro's readings of the character, none when the package lacks it.
    std::function<std::vector<std::string>(const std::string& character)> package;
    // Every reading of the character, from pinyin-pro and Unihan.
    std::function<std::vector<std::string>(const std::string& character)> all;
    // The readings of 通用规范汉字字典 (kTGHZ2013) and of 现代汉语词典 (kXHC1983).
    std::function<std::vector<std::string>(const std::string& character)> standard;
    std::function<std::vector<std::string>(const std::string& character)> xiandai;
};

struct ReadingDecisions {
    std::map<std::string, std::string> main;                 // character → its name reading
    std::map<std::string, std::vector<std::string>> unused;  // character → readings left out
    std::map<std::string, std::vector<std::string>> kept;    // character → readings kept for the note
};

// Each reads one table into `decisions`; false with "FILE:LINE: reason" in `error` on the first fault.
bool parseMainReadings(std::string_view text, const std::string& file, const ReadingRules& rules,
                       ReadingDecisions& decisions, std::string& error);
bool parseUnusedReadings(std::string_view text, const std::string& file, const ReadingRules& rules,
                         ReadingDecisions& decisions, std::string& error);
// Read after the two others: a kept reading may be neither left out nor the name reading.
bool parseKeptReadings(std::string_view text, const std::string& file, const ReadingRules& rules,
                       ReadingDecisions& decisions, std::string& error);

// The three tables of `folder` (data/readings).
std::optional<ReadingDecisions> readReadingDecisions(const std::filesystem::path& folder,
                                                     const ReadingRules& rules, std::string& error);

}  // namespace lumivo::namedata
