#pragma once
// Writes the reference data file: the nine tables with the program's own column lists, filled in
// one transaction in a temporary file beside the target, which is renamed into place at the end
// (an interrupted build never leaves a broken file behind).
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "refdata/reference_store.h"

namespace lumivo {
class ReplacementFile;
}

namespace lumivo::namedata {

class BuildReport;

// A value of a row: an integer or a UTF-8 text.
using Cell = std::variant<int64_t, std::string>;

class DataFileWriter {
  public:
    static std::unique_ptr<DataFileWriter> create(const std::filesystem::path& target, std::string& error);
    ~DataFileWriter();  // without finish(), the temporary file goes
    DataFileWriter(const DataFileWriter&) = delete;
    DataFileWriter& operator=(const DataFileWriter&) = delete;

    // Column count of a table (UTF-8 name), 0 for an unknown table.
    size_t columnCount(const std::string& table) const;

    // Inserts a row whose cells match the table's columns. A row with a text that GBK cannot hold
    // is not written: it is counted in the report under `what` and false is returned.
    bool insert(const std::string& table, const std::vector<Cell>& row, BuildReport& report,
                const std::string& what = "record");

    // Commits, closes and renames the temporary file onto the target.
    bool finish(std::string& error);

  private:
    DataFileWriter() = default;
    bool exec(const std::string& sql, std::string& error);

    std::unique_ptr<ReplacementFile> file_;  // the temporary file that becomes the data file
    ReferenceStore store_;                   // the program's own store, on the temporary file
    struct Table {
        size_t columns = 0;
        std::string insert;  // GBK
    };
    std::map<std::string, Table> tables_;
};

}  // namespace lumivo::namedata
