/*
 * Walks GBK texts with characterLength to split them into characters and to find matches on
 * character boundaries. keepHanzi uses its own stricter byte walk to keep only GB2312 hanzi.
 */
#include "text/characters.h"

namespace lumivo {

std::vector<std::string> splitCharacters(std::string_view text) {
    std::vector<std::string> out;
    // A text that is all blanks gives nothing, but in any other text the leading blanks stay as
    // characters.
    if (text.find_first_not_of(' ') == std::string_view::npos) return out;
    for (size_t pos = 0, len; (len = characterLength(text, pos)) != 0; pos += len)
        out.emplace_back(text.substr(pos, len));
    return out;
}

std::string keepHanzi(std::string_view text) {
    std::string out;
    std::string compact;
    compact.reserve(text.size());
    for (char c : text)
        if (c != ' ') compact += c;
    for (size_t pos = 0; pos < compact.size();) {
        auto b1 = static_cast<unsigned char>(compact[pos]);
        // The threshold here is 128, not characterLength's 122, so bytes 123-127 stand alone in
        // this walk.
        if (b1 < 128) {
            ++pos;
            continue;
        }
        if (pos + 1 >= compact.size()) break;  // a lead byte with nothing after it is no character
        auto b2 = static_cast<unsigned char>(compact[pos + 1]);
        // A pair outside the block is skipped whole, which keeps the walk aligned on pairs.
        if (b1 >= 0xB0 && b1 <= 0xF7 && b2 >= 0xA1 && b2 <= 0xFE) out.append(compact, pos, 2);
        pos += 2;
    }
    return out;
}

size_t findWholeCharacter(std::string_view text, std::string_view needle) {
    if (needle.empty()) return 0;
    for (size_t pos = 0, len; (len = characterLength(text, pos)) != 0; pos += len)
        if (text.compare(pos, needle.size(), needle) == 0) return pos;
    return std::string_view::npos;
}

}  // namespace lumivo
