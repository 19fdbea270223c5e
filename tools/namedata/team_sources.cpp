/*
 * Reads the two team exception lists into character-to-value maps through one shared reader, each
 * with its own value check. A missing file gives a note, a wrong header leaves the file out, and
 * bad or repeated lines are counted per file and skipped.
 */
#include "team_sources.h"

#include <algorithm>
#include <charconv>

#include "build_report.h"
#include "five_elements.h"
#include "tsv.h"
#include "utf8.h"

namespace lumivo::namedata {
namespace {

const std::string kTable = "ND_CNWord";

// Reads one file into `out`; `valid` checks a value. Malformed and repeated lines are counted.
template <typename Valid>
void readInto(const std::filesystem::path& file, const std::vector<std::string>& header, Valid valid,
              CharacterValues& out, BuildReport& report) {
    TsvFile tsv = readTsv(file, header);
    if (!tsv.found) {
        report.note(kTable, "source missing: " + file.string());
        return;
    }
    // Names the file by its folder and file name, such as "strokes/kangxi-exceptions.tsv", for the
    // report.
    std::string name = file.parent_path().filename().string() + "/" + file.filename().string();
    if (!tsv.headerMatches) {
        report.skipped(kTable, "file " + name + " ignored: its header is not the expected one");
        return;
    }
    // Counts every file whose header matched, even one whose lines are all rejected.
    out.files++;
    report.skipped(kTable, "malformed lines in " + name, tsv.malformed);
    for (const auto& row : tsv.rows) {
        // A key that soleCodePoint maps to 0 is rejected; the 说明 column is never checked.
        if (soleCodePoint(row[0]) == 0 || !valid(row[1])) {
            report.skipped(kTable, "malformed lines in " + name);
            continue;
        }
        // For a repeated character the first value is kept.
        if (!out.values.emplace(row[0], row[1]).second)
            report.skipped(kTable, "repeated characters in " + name);
    }
}

}  // namespace

CharacterValues readStrokeExceptions(const std::filesystem::path& file, BuildReport& report) {
    CharacterValues out;
    auto valid = [](const std::string& v) {
        int n = 0;
        auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
        // The whole string must parse and lie in 1 to 99: "12a" fails the end check, and "0", "-3"
        // and "100" fail the range.
        return ec == std::errc() && ptr == v.data() + v.size() && n > 0 && n < 100;
    };
    readInto(file, {"汉字", "繁体笔画数", "说明"}, valid, out, report);
    return out;
}

CharacterValues readElementExceptions(const std::filesystem::path& file, BuildReport& report) {
    CharacterValues out;
    readInto(
        file, {"汉字", "五行", "说明"}, [](const std::string& v) { return isElement(v); }, out, report);
    return out;
}

}  // namespace lumivo::namedata
