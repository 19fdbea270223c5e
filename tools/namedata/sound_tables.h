#pragma once
// The tables of the sound and meaning checks: the team's words a name should not sound like
// (data/sound/homophones.tsv), its characters unfit for a given name (data/sound/unfit-characters.tsv),
// the readings family names take as surnames (data/sound/surname-readings.tsv), and the standard
// characters (the 8105 of the 通用规范汉字表 over its three levels, numbered by Unihan's kTGH). The team's
// tables are read strictly: a line that does not fit stops the build with the file, the line and the reason.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumivo::namedata {

class BuildReport;
class DataFileWriter;

struct SoundTableRules {
    // A character the data knows and GBK holds (UTF-8, one character).
    std::function<bool(const std::string& character)> known;
    // Its readings with tone marks (UTF-8), as the character table lists them.
    std::function<std::vector<std::string>(const std::string& character)> readingsOf;
};

struct HomophoneLine {
    std::string word, pinyin, kind;  // UTF-8; pinyin as written (du zi teng, si3 ren)
};
struct UnfitLine {
    std::string character, kind, note;  // note: the sense that makes it unfit, shown instead of the kind
};
struct SurnameReadingLine {
    std::string surname, readings;  // 万俟, "mò qí"
};

struct SoundTables {
    std::vector<HomophoneLine> homophones;
    std::vector<UnfitLine> unfit;
    std::vector<SurnameReadingLine> surnameReadings;
    std::vector<std::string> standardCharacters;  // in the order of their numbers
};

// Each reader takes the file's text; on the first line that does not fit `error` says
// "FILE:LINE: reason" and nothing is returned.
std::optional<std::vector<HomophoneLine>> parseHomophones(std::string_view text, const std::string& file,
                                                          const SoundTableRules& rules, std::string& error);
std::optional<std::vector<UnfitLine>> parseUnfitCharacters(std::string_view text, const std::string& file,
                                                           const SoundTableRules& rules, std::string& error);
std::optional<std::vector<SurnameReadingLine>> parseSurnameReadings(std::string_view text,
                                                                    const std::string& file,
                                                                    const SoundTableRules& rules,
                                                                    std::string& error);
// The characters numbered 1 to `count` by kTGH, in their order; empty when they are not all there.
// The whole table of standard characters (all three levels) is 8,105.
std::vector<std::string> tableCharactersOf(std::string_view otherMappings, size_t count);
constexpr size_t kStandardCharacterCount = 8105;

// Reads the three team files under `data`/sound and the standard characters from `unicode`.
std::optional<SoundTables> readSoundTables(const std::filesystem::path& data,
                                           const std::filesystem::path& unicode, const SoundTableRules& rules,
                                           std::string& error);

void writeSoundTables(const SoundTables& tables, DataFileWriter& writer, BuildReport& report);

}  // namespace lumivo::namedata
