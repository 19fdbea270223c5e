#include "generation/name_candidate.h"

#include <algorithm>
#include <numeric>

#include "numerology/name_score.h"

namespace lumivo {

NameCandidate makeNameCandidate(int number, std::string_view familyName, std::string_view givenName,
                                const NameScore& score) {
    NameCandidate row;
    row.familyName = familyName;
    row.givenName = givenName;
    row.elements = score.elementText;
    row.grids = score.grids;
    row.number = number;
    row.simplifiedStrokes = score.simplifiedTotal;
    row.traditionalStrokes = score.traditionalTotal;
    row.score = score.score;
    return row;
}

void sortByScore(std::vector<NameCandidate>& rows) {
    // Rows are large: a list in order already (a super-lucky list is all at one score) is numbered in
    // the pass that finds it in order, and touched no more; any other has its positions ordered and
    // each row moved once.
    auto higher = [](const NameCandidate& a, const NameCandidate& b) { return a.score > b.score; };
    bool inOrder = true;
    for (size_t i = 0; i < rows.size() && inOrder; ++i) {
        inOrder = i == 0 || !higher(rows[i], rows[i - 1]);
        if (rows[i].number != static_cast<int32_t>(i + 1)) rows[i].number = static_cast<int32_t>(i + 1);
    }
    if (inOrder) return;
    std::vector<size_t> order(rows.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return higher(rows[a], rows[b]); });
    std::vector<NameCandidate> sorted;
    sorted.reserve(rows.size());
    for (size_t i : order) sorted.push_back(std::move(rows[i]));
    rows = std::move(sorted);
    for (size_t i = 0; i < rows.size(); ++i) rows[i].number = static_cast<int32_t>(i + 1);
}

}  // namespace lumivo
