#pragma once
// 86 Wubi codes of single characters from Rime's Wubi table (rime-data-wubi).
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>

namespace lumivo::namedata {

class WubiCodes {
  public:
    static std::optional<WubiCodes> load(const std::filesystem::path& dictYaml, std::string& error);

    // The full code of a character in capitals (明 → JEG), "" when the table has none. The table
    // also lists short codes; the longest code, then the most used, is the full one.
    std::string of(char32_t character) const;
    size_t size() const { return codes_.size(); }

  private:
    struct Best {
        std::string code;
        long long weight = -1;
    };
    std::unordered_map<char32_t, Best> codes_;
};

}  // namespace lumivo::namedata
