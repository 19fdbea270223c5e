/*
 * Reads three team tables under data/names, checks every row, and writes them into ND_字评级, ND_常用词
 * and ND_字性别. readRatingTables reads the character ratings first, because the sex table may only
 * name characters that have a rating. A missing file counts as an empty table, while an unreadable
 * file or a rejected row stops the read with nullopt and a message in error. writeRatingTables
 * inserts the rows in file order and numbers each table from 1.
 */
#include "rating_tables.h"

#include <map>

#include "build_report.h"
#include "data_file_writer.h"
#include "file_input.h"
#include "strict_table.h"
#include "utf8.h"

namespace lumivo::namedata {
namespace {

std::optional<std::string> readIfPresent(const std::filesystem::path& path, std::string& error) {
    // A missing file gives empty text rather than an error, so that table simply ends up empty.
    if (!std::filesystem::exists(path)) return std::string();
    std::optional<std::string> text = readFile(path);
    // An existing file that cannot be read returns nullopt with the path in error.
    if (!text) error = path.string() + ": cannot read the file";
    return text;
}

}  // namespace

std::optional<std::vector<CharacterRatingLine>> parseCharacterRatings(
    std::string_view text, const std::string& file, const std::function<bool(const std::string&)>& known,
    const std::set<std::string>& unfit, std::string& error) {
    std::vector<CharacterRatingLine> out;
    std::map<std::string, size_t> seen;
    bool ok = readStrictRecords(
        text, file, 3, 4,
        [&](std::vector<std::string>& f) -> std::string {
            CharacterRatingLine line{f[0], f[1], f[2], f[3]};
            // A character is rejected when soleCodePoint gives 0 or when known rejects it.
            if (soleCodePoint(line.character) == 0 || !known(line.character))
                return "unknown character \"" + line.character + "\"";
            if (line.grade != "佳" && line.grade != "可" && line.grade != "慎")
                return "the rating \"" + line.grade + "\" is none of 佳 可 慎";
            if (line.doubling != "可" && line.doubling != "否")
                return "the doubling \"" + line.doubling + "\" is none of 可 否";
            // A character in the unfit table may not also be rated here.
            if (unfit.count(line.character))
                return line.character + " is in the unfit-character table, which alone judges it";
            if (auto it = seen.find(line.character); it != seen.end())
                return line.character + " is listed twice (first on line " + std::to_string(it->second) + ")";
            // seen maps each character to its 1-based position among the rows accepted so far.
            seen.emplace(line.character, out.size() + 1);
            out.push_back(std::move(line));
            return {};
        },
        error);
    if (!ok) return std::nullopt;
    return out;
}

std::optional<std::vector<EverydayWordLine>> parseEverydayWords(
    std::string_view text, const std::string& file, const std::function<bool(const std::string&)>& known,
    std::string& error) {
    std::vector<EverydayWordLine> out;
    std::set<std::string> seen;
    bool ok = readStrictRecords(
        text, file, 1, 2,
        [&](std::vector<std::string>& f) -> std::string {
            EverydayWordLine line{f[0], f[1]};
            std::vector<std::string> chars = utf8Characters(line.word);
            // Each word must have exactly two characters, so a three-character word is rejected.
            if (chars.size() != 2) return "a word of two characters expected: " + line.word;
            for (const std::string& c : chars)
                if (!known(c)) return "unknown character \"" + c + "\" in " + line.word;
            if (!seen.insert(line.word).second) return line.word + " is listed twice";
            out.push_back(std::move(line));
            return {};
        },
        error);
    if (!ok) return std::nullopt;
    return out;
}

std::optional<std::vector<CharacterSexLine>> parseCharacterSexes(std::string_view text,
                                                                 const std::string& file,
                                                                 const std::set<std::string>& rated,
                                                                 std::string& error) {
    std::vector<CharacterSexLine> out;
    std::set<std::string> seen;
    bool ok = readStrictRecords(
        text, file, 3, 3,
        [&](std::vector<std::string>& f) -> std::string {
            CharacterSexLine line{f[0], f[1], f[2]};
            // Every sex row must name a character that has a rating row.
            if (!rated.count(line.character)) return line.character + " has no line in the character ratings";
            if (line.sex != "男" && line.sex != "女")
                return "the sex \"" + line.sex + "\" is neither 男 nor 女";
            // An empty reason is rejected.
            if (line.reason.empty()) return line.character + " has no reason";
            if (!seen.insert(line.character).second) return line.character + " is listed twice";
            out.push_back(std::move(line));
            return {};
        },
        error);
    if (!ok) return std::nullopt;
    return out;
}

std::optional<RatingTables> readRatingTables(const std::filesystem::path& data,
                                             const std::function<bool(const std::string&)>& known,
                                             const std::set<std::string>& unfit, std::string& error) {
    const std::filesystem::path ratings = data / "names" / "character-ratings.tsv";
    const std::filesystem::path words = data / "names" / "everyday-words.tsv";
    RatingTables tables;
    std::optional<std::string> text = readIfPresent(ratings, error);
    if (!text) return std::nullopt;
    auto c = parseCharacterRatings(*text, ratings.string(), known, unfit, error);
    if (!c) return std::nullopt;
    text = readIfPresent(words, error);
    if (!text) return std::nullopt;
    auto w = parseEverydayWords(*text, words.string(), known, error);
    if (!w) return std::nullopt;
    const std::filesystem::path sexes = data / "names" / "character-sex.tsv";
    text = readIfPresent(sexes, error);
    if (!text) return std::nullopt;
    // rated is built from the ratings just parsed, which is why the sex table is checked last.
    std::set<std::string> rated;
    for (const CharacterRatingLine& l : *c) rated.insert(l.character);
    auto s = parseCharacterSexes(*text, sexes.string(), rated, error);
    if (!s) return std::nullopt;
    // tables is filled only after all three tables parse, so a failure never returns a partly
    // filled result.
    tables.characters = std::move(*c);
    tables.words = std::move(*w);
    tables.sexes = std::move(*s);
    return tables;
}

void writeRatingTables(const RatingTables& tables, DataFileWriter& writer, BuildReport& report) {
    // Ids restart at 1 for each table and follow the order of the rows in the files.
    int64_t id = 0;
    for (const CharacterRatingLine& l : tables.characters)
        writer.insert("ND_字评级", {++id, l.character, l.grade, l.doubling, l.reason}, report);
    id = 0;
    for (const EverydayWordLine& l : tables.words)
        writer.insert("ND_常用词", {++id, l.word, l.reason}, report);
    id = 0;
    for (const CharacterSexLine& l : tables.sexes)
        writer.insert("ND_字性别", {++id, l.character, l.sex, l.reason}, report);
    // Only empty ratings and words get a note; an empty sex table is written without one.
    if (tables.characters.empty())
        report.note("ND_字评级", "no character ratings under data/names: left empty");
    if (tables.words.empty()) report.note("ND_常用词", "no everyday words under data/names: left empty");
}

}  // namespace lumivo::namedata
