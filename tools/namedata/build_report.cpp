/*
 * Keeps the builder's counts per table, looked up by name in tables_, while order_ remembers the
 * order in which each table was first mentioned, so print lists tables in that order and not
 * alphabetically. Every recording call goes through entry, which creates a table on first use.
 */
#include "build_report.h"

#include <algorithm>

namespace lumivo::namedata {

// Creates the table's entry on its first mention and appends its name to order_, so a table that
// is only ever given notes or skips still appears in the summary.
BuildReport::Entry& BuildReport::entry(const std::string& table) {
    auto it = tables_.find(table);
    if (it == tables_.end()) {
        order_.push_back(table);
        it = tables_.emplace(table, Entry{}).first;
    }
    return it->second;
}

// A zero count is ignored, so a caller may pass a computed count without first creating an empty
// table or reason line.
void BuildReport::skipped(const std::string& table, const std::string& reason, size_t count) {
    if (count > 0) entry(table).skipped[reason] += count;
}

void BuildReport::note(const std::string& table, const std::string& text) {
    entry(table).notes.push_back(text);
}

size_t BuildReport::rows(const std::string& table) const {
    auto it = tables_.find(table);
    return it == tables_.end() ? 0 : it->second.rows;
}

// Adds every reason of every table, e.g. 3 and 2 under one table and 4 under another give 9.
size_t BuildReport::skippedTotal() const {
    size_t total = 0;
    for (const auto& [name, e] : tables_)
        for (const auto& [reason, count] : e.skipped) total += count;
    return total;
}

void BuildReport::print(std::ostream& out) const {
    out << "namedata: coverage summary\n";
    for (const std::string& name : order_) {
        const Entry& e = tables_.at(name);
        out << "  " << name << ": " << e.rows << " rows\n";
        for (const std::string& n : e.notes) out << "    " << n << "\n";
        for (const auto& [reason, count] : e.skipped)
            out << "    skipped " << count << ": " << reason << "\n";
    }
}

}  // namespace lumivo::namedata
