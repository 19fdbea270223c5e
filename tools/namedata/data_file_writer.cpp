#include "data_file_writer.h"

#include <sqlite3.h>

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
    // SQLite takes the empty temporary file as a new database.
    if (sqlite3_open_v2(w->file_->temporaryPath().c_str(), &w->db_, SQLITE_OPEN_READWRITE, nullptr) !=
        SQLITE_OK) {
        error = "cannot create " + w->file_->temporaryPath().string();
        return nullptr;
    }
    // The file is private until the rename: no journal is needed to keep it whole.
    if (!w->exec("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; BEGIN", error)) return nullptr;
    std::vector<TableDef> all = referenceTables();
    all.insert(all.end(), optionalReferenceTables().begin(), optionalReferenceTables().end());
    for (const TableDef& def : all) {
        std::string name = gbkToUtf8(def.name);
        if (!w->exec(gbkToUtf8(ReferenceStore::createTableSql(def.name, def.columns)), error)) return nullptr;
        Table t;
        t.columns = def.columns.size();
        std::string sql = "insert into " + name + " values (";
        for (size_t i = 0; i < t.columns; ++i) sql += i == 0 ? "?" : ",?";
        sql += ")";
        if (sqlite3_prepare_v2(w->db_, sql.c_str(), -1, &t.insert, nullptr) != SQLITE_OK) {
            error = sqlite3_errmsg(w->db_);
            return nullptr;
        }
        w->tables_[name] = t;
    }
    return w;
}

DataFileWriter::~DataFileWriter() {
    for (auto& [name, t] : tables_) sqlite3_finalize(t.insert);
    if (db_ != nullptr) sqlite3_close(db_);
}

bool DataFileWriter::exec(const std::string& sql, std::string& error) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK) return true;
    error = message != nullptr ? message : "SQLite error";
    sqlite3_free(message);
    return false;
}

size_t DataFileWriter::columnCount(const std::string& table) const {
    auto it = tables_.find(table);
    return it == tables_.end() ? 0 : it->second.columns;
}

bool DataFileWriter::insert(const std::string& table, const std::vector<Cell>& row, BuildReport& report,
                            const std::string& what) {
    auto it = tables_.find(table);
    if (it == tables_.end() || row.size() != it->second.columns) {
        report.skipped(table, what + " with a wrong number of values");
        return false;
    }
    for (const Cell& cell : row) {
        const auto* text = std::get_if<std::string>(&cell);
        if (text != nullptr && !text->empty() && !gbkCanHold(*text)) {
            report.skipped(table, what + " with a character GBK cannot hold");
            return false;
        }
    }
    sqlite3_stmt* st = it->second.insert;
    sqlite3_reset(st);
    for (size_t i = 0; i < row.size(); ++i) {
        int index = static_cast<int>(i) + 1;
        if (const auto* n = std::get_if<int64_t>(&row[i]))
            sqlite3_bind_int64(st, index, *n);
        else {
            const std::string& s = std::get<std::string>(row[i]);
            sqlite3_bind_text(st, index, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
        }
    }
    if (sqlite3_step(st) != SQLITE_DONE) {
        report.skipped(table, what + " refused by SQLite: " + sqlite3_errmsg(db_));
        return false;
    }
    report.rowWritten(table);
    return true;
}

bool DataFileWriter::finish(std::string& error) {
    if (!exec("COMMIT", error)) return false;
    for (auto& [name, t] : tables_) {
        sqlite3_finalize(t.insert);
        t.insert = nullptr;
    }
    if (sqlite3_close(db_) != SQLITE_OK) {
        error = "cannot close " + file_->temporaryPath().string();
        return false;
    }
    db_ = nullptr;
    WriteResult written = file_->commit(Durability::Synced);
    if (!written.ok()) error = "cannot put the data file in place: " + written.error;
    return written.ok();
}

}  // namespace lumivo::namedata
