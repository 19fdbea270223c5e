/*
 * Reads the three reading-decision tables of a folder into one ReadingDecisions, checking every
 * line against the readings ReadingRules gives for its character. The tables are read in a fixed
 * order into the same object because later parsers look at what earlier ones stored:
 * unused-readings rejects a character's name reading from main-readings, and kept-readings rejects
 * a reading already left out in unused-readings. Each parser passes readStrictTable a callback
 * that returns an empty string to accept a line or a reason to refuse it. An accepted line is
 * stored under its character, and that stored entry is what makes a second line for the same
 * character a fault.
 */
#include "reading_decisions.h"

#include <algorithm>

#include "file_input.h"
#include "pinyin.h"
#include "strict_table.h"
#include "text_join.h"
#include "utf8.h"

namespace lumivo::namedata {
namespace {

// Exact string match, so a reading counts only when written with the same tone marks as the list
// holds.
bool holds(const std::vector<std::string>& readings, const std::string& reading) {
    return std::find(readings.begin(), readings.end(), reading) != readings.end();
}

// Used in error text: the readings joined by single spaces, e.g. {"cháng", "shang"} gives "cháng
// shang", or "nothing" for an empty list.
std::string listed(const std::vector<std::string>& readings) {
    std::string out;
    for (const std::string& r : readings) out += (out.empty() ? "" : " ") + r;
    return out.empty() ? "nothing" : out;
}

// Splits a field of several readings at spaces and drops empty pieces, so doubled or trailing
// spaces yield no empty reading: "xùn  sūn " gives two words.
std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> out;
    for (std::string_view w : splitAt(text, ' '))
        if (!w.empty()) out.emplace_back(w);
    return out;
}

// The checks every line shares: a known character, a reason, and the character once per table.
std::string commonFaults(const std::vector<std::string>& f, const ReadingRules& rules, bool seen) {
    // The checks run in this order, so an unknown character is reported before a missing reading
    // or reason, and a duplicate only once the line is otherwise whole.
    if (soleCodePoint(f[0]) == 0 || !rules.known(f[0])) return "unknown character \"" + f[0] + "\"";
    if (f[1].empty()) return "no reading given for " + f[0];
    if (f[2].empty()) return "the reason for " + f[0] + " is missing";
    if (seen) return f[0] + " is listed twice";
    return {};
}

// A name needs a tone: where the standard gives a character only in the neutral tone (裳 shang of 衣裳),
// 现代汉语词典's toned reading may stand (霓裳 cháng).
bool standardHasOnlyNeutral(const std::vector<std::string>& standard) {
    // An empty list gives false here, although all_of alone would be true on it, so a character
    // the standard lacks is not taken as neutral-only.
    return !standard.empty() && std::all_of(standard.begin(), standard.end(), isNeutralTone);
}

}  // namespace

bool parseMainReadings(std::string_view text, const std::string& file, const ReadingRules& rules,
                       ReadingDecisions& decisions, std::string& error) {
    return readStrictTable(
        text, file, {"汉字", "主读音", "说明"},
        [&](const std::vector<std::string>& f) -> std::string {
            // The map is consulted before this line is added, so the first line for a character
            // stands and the second is the fault.
            if (std::string fault = commonFaults(f, rules, decisions.main.count(f[0]) != 0); !fault.empty())
                return fault;
            const std::string& c = f[0];
            const std::string& r = f[1];
            // The reading must first be among every known reading of the character; only then is
            // it held against the standard.
            if (!holds(rules.all(c), r)) return c + " has no reading " + r;
            const std::vector<std::string> standard = rules.standard(c);
            const bool fromXiandai = standardHasOnlyNeutral(standard) && holds(rules.xiandai(c), r);
            // With no standard readings any reading from all() stands; otherwise it must be the
            // standard's, or a 现代汉语词典 reading of a neutral-only character: standard {shang} for 裳
            // lets 裳 cháng pass when 现代汉语词典 gives cháng.
            if (!standard.empty() && !holds(standard, r) && !fromXiandai)
                return r + " is not a reading of " + c +
                       " in 通用规范汉字字典 (kTGHZ2013: " + listed(standard) + ")";
            decisions.main.emplace(c, r);
            return {};
        },
        error);
}

bool parseUnusedReadings(std::string_view text, const std::string& file, const ReadingRules& rules,
                         ReadingDecisions& decisions, std::string& error) {
    return readStrictTable(
        text, file, {"汉字", "不用的读音", "说明"},
        [&](const std::vector<std::string>& f) -> std::string {
            if (std::string fault = commonFaults(f, rules, decisions.unused.count(f[0]) != 0); !fault.empty())
                return fault;
            const std::string& c = f[0];
            std::vector<std::string> readings = words(f[1]);
            // Every listed reading must be pinyin-pro's, lie outside the standard, and differ from
            // the name reading main-readings.tsv stored, which needs that table read first.
            for (const std::string& r : readings) {
                if (!holds(rules.package(c), r))
                    return joined("pinyin-pro does not give ", c, " ", r, ": there is nothing to leave out");
                if (holds(rules.standard(c), r))
                    return joined("通用规范汉字字典 gives ", c, " ", r,
                                  ": a reading of the standard is not left out");
                if (auto main = decisions.main.find(c); main != decisions.main.end() && main->second == r)
                    return joined(r, " is the name reading of ", c, " in main-readings.tsv");
            }
            // Stored only after every reading passed, so a refused line leaves nothing for its
            // character.
            decisions.unused.emplace(c, std::move(readings));
            return {};
        },
        error);
}

bool parseKeptReadings(std::string_view text, const std::string& file, const ReadingRules& rules,
                       ReadingDecisions& decisions, std::string& error) {
    return readStrictTable(
        text, file, {"汉字", "另有读音", "说明"},
        [&](const std::vector<std::string>& f) -> std::string {
            if (std::string fault = commonFaults(f, rules, decisions.kept.count(f[0]) != 0); !fault.empty())
                return fault;
            const std::string& c = f[0];
            std::vector<std::string> readings = words(f[1]);
            const std::vector<std::string> standard = rules.standard(c);
            // A character outside the standard has no readings beyond it to keep, so such a line
            // is refused whole.
            if (standard.empty())
                return joined("通用规范汉字字典 does not hold ", c,
                              ": its readings are 现代汉语词典's already");
            // Each kept reading must lie outside the standard, be given by both pinyin-pro and
            // 现代汉语词典, and not be left out in unused-readings.tsv, read before this table.
            for (const std::string& r : readings) {
                if (holds(standard, r))
                    return joined("通用规范汉字字典 gives ", c, " ", r, ": there is nothing to keep");
                if (!holds(rules.package(c), r)) return joined("pinyin-pro does not give ", c, " ", r);
                if (!holds(rules.xiandai(c), r))
                    return joined("现代汉语词典 (kXHC1983) does not give ", c, " ", r);
                if (auto unused = decisions.unused.find(c);
                    unused != decisions.unused.end() && holds(unused->second, r))
                    return joined(c, " ", r, " is left out in unused-readings.tsv");
            }
            decisions.kept.emplace(c, std::move(readings));
            return {};
        },
        error);
}

std::optional<ReadingDecisions> readReadingDecisions(const std::filesystem::path& folder,
                                                     const ReadingRules& rules, std::string& error) {
    ReadingDecisions decisions;
    using Parse =
        bool (*)(std::string_view, const std::string&, const ReadingRules&, ReadingDecisions&, std::string&);
    // The array order is the order the parsers need: unused-readings looks up main-readings,
    // kept-readings looks up unused-readings.
    const std::pair<const char*, Parse> tables[] = {{"main-readings.tsv", parseMainReadings},
                                                    {"unused-readings.tsv", parseUnusedReadings},
                                                    {"kept-readings.tsv", parseKeptReadings}};
    for (const auto& [name, parse] : tables) {
        const std::filesystem::path file = folder / name;
        std::optional<std::string> text = readFile(file);
        // Each of the three files must exist; the first unreadable or faulty one ends the read,
        // and the decisions gathered so far are dropped.
        if (!text) {
            error = file.string() + ": cannot read the file";
            return std::nullopt;
        }
        if (!parse(*text, file.string(), rules, decisions, error)) return std::nullopt;
    }
    return decisions;
}

}  // namespace lumivo::namedata
