#pragma once
#include <string>
#include <string_view>

namespace lumivo {

// Escapes the characters that HTML reads as markup (& < > " '). Safe on GBK text: these bytes are all
// below 0x40, where no GBK trail byte lies, so each of them is always a character of its own.
std::string escapeHtml(std::string_view text);

}  // namespace lumivo
