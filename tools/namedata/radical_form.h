#pragma once
// The radical (部首) as a Chinese dictionary shows it: not the Kangxi radical in its full form but
// the form it takes in the character (江 → 氵, 打 → 扌, 玲 → 王, 远 → 辶), and for a simplified
// character the simplified radical (说 → 讠). Where the stroke data of cnchar-data tell which
// strokes form the radical, their number and place decide the form; elsewhere the character takes
// the form that most characters of its radical with stroke data take.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "unihan.h"

namespace lumivo::namedata {

struct RadicalItem {
    std::string character;  // UTF-8
    RadicalStroke rs;       // the character's own radical (kRSUnicode)
    std::string form;       // filled by RadicalForms::assign; "" when none is known
};

struct RadicalFormStats {
    size_t fromStrokeData = 0;  // the form was read off the character's stroke data
    size_t fromMajority = 0;    // no stroke data: the usual form of the radical was taken
};

class RadicalForms {
  public:
    // `cjkRadicals`: Unicode's CJKRadicals.txt; `drawFolder`: cnchar-data's draw/ folder.
    static std::optional<RadicalForms> load(const std::filesystem::path& cjkRadicals,
                                            const std::filesystem::path& drawFolder, std::string& error);

    // Gives every item its form. `holdable` says whether the program's encoding can hold a form.
    RadicalFormStats assign(std::vector<RadicalItem>& items, bool (*holdable)(std::string_view)) const;

  private:
    struct StrokeShape {
        int radicalStrokes = 0;
        bool left = false, right = false, top = false, flatBottom = false;
    };
    std::optional<StrokeShape> shapeOf(const std::string& character) const;
    std::string plainForm(const RadicalStroke& rs) const;

    std::map<std::string, std::string> unified_;  // "85", "149'" → the radical as a character
    std::filesystem::path drawFolder_;
};

}  // namespace lumivo::namedata
