/*
 * Writes ND_姓氏字形 from the decision rows, one row per decision, and counts how many rows keep the
 * character's own form; it also gathers the distinct characters of the team's surname list.
 */
#include "surname_forms.h"

#include <algorithm>

#include "build_report.h"
#include "data_file_writer.h"
#include "form_decisions.h"
#include "tsv.h"
#include "utf8.h"

namespace lumivo::namedata {

void writeSurnameFormTable(const FormDecisions& decisions, DataFileWriter& writer, BuildReport& report) {
    const std::string table = "ND_姓氏字形";
    size_t ownForm = 0;
    for (const FormDecision& d : decisions.rows) {
        // The id is the report's row count for the table plus one.
        int64_t id = static_cast<int64_t>(report.rows(table)) + 1;
        if (writer.insert(table, {id, d.character, d.form, static_cast<int64_t>(d.strokes)}, report,
                          "surname form") &&
            d.form == d.character)
            ownForm++;
    }
    // ownForm counts only inserts that succeeded with form equal to the character; the rest of the
    // report's rows are counted as another form.
    report.note(table, std::to_string(ownForm) + " family-name characters counted by their own form, " +
                           std::to_string(report.rows(table) - ownForm) + " by another form");
}

std::vector<std::string> surnameCharacters(const std::string& surnamesTsv) {
    std::vector<std::string> out;
    TsvFile tsv = readTsv(surnamesTsv, {"姓", "姓氏起源", "现代分布", "历史名人"});
    // A compound surname such as 万俟 gives each of its characters; the linear find keeps each
    // character once, at its first appearance.
    for (const auto& row : tsv.rows)
        for (std::string& c : utf8Characters(row[0]))
            if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(std::move(c));
    return out;
}

}  // namespace lumivo::namedata
