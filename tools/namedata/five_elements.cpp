#include "five_elements.h"

namespace lumivo::namedata {

std::string elementOfRadical(int radical) {
    switch (radical) {
        case 85:   // 水 氵
        case 15:   // 冫
        case 173:  // 雨
            return "水";
        case 75:   // 木
        case 140:  // 艸 艹
        case 118:  // 竹
        case 115:  // 禾
            return "木";
        case 86:  // 火 灬
            return "火";
        case 32:   // 土
        case 46:   // 山
        case 112:  // 石
        case 102:  // 田
            return "土";
        case 167:  // 金 钅
            return "金";
        default:
            return {};
    }
}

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
