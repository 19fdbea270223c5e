#pragma once
// The one access object of the reference database: a single SQLite connection shared by the
// interface thread, the reference loader and the generation worker. Every text that crosses this
// object is GBK; the engine's UTF-8 stays inside. File paths are the file system's own bytes.
#include <cstdint>
#include <optional>
#include <shared_mutex>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace lumivo {

// Opaque handle of a prepared statement; 0 means none.
using StatementHandle = std::uintptr_t;

struct ColumnDef {
    std::string name;  // GBK
    int32_t typeCode = 0;
    int32_t size = 0;
    int32_t flags = 0;
    std::string defaultText;  // GBK, empty for none
};

// A value bound to a "?" of a statement: text (GBK) or an integer.
using SqlValue = std::variant<std::string, int64_t>;

class ReferenceStore {
public:
    ReferenceStore() = default;
    ~ReferenceStore();
    ReferenceStore(const ReferenceStore&) = delete;
    ReferenceStore& operator=(const ReferenceStore&) = delete;

    // Opens `fileName` (the in-memory database when absent), read-write, created when asked.
    bool open(const std::optional<std::string>& fileName = std::nullopt, bool createIfMissing = false);
    // Closes the connection. Waits for a call that is running on another thread; a statement that is
    // still running is interrupted first. False when the store was not open.
    bool close();
    bool isOpen() const;

    bool exec(std::string_view sql, std::string& error);
    bool exec(std::string_view sql, std::span<const SqlValue> params, std::string& error);

    // Prepares and steps once: the first row, if any, is current on return. 0 on failure.
    StatementHandle query(std::string_view sql);
    // The same with the values bound to the statement's "?" placeholders, in order.
    StatementHandle query(std::string_view sql, std::span<const SqlValue> params);
    bool nextRow(StatementHandle statement);
    std::string columnText(StatementHandle statement, int column);
    int32_t columnInt(StatementHandle statement, int column);
    bool finalize(StatementHandle statement);

    bool createTable(std::string_view table, const std::vector<ColumnDef>& columns, std::string& error);
    static std::string createTableSql(std::string_view table, const std::vector<ColumnDef>& columns);

    bool begin();
    bool commit();
    bool rollback();

    // Attaches the database file at `path` (bound, never spliced into the statement) as `alias`,
    // which must be a plain identifier.
    bool attach(const std::string& path, std::string_view alias, std::string& error);
    bool detach(std::string_view alias, std::string& error);

    // Asks a statement running on another thread to stop (used at shutdown).
    void interrupt();

private:
    sqlite3* prepareBound(std::string_view sql, std::span<const SqlValue> params, void** statement);
    bool runBound(std::string_view sql, std::span<const SqlValue> params, std::string& error);

    // Calls take the lock shared; close takes it exclusively, so no call ever sees a closed connection.
    mutable std::shared_mutex lock_;
    sqlite3* db_ = nullptr;
};

}  // namespace lumivo
