#pragma once
// The inputs of one generation job, copied from the window when the job starts.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "chart/chart_calendar.h"
#include "poetry/poem_collection.h"

namespace lumivo {

// PoemSources: names found in a whole collection of the classics (从诗集中找名字), beside the poetry
// mode's one poem.
enum class NamingMode { Classic, HighScore, Poetry, Combination, PetName, English, SuperLucky, PoemSources };

// The generation character (辈份): a fixed second or third character of the full name.
struct GenerationCharSetting {
    bool enabled = false;
    bool fixSecond = false;
    bool fixThird = false;
    std::string secondChar;  // GBK
    std::string thirdChar;   // GBK
};

enum class PetStyle { None, DoubleA, XiaoA, AEr, AhA };  // AA型, 小A型, A儿型, 阿A型

// One row of the five-element filter: its row box and the boxes 金 木 水 火 土, in that order.
struct ElementFilterRow {
    bool rowChecked = false;
    std::array<bool, 5> elements{};
};

// The four filter rows: second character, third character, all must have, none may have.
enum FilterRow { kSecondCharRow = 0, kThirdCharRow = 1, kMustHaveRow = 2, kMustNotHaveRow = 3 };

struct PoemCharBox {
    std::string caption;  // GBK, one character
    bool checked = false;
};

struct GenerationRequest {
    NamingMode mode = NamingMode::Classic;
    std::string familyName;  // GBK, as typed
    int givenLength = 1;     // 2 for 二字
    std::string sex;         // GBK, 男 or 女
    GenerationCharSetting generationChar;
    std::array<ElementFilterRow, 4> filters{};
    std::vector<PoemCharBox> poemChars;  // in creation order
    int32_t poemId = 0;                  // the poem poemChars come from, cited first in a name's 出处
    PoemCollection collection = PoemCollection::Shijing;  // where PoemSources looks
    std::string combinationText;                          // GBK
    PetStyle petStyle = PetStyle::DoubleA;
    std::string englishGivenName;                 // GBK
    int englishStyle = 1;                         // 1 masculine, 2 feminine, 3 neutral, 0 none
    int englishShortest = 3, englishLongest = 6;  // 名字长度, letters (english_names.h)
    std::optional<uint32_t> shuffleSeed;          // tests fix the order; otherwise the job's clock seeds it
    // 排除谐音不雅、字义不佳的名字: names that sound like a bad word or hold a character of unfit meaning
    // are skipped before they are listed. Off, the lists are exactly what the modes make.
    bool avoidUnfit = false;
    // 补八字所缺五行 (超吉起名): only names with a given-name character of an element this chart lacks.
    std::optional<BirthMoment> complementChart;
    // 按喜用神选字 (超吉起名): only names with a given-name character of an element of this chart's 喜用神,
    // or of the parent's own choice of 喜用神 when there is one (GBK, one or two elements).
    std::optional<BirthMoment> favourChart;
    std::string chosenFavour;
};

}  // namespace lumivo
