#include "five_elements.h"

namespace lumivo::namedata {

namespace {

// The radicals whose meaning gives an element, by Kangxi number, with the form a reader knows them by.
struct MeaningRadical {
    int radical;
    const char* name;
    const char* element;
};

constexpr MeaningRadical kMeaningRadicals[] = {
    {85, "水", "水"},  {15, "冫", "水"},  {173, "雨", "水"}, {75, "木", "木"},  {140, "艹", "木"},
    {118, "竹", "木"}, {115, "禾", "木"}, {86, "火", "火"},  {72, "日", "火"},  // 日: the sun
    {32, "土", "土"},  {46, "山", "土"},  {112, "石", "土"}, {102, "田", "土"}, {167, "金", "金"},
    {96, "玉", "金"},  // 玉 王: jade
};

const MeaningRadical* meaningRadical(int radical) {
    for (const MeaningRadical& m : kMeaningRadicals)
        if (m.radical == radical) return &m;
    return nullptr;
}

}  // namespace

std::string elementOfRadical(int radical) {
    const MeaningRadical* m = meaningRadical(radical);
    return m != nullptr ? m->element : "";
}

std::string meaningRadicalName(int radical) {
    const MeaningRadical* m = meaningRadical(radical);
    return m != nullptr ? m->name : "";
}

// The sound rule of the naming tables: the five tones (五音) by the place of articulation of the
// initial, as those tables apply them to the initials of today: the lips (b p m f) with h 水, the
// tongue tip (d t n l) 火, the back of the tongue (g k) with j q 木, the teeth (z c s zh ch sh r) with x
// 金, and y w or no initial (the throat) 土.
std::string elementOfInitial(std::string_view i) {
    if (i == "b" || i == "p" || i == "m" || i == "f" || i == "h") return "水";
    if (i == "d" || i == "t" || i == "n" || i == "l") return "火";
    if (i == "g" || i == "k" || i == "j" || i == "q") return "木";
    // The tables split x between 金 and 水: it is filed under 金 here, and the 水 ones that the team
    // knows stand in the exception list.
    if (i == "z" || i == "c" || i == "s" || i == "zh" || i == "ch" || i == "sh" || i == "r" || i == "x")
        return "金";
    return "土";  // y, w and syllables without an initial
}

std::string elementOfStrokes(int strokes) {
    static const char* kByDigit[] = {"水", "木", "木", "火", "火", "土", "土", "金", "金", "水"};
    int digit = strokes % 10;
    if (digit < 0) digit = -digit;
    return kByDigit[digit];
}

bool isElement(std::string_view t) {
    return t == "金" || t == "木" || t == "水" || t == "火" || t == "土";
}

}  // namespace lumivo::namedata
