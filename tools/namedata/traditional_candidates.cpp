/*
 * Loads OpenCC's character dictionary into a map from a simplified character to its traditional
 * candidates in OpenCC's order. Unihan's kTraditionalVariant is merged in at each lookup rather
 * than at load. The object stores the address of the Unihan it was given, so that database must
 * outlive it.
 */
#include "traditional_candidates.h"

#include <Lexicon.hpp>
#include <MarisaDict.hpp>
#include <algorithm>
#include <cstdio>

#include "unihan.h"
#include "utf8.h"

namespace lumivo::namedata {

std::optional<TraditionalCandidates> TraditionalCandidates::load(const std::filesystem::path& dictionary,
                                                                 const Unihan& unihan, std::string& error) {
    std::map<std::string, std::vector<std::string>> table;
    FILE* fp = std::fopen(dictionary.c_str(), "rb");
    if (fp == nullptr) {
        error = "cannot read " + dictionary.string();
        return std::nullopt;
    }
    // OpenCC reports a broken dictionary by throwing; it stays inside this function.
    try {
        opencc::MarisaDictPtr dict = opencc::MarisaDict::NewFromFile(fp);
        for (const std::unique_ptr<opencc::DictEntry>& entry : *dict->GetLexicon())
            table[entry->Key()] = entry->Values();
    } catch (const std::exception& e) {
        std::fclose(fp);
        error = "cannot read OpenCC's dictionary " + dictionary.string() + ": " + e.what();
        return std::nullopt;
    }
    // The FILE is closed on both the throwing and the normal path; a dictionary that reads but
    // yields no entries is still refused.
    std::fclose(fp);
    if (table.empty()) {
        error = dictionary.string() + " holds no characters";
        return std::nullopt;
    }
    return TraditionalCandidates(std::move(table), unihan);
}

TraditionalCandidates::TraditionalCandidates(std::map<std::string, std::vector<std::string>> opencc,
                                             const Unihan& unihan)
    : opencc_(std::move(opencc)), unihan_(&unihan) {}

std::vector<std::string> TraditionalCandidates::of(const std::string& character) const {
    std::vector<std::string> out;
    // Skips empty forms and repeats, and keeps the order in which forms are first seen.
    auto add = [&out](const std::string& form) {
        if (!form.empty() && std::find(out.begin(), out.end(), form) == out.end()) out.push_back(form);
    };
    // Example: if OpenCC lists A then B and Unihan lists B and C, the result is A, B, C; with no
    // OpenCC entry the list starts with the character itself. A multi-character key gives
    // soleCodePoint 0, so the Unihan step is skipped.
    auto it = opencc_.find(character);
    if (it != opencc_.end())
        for (const std::string& form : it->second) add(form);
    else
        add(character);
    if (char32_t cp = soleCodePoint(character); cp != 0)
        for (char32_t variant : unihan_->traditionalVariants(cp)) add(utf8Of(variant));
    return out;
}

}  // namespace lumivo::namedata
