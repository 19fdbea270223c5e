#pragma once
// One poem on its way into ND_全唐诗, shared by the steps that read, correct and rename the poems.
#include <string>
#include <vector>

namespace lumivo::namedata {

// The collection whose run of Ids a poem joins; School poems (taught at school, in none of the
// collections and by a poet none of them holds) come after the runs and belong to none.
enum class Collection { Classics, Tang, Song, School };

struct PoemRecord {
    std::string title, author, content;  // UTF-8, simplified
    Collection collection = Collection::Tang;
    bool ode = false;                  // a poem of 诗经's 雅 and 颂
    bool taught = false;               // a poem of the school list: it keeps its title bare
    std::vector<std::string> aliases;  // other titles it is found by (the collection's own)
};

}  // namespace lumivo::namedata
