/*
 * Wraps one SQLite connection so that several threads can share it. Every call takes `lock_`
 * shared, and open and close take it exclusively. Text is converted between GBK and UTF-8 at this
 * boundary. Statements go to callers as numeric handles inside `Statement`, whose reads, steps and
 * finalize come back through the store under the shared lock. Each failure is logged to standard
 * error and kept per thread until `takeFailure`. Each write bumps a counter that, joined with the
 * engine's data version, forms `contentVersion`, which decides when a derived object is made
 * again; close also empties every derived slot.
 */
#include "refdata/reference_store.h"

#include <sqlite3.h>

#include <cstdio>
#include <mutex>
#include <utility>

#include "text/gbk.h"

namespace lumivo {
namespace {

// A handle is the statement's address, handed out as an opaque number.
sqlite3_stmt* asStatement(StatementHandle h) {
    // `select` makes the handle by the reverse cast, so 0 can only stand for a null statement.
    return reinterpret_cast<sqlite3_stmt*>(h);  // NOLINT(performance-no-int-to-ptr)
}

// The engine's message is turned into GBK; with no connection the text is empty and only the code
// is kept.
StoreError engineError(sqlite3* db, int code) {
    return {code, db ? utf8ToGbk(sqlite3_errmsg(db)) : std::string()};
}

StoreError notOpen() {
    return {SQLITE_MISUSE, "the reference data are not open"};
}

// Guards `attach` and `detach`, which splice the alias into the statement text. Only ASCII letters
// and underscore are accepted, plus digits after the first character: "new_db" passes, while
// "1db", "a-b" and the empty string fail.
bool isIdentifier(std::string_view s) {
    if (s.empty()) return false;
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
        if (!letter && !(i > 0 && c >= '0' && c <= '9')) return false;
    }
    return true;
}

// Placeholders are numbered from 1 in the order of `params`, and binding stops at the first
// failure. An empty conversion of non-empty text is taken as input that is not GBK.
// `SQLITE_TRANSIENT` makes the engine copy the text, so the local `utf8` may end with the loop.
StoreError bindAll(sqlite3* db, sqlite3_stmt* st, std::span<const SqlValue> params) {
    int index = 1;
    for (const SqlValue& v : params) {
        int rc;
        if (const auto* text = std::get_if<std::string>(&v)) {
            std::string utf8 = gbkToUtf8(*text);
            // Not GBK: bind nothing rather than garbage.
            if (utf8.empty() && !text->empty()) return {SQLITE_MISMATCH, "a bound text is not GBK"};
            rc = sqlite3_bind_text(st, index, utf8.data(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
        } else {
            rc = sqlite3_bind_int64(st, index, std::get<int64_t>(v));
        }
        if (rc != SQLITE_OK) return engineError(db, rc);
        ++index;
    }
    return {};
}

// Gives the SQL type word for a `ColumnDef::typeCode` in `createTableSql`. For example, code 10
// with size 20 becomes "VarChar(20)". Codes not listed (0, 9, 13 and up) give an empty word, so
// the column is written with no type.
const char* typeWord(int32_t code) {
    switch (code) {
        case 1:
            return "Byte";
        case 2:
            return "Smallint";
        case 3:
            return "Integer";
        case 4:
            return "BigInt";
        case 5:
            return "Decimal";
        case 6:
            return "Double";
        case 7:
            return "Bit";
        case 8:
            return "DateTime";
        case 10:
            return "VarChar";
        case 11:
            return "Blob";
        case 12:
            return "Text";
        default:
            return "";
    }
}

}  // namespace

// Statements made from an error alone, or default-constructed, have no store and nothing to
// finalize.
Statement::~Statement() {
    if (store_ != nullptr) store_->finalize(handle_);
}

// The moved-from statement is left with no store and handle 0, so exactly one destructor finalizes
// the engine statement.
Statement::Statement(Statement&& other) noexcept
    : store_(std::exchange(other.store_, nullptr)),
      handle_(std::exchange(other.handle_, 0)),
      row_(std::exchange(other.row_, false)) {}

// The statement already held is finalized before the other's handle is taken over, so it is never
// leaked.
Statement& Statement::operator=(Statement&& other) noexcept {
    if (this != &other) {
        if (store_ != nullptr) store_->finalize(handle_);
        store_ = std::exchange(other.store_, nullptr);
        handle_ = std::exchange(other.handle_, 0);
        row_ = std::exchange(other.row_, false);
    }
    return *this;
}

// Once `row_` is false the statement is never stepped again, so a result that ended or failed
// stays ended. A failed step also fills `error_` through `step`.
bool Statement::next() {
    if (!row_) return false;
    row_ = store_->step(handle_, error_) == SQLITE_ROW;
    return row_;
}

// With no current row the store is not asked at all.
std::string Statement::text(int column) const {
    return row_ ? store_->columnText(handle_, column) : std::string();
}

int32_t Statement::integer(int column) const {
    return row_ ? store_->columnInt(handle_, column) : 0;
}

ReferenceStore::~ReferenceStore() {
    close();
}

// The flag is set under the exclusive lock before closing, so an `open` that waits for the lock
// sees it and refuses.
void ReferenceStore::shutDown() {
    {
        std::unique_lock guard(lock_);
        shutDown_ = true;
    }
    close();
}

// Refuses while a connection is already open or after `shutDown`. `SQLITE_OPEN_FULLMUTEX` lets the
// engine serialize use of the one connection across threads. A failed open may still hand back a
// handle, hence the close. `noteWrite` invalidates every derived object.
bool ReferenceStore::open(const std::optional<std::string>& fileName, bool createIfMissing) {
    std::unique_lock guard(lock_);
    if (db_ != nullptr || shutDown_) return false;
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX;
    if (createIfMissing) flags |= SQLITE_OPEN_CREATE;
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(fileName ? fileName->c_str() : ":memory:", &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_close_v2(db);
        return false;
    }
    db_ = db;
    noteWrite();
    return true;
}

// Works in two phases. First, under the shared lock, a statement running on another thread is
// interrupted, so that its holder lets go sooner. Then the exclusive lock is taken and `db_` is
// checked again, because another close may have won in between.
bool ReferenceStore::close() {
    {
        std::shared_lock guard(lock_);
        if (db_ == nullptr) return false;
        sqlite3_interrupt(db_);
    }
    int rc = SQLITE_OK;
    {
        std::unique_lock guard(lock_);
        if (db_ == nullptr) return false;
        // close_v2 keeps the connection alive as a zombie until the last statement is finalized, so a
        // handle still held by a caller stays safe to step, read and finalize.
        rc = sqlite3_close_v2(db_);
        db_ = nullptr;
        noteWrite();
    }
    // Outside the connection's lock: a making that is reading the store finishes first.
    dropDerived();
    return rc == SQLITE_OK;
}

bool ReferenceStore::isOpen() const {
    std::shared_lock guard(lock_);
    return db_ != nullptr;
}

void ReferenceStore::interrupt() {
    std::shared_lock guard(lock_);
    if (db_ != nullptr) sqlite3_interrupt(db_);
}

// Writes to standard error before keeping the failure, so every failure is logged even when the
// thread already holds one. `try_emplace` keeps only the first per thread.
void ReferenceStore::noteFailure(const StoreError& error) {
    // A store that is not open has already said why (the load's message); every read then finds it
    // closed, and that is not news.
    if (error.code == SQLITE_MISUSE && db_ == nullptr) return;
    // After a load every table the program needs is there: a table that is missing is one added later,
    // which the file lacks, and what reads it says so in its own words.
    if (error.code == SQLITE_ERROR && error.engineText.starts_with("no such table")) return;
    std::fprintf(stderr, "lumivo: reference data: %s (code %d)\n", gbkToUtf8(error.engineText).c_str(),
                 error.code);
    std::lock_guard guard(failuresLock_);
    failures_.try_emplace(std::this_thread::get_id(), error);
}

// With nothing kept, a default `StoreError` comes back, which reads as no failure.
StoreError ReferenceStore::takeFailure() {
    std::lock_guard guard(failuresLock_);
    auto it = failures_.find(std::this_thread::get_id());
    if (it == failures_.end()) return {};
    StoreError error = std::move(it->second);
    failures_.erase(it);
    return error;
}

// `error` is cleared first, so a success never reports an earlier failure. `sqlite3_exec` runs
// every statement in `sql`. The write count rises for each executed call, failed or not, so
// derived objects are rebuilt afterwards.
bool ReferenceStore::exec(std::string_view sql, StoreError& error) {
    error = {};
    std::shared_lock guard(lock_);
    if (db_ == nullptr) {
        error = notOpen();
    } else {
        std::string utf8 = gbkToUtf8(sql);
        char* message = nullptr;
        int rc = sqlite3_exec(db_, utf8.c_str(), nullptr, nullptr, &message);
        if (rc != SQLITE_OK) error = {rc, message != nullptr ? utf8ToGbk(message) : std::string()};
        sqlite3_free(message);
        noteWrite();
    }
    if (error.failed()) noteFailure(error);
    return !error.failed();
}

// The caller must hold `lock_`. A null return means only that the store is not open. Otherwise the
// connection is returned even on failure, and `*out` tells the outcome. Only the first statement
// of `sql` is prepared; the tail is ignored. SQL holding no statement (only blanks or a comment)
// yields no statement and is reported as misuse.
sqlite3* ReferenceStore::prepareBound(std::string_view sql, std::span<const SqlValue> params, void** out,
                                      StoreError& error) {
    *out = nullptr;
    if (db_ == nullptr) {
        error = notOpen();
        return nullptr;
    }
    std::string utf8 = gbkToUtf8(sql);
    sqlite3_stmt* st = nullptr;
    const char* tail = nullptr;
    int rc = sqlite3_prepare_v2(db_, utf8.c_str(), static_cast<int>(utf8.size()), &st, &tail);
    if (rc != SQLITE_OK || st == nullptr) {
        error = rc != SQLITE_OK ? engineError(db_, rc) : StoreError{SQLITE_MISUSE, "an empty statement"};
    } else {
        error = bindAll(db_, st, params);
    }
    if (error.failed()) {
        sqlite3_finalize(st);
        return db_;
    }
    *out = st;
    return db_;
}

// `noteWrite` runs even when the statement failed or only read.
bool ReferenceStore::exec(std::string_view sql, std::span<const SqlValue> params, StoreError& error) {
    error = {};
    std::shared_lock guard(lock_);
    if (!runBound(sql, params, error)) noteFailure(error);
    noteWrite();
    return !error.failed();
}

// Steps to the end, discarding any rows. `SQLITE_DONE` is the only success.
bool ReferenceStore::runBound(std::string_view sql, std::span<const SqlValue> params, StoreError& error) {
    void* raw = nullptr;
    sqlite3* db = prepareBound(sql, params, &raw, error);
    auto* st = static_cast<sqlite3_stmt*>(raw);
    if (db == nullptr || st == nullptr) return false;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) error = engineError(db, rc);
    sqlite3_finalize(st);
    return rc == SQLITE_DONE;
}

// Steps once so that the first row is current on return. A statement that writes, such as the
// loader's CREATE INDEX, bumps the write count at that first step. On a failed step the statement
// still carries its handle, so its destructor finalizes it, and the failure sits in `error_`.
Statement ReferenceStore::select(std::string_view sql, std::span<const SqlValue> params) {
    std::shared_lock guard(lock_);
    void* raw = nullptr;
    StoreError error;
    sqlite3* db = prepareBound(sql, params, &raw, error);
    auto* st = static_cast<sqlite3_stmt*>(raw);
    if (st == nullptr) {
        noteFailure(error);
        return Statement(std::move(error));
    }
    const int rc = sqlite3_step(st);
    if (!sqlite3_stmt_readonly(st)) noteWrite();  // a write by select: its first step made it
    Statement statement(this, reinterpret_cast<StatementHandle>(st), rc == SQLITE_ROW);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        statement.error_ = engineError(db, rc);
        noteFailure(statement.error_);
    }
    return statement;
}

// The connection comes from the statement itself rather than `db_`: after `close` the statement
// may outlive the store's pointer.
int ReferenceStore::step(StatementHandle statement, StoreError& error) {
    if (statement == 0) return SQLITE_DONE;
    std::shared_lock guard(lock_);
    sqlite3_stmt* st = asStatement(statement);
    const int rc = sqlite3_step(st);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        error = engineError(sqlite3_db_handle(st), rc);
        noteFailure(error);
    }
    return rc;
}

// `sqlite3_data_count` is 0 without a current row, so any column then reads as empty, and a NULL
// value does too.
std::string ReferenceStore::columnText(StatementHandle statement, int column) {
    if (statement == 0) return {};
    std::shared_lock guard(lock_);
    sqlite3_stmt* st = asStatement(statement);
    if (column < 0 || column >= sqlite3_data_count(st)) return {};
    const unsigned char* text = sqlite3_column_text(st, column);
    if (text == nullptr) return {};
    int bytes = sqlite3_column_bytes(st, column);
    return utf8ToGbk(std::string_view(reinterpret_cast<const char*>(text), static_cast<size_t>(bytes)));
}

// Out-of-range columns give 0, and the engine itself reads NULL as 0.
int32_t ReferenceStore::columnInt(StatementHandle statement, int column) {
    if (statement == 0) return 0;
    std::shared_lock guard(lock_);
    sqlite3_stmt* st = asStatement(statement);
    if (column < 0 || column >= sqlite3_data_count(st)) return 0;
    return sqlite3_column_int(st, column);
}

bool ReferenceStore::finalize(StatementHandle statement) {
    if (statement == 0) return false;
    std::shared_lock guard(lock_);
    return sqlite3_finalize(asStatement(statement)) == SQLITE_OK;
}

// For example, a column {"Id", 3, 0, flags 1|2} becomes "Id Integer Primary Key AutoIncrement".
// With no columns the result is just "create table X", without parentheses. Names and default text
// are spliced as given, not quoted.
std::string ReferenceStore::createTableSql(std::string_view table, const std::vector<ColumnDef>& columns) {
    std::string sql = "create table ";
    sql += table;
    if (columns.empty()) return sql;
    sql += " (";
    for (size_t i = 0; i < columns.size(); ++i) {
        const ColumnDef& c = columns[i];
        if (i > 0) sql += ",";
        sql += c.name;
        sql += " ";
        sql += typeWord(c.typeCode);
        if (c.size != 0) {
            sql += "(";
            sql += std::to_string(c.size);
            sql += ")";
        }
        if (c.flags != 0) {
            std::string constraint;
            if (c.flags & 1) constraint += "Primary Key";
            if (c.flags & 2) constraint += " AutoIncrement";
            if (c.flags & 4) constraint += " Not Null";
            sql += " ";
            sql += constraint;
        }
        if (!c.defaultText.empty()) {
            sql += " Default ";
            sql += c.defaultText;
        }
    }
    sql += ")";
    return sql;
}

bool ReferenceStore::createTable(std::string_view table, const std::vector<ColumnDef>& columns,
                                 StoreError& error) {
    return exec(createTableSql(table, columns), error);
}

bool ReferenceStore::begin(StoreError& error) {
    return exec("BEGIN", error);
}

bool ReferenceStore::commit(StoreError& error) {
    return exec("COMMIT", error);
}

// Goes through `exec`, so a failed rollback is still logged and kept for `takeFailure`.
bool ReferenceStore::rollback() {
    StoreError ignored;  // a rollback after a failure: the first failure is the one that counts
    return exec("ROLLBACK", ignored);
}

// The alias is checked before any lock or engine call. The statement is prepared with length -1
// because it is plain ASCII built here. A successful attach steps to `SQLITE_DONE`, which is why
// that code also counts as success.
bool ReferenceStore::attach(const std::string& path, std::string_view alias, StoreError& error) {
    error = {};
    if (!isIdentifier(alias)) {
        error = {SQLITE_MISUSE, "not a plain identifier: " + std::string(alias)};
        return false;
    }
    std::shared_lock guard(lock_);
    if (db_ == nullptr) {
        error = notOpen();
        return false;
    }
    // The path is bound as a value, so no file name can change what the statement does. It is the
    // file system's own bytes, so it goes to the engine as it is, without the GBK conversion.
    std::string sql = "Attach Database ? as " + std::string(alias);
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_bind_text(st, 1, path.data(), static_cast<int>(path.size()), SQLITE_TRANSIENT);
        rc = sqlite3_step(st);
    }
    if (rc != SQLITE_OK && rc != SQLITE_DONE) {
        error = engineError(db_, rc);
        noteFailure(error);
    }
    sqlite3_finalize(st);
    noteWrite();
    return !error.failed();
}

bool ReferenceStore::detach(std::string_view alias, StoreError& error) {
    error = {};
    if (!isIdentifier(alias)) {
        error = {SQLITE_MISUSE, "not a plain identifier: " + std::string(alias)};
        return false;
    }
    return exec("Detach Database " + std::string(alias), error);
}

// Own writes sit in the upper 32 bits and the engine's data version in the lower 32. For example,
// 5 writes and data version 2 give (5 << 32) + 2. With the store closed, the lower part is 0.
uint64_t ReferenceStore::contentVersion() const {
    // Another connection to the same file (a test's fixture, a second program) changes it unseen by
    // the count of our own writes; the engine's data version tells.
    uint64_t others = 0;
    {
        std::shared_lock guard(lock_);
        sqlite3_stmt* st = nullptr;
        if (db_ != nullptr && sqlite3_prepare_v2(db_, "PRAGMA data_version", -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            others = static_cast<uint64_t>(sqlite3_column_int64(st, 0));
        sqlite3_finalize(st);
    }
    return (writes_.load(std::memory_order_acquire) << 32) + (others & 0xFFFFFFFFu);
}

// Each slot lives behind a `unique_ptr` and is never erased, so the reference returned stays valid
// while the map grows and after `dropDerived`.
ReferenceStore::DerivedSlot& ReferenceStore::derivedSlot(std::type_index type) {
    std::lock_guard guard(derivedLock_);
    std::unique_ptr<DerivedSlot>& slot = derived_[type];
    if (!slot) slot = std::make_unique<DerivedSlot>();
    return *slot;
}

// Only the values are reset; the slots themselves remain for later callers.
void ReferenceStore::dropDerived() {
    // The slots are gathered first and emptied one by one without the map's lock: a making holds its
    // slot's lock and may ask the map for another slot.
    std::vector<DerivedSlot*> slots;
    {
        std::lock_guard guard(derivedLock_);
        for (auto& entry : derived_) slots.push_back(entry.second.get());
    }
    for (DerivedSlot* slot : slots) {
        std::lock_guard making(slot->making);
        slot->value.reset();
    }
}

}  // namespace lumivo
