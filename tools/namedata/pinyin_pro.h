#pragma once
// The readings of the npm package pinyin-pro (MIT): its character dictionary (dist/esm/data/dict1.mjs)
// lists each character's readings with tone marks, the one a reader expects first. The builder takes
// the order of the readings from it.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace lumivo::namedata {

class PinyinProReadings {
  public:
    // `package` is the unpacked package folder (…/npm/pinyin-pro).
    static std::optional<PinyinProReadings> load(const std::filesystem::path& package, std::string& error);
    // The dictionary's source text: `const map = { reading: ['字', …], 'r1 r2': ['字'], … };`.
    static PinyinProReadings parse(std::string_view source);

    // The readings of a character (UTF-8), first the usual one; empty when the package lacks it.
    const std::vector<std::string>& of(const std::string& character) const;
    size_t size() const { return readings_.size(); }

  private:
    std::unordered_map<std::string, std::vector<std::string>> readings_;
};

}  // namespace lumivo::namedata
