/*
 * Applies the correction table to the poem records in two passes over its rows, poets first and
 * titles second, and validates every row on both passes. A missing file is not an error and
 * changes nothing. A bad row, or a decision that matches no poem, stops the run with the file and
 * line in the error.
 */
#include "poem_corrections.h"

#include <map>
#include <utility>

#include "text/gbk.h"
#include "tsv.h"

namespace lumivo::namedata {

bool applyPoemCorrections(const std::filesystem::path& file, std::vector<PoemRecord>& poems,
                          size_t& poetsRenamed, size_t& titlesRenamed, std::string& error) {
    poetsRenamed = titlesRenamed = 0;
    TsvFile tsv = readTsv(file, {"类别", "作者", "原文", "改为", "说明"});
    if (!tsv.found) return true;
    if (!tsv.headerMatches || tsv.malformed > 0) {
        error = file.string() +
                ": the header must read 类别<TAB>作者<TAB>原文<TAB>改为<TAB>说明 and every line "
                "hold five fields";
        return false;
    }
    // Poets first, so that a title decision names the poet as corrected.
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t r = 0; r < tsv.rows.size(); ++r) {
            const auto& row = tsv.rows[r];
            const std::string where = file.string() + ":" + std::to_string(tsv.lineNumbers[r]) + ": ";
            const bool poet = row[0] == "诗人";
            if (!poet && row[0] != "标题") {
                error = where + "类别 must be 诗人 or 标题";
                return false;
            }
            // Validation runs before the pass filter, so a bad row of either kind is reported
            // during the first pass, before any title is renamed.
            if (row[2].empty() || row[3].empty() || row[2] == row[3] || !gbkCanHold(row[3]) ||
                row[4].empty() || (poet && !row[1].empty()) || (!poet && row[1].empty())) {
                error = where +
                        "a decision needs 原文, a different 改为 that GBK holds, a reason, and a poet only "
                        "for a title";
                return false;
            }
            if (poet != (pass == 0)) continue;
            size_t changed = 0;
            for (PoemRecord& p : poems) {
                std::string& field = poet ? p.author : p.title;
                // A title row matches on both the title and the poet, so the same title by another
                // poet is left alone; because poets were renamed in the first pass, 作者 must give
                // the corrected name.
                if (field != row[2] || (!poet && p.author != row[1])) continue;
                field = row[3];
                ++changed;
            }
            // Every decision must change at least one poem, and its count goes to poetsRenamed or
            // titlesRenamed by its kind.
            if (changed == 0) {
                error = where + "no poem " + (poet ? "by " + row[2] : "of " + row[1] + " titled " + row[2]);
                return false;
            }
            (poet ? poetsRenamed : titlesRenamed) += changed;
        }
    }
    return true;
}

}  // namespace lumivo::namedata
