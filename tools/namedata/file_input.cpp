/*
 * Loads input files into memory. readFile reads a file's bytes whole; readBzip2File passes those
 * bytes through libbzip2 one stream at a time and appends each decompressed block; filesIn lists a
 * folder's regular files by suffix in sorted order. Any failure, whether an unreadable file or a
 * broken stream, returns an empty optional and never a partial text.
 */
#include "file_input.h"

#include <bzlib.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace lumivo::namedata {

std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Reaching the end sets only eofbit and failbit, so only bad(), a real read error, is a
    // failure here.
    if (in.bad()) return std::nullopt;
    return text;
}

std::optional<std::string> readBzip2File(const std::filesystem::path& path) {
    std::optional<std::string> packed = readFile(path);
    if (!packed) return std::nullopt;
    std::string out;
    out.reserve(packed->size() * 8);
    size_t offset = 0;
    char buffer[1 << 16];
    // One decompressor per stream: pbzip2-style files are several streams one after the other.
    while (offset < packed->size()) {
        bz_stream stream{};
        if (BZ2_bzDecompressInit(&stream, 0, 0) != BZ_OK) return std::nullopt;
        stream.next_in = packed->data() + offset;
        stream.avail_in = static_cast<unsigned>(packed->size() - offset);
        int rc = BZ_OK;
        while (rc == BZ_OK) {
            stream.next_out = buffer;
            stream.avail_out = sizeof buffer;
            rc = BZ2_bzDecompress(&stream);
            out.append(buffer, sizeof buffer - stream.avail_out);
            // Input used up while output room is still left means the stream stopped before its
            // end marker; making that an error ends the loop instead of calling again with nothing
            // to feed.
            if (rc == BZ_OK && stream.avail_in == 0 && stream.avail_out != 0) rc = BZ_UNEXPECTED_EOF;
        }
        size_t consumed = packed->size() - offset - stream.avail_in;
        BZ2_bzDecompressEnd(&stream);
        // A stream that took no input would leave offset where it is, so it is refused.
        if (rc != BZ_STREAM_END || consumed == 0) return std::nullopt;
        offset += consumed;
    }
    return out;
}

std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder, const std::string& suffix) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (!entry.is_regular_file(ec)) continue;
        std::string name = entry.path().filename().string();
        if (name.size() >= suffix.size() &&
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
            files.push_back(entry.path());
    }
    // directory_iterator gives no fixed order, so sorting keeps the result the same from run to
    // run.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace lumivo::namedata
