#pragma once
// The fields of the Unicode Han database (Debian's unicode-data) that the character table needs.
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace lumivo::namedata {

struct UnihanEntry {
    std::string totalStrokes;          // kTotalStrokes, e.g. "8" or "8 9"
    std::string rsUnicode;             // kRSUnicode, e.g. "72.4" or "149'.7 149.7"
    std::string rsKangXi;              // kRSKangXi
    std::string mandarin;              // kMandarin
    std::string hanyuPinyin;           // kHanyuPinyin
    std::string xhc1983;               // kXHC1983
    std::string tghz2013;              // kTGHZ2013
    std::string definition;            // kDefinition
    std::string compatibilityVariant;  // kCompatibilityVariant, "U+XXXX"
    std::string traditionalVariant;    // kTraditionalVariant, "U+XXXX U+YYYY"
    std::string simplifiedVariant;     // kSimplifiedVariant, likewise
};

// A radical number (1 to 214), whether the simplified form of the radical is meant (the "'" of
// kRSUnicode), and the residual stroke count (which can be negative: 王 is 96.-1).
struct RadicalStroke {
    int radical = 0;
    bool simplifiedRadical = false;
    int residual = 0;
};

class Unihan {
  public:
    // Reads the four files below `folder` (Unihan_IRGSources, Unihan_RadicalStrokeCounts,
    // Unihan_Readings, Unihan_Variants, each .txt or .txt.bz2). On failure tells which file in `error`.
    static std::optional<Unihan> load(const std::filesystem::path& folder, std::string& error);

    const UnihanEntry* find(char32_t codePoint) const;
    // Every code point the database has an entry for, ascending.
    std::vector<char32_t> codePoints() const;

    // The first value of kTotalStrokes, 0 when absent.
    int totalStrokes(char32_t codePoint) const;
    // kRSKangXi, or the first value of kRSUnicode when it is absent (kangXiFirst), or the first
    // value of kRSUnicode (for the character's own radical as a modern dictionary files it).
    std::optional<RadicalStroke> radicalStroke(char32_t codePoint, bool kangXiFirst) const;
    // The code points of kTraditionalVariant, in the file's order.
    std::vector<char32_t> traditionalVariants(char32_t codePoint) const;
    // The code points of kSimplifiedVariant, in the file's order.
    std::vector<char32_t> simplifiedVariants(char32_t codePoint) const;

  private:
    std::unordered_map<char32_t, UnihanEntry> entries_;
};

std::optional<RadicalStroke> parseRadicalStroke(std::string_view value);

}  // namespace lumivo::namedata
