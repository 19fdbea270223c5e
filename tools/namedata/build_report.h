#pragma once
// What the builder counts while it works: rows per table, skipped records by reason, notes on
// coverage and on sources that are missing. Printed as the summary at the end of a build.
#include <cstddef>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace lumivo::namedata {

class BuildReport {
  public:
    void rowWritten(const std::string& table) { entry(table).rows++; }
    // A record of a source that did not become a row (or a value left out of a row), by reason.
    void skipped(const std::string& table, const std::string& reason, size_t count = 1);
    // A line of the coverage summary for a table (UTF-8).
    void note(const std::string& table, const std::string& text);

    size_t rows(const std::string& table) const;
    size_t skippedTotal() const;

    void print(std::ostream& out) const;

  private:
    struct Entry {
        size_t rows = 0;
        std::map<std::string, size_t> skipped;
        std::vector<std::string> notes;
    };
    Entry& entry(const std::string& table);

    std::vector<std::string> order_;
    std::map<std::string, Entry> tables_;
};

}  // namespace lumivo::namedata
