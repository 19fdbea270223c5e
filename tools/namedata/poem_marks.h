#pragma once
// The poem texts of chinese-poetry carry the editors' apparatus inside the verse: notes in
// parentheses ("（一作…）", "（同上…）", sources and footnotes), words an editor supplied in square
// brackets ("淚沾[襟]"), boxes and dots for lost characters, "{…}" descriptions of characters the
// editors could not write, footnote numbers "〖1〗" and stray symbols from the digitisation. A reader
// wants the verse alone: the notes and marks go, supplied words stay.
#include <cstddef>
#include <string>
#include <string_view>

namespace lumivo::namedata {

struct MarkCounts {
    size_t notes = 0;           // parenthesised notes and footnote numbers removed
    size_t marks = 0;           // brackets, stray symbols and spaces removed
    size_t lostCharacters = 0;  // boxes, dots and "{…}" descriptions removed
    size_t records = 0;         // fields that changed
};

// The verse of a UTF-8 text without notes and marks. Han characters and the punctuation of a poem
// (，。、；：？！「」『』“”‘’《》·) stay; "々" repeats the character before it; ASCII ?!,;: become their
// full-width forms; a punctuation mark left next to another is merged with it, and none stands first.
std::string removeEditorialMarks(std::string_view utf8, MarkCounts& counts);

}  // namespace lumivo::namedata
