#pragma once
// 名字对比: the names a family has narrowed its choice to, side by side, one column per name and one row
// per point (the score, the five grids, 三才, the elements and what the birth chart asks, the sound, the
// warnings, 名字评价, 出处), the best value of each row marked. A GBK HTML page in the report's style.
#include <optional>
#include <string>
#include <vector>

#include "chart/chart_calendar.h"

namespace lumivo {

class ReferenceStore;

struct ComparedName {
    std::string familyName, givenName;  // GBK, each one or two characters
};

// What the comparison needs besides the names: the baby's birth moment (no chart rows without one), the
// sex (GBK 男 or 女, "" either) for 名字评价, and the parent's own 喜用神 (GBK, "" for the chart's).
struct ComparisonOptions {
    std::optional<BirthMoment> birth;
    std::string sex;
    std::string chosenFavour;
};

// One name's value in a row: plain GBK text (escaped where it enters the page).
struct ComparisonCell {
    std::string text;
    std::string note;      // a smaller line under it, "" for none
    bool warning = false;  // speaks against the name
    bool best = false;     // the best of its row (only where the names differ in it)
};

struct ComparisonRow {
    std::string label;                  // GBK
    std::vector<ComparisonCell> cells;  // one per name, in the names' order
};

// The rows for the names, in the order above. Rows whose values have no better or worse (读音, the
// characters' elements) mark nothing; nor does a row where every name is as good as the others.
std::vector<ComparisonRow> compareNames(ReferenceStore& store, const std::vector<ComparedName>& names,
                                        const ComparisonOptions& options);

// The page of the rows: a heading row of the full names, then a row per point.
std::string comparisonPage(const std::vector<ComparedName>& names, const std::vector<ComparisonRow>& rows);

inline std::string buildComparisonPage(ReferenceStore& store, const std::vector<ComparedName>& names,
                                       const ComparisonOptions& options) {
    return comparisonPage(names, compareNames(store, names, options));
}

}  // namespace lumivo
