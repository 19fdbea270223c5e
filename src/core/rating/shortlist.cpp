#include "rating/shortlist.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "text/characters.h"

namespace lumivo {

std::vector<NameCandidate> chooseShortlist(const std::vector<NameCandidate>& rows,
                                           std::string_view familyName, size_t limit) {
    std::vector<size_t> order;
    for (size_t i = 0; i < rows.size(); ++i) {
        const NameCandidate& r = rows[i];
        const bool rated = r.rating == RatingLevel::Excellent || r.rating == RatingLevel::Good;
        const bool ours = r.familyName == familyName && !r.givenName.empty();
        if (rated && r.note.empty() && ours) order.push_back(i);
    }
    // Within a level the names with more good characters or a classic name's evidence come first;
    // what is equal still keeps the list's own order.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (rows[a].score != rows[b].score) return rows[a].score > rows[b].score;
        if (rows[a].rating != rows[b].rating) return rows[a].rating > rows[b].rating;
        return rows[a].ratingMerit > rows[b].ratingMerit;
    });
    std::vector<NameCandidate> out;
    std::unordered_set<std::string> firsts;
    // 恩鸣 and 鸣恩 are one choice to a parent: the same characters in another order are shown once.
    std::unordered_set<std::string> characterSets;
    for (size_t i : order) {
        if (out.size() >= limit) break;
        std::vector<std::string> given = splitCharacters(rows[i].givenName);
        if (given.empty() || firsts.contains(given.front())) continue;
        const std::string first = given.front();
        std::sort(given.begin(), given.end());
        std::string characters;
        for (const std::string& c : given) characters += c;
        if (!characterSets.insert(characters).second) continue;
        firsts.insert(first);
        out.push_back(rows[i]);
        out.back().number = static_cast<int32_t>(out.size());
    }
    return out;
}

}  // namespace lumivo
