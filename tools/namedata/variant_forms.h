#pragma once
// Old and variant forms of characters (疎, 劒, 鴈, 猨, 遶) mapped to the standard simplified form that
// readers know (疏, 剑, 雁, 猿, 绕). A character outside GB2312 is mapped when its variant links in
// Unihan (kSemanticVariant, kZVariant, kSimplifiedVariant, each target also through OpenCC's
// traditional-to-simplified table) and OpenCC's regional variant tables all lead to one GB2312
// character; none or several leave it as it is. The team's decisions (data/poems/variants.tsv) come
// first: a mapping the sources lack, or a character kept because the link is only partial (坰 is not
// 冂).
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace lumivo::namedata {

class ChineseConverter;

// One character (UTF-8) that GB2312 holds.
bool inGb2312(std::string_view character);

struct VariantCounts {
    size_t mapped = 0;  // characters replaced by their standard form
    size_t left = 0;    // characters outside GB2312 kept: no single standard form in GB2312
    std::map<std::string, size_t> leftCharacters;
    std::map<std::pair<std::string, std::string>, size_t> mappedCharacters;  // (from, to) → times
};

class VariantForms {
  public:
    // character → the characters its sources link it to (UTF-8, already simplified where a source
    // gives a traditional form); decisions: character → its standard form, or itself to keep it.
    VariantForms(std::unordered_map<std::string, std::set<std::string>> links,
                 std::map<std::string, std::string> decisions);

    // Reads Unihan_Variants (.txt or .txt.bz2) below `unihanFolder`, and asks each OpenCC converter
    // in `regional` (such as hk2s and tw2s) for its form of every character that has links.
    static std::optional<VariantForms> load(const std::filesystem::path& unihanFolder,
                                            const ChineseConverter& toSimplified,
                                            const std::vector<const ChineseConverter*>& regional,
                                            std::map<std::string, std::string> decisions, std::string& error);

    // The standard form of one character, or the character itself.
    std::string standardForm(const std::string& character) const;

    // A text with every character outside GB2312 replaced by its standard form where it has one.
    std::string apply(std::string_view utf8, VariantCounts& counts) const;

  private:
    std::unordered_map<std::string, std::set<std::string>> links_;
    std::map<std::string, std::string> decisions_;
    mutable std::unordered_map<std::string, std::string> cache_;
};

// data/poems/variants.tsv, header 异体<TAB>规范<TAB>说明. A row whose 异体 GB2312 already holds, or
// whose 规范 is neither one GB2312 character nor the 异体 itself, is refused with its file and line.
std::optional<std::map<std::string, std::string>> readVariantDecisions(const std::filesystem::path& file,
                                                                       std::string& error);

}  // namespace lumivo::namedata
