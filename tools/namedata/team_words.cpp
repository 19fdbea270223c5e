/*
 * Reads the team's word tables from one folder into a single TeamWords. Every .tsv file is read in
 * sorted path order: left-out.tsv goes through readLeftOut and every other file through readWords.
 * Both go through readRows, which checks the header and hands each data row to a callback along
 * with a failure hook. The first failure anywhere stops the whole read and becomes the error. All
 * files add to the same per-character lists, so a word repeated across files is caught too.
 */
#include "team_words.h"

#include <algorithm>
#include <array>
#include <functional>

#include "file_input.h"
#include "sense_checks.h"
#include "utf8.h"

namespace lumivo::namedata {
namespace {

// Accepts the CJK Unified Ideographs block (U+4E00 to U+9FFF), Extension A (U+3400 to U+4DBF) and
// 〇; characters in other blocks give false.
bool isIdeograph(char32_t c) {
    return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || c == U'〇';
}

using Fail = std::function<void(const std::string& reason)>;

// Reads a strict table of three columns named `header`: `row` gets each row's trimmed fields and a
// way to fail. "" or the first failure as "file:line: reason".
std::string readRows(const std::filesystem::path& file, const std::array<std::string_view, 3>& header,
                     const std::function<void(const std::array<std::string, 3>&, const Fail&)>& row) {
    std::optional<std::string> text = readFile(file);
    if (!text) return file.string() + ": cannot read the file";
    std::string_view all = *text;
    if (all.substr(0, 3) == "\xEF\xBB\xBF") all.remove_prefix(3);
    bool headerSeen = false;
    size_t number = 0;
    std::string failure;
    // Only the first failure is kept, stamped with the line number current when it is raised; once
    // it is set, the per-line callback skips every remaining line.
    Fail fail = [&](const std::string& reason) {
        if (failure.empty()) failure = file.string() + ":" + std::to_string(number) + ": " + reason;
    };
    forEachLine(all, [&](std::string_view line) {
        ++number;
        // A '#' marks a comment only in the first column, because the check looks at the untrimmed
        // line.
        if (!failure.empty() || trimmed(line).empty() || line.front() == '#') return;
        if (codePoints(line).empty()) return fail("the line is not UTF-8");
        std::vector<std::string_view> fields = splitAt(line, '\t');
        // Until the header is seen, a wrong field count is reported as a bad header, since that
        // line is the one taken as the header.
        if (fields.size() != 3)
            return fail(headerSeen ? "3 tab-separated fields expected, found " + std::to_string(fields.size())
                                   : "the header is not the expected one");
        std::array<std::string, 3> cells;
        for (size_t i = 0; i < 3; ++i) cells[i] = std::string(trimmed(fields[i]));
        // The first non-blank, non-comment line is the header whatever it holds; it is compared
        // after trimming and never passed to `row`.
        if (!headerSeen) {
            headerSeen = true;
            if (cells[0] != header[0] || cells[1] != header[1] || cells[2] != header[2])
                fail("the header is not the expected one");
            return;
        }
        row(cells, fail);
    });
    if (failure.empty() && !headerSeen) {
        number = 0;
        fail("the file holds no header");
    }
    return failure;
}

// A table of words and their senses, into `out`.
std::string readWords(const std::filesystem::path& file, bool (*holdable)(std::string_view), TeamWords& out) {
    // Each check ends the row on failure, in this order: the character is one ideograph; the word
    // is one to six ideographs and holds it; the sense fits kMaxSenseChars and passes
    // unsoundSense; the encoding holds word and sense together; the word is new for that
    // character. For example, 明 with 明天 passes the holding check, while 明 with 天空 fails it.
    return readRows(
        file, {"汉字", "词语", "释义"}, [&](const std::array<std::string, 3>& cells, const Fail& fail) {
            const std::string& character = cells[0];
            TeamWord w{cells[1], cells[2]};
            char32_t c = soleCodePoint(character);
            if (c == 0 || !isIdeograph(c)) return fail("\"" + character + "\" is not one character");
            std::vector<char32_t> word = codePoints(w.word);
            // A character no word holds (垚, 昀) stands as its own headword.
            if (word.empty() || word.size() > 6 || !std::all_of(word.begin(), word.end(), isIdeograph))
                return fail("\"" + w.word + "\" is not a word of one to six characters");
            if (std::find(word.begin(), word.end(), c) == word.end())
                return fail(w.word + " does not hold " + character);
            std::vector<char32_t> sense = codePoints(w.sense);
            std::u32string_view wordView(word.data(), word.size());
            if (sense.size() > kMaxSenseChars)
                return fail("the sense of " + w.word + " is longer than 60 characters");
            if (std::string why = unsoundSense(wordView, std::u32string_view(sense.data(), sense.size()));
                !why.empty())
                return fail("the sense of " + w.word + ": " + why);
            if (!holdable(w.word + w.sense)) return fail(w.word + ": the program's encoding cannot hold it");
            // A duplicate is judged within one character only, so the same word may appear under
            // two different characters.
            std::vector<TeamWord>& words = out.of[character];
            if (std::any_of(words.begin(), words.end(), [&](const TeamWord& e) { return e.word == w.word; }))
                return fail(w.word + " is written twice for " + character);
            words.push_back(std::move(w));
            out.rows++;
        });
}

// left-out.tsv: source words never shown, each with its reason.
std::string readLeftOut(const std::filesystem::path& file, TeamWords& out) {
    return readRows(
        file, {"汉字", "词语", "理由"}, [&](const std::array<std::string, 3>& cells, const Fail& fail) {
            const std::string &character = cells[0], &word = cells[1];
            // A find result of 0 means the word's bytes begin with the character's, so 明 with 明天
            // passes while 明 with 光明 is refused; here the character is not checked to be an
            // ideograph.
            if (soleCodePoint(character) == 0 || word.find(character) != 0)
                return fail("\"" + word + "\" is not a word that begins with \"" + character + "\"");
            if (cells[2].empty()) return fail("no reason given for " + word);
            // Duplicates are judged on the (character, word) pair, so one word may be left out
            // under two characters.
            if (!out.leftOut.emplace(character, word).second) return fail(word + " is left out twice");
        });
}

}  // namespace

std::optional<TeamWords> readTeamWords(const std::filesystem::path& folder,
                                       bool (*holdable)(std::string_view), std::string& error) {
    TeamWords out;
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        error = folder.string() + ": the folder of the team's words is missing";
        return std::nullopt;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == ".tsv") files.push_back(entry.path());
    // Sorting fixes the reading order, and with it the order of a character's words when they come
    // from several files.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::string failure =
            file.filename() == "left-out.tsv" ? readLeftOut(file, out) : readWords(file, holdable, out);
        if (!failure.empty()) {
            error = failure;
            return std::nullopt;
        }
        out.files++;
    }
    return out;
}

}  // namespace lumivo::namedata
