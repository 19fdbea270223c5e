#pragma once
// Reasons and places in the builder's messages are made of many small pieces; joining them with
// operator+ makes a temporary string per piece.
#include <string>

namespace lumivo::namedata {

template <typename... Pieces>
std::string joined(const Pieces&... pieces) {
    std::string text;
    (text.append(pieces), ...);
    return text;
}

}  // namespace lumivo::namedata
