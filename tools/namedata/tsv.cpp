/*
 * Reads a tab-separated file into rows of trimmed fields. A missing file returns found as false
 * with nothing else filled in. The first non-blank, non-comment line is taken as the header, and
 * each later line becomes a row or is counted as malformed.
 */
#include "tsv.h"

#include "file_input.h"
#include "utf8.h"

namespace lumivo::namedata {

TsvFile readTsv(const std::filesystem::path& path, const std::vector<std::string>& columns) {
    TsvFile file;
    std::optional<std::string> text = readFile(path);
    if (!text) return file;
    file.found = true;
    std::string_view all = *text;
    if (all.substr(0, 3) == "\xEF\xBB\xBF") all.remove_prefix(3);
    bool headerSeen = false;
    size_t lineNumber = 0;
    forEachLine(all, [&](std::string_view line) {
        ++lineNumber;
        if (trimmed(line).empty() || line.front() == '#') return;
        std::vector<std::string_view> fields = splitAt(line, '\t');
        if (!headerSeen) {
            headerSeen = true;
            file.header = std::string(line);
            file.headerMatches = fields.size() == columns.size();
            for (size_t i = 0; file.headerMatches && i < fields.size(); ++i)
                file.headerMatches = trimmed(fields[i]) == columns[i];
            return;
        }
        // A header that does not match ends the useful reading: no rows and no malformed count are
        // recorded for the rest of the file.
        if (!file.headerMatches) return;
        if (fields.size() != columns.size() || codePoints(line).empty()) {
            file.malformed++;
            return;
        }
        std::vector<std::string> row;
        row.reserve(fields.size());
        for (std::string_view f : fields) row.emplace_back(trimmed(f));
        file.rows.push_back(std::move(row));
        // lineNumber also counts blank and comment lines, so the stored number is the line an
        // editor shows.
        file.lineNumbers.push_back(lineNumber);
    });
    return file;
}

}  // namespace lumivo::namedata
