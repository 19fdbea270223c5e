#pragma once
// Conversion between the program's GBK text and the UTF-8 of the outside world (the data file, the
// terminal, the widgets). GBK here means code page 936 as glibc's iconv knows it.
#include <string>
#include <string_view>

namespace lumivo {

// UTF-8 to GBK. A character that GBK cannot hold becomes "?", as the desktop's own converter does.
// Text that is not valid UTF-8, and the empty text, give "".
std::string utf8ToGbk(std::string_view utf8);

// GBK to UTF-8. Text that is not valid GBK (a lone lead byte, an unassigned pair) gives "".
std::string gbkToUtf8(std::string_view gbk);
// The same appended to `out`; false, with `out` as it was, for text that is not valid GBK.
bool appendGbkAsUtf8(std::string_view gbk, std::string& out);

// True when every character of the UTF-8 text has a GBK form (and the text is valid UTF-8).
bool gbkCanHold(std::string_view utf8);

}  // namespace lumivo
