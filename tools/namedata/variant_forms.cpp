/*
 * Maps characters outside GB2312 to a GB2312 standard form. load reads Unihan's semantic, Z and
 * simplified variant links. For each source character outside GB2312 it collects the GB2312
 * characters reachable from that character: its targets directly, the targets through the
 * simplified converter, the targets' own simplified variants, and the source through each regional
 * converter. standardForm takes a team decision first, else a sole link, else keeps the character;
 * apply runs it over a text, caching each answer and counting mapped and kept characters.
 */
#include "variant_forms.h"

#include "chinese_converter.h"
#include "file_input.h"
#include "text/gbk.h"
#include "tsv.h"
#include "utf8.h"

namespace lumivo::namedata {
namespace {

// Reads only uppercase hex digits after "U+" and stops at a '<' source tag; any other character
// gives 0, which callers treat as no code point.
char32_t codePointOf(std::string_view unicode) {  // "U+7E5E" or "U+7E5E<kMatthews"
    if (unicode.substr(0, 2) != "U+") return 0;
    unicode.remove_prefix(2);
    unicode = unicode.substr(0, unicode.find('<'));
    char32_t value = 0;
    for (char c : unicode) {
        int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
        if (digit < 0) return 0;
        value = value * 16 + static_cast<char32_t>(digit);
    }
    return value;
}

}  // namespace

// Needs exactly one code point whose GBK form is two bytes in GB2312's range: lead 0xA1 to 0xF7
// and trail 0xA1 to 0xFE. ASCII gives one byte, and a GBK-only pair such as lead 0x81 fails the
// lead test.
bool inGb2312(std::string_view character) {
    if (soleCodePoint(character) == 0) return false;
    std::string gbk = lumivo::utf8ToGbk(character);
    if (gbk.size() != 2) return false;
    auto lead = static_cast<unsigned char>(gbk[0]), trail = static_cast<unsigned char>(gbk[1]);
    // Rows 10 to 15 (0xAA to 0xAF) are empty in GB2312; GBK's user area lies there.
    return lead >= 0xA1 && lead <= 0xF7 && (lead < 0xAA || lead > 0xAF) && trail >= 0xA1 && trail <= 0xFE;
}

VariantForms::VariantForms(std::unordered_map<std::string, std::set<std::string>> links,
                           std::map<std::string, std::string> decisions)
    : links_(std::move(links)), decisions_(std::move(decisions)) {}

std::optional<VariantForms> VariantForms::load(const std::filesystem::path& unihanFolder,
                                               const ChineseConverter& toSimplified,
                                               const std::vector<const ChineseConverter*>& regional,
                                               std::map<std::string, std::string> decisions,
                                               std::string& error) {
    // The compressed file is tried first, then the plain one.
    std::optional<std::string> text = readBzip2File(unihanFolder / "Unihan_Variants.txt.bz2");
    if (!text) text = readFile(unihanFolder / "Unihan_Variants.txt");
    if (!text) {
        error = "cannot read Unihan_Variants in " + unihanFolder.string();
        return std::nullopt;
    }
    // Every link as read, and each character's own simplified forms, to follow a traditional target.
    std::unordered_map<char32_t, std::set<char32_t>> raw, simplified;
    forEachLine(*text, [&](std::string_view line) {
        std::vector<std::string_view> f = splitAt(line, '\t');
        if (f.size() != 3) return;
        // Lines with another field count, such as comment lines, are skipped, and so is any other
        // key.
        bool link = f[1] == "kSemanticVariant" || f[1] == "kZVariant" || f[1] == "kSimplifiedVariant";
        if (!link) return;
        char32_t from = codePointOf(f[0]);
        for (std::string_view target : splitAt(f[2], ' ')) {
            char32_t to = codePointOf(target);
            if (from == 0 || to == 0 || to == from) continue;
            raw[from].insert(to);
            if (f[1] == "kSimplifiedVariant") simplified[from].insert(to);
        }
    });
    std::unordered_map<std::string, std::set<std::string>> links;
    auto add = [&](const std::string& from, const std::string& to) {
        if (to != from && inGb2312(to)) links[from].insert(to);
    };
    for (const auto& [from, targets] : raw) {
        std::string f = utf8Of(from);
        if (inGb2312(f)) continue;  // only characters outside GB2312 are ever mapped
        for (char32_t to : targets) {
            std::string t = utf8Of(to);
            // A candidate counts only if it is in GB2312 and differs from the source. A target
            // outside GB2312 can still lead to one through its simplified conversion or its own
            // simplified variants.
            add(f, t);
            add(f, toSimplified.convert(t));
            if (auto it = simplified.find(to); it != simplified.end())
                for (char32_t s : it->second) add(f, utf8Of(s));
        }
        // The regional converters are applied to the source itself, not to its targets.
        for (const ChineseConverter* r : regional) add(f, r->convert(f));
    }
    return VariantForms(std::move(links), std::move(decisions));
}

std::string VariantForms::standardForm(const std::string& character) const {
    if (auto d = decisions_.find(character); d != decisions_.end()) return d->second;
    auto l = links_.find(character);
    // Example: a character linked to two GB2312 characters keeps itself unless a decision names
    // one; with exactly one link it takes that link.
    return l != links_.end() && l->second.size() == 1 ? *l->second.begin() : character;
}

std::string VariantForms::apply(std::string_view utf8, VariantCounts& counts) const {
    std::string out;
    out.reserve(utf8.size());
    for (const std::string& c : utf8Characters(utf8)) {
        // ASCII (one byte) and GB2312 characters pass through without touching the cache or the
        // counts; ill-formed input yields no characters and so an empty result.
        if (c.size() == 1 || inGb2312(c)) {
            out += c;
            continue;
        }
        auto cached = cache_.find(c);
        // The cache lasts across calls, so each character's standard form is worked out only once.
        if (cached == cache_.end()) cached = cache_.emplace(c, standardForm(c)).first;
        if (cached->second != c) {
            counts.mapped++;
            counts.mappedCharacters[{c, cached->second}]++;
        } else {
            counts.left++;
            counts.leftCharacters[c]++;
        }
        out += cached->second;
    }
    return out;
}

std::optional<std::map<std::string, std::string>> readVariantDecisions(const std::filesystem::path& file,
                                                                       std::string& error) {
    TsvFile tsv = readTsv(file, {"异体", "规范", "说明"});
    std::map<std::string, std::string> decisions;
    // A missing file is not an error; it means there are no decisions yet.
    if (!tsv.found) return decisions;  // no decisions yet
    auto refuse = [&](size_t line, const std::string& why) {
        error = file.string() + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " + why;
        return std::nullopt;
    };
    if (!tsv.headerMatches) return refuse(0, "the header must read 异体<TAB>规范<TAB>说明");
    // Here any malformed line refuses the whole file, with no line number given.
    if (tsv.malformed > 0) return refuse(0, std::to_string(tsv.malformed) + " lines without three fields");
    for (size_t i = 0; i < tsv.rows.size(); ++i) {
        const auto& row = tsv.rows[i];
        if (soleCodePoint(row[0]) == 0 || inGb2312(row[0]))
            return refuse(tsv.lineNumbers[i], "异体 must be one character outside GB2312");
        // 规范 may equal 异体 to keep the variant; otherwise inGb2312 also requires it to be exactly
        // one character.
        if (row[1] != row[0] && !inGb2312(row[1]))
            return refuse(tsv.lineNumbers[i],
                          "规范 must be one GB2312 character, or the 异体 itself to keep it");
        if (row[2].empty()) return refuse(tsv.lineNumbers[i], "说明 is empty: say why");
        if (!decisions.emplace(row[0], row[1]).second)
            return refuse(tsv.lineNumbers[i], "a second decision for " + row[0]);
    }
    return decisions;
}

}  // namespace lumivo::namedata
