#pragma once
// Reading the builder's input files: plain, bzip2-compressed, and the files of a folder.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace lumivo::namedata {

std::optional<std::string> readFile(const std::filesystem::path& path);

// The whole decompressed content of a .bz2 file (several concatenated streams allowed).
std::optional<std::string> readBzip2File(const std::filesystem::path& path);

// The regular files of a folder whose name ends with `suffix`, sorted by name; none when the
// folder does not exist.
std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder, const std::string& suffix);

// Calls `line` for each line of a text (without its line end, a trailing CR removed).
template <typename F>
void forEachLine(std::string_view text, F&& line) {
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view l = text.substr(start, end - start);
        if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
        line(l);
        start = end + 1;
    }
}

}  // namespace lumivo::namedata
