/*
 * Loads selected Unihan fields into a hash map keyed by code point and answers lookups from that
 * map. Four files are read, each as plain text when it exists and as bzip2 otherwise. Each data
 * line holds a code point, a key and a value separated by tabs; fieldOf maps a known key to the
 * entry's string member, and other keys are ignored. The accessors parse the stored strings only
 * when asked: the first space-separated value for strokes and radicals, and every value for the
 * variant lists.
 */
#include "unihan.h"

#include <algorithm>
#include <charconv>

#include "file_input.h"
#include "utf8.h"

namespace lumivo::namedata {
namespace {

std::optional<std::string> readUnihanFile(const std::filesystem::path& folder, const std::string& name) {
    std::error_code ec;
    // The plain .txt is preferred when it exists; otherwise the .txt.bz2 is read.
    if (std::filesystem::exists(folder / (name + ".txt"), ec)) return readFile(folder / (name + ".txt"));
    return readBzip2File(folder / (name + ".txt.bz2"));
}

std::string* fieldOf(UnihanEntry& e, std::string_view key) {
    if (key == "kTotalStrokes") return &e.totalStrokes;
    if (key == "kRSUnicode") return &e.rsUnicode;
    if (key == "kRSKangXi") return &e.rsKangXi;
    if (key == "kMandarin") return &e.mandarin;
    if (key == "kHanyuPinyin") return &e.hanyuPinyin;
    if (key == "kXHC1983") return &e.xhc1983;
    if (key == "kTGHZ2013") return &e.tghz2013;
    if (key == "kDefinition") return &e.definition;
    if (key == "kCompatibilityVariant") return &e.compatibilityVariant;
    if (key == "kTraditionalVariant") return &e.traditionalVariant;
    if (key == "kSimplifiedVariant") return &e.simplifiedVariant;
    return nullptr;
}

// Accepts only "U+" followed by hex digits that fill the rest of the text, up to U+10FFFF; a value
// too large for unsigned fails in from_chars and also gives nullopt.
std::optional<char32_t> parseCodePoint(std::string_view s) {
    if (s.substr(0, 2) != "U+") return std::nullopt;
    s.remove_prefix(2);
    unsigned value = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value, 16);
    if (ec != std::errc() || ptr != s.data() + s.size() || value > 0x10FFFF) return std::nullopt;
    return static_cast<char32_t>(value);
}

// The whole text must be the number; a leading minus is accepted, which negative residual counts
// need.
bool parseInt(std::string_view s, int& out) {
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && ptr == s.data() + s.size();
}

std::string_view firstValue(std::string_view s) {
    return s.substr(0, s.find(' '));
}

}  // namespace

// Example: "149'.7 149.7" keeps "149'.7", strips the apostrophe to set simplifiedRadical, and
// gives radical 149 and residual 7; "96.-1" gives residual -1. A value without a dot, or with a
// radical outside 1 to 214, gives nullopt.
std::optional<RadicalStroke> parseRadicalStroke(std::string_view value) {
    value = firstValue(value);
    size_t dot = value.find('.');
    if (dot == std::string_view::npos) return std::nullopt;
    std::string_view radical = value.substr(0, dot);
    RadicalStroke rs;
    // Unicode 15 marks a simplified radical with one apostrophe (older files: more than one).
    while (!radical.empty() && radical.back() == '\'') {
        rs.simplifiedRadical = true;
        radical.remove_suffix(1);
    }
    if (!parseInt(radical, rs.radical) || !parseInt(value.substr(dot + 1), rs.residual)) return std::nullopt;
    if (rs.radical < 1 || rs.radical > 214) return std::nullopt;
    return rs;
}

std::optional<Unihan> Unihan::load(const std::filesystem::path& folder, std::string& error) {
    Unihan db;
    db.entries_.reserve(100000);
    for (const char* name :
         {"Unihan_IRGSources", "Unihan_RadicalStrokeCounts", "Unihan_Readings", "Unihan_Variants"}) {
        std::optional<std::string> text = readUnihanFile(folder, name);
        if (!text) {
            error = "cannot read " + (folder / name).string() + ".txt.bz2";
            return std::nullopt;
        }
        forEachLine(*text, [&](std::string_view line) {
            if (line.empty() || line.front() == '#') return;
            size_t tab1 = line.find('\t');
            size_t tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
            if (tab2 == std::string_view::npos) return;
            std::optional<char32_t> cp = parseCodePoint(line.substr(0, tab1));
            if (!cp) return;
            std::string_view key = line.substr(tab1 + 1, tab2 - tab1 - 1);
            UnihanEntry probe;
            // The key is tested on a scratch entry first, so an unknown key never makes operator[]
            // create an empty entry for the code point; a repeated key for the same code point
            // keeps the last value.
            if (fieldOf(probe, key) == nullptr) return;
            *fieldOf(db.entries_[*cp], key) = std::string(line.substr(tab2 + 1));
        });
    }
    // Fails only when no line in any of the four files carried a known key.
    if (db.entries_.empty()) {
        error = "no entries in the Unihan files of " + folder.string();
        return std::nullopt;
    }
    return db;
}

const UnihanEntry* Unihan::find(char32_t codePoint) const {
    auto it = entries_.find(codePoint);
    return it == entries_.end() ? nullptr : &it->second;
}

std::vector<char32_t> Unihan::codePoints() const {
    std::vector<char32_t> out;
    out.reserve(entries_.size());
    for (const auto& [cp, e] : entries_) out.push_back(cp);
    // The hash map has no order, so the list is sorted to make it ascending.
    std::sort(out.begin(), out.end());
    return out;
}

int Unihan::totalStrokes(char32_t codePoint) const {
    const UnihanEntry* e = find(codePoint);
    int strokes = 0;
    // "8 9" gives 8; a missing entry or a value that does not parse gives 0, the same as an absent
    // field.
    if (e == nullptr || !parseInt(firstValue(e->totalStrokes), strokes)) return 0;
    return strokes;
}

std::optional<RadicalStroke> Unihan::radicalStroke(char32_t codePoint, bool kangXiFirst) const {
    const UnihanEntry* e = find(codePoint);
    if (e == nullptr) return std::nullopt;
    // A kRSKangXi that is present but does not parse falls through to kRSUnicode instead of
    // failing.
    if (kangXiFirst && !e->rsKangXi.empty())
        if (auto rs = parseRadicalStroke(e->rsKangXi)) return rs;
    return parseRadicalStroke(e->rsUnicode);
}

namespace {

std::vector<char32_t> codePointList(const std::string& value) {
    std::vector<char32_t> out;
    // Empty pieces from doubled spaces, and any item that is not exactly "U+" and hex digits, are
    // skipped.
    for (std::string_view item : splitAt(value, ' '))
        if (std::optional<char32_t> cp = parseCodePoint(item)) out.push_back(*cp);
    return out;
}

}  // namespace

std::vector<char32_t> Unihan::traditionalVariants(char32_t codePoint) const {
    const UnihanEntry* e = find(codePoint);
    return e == nullptr ? std::vector<char32_t>{} : codePointList(e->traditionalVariant);
}

std::vector<char32_t> Unihan::simplifiedVariants(char32_t codePoint) const {
    const UnihanEntry* e = find(codePoint);
    return e == nullptr ? std::vector<char32_t>{} : codePointList(e->simplifiedVariant);
}

}  // namespace lumivo::namedata
