#pragma once
// The team's judgement of name characters and words, read strictly (no header line): each character's
// rating for a given name and whether it may stand doubled (data/names/character-ratings.tsv, 字, 评级
// 佳 可 慎, 叠用 可 否, 理由), and everyday two-character words that are not names
// (data/names/everyday-words.tsv, 词, 理由), and the characters that clearly belong to the names of one
// sex (data/names/character-sex.tsv, 字, 性别 男 女, 理由). Any file may be absent: its table stays empty.
// A line that does not fit stops the build with the file, the line and the reason.
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace lumivo::namedata {

class BuildReport;
class DataFileWriter;

struct CharacterRatingLine {
    std::string character, grade, doubling, reason;  // UTF-8
};
struct EverydayWordLine {
    std::string word, reason;
};
struct CharacterSexLine {
    std::string character, sex, reason;
};

struct RatingTables {
    std::vector<CharacterRatingLine> characters;
    std::vector<EverydayWordLine> words;
    std::vector<CharacterSexLine> sexes;
};

// `known` tells a character Unihan knows (rows GBK cannot hold are left out when written); `unfit`
// holds the characters of the unfit table, which keeps them alone.
std::optional<std::vector<CharacterRatingLine>> parseCharacterRatings(
    std::string_view text, const std::string& file, const std::function<bool(const std::string&)>& known,
    const std::set<std::string>& unfit, std::string& error);
std::optional<std::vector<EverydayWordLine>> parseEverydayWords(
    std::string_view text, const std::string& file, const std::function<bool(const std::string&)>& known,
    std::string& error);

// Each line a character of `rated` (the character ratings), once, with 男 or 女 and a reason.
std::optional<std::vector<CharacterSexLine>> parseCharacterSexes(std::string_view text,
                                                                 const std::string& file,
                                                                 const std::set<std::string>& rated,
                                                                 std::string& error);

std::optional<RatingTables> readRatingTables(const std::filesystem::path& data,
                                             const std::function<bool(const std::string&)>& known,
                                             const std::set<std::string>& unfit, std::string& error);

void writeRatingTables(const RatingTables& tables, DataFileWriter& writer, BuildReport& report);

}  // namespace lumivo::namedata
