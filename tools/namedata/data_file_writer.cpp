/*
 * Builds the reference data file in three stages that must run in this order. create opens a store
 * on a fresh temporary file, starts one transaction and makes every table from referenceTables().
 * insert adds rows one at a time after checking their shape and their text. finish commits, closes
 * the store and puts the temporary file over the target. The tables_ map, keyed by UTF-8 table
 * name, holds each table's column count and insert text, and both columnCount and insert read it.
 * Every rejected or written row is counted in the BuildReport.
 */
#include "data_file_writer.h"

#include "build_report.h"
#include "files/file_writer.h"
#include "refdata/reference_store.h"
#include "refdata/schema.h"
#include "text/gbk.h"

namespace lumivo::namedata {

std::unique_ptr<DataFileWriter> DataFileWriter::create(const std::filesystem::path& target,
                                                       std::string& error) {
    std::unique_ptr<DataFileWriter> w(new DataFileWriter);
    if (WriteResult folder = makeFolderFor(target); !folder.ok()) {
        error = "cannot create the data file's folder: " + folder.error;
        return nullptr;
    }
    w->file_ = std::make_unique<ReplacementFile>(target);
    if (!w->file_->openError().empty()) {
        error = "cannot create the data file: " + w->file_->openError();
        return nullptr;
    }
    // The engine takes the empty temporary file as a new database.
    if (!w->store_.open(w->file_->temporaryPath().string())) {
        error = "cannot create " + w->file_->temporaryPath().string();
        return nullptr;
    }
    // The file is private until the rename: no journal is needed to keep it whole.
    if (!w->exec("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; BEGIN", error)) return nullptr;
    // Each table's insert text gets one placeholder per column: three columns give "insert into
    // <name> values (?,?,?)". The text uses the table's GBK name, while the map key is its UTF-8
    // form.
    for (const TableDef& def : referenceTables()) {
        if (!w->exec(ReferenceStore::createTableSql(def.name, def.columns), error)) return nullptr;
        Table t;
        t.columns = def.columns.size();
        t.insert = "insert into " + def.name + " values (";
        for (size_t i = 0; i < t.columns; ++i) t.insert += i == 0 ? "?" : ",?";
        t.insert += ")";
        w->tables_[gbkToUtf8(def.name)] = t;
    }
    return w;
}

DataFileWriter::~DataFileWriter() = default;

bool DataFileWriter::exec(const std::string& sql, std::string& error) {
    StoreError failure;
    if (store_.exec(sql, failure)) return true;
    error = gbkToUtf8(failure.engineText);
    // An engine failure without message text is still reported, by its numeric code.
    if (error.empty()) error = "SQLite error " + std::to_string(failure.code);
    return false;
}

size_t DataFileWriter::columnCount(const std::string& table) const {
    auto it = tables_.find(table);
    return it == tables_.end() ? 0 : it->second.columns;
}

bool DataFileWriter::insert(const std::string& table, const std::vector<Cell>& row, BuildReport& report,
                            const std::string& what) {
    auto it = tables_.find(table);
    // An unknown table and a row of the wrong length are counted alike, so no statement ever runs
    // with a mismatched number of values.
    if (it == tables_.end() || row.size() != it->second.columns) {
        report.skipped(table, what + " with a wrong number of values");
        return false;
    }
    // The store speaks GBK: a text GBK cannot hold has no place in the file.
    std::vector<SqlValue> values;
    values.reserve(row.size());
    for (const Cell& cell : row) {
        if (const auto* n = std::get_if<int64_t>(&cell)) {
            values.emplace_back(*n);
            continue;
        }
        const std::string& text = std::get<std::string>(cell);
        // An empty text skips the GBK check and is stored as converted.
        if (!text.empty() && !gbkCanHold(text)) {
            report.skipped(table, what + " with a character GBK cannot hold");
            return false;
        }
        values.emplace_back(utf8ToGbk(text));
    }
    StoreError failure;
    if (!store_.exec(it->second.insert, values, failure)) {
        report.skipped(table, what + " refused by SQLite: " + gbkToUtf8(failure.engineText));
        return false;
    }
    report.rowWritten(table);
    return true;
}

bool DataFileWriter::finish(std::string& error) {
    // The transaction opened in create must be committed before the store is closed, and the file
    // is renamed only after both succeed.
    if (!exec("COMMIT", error)) return false;
    if (!store_.close()) {
        error = "cannot close " + file_->temporaryPath().string();
        return false;
    }
    WriteResult written = file_->commit(Durability::Synced);
    if (!written.ok()) error = "cannot put the data file in place: " + written.error;
    return written.ok();
}

}  // namespace lumivo::namedata
