#pragma once
// The one access object of the reference database: a single SQLite connection shared by the
// interface thread, the reference loader and the generation worker. Every text that crosses this
// object is GBK; the engine's UTF-8 stays inside. File paths are the file system's own bytes.
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <variant>
#include <vector>

#include "refdata/store_error.h"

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

class ReferenceStore;

// A statement that finalizes itself. After ReferenceStore::select the first row, if any, is current;
// next() moves to the following one. Reading past the rows gives empty texts and zeros. A statement
// the engine refused, or whose rows ended in a failure, says so in error(): no rows is not a failure.
class Statement {
  public:
    Statement() = default;
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool hasRow() const { return row_; }
    bool next();
    std::string text(int column) const;  // GBK
    int32_t integer(int column) const;
    bool failed() const { return error_.failed(); }
    const StoreError& error() const { return error_; }

  private:
    friend class ReferenceStore;
    Statement(ReferenceStore* store, StatementHandle handle, bool row)
        : store_(store), handle_(handle), row_(row) {}
    explicit Statement(StoreError error) : error_(std::move(error)) {}
    ReferenceStore* store_ = nullptr;
    StatementHandle handle_ = 0;
    bool row_ = false;
    StoreError error_;
};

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
    // Closes the store for good: a later open() fails, so a loader that is still starting cannot bring
    // it back while the program ends.
    void shutDown();

    // Runs a statement to its end; on failure `error` says why.
    bool exec(std::string_view sql, StoreError& error);
    bool exec(std::string_view sql, std::span<const SqlValue> params, StoreError& error);

    // Prepares, binds the values to the statement's "?" placeholders in order and steps once: the
    // first row, if any, is current on return.
    Statement select(std::string_view sql, std::span<const SqlValue> params = {});
    // Calls `row(statement)` for every row of the result, in order. Returns what stopped the rows
    // early, if anything did.
    template <typename RowFn>
    StoreError forEachRow(std::string_view sql, std::span<const SqlValue> params, RowFn&& row) {
        Statement st = select(sql, params);
        for (; st.hasRow(); st.next()) row(st);
        return st.error();
    }

    bool createTable(std::string_view table, const std::vector<ColumnDef>& columns, StoreError& error);
    static std::string createTableSql(std::string_view table, const std::vector<ColumnDef>& columns);

    bool begin(StoreError& error);
    bool commit(StoreError& error);
    bool rollback();

    // Attaches the database file at `path` (bound, never spliced into the statement) as `alias`,
    // which must be a plain identifier.
    bool attach(const std::string& path, std::string_view alias, StoreError& error);
    bool detach(std::string_view alias, StoreError& error);

    // Asks a statement running on another thread to stop (used at shutdown).
    void interrupt();

    // What a run works out from the store's contents (the rating of every character, the homophones,
    // the list of standard characters ...), made once and shared: the first call for a type T makes it
    // with `make(store)`, later calls from any thread get the same object until the contents change
    // (any write, a close or a new open), when the next call makes it afresh. A caller keeps what it
    // got for as long as it holds it; the store drops its own copy when it closes. `make` gives a T,
    // or a shared pointer to one when T cannot be moved.
    template <typename T, typename Make>
    std::shared_ptr<const T> derived(Make&& make) {
        DerivedSlot& slot = derivedSlot(std::type_index(typeid(T)));
        std::lock_guard making(slot.making);
        const uint64_t version = contentVersion();
        if (!slot.value || slot.version != version) {
            if constexpr (std::is_convertible_v<std::invoke_result_t<Make&, ReferenceStore&>,
                                                std::shared_ptr<const T>>)
                slot.value = std::shared_ptr<const T>(make(*this));
            else
                slot.value = std::make_shared<const T>(make(*this));
            slot.version = version;
        }
        return std::static_pointer_cast<const T>(slot.value);
    }
    // A number that changes whenever the contents may have: after every write through this store, a
    // close or an open, and a commit by another connection to the same file.
    uint64_t contentVersion() const;

    // The first failure of a read or write made on the calling thread since the last call, which
    // forgets it. A caller that reads through layers which take a failure for "no rows" (a job, a
    // report) asks once at its end and tells the user. Each failure is also written to standard error
    // with the engine's own words.
    StoreError takeFailure();

  private:
    friend class Statement;

    // The engine's raw statements, behind Statement.
    int step(StatementHandle statement, StoreError& error);
    std::string columnText(StatementHandle statement, int column);
    int32_t columnInt(StatementHandle statement, int column);
    bool finalize(StatementHandle statement);

    sqlite3* prepareBound(std::string_view sql, std::span<const SqlValue> params, void** statement,
                          StoreError& error);
    bool runBound(std::string_view sql, std::span<const SqlValue> params, StoreError& error);
    // Keeps `error` as the calling thread's failure unless one is already kept, and logs it.
    void noteFailure(const StoreError& error);

    // One derived object: made under its own lock, so that two types can be made at once (and one
    // may ask for another while it is made) while two callers of one type wait for a single making.
    struct DerivedSlot {
        std::mutex making;
        uint64_t version = 0;
        std::shared_ptr<const void> value;
    };
    DerivedSlot& derivedSlot(std::type_index type);
    void dropDerived();
    void noteWrite() { writes_.fetch_add(1, std::memory_order_acq_rel); }

    // Calls take the lock shared; close takes it exclusively, so no call ever sees a closed connection.
    mutable std::shared_mutex lock_;
    sqlite3* db_ = nullptr;
    bool shutDown_ = false;

    std::mutex failuresLock_;
    std::map<std::thread::id, StoreError> failures_;

    std::atomic<uint64_t> writes_{0};
    std::mutex derivedLock_;  // guards the map only; slots stay where they are until the store goes
    std::map<std::type_index, std::unique_ptr<DerivedSlot>> derived_;
};

}  // namespace lumivo
