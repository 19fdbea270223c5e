/*
 * Reads the sound tables of data/sound (homophones, unfit characters and surname readings)
 * together with the numbering of the standard characters from Unihan, and writes all four as rows
 * of the data file. Each parser checks its lines through readStrictTable against SoundTableRules
 * and returns them in file order, or nullopt with the error set from the first line that fails.
 * readSoundTables reads the files one after another and stops at the first failure.
 * writeSoundTables numbers each table's rows from 1 in that same order.
 */
#include "sound_tables.h"

#include <algorithm>
#include <map>

#include "build_report.h"
#include "data_file_writer.h"
#include "file_input.h"
#include "sound/syllable.h"
#include "strict_table.h"
#include "text/gbk.h"
#include "utf8.h"

namespace lumivo::namedata {
namespace {

// Exact match against the kinds a table allows; any other spelling is refused.
bool knownKind(const std::string& kind, std::initializer_list<const char*> kinds) {
    return std::any_of(kinds.begin(), kinds.end(), [&](const char* k) { return kind == k; });
}

// The syllables of the character's readings, as the program compares them.
std::vector<Syllable> syllablesOf(const SoundTableRules& rules, const std::string& character) {
    // Readings that parseMarkedSyllable cannot read after conversion to GBK are dropped, so the
    // character simply offers fewer readings to match.
    std::vector<Syllable> out;
    for (const std::string& r : rules.readingsOf(character))
        if (auto s = parseMarkedSyllable(utf8ToGbk(r))) out.push_back(*s);
    return out;
}

// Splits at spaces and drops empty pieces, so extra spaces never count as a syllable.
std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> out;
    for (std::string_view w : splitAt(text, ' '))
        if (!w.empty()) out.emplace_back(w);
    return out;
}

}  // namespace

std::optional<std::vector<HomophoneLine>> parseHomophones(std::string_view text, const std::string& file,
                                                          const SoundTableRules& rules, std::string& error) {
    std::vector<HomophoneLine> out;
    std::map<std::string, size_t> seen;
    size_t index = 0;
    bool ok = readStrictTable(
        text, file, {"词语", "拼音", "类别"},
        [&](const std::vector<std::string>& f) -> std::string {
            HomophoneLine line{f[0], f[1], f[2]};
            std::vector<std::string> chars = utf8Characters(line.word);
            // One syllable per character is required below, so the word's length decides how many
            // syllables the pinyin field must hold.
            if (chars.size() < 2 || chars.size() > 3)
                return "a word of two or three characters expected: " + line.word;
            for (const std::string& c : chars)
                if (!rules.known(c)) return "unknown character \"" + c + "\" in " + line.word;
            std::vector<std::string> syllables = words(line.pinyin);
            if (syllables.size() != chars.size())
                return line.word + " has " + std::to_string(chars.size()) + " characters but " +
                       std::to_string(syllables.size()) + " syllables";
            for (size_t i = 0; i < chars.size(); ++i) {
                std::optional<Syllable> s = parseNumberedSyllable(syllables[i]);
                if (!s)
                    return "\"" + syllables[i] +
                           "\" is not a syllable (letters, then a tone 1-4 if it matters)";
                std::vector<Syllable> readings = syllablesOf(rules, chars[i]);
                // A syllable with tone 0 matches any tone of the same plain syllable: "zhu" fits
                // both zhū and zhú, while "zhu1" fits only zhū.
                bool fits = std::any_of(readings.begin(), readings.end(), [&](const Syllable& r) {
                    return r.plain == s->plain && (s->tone == 0 || r.tone == s->tone);
                });
                if (!fits) return chars[i] + " has no reading " + syllables[i];
            }
            if (!knownKind(line.kind, {"不吉", "疾病", "粗俗", "贬义", "可笑"}))
                return "the kind \"" + line.kind + "\" is none of 不吉 疾病 粗俗 贬义 可笑";
            // seen maps a word to its number among the accepted lines, counted from 1, which the
            // message quotes; it counts records, not file lines.
            if (auto it = seen.find(line.word); it != seen.end())
                return line.word + " is listed twice (first as record " + std::to_string(it->second) + ")";
            seen.emplace(line.word, ++index);
            out.push_back(std::move(line));
            return {};
        },
        error);
    if (!ok) return std::nullopt;
    return out;
}

std::optional<std::vector<UnfitLine>> parseUnfitCharacters(std::string_view text, const std::string& file,
                                                           const SoundTableRules& rules, std::string& error) {
    std::vector<UnfitLine> out;
    bool ok = readStrictTable(
        text, file, {"汉字", "类别", "说明"},
        [&](const std::vector<std::string>& f) -> std::string {
            UnfitLine line{f[0], f[1], f[2]};
            // A field that is not a single code point or that the rules don't know is refused
            // before its kind is checked.
            if (soleCodePoint(line.character) == 0 || !rules.known(line.character))
                return "unknown character \"" + line.character + "\"";
            if (!knownKind(line.kind,
                           {"死亡", "疾病", "虫豸", "代词", "虚词", "粗俗", "凶恶", "不吉", "贬义"}))
                return "the kind \"" + line.kind +
                       "\" is none of 死亡 疾病 虫豸 代词 虚词 粗俗 凶恶 不吉 贬义";
            // A linear scan of the lines accepted so far; the first line for a character stands.
            for (const UnfitLine& e : out)
                if (e.character == line.character) return line.character + " is listed twice";
            out.push_back(std::move(line));
            return {};
        },
        error);
    if (!ok) return std::nullopt;
    return out;
}

std::optional<std::vector<SurnameReadingLine>> parseSurnameReadings(std::string_view text,
                                                                    const std::string& file,
                                                                    const SoundTableRules& rules,
                                                                    std::string& error) {
    std::vector<SurnameReadingLine> out;
    bool ok = readStrictTable(
        text, file, {"姓氏", "拼音"},
        [&](const std::vector<std::string>& f) -> std::string {
            SurnameReadingLine line{f[0], f[1]};
            std::vector<std::string> chars = utf8Characters(line.surname);
            std::vector<std::string> readings = words(line.readings);
            // An empty field and names of three or more characters are both refused.
            if (chars.empty() || chars.size() > 2) return "a family name of one or two characters expected";
            if (readings.size() != chars.size()) return line.surname + " needs one reading per character";
            for (size_t i = 0; i < chars.size(); ++i) {
                if (!rules.known(chars[i])) return "unknown character \"" + chars[i] + "\"";
                // Here readings are compared as exact strings, unlike the homophones' parsed
                // syllables, so a surname reading must be written as readingsOf gives it.
                std::vector<std::string> all = rules.readingsOf(chars[i]);
                if (std::find(all.begin(), all.end(), readings[i]) == all.end())
                    return chars[i] + " has no reading " + readings[i];
            }
            for (const SurnameReadingLine& e : out)
                if (e.surname == line.surname) return line.surname + " is listed twice";
            out.push_back(std::move(line));
            return {};
        },
        error);
    if (!ok) return std::nullopt;
    return out;
}

// Builds the standard characters indexed by their kTGH number minus one, so a line for U+4E00 with
// "2013:1" fills slot 0. Lines of another shape, field or prefix, or with a number outside
// 1..count, are skipped silently. found counts filled slots, so the result is empty unless every
// number from 1 to count appears; a repeated number overwrites its slot without being counted
// twice.
std::vector<std::string> tableCharactersOf(std::string_view otherMappings, size_t count) {
    std::vector<std::string> byNumber(count);
    size_t found = 0;
    forEachLine(otherMappings, [&](std::string_view line) {
        // U+4E00	kTGH	2013:1
        std::vector<std::string_view> f = splitAt(line, '\t');
        if (f.size() != 3 || f[1] != "kTGH" || f[0].substr(0, 2) != "U+") return;
        std::string_view value = f[2];
        if (value.substr(0, 5) != "2013:") return;
        size_t number = 0;
        // A non-digit anywhere after the prefix skips the line; an empty number stays 0 and fails
        // the range check.
        for (char c : value.substr(5)) {
            if (c < '0' || c > '9') return;
            number = number * 10 + static_cast<size_t>(c - '0');
        }
        if (number < 1 || number > count) return;
        char32_t cp = static_cast<char32_t>(std::stoul(std::string(f[0].substr(2)), nullptr, 16));
        if (byNumber[number - 1].empty()) ++found;
        byNumber[number - 1] = utf8Of(cp);
    });
    if (found != count) return {};
    return byNumber;
}

std::optional<SoundTables> readSoundTables(const std::filesystem::path& data,
                                           const std::filesystem::path& unicode, const SoundTableRules& rules,
                                           std::string& error) {
    SoundTables tables;
    const std::filesystem::path folder = data / "sound";
    // Sets the error before returning nullopt, so each caller below only has to return.
    auto text = [&](const std::string& name) -> std::optional<std::string> {
        std::optional<std::string> t = readFile(folder / name);
        if (!t) error = (folder / name).string() + ": cannot read the file";
        return t;
    };
    // Each table is read and parsed before the next file is opened, so the first bad file ends the
    // build with its own error.
    auto homophones = text("homophones.tsv");
    if (!homophones) return std::nullopt;
    auto h = parseHomophones(*homophones, (folder / "homophones.tsv").string(), rules, error);
    if (!h) return std::nullopt;
    auto unfit = text("unfit-characters.tsv");
    if (!unfit) return std::nullopt;
    auto u = parseUnfitCharacters(*unfit, (folder / "unfit-characters.tsv").string(), rules, error);
    if (!u) return std::nullopt;
    auto surnames = text("surname-readings.tsv");
    if (!surnames) return std::nullopt;
    auto s = parseSurnameReadings(*surnames, (folder / "surname-readings.tsv").string(), rules, error);
    if (!s) return std::nullopt;
    std::optional<std::string> mappings = readBzip2File(unicode / "Unihan_OtherMappings.txt.bz2");
    if (!mappings) {
        error = (unicode / "Unihan_OtherMappings.txt.bz2").string() + ": cannot read the file";
        return std::nullopt;
    }
    // An empty list is how tableCharactersOf reports that the numbering is incomplete.
    tables.standardCharacters = tableCharactersOf(*mappings, kStandardCharacterCount);
    if (tables.standardCharacters.empty()) {
        error = (unicode / "Unihan_OtherMappings.txt.bz2").string() +
                ": kTGH does not number the 8105 standard characters";
        return std::nullopt;
    }
    tables.homophones = std::move(*h);
    tables.unfit = std::move(*u);
    tables.surnameReadings = std::move(*s);
    return tables;
}

void writeSoundTables(const SoundTables& tables, DataFileWriter& writer, BuildReport& report) {
    // Ids restart at 1 for each table.
    int64_t id = 0;
    for (const HomophoneLine& l : tables.homophones)
        writer.insert("ND_谐音", {++id, l.word, l.pinyin, l.kind}, report);
    id = 0;
    for (const UnfitLine& l : tables.unfit)
        writer.insert("ND_忌用字", {++id, l.character, l.kind, l.note}, report);
    id = 0;
    for (const SurnameReadingLine& l : tables.surnameReadings)
        writer.insert("ND_姓氏读音", {++id, l.surname, l.readings}, report);
    id = 0;
    size_t written = 0;
    // The id advances even when the writer refuses a row, so the id, written as both row id and
    // number, stays the kTGH number; written counts only the rows that were inserted.
    for (const std::string& c : tables.standardCharacters) {
        ++id;
        // A character GBK cannot hold cannot be typed into a name here; the writer counts it.
        if (writer.insert("ND_常用字", {id, c, id}, report, "standard character outside GBK")) ++written;
    }
    report.note("ND_常用字", std::to_string(written) +
                                 " of the 8105 characters of the 通用规范汉字表 (all three levels), from "
                                 "Unihan's kTGH; a name character outside them is called rare");
}

}  // namespace lumivo::namedata
