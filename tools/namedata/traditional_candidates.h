#pragma once
// Every traditional form a simplified character may stand for: the candidates of OpenCC's character
// dictionary (STCharacters.ocd2, in OpenCC's order) and Unihan's kTraditionalVariant. The converter
// only ever yields the first candidate; a character with more than one needs the team's decision.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace lumivo::namedata {

class Unihan;

class TraditionalCandidates {
  public:
    // `dictionary` is OpenCC's STCharacters.ocd2.
    static std::optional<TraditionalCandidates> load(const std::filesystem::path& dictionary,
                                                     const Unihan& unihan, std::string& error);
    // A table of the test's own: character → OpenCC's candidates (Unihan's variants are still added).
    TraditionalCandidates(std::map<std::string, std::vector<std::string>> opencc, const Unihan& unihan);

    // OpenCC's candidates (the character itself when OpenCC has none), then Unihan's variants not
    // among them; UTF-8, without repeats.
    std::vector<std::string> of(const std::string& character) const;

  private:
    std::map<std::string, std::vector<std::string>> opencc_;
    const Unihan* unihan_;
};

}  // namespace lumivo::namedata
