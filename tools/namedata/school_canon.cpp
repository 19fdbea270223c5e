/*
 * Applies the school-canon table to the poem list, matching each row to a collection poem that is
 * not yet taught by poet and collection title. A matched poem takes the school title and keeps its
 * old one as an alias. An unmatched row becomes a new record, which must be found in the primers
 * when the row names a third-column title. In both cases a primer copy by the same poet, found by
 * opening clause or, for a poem without text, by title, replaces the content and adds its titles
 * as aliases. New poems are held apart and inserted after the last row, so pointers into the list
 * stay valid during the loop.
 */
#include "school_canon.h"

#include <algorithm>
#include <set>
#include <utility>

#include "text_join.h"
#include "tsv.h"
#include "utf8.h"

namespace lumivo::namedata {
namespace {

// c is one UTF-8 character, so finding it inside the list of full-width marks matches one whole
// mark.
bool isMark(const std::string& c) {
    return std::string_view("，。、；：？！「」『』“”‘’《》·").find(c) != std::string_view::npos;
}

// Joins with no separator: the primer's paragraphs become one content string.
std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l;
    return out;
}

// Skips empty titles, the poem's own title and repeats, so aliases differ from the title and from
// each other.
void addAlias(PoemRecord& p, const std::string& title) {
    if (title.empty() || title == p.title) return;
    if (std::find(p.aliases.begin(), p.aliases.end(), title) == p.aliases.end()) p.aliases.push_back(title);
}

// The primer's copy of a poem: the same poet and the same opening words, or, for a poem the
// collections lack, the same poet and one of its titles.
const MengxuePoem* primerCopy(const std::vector<MengxuePoem>& primers, const PoemRecord& p,
                              const std::string& title) {
    // With content, only the opening clause decides, whatever the title; with no content the
    // opening is empty and only the title branch can match.
    const std::string opening = firstClause(p.content);
    for (const MengxuePoem& m : primers) {
        if (m.author != p.author) continue;
        if (!p.content.empty() && firstClause(m.paragraphs.front()) == opening) return &m;
        if (p.content.empty()) {
            if (m.title == title) return &m;
            for (const std::string& t : m.otherTitles)
                if (t == title) return &m;
        }
    }
    return nullptr;
}

}  // namespace

std::string firstClause(std::string_view text) {
    std::string out;
    for (const std::string& c : utf8Characters(text)) {
        if (isMark(c)) {
            // Leading marks are skipped, so "「床前明月光」" gives 床前明月光; the first mark after any text
            // ends the clause.
            if (out.empty()) continue;
            break;
        }
        out += c;
    }
    return out;
}

bool applySchoolCanon(const std::filesystem::path& file, const std::vector<MengxuePoem>& primers,
                      std::vector<PoemRecord>& poems, SchoolCanonCounts& counts, std::string& error) {
    TsvFile tsv = readTsv(file, {"作者", "课本标题", "诗集标题"});
    // An absent table leaves the poems unchanged and is not an error.
    if (!tsv.found) return true;
    if (!tsv.headerMatches || tsv.malformed > 0) {
        error = file.string() +
                ": the header must read 作者<TAB>课本标题<TAB>诗集标题 and every line hold three fields";
        return false;
    }
    std::set<std::string> tangPoets;
    // One past the last Tang poem wherever Tang poems lie; it stays 0 when there are none, and
    // added Tang poems then go at the front.
    size_t endOfTang = 0;
    for (size_t i = 0; i < poems.size(); ++i) {
        if (poems[i].collection != Collection::Tang) continue;
        tangPoets.insert(poems[i].author);
        endOfTang = i + 1;
    }
    std::vector<PoemRecord> tangAdded, schoolAdded;
    std::set<std::pair<std::string, std::string>> taught;
    for (size_t r = 0; r < tsv.rows.size(); ++r) {
        const auto& row = tsv.rows[r];
        const std::string where = file.string() + ":" + std::to_string(tsv.lineNumbers[r]) + ": ";
        const std::string& poet = row[0];
        const std::string& school = row[1];
        // An empty third column means the collection uses the school title.
        const std::string& key = row[2].empty() ? school : row[2];
        if (poet.empty() || school.empty()) {
            error = where + "a row needs the poet and the school title";
            return false;
        }
        if (!taught.insert({poet, school}).second) {
            error = joined(where, "a second row for ", poet, " ", school);
            return false;
        }
        ++counts.rows;
        // Taught poems are skipped, so each collection poem takes at most one school title.
        auto found = std::find_if(poems.begin(), poems.end(), [&](const PoemRecord& p) {
            return !p.taught && p.author == poet && p.title == key;
        });
        PoemRecord added;
        PoemRecord* poem = nullptr;
        if (found != poems.end()) {
            poem = &*found;
            if (poem->title != school) {
                // The old title becomes an alias after the swap, so the poem can still be found by
                // it.
                std::string own = std::exchange(poem->title, school);
                addAlias(*poem, own);
                ++counts.renamed;
            }
        } else {
            added.title = school;
            added.author = poet;
            poem = &added;
            // A named third column must lead to a poem: when no collection poem matches, the
            // primers must hold it under that title. With an empty third column the poem is added
            // even when no primer has it.
            if (!row[2].empty() && primerCopy(primers, added, row[2]) == nullptr) {
                error = joined(where, "no poem of ", poet, " titled ", row[2],
                               " in the collections or the primers");
                return false;
            }
        }
        poem->taught = true;
        // An added poem has no content, so it is matched by title, the primer title when the row
        // gives one; a collection poem with text is matched by its opening words.
        if (const MengxuePoem* copy = primerCopy(primers, *poem, poem == &added ? key : school)) {
            std::string text = joined(copy->paragraphs);
            // Counted only when the primer's wording differs from the text the poem had.
            if (poem->content != text) ++counts.primerWording;
            poem->content = std::move(text);
            addAlias(*poem, copy->title);
            for (const std::string& t : copy->otherTitles) addAlias(*poem, t);
        }
        if (poem == &added) {
            ++counts.added;
            addAlias(added, row[2]);
            const bool tang = tangPoets.count(poet) != 0;
            added.collection = tang ? Collection::Tang : Collection::School;
            (tang ? tangAdded : schoolAdded).push_back(std::move(added));
        }
    }
    // Tang additions go in one block, in row order, right after the last existing Tang poem;
    // inserting after the loop keeps both the earlier pointers and endOfTang correct.
    poems.insert(poems.begin() + static_cast<std::ptrdiff_t>(endOfTang),
                 std::make_move_iterator(tangAdded.begin()), std::make_move_iterator(tangAdded.end()));
    poems.insert(poems.end(), std::make_move_iterator(schoolAdded.begin()),
                 std::make_move_iterator(schoolAdded.end()));
    return true;
}

}  // namespace lumivo::namedata
