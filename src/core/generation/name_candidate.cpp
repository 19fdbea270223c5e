#include "generation/name_candidate.h"

#include <algorithm>
#include <numeric>

#include "numerology/name_score.h"

namespace lumivo {

NameCandidate makeNameCandidate(int number, std::string_view familyName, std::string_view givenName,
                                const NameScore& score) {
    NameCandidate row;
    const FiveGrids& g = score.grids;
    row.cells[0] = std::to_string(number);
    row.cells[1].reserve(familyName.size() + givenName.size());
    row.cells[1].append(familyName).append(givenName);
    row.cells[2] = std::to_string(score.simplifiedTotal);
    row.cells[3] = std::to_string(score.traditionalTotal);
    row.cells[4] = score.elementText;
    row.cells[5] = std::to_string(g.tian) + "," + std::to_string(g.ren) + "," + std::to_string(g.di) + "," +
                   std::to_string(g.zong) + "," + std::to_string(g.wai);
    row.cells[6] = score.talentKey;
    row.cells[7] = std::to_string(score.score);
    row.sortValue = score.score;
    return row;
}

void sortByScore(std::vector<NameCandidate>& rows) {
    // Rows are large: their positions are ordered and each row moved once. A list in order already (a
    // super-lucky list is all at one score) stays as it is.
    auto higher = [](const NameCandidate& a, const NameCandidate& b) { return a.sortValue > b.sortValue; };
    if (!std::is_sorted(rows.begin(), rows.end(), higher)) {
        std::vector<size_t> order(rows.size());
        std::iota(order.begin(), order.end(), size_t{0});
        std::stable_sort(order.begin(), order.end(),
                         [&](size_t a, size_t b) { return higher(rows[a], rows[b]); });
        std::vector<NameCandidate> sorted;
        sorted.reserve(rows.size());
        for (size_t i : order) sorted.push_back(std::move(rows[i]));
        rows = std::move(sorted);
    }
    for (size_t i = 0; i < rows.size(); ++i) rows[i].cells[0] = std::to_string(i + 1);
}

}  // namespace lumivo
