#pragma once
// The team's tab-separated sources under data/: a header line naming the columns, one record per
// line, lines starting with "#" and blank lines ignored. A file may be partly written: a line with
// another number of fields, or with bytes that are not UTF-8, is counted and left out.
#include <filesystem>
#include <string>
#include <vector>

namespace lumivo::namedata {

struct TsvFile {
    bool found = false;          // the file exists and could be read
    bool headerMatches = false;  // its header names the expected columns in order
    std::string header;          // the header line as found
    std::vector<std::vector<std::string>> rows;
    std::vector<size_t> lineNumbers;  // each row's line in the file, from 1
    size_t malformed = 0;
};

TsvFile readTsv(const std::filesystem::path& path, const std::vector<std::string>& columns);

}  // namespace lumivo::namedata
