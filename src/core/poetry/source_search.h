#pragma once
// Names with a source: two name-worthy characters that stand in one line of a classic collection,
// in the order the line gives them. Each distinct name is listed once, with the best line that holds
// it, and scored by the program's one score.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "generation/name_candidate.h"
#include "numerology/name_score.h"
#include "poetry/poem_collection.h"

namespace lumivo {

class ReferenceStore;

// The farthest apart two characters of a line may stand and still make a name: adjacent (1), or with
// one or two characters between them. Farther apart they rarely read as one phrase.
inline constexpr int kMaxSourceGap = 3;
// The longest list a search gives: the cap of the high-score list.
inline constexpr size_t kSourceListCap = 10000;

// One line of one poem. A line is the run of characters between two punctuation marks.
struct PoemSource {
    std::string line;   // GBK
    std::string poet;   // GBK; 诗经 and 楚辞 are poets of their own
    std::string title;  // GBK
    int32_t poemId = 0;
    int gap = 0;  // how far apart the name's characters stand in the line; 1 when adjacent
};

// "青青子衿（诗经《郑风·子衿》）": how lists, exports and the report cite a source (GBK).
std::string sourceText(const PoemSource& source);

struct SourceQuery {
    std::string familyName;  // GBK, a checked family name
    std::string sex;         // GBK, 男 or 女: the built-in given-name characters of that sex
    PoemCollection collection = PoemCollection::Shijing;
};

struct SourcedName {
    std::string givenName;  // GBK, two characters
    NameScore score;
    PoemSource source;
};

struct SourceSearchResult {
    std::vector<SourcedName> names;  // best score first, at most kSourceListCap
    size_t distinctNames = 0;        // every distinct name found, before the cap
    size_t poems = 0;                // the poems walked
};

// Called between steps; returning false ends the search (a cancelled job).
using KeepGoing = std::function<bool()>;

// Walks every line of every poem of the collection and takes the ordered pairs of its characters,
// adjacent ones first and then ones up to kMaxSourceGap apart. A pair counts when both characters
// are name-worthy for the sex (on its built-in given-name list, and not a particle such as 之 or 兮)
// and have a row in the character table, and when it is not one character twice unless the line
// doubles it (青青). A name that holds the family name is left out.
// A name's source is the line where its characters stand closest; among equal gaps, the first in
// the collections' order (诗经, 楚辞, 唐诗, 宋词) and within a poem the first line. Names are ordered
// by score, then by the closeness and order of their sources. nullopt when `keepGoing` said stop.
std::optional<SourceSearchResult> searchPoemSources(ReferenceStore& store, const SourceQuery& query,
                                                    const KeepGoing& keepGoing = {});

// The list row of a found name, with its source in the extra cell.
NameCandidate sourcedNameCandidate(int number, std::string_view familyName, const SourcedName& name);

// Whether the data file has the table of the collections that the searches walk; a file of the
// original nine tables lacks it, and the searches then find nothing.
bool hasPoemCollections(ReferenceStore& store);
// What the features of the searches say then (GBK).
const std::string& lackingCollectionsMessage();

// Up to `limit` lines of all collections that hold both characters of a two-character given name:
// those with the characters in the name's order first, the closest first, then in the collections'
// order. Empty for other given names.
std::vector<PoemSource> sourcesOfGivenName(ReferenceStore& store, std::string_view givenName,
                                           size_t limit = 3);

}  // namespace lumivo
