#pragma once
// The poetry source: poets, their poems, the poem page, and the character boxes of a chosen poem.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "generation/generation_request.h"

namespace lumivo {

class ReferenceStore;

// Poet names (GBK) in display order.
std::vector<std::string> poetList(ReferenceStore& store);

struct PoemTitle {
    int32_t id = 0;     // the poem's row: titles repeat across poets, so a poem is chosen by its row
    std::string title;  // GBK
    std::vector<std::string> otherTitles;  // GBK: the collection's own title of a poem schools rename
};

// The poems of one poet, in table order, each with the other titles it is found by.
std::vector<PoemTitle> poemsOfPoet(ReferenceStore& store, std::string_view poet);

struct Poem {
    std::string content;    // GBK, the lines with their punctuation
    std::string nameChars;  // GBK, the poem's characters that suit a name (pre-ticked)
};

// The poem of that poet with that title (the first in table order when the poet repeats a title);
// failing that, the poem of that poet known by that title as another (琵琶引 finds 琵琶行).
Poem findPoem(ReferenceStore& store, std::string_view poet, std::string_view title);

// The page that shows a poem: heading and title "poet:title", a line break after every full stop.
std::string poemPage(std::string_view poet, std::string_view title, std::string_view content);

// One box per character of the poem (the full-width comma and full stop dropped), ticked when the
// character stands in `nameChars`.
std::vector<PoemCharBox> poemCharBoxes(std::string_view content, std::string_view nameChars);

// Where box k (from 1) of the grid goes: 15 to a row, 40 apart across and 20 down.
struct BoxPlace {
    int left, top;
};
inline BoxPlace poemBoxPlace(int k, int groupLeft, int groupTop) {
    const int row = (k - 1) / 15, column = k - 15 * row;
    return {groupLeft + 40 * (column - 1), groupTop + 20 * row};
}

}  // namespace lumivo
