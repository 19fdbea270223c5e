#include "generation/name_candidate.h"

#include <algorithm>
#include <charconv>
#include <numeric>

#include "numerology/name_score.h"

namespace lumivo {

namespace {

std::string decimal(int64_t n) {
    char digits[24];
    return std::string(digits, std::to_chars(digits, digits + sizeof digits, n).ptr);
}

}  // namespace

NameCandidate makeNameCandidate(int number, std::string_view familyName, std::string_view givenName,
                                const NameScore& score) {
    // Written straight into each cell: a super-lucky run makes tens of thousands of rows.
    NameCandidate row;
    const FiveGrids& g = score.grids;
    row.cells[0] = decimal(number);
    row.cells[1].reserve(familyName.size() + givenName.size());
    row.cells[1].append(familyName).append(givenName);
    row.cells[2] = decimal(score.simplifiedTotal);
    row.cells[3] = decimal(score.traditionalTotal);
    row.cells[4] = score.elementText;
    char grids[64];
    char* end = grids;
    for (int32_t n : {g.tian, g.ren, g.di, g.zong, g.wai}) {
        if (end != grids) *end++ = ',';
        end = std::to_chars(end, grids + sizeof grids, n).ptr;
    }
    row.cells[5].assign(grids, end);
    row.cells[6] = score.talentKey;
    row.cells[7] = decimal(score.score);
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
