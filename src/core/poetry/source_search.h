#pragma once
// Names with a source: two name-worthy characters that stand in one line of a classic collection,
// in the order the line gives them. Each distinct name is listed once, with the best line that holds
// it, and scored by the program's one score.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "generation/name_candidate.h"
#include "numerology/name_score.h"
#include "poetry/poem_collection.h"

namespace lumivo {

class ReferenceStore;

// The farthest apart two characters of a line may stand and still make a name: adjacent, or with the
// one particle between them that also stands before the first (以雅以南). Across more they are torn from
// their phrase (昔君与我诚言兮 gives no 君诚), whatever the classic names hold.
inline constexpr int kMaxSourceGap = 2;
// The longest list a search gives: the cap of the high-score list.
inline constexpr size_t kSourceListCap = 10000;
// The names a list shows first: the screen a parent reads before scrolling.
inline constexpr size_t kFirstScreen = 30;

// One line of one poem. A line is a clause: the run of characters between two punctuation marks.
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

// Walks every clause (the run between two punctuation marks) of every poem of the collection, read
// through the line screen (no sentence of bad sense, no proper name), and takes the ordered pairs of
// its characters, adjacent ones first and then ones up to kMaxSourceGap apart. A pair counts when both
// characters may stand in a name of the sex (on its given-name list or in its classic names, with a
// row in the character table, neither unfit nor rated 慎) and when it is not one character twice
// unless the clause doubles it (青青); a character the clause doubles pairs with nothing else there.
// Unless the sex's classic names hold the pair (维哲): a grammar word, pronoun, copula, word of place
// or numeral (之, 予, 为, 上, 三), 人, a character only the classic names hold, and for a boy a
// character only the girls' classic characters hold, make no name; two characters apart make none;
// two neighbours make one only when they form a word of the data file's word list (when it has one);
// a noun of the landscape (平林, 寒泉, 原野, 宫庭), of time, of the sky, of goods or of a person (吉日, 甘雨,
// 素丝, 士子), a colour before a plant or a thing (绿竹), a pair that sounds like an everyday word of other
// characters (爵禄 as 绝路), a doubling for a boy or of a character the ratings do not let double, and a
// pair with a character of the other sex's names or two that lean to them make none.
// Whatever the classic names say, a pair torn from a word of the line (水清 of 河水清), apart in any other
// way than across one repeated particle (以雅以南), or a colour before an animal (玄鹤) makes no name.
// A poem the line screen rules out as a whole gives none. A pair the other sex's classic names hold
// and this sex's do not is left out, and so is a name that holds the family name or that 名字评价 calls 差.
// A name's source is the clause where its characters stand closest; among equal gaps, the first in
// the collections' order and within a poem the first clause. Names are ordered by score, then the
// names the classic names hold, then those of two classic characters, then by 名字评价, then by the
// closeness and order of their sources. Of two names of the same characters (荣华, 华荣) the first is
// listed, and the first kFirstScreen names hold at most two on one first character and three from one
// poem; the others wait below them. nullopt when `keepGoing` said stop.
std::optional<SourceSearchResult> searchPoemSources(ReferenceStore& store, const SourceQuery& query,
                                                    const KeepGoing& keepGoing = {});

// The same search, with what it reads before the walk (the data file's tables, the characters of each
// sex, the screened poems of each collection) read at its first search and kept for the next: a
// window or a tool keeps one for the data file it has loaded. One search at a time.
class SourceSearcher {
  public:
    explicit SourceSearcher(ReferenceStore& store);
    ~SourceSearcher();
    SourceSearcher(const SourceSearcher&) = delete;
    SourceSearcher& operator=(const SourceSearcher&) = delete;

    std::optional<SourceSearchResult> search(const SourceQuery& query, const KeepGoing& keepGoing = {});

  private:
    struct Setup;
    ReferenceStore& store_;
    std::unique_ptr<Setup> setup_;
};

// The list row of a found name, with its source in the extra cell.
NameCandidate sourcedNameCandidate(int number, std::string_view familyName, const SourcedName& name);

// Whether the data file has the table of the collections that the searches walk; a file of the
// original nine tables lacks it, and the searches then find nothing.
bool hasPoemCollections(ReferenceStore& store);
// What the features of the searches say then (GBK).
const std::string& lackingCollectionsMessage();

// Up to `limit` clauses of the poems (ND_全唐诗) that hold both characters of a two-character given
// name, read through the line screen as the search reads them, one per poem: the clause of
// `citedPoem` (the poem the name was made from, of any collection) first when it holds the characters
// in the name's order, then those with the characters in the name's order, the closest first, then in
// the collections' order. Empty for other given names.
std::vector<PoemSource> sourcesOfGivenName(ReferenceStore& store, std::string_view givenName,
                                           size_t limit = 3, int32_t citedPoem = 0);

}  // namespace lumivo
