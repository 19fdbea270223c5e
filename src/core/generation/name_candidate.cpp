#include "generation/name_candidate.h"

#include <algorithm>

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
    std::stable_sort(rows.begin(), rows.end(),
                     [](const NameCandidate& a, const NameCandidate& b) { return a.sortValue > b.sortValue; });
    for (size_t i = 0; i < rows.size(); ++i) rows[i].cells[0] = std::to_string(i + 1);
}

}  // namespace lumivo
