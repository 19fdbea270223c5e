/*
 * Reads a Rime Wubi dictionary and keeps one full code per character: the longest code, and among
 * codes of equal length the one with the higher weight. Codes are stored in capitals, and `of`
 * returns "" for a character with no entry.
 */
#include "wubi_codes.h"

#include <charconv>

#include "file_input.h"
#include "utf8.h"

namespace lumivo::namedata {

std::optional<WubiCodes> WubiCodes::load(const std::filesystem::path& dictYaml, std::string& error) {
    std::optional<std::string> text = readFile(dictYaml);
    if (!text) {
        error = "cannot read " + dictYaml.string();
        return std::nullopt;
    }
    WubiCodes wubi;
    bool inBody = false;  // the entries follow the YAML header's closing "..."
    forEachLine(*text, [&](std::string_view line) {
        if (!inBody) {
            // Every line up to and including "..." is skipped, so a file without that line gives
            // no entries and fails.
            inBody = line == "...";
            return;
        }
        if (line.empty() || line.front() == '#') return;
        std::vector<std::string_view> f = splitAt(line, '\t');
        if (f.size() < 2) return;
        char32_t cp = soleCodePoint(f[0]);
        std::string_view code = f[1];
        if (cp < 0x2E80 || code.empty() || code.size() > 4) return;
        long long weight = 0;
        // A missing or unreadable weight stays 0.
        if (f.size() > 2) std::from_chars(f[2].data(), f[2].data() + f[2].size(), weight);
        Best& best = wubi.codes_[cp];
        // "je" (weight 500) followed by "jeg" (weight 10) ends as JEG, because length is compared
        // before weight.
        if (code.size() > best.code.size() || (code.size() == best.code.size() && weight > best.weight)) {
            best.code.clear();
            for (char c : code) best.code += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
            best.weight = weight;
        }
    });
    if (wubi.codes_.empty()) {
        error = dictYaml.string() + " holds no single-character codes";
        return std::nullopt;
    }
    return wubi;
}

std::string WubiCodes::of(char32_t character) const {
    auto it = codes_.find(character);
    return it == codes_.end() ? std::string() : it->second.code;
}

}  // namespace lumivo::namedata
