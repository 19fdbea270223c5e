#include "refdata/reference_load.h"

#include "refdata/schema.h"
#include "text/gbk_literal.h"

namespace lumivo {
namespace {

// The rows no lookup may use, by table: a condition true for every value that cannot be right. A
// missing value (NULL) counts as wrong too.
struct ImpossibleRows {
    const std::string& table;
    std::string condition;
};

std::string strokesOutOfRange(const std::string& column) {
    return "not (typeof(" + column + ") = 'integer' and " + column + " between 1 and 64)";
}

const std::string& verdictWords() {
    return "('大吉', '吉', '中', '凶', '大凶')"_gbk;
}

bool setAsideImpossibleRows(ReferenceStore& store, int& count, StoreError& error, std::string& failedTable) {
    const ImpossibleRows checks[] = {
        {"ND_CNWord"_gbk, strokesOutOfRange("简体笔画数"_gbk) + " or " + strokesOutOfRange("繁体笔画数"_gbk) +
                              " or ifnull(五行属性, '') not in ('金', '木', '水', '火', '土')"_gbk},
        {"ND_八一灵动数"_gbk, "ifnull(吉凶, '') not in "_gbk + verdictWords()},
        {"ND_三才配置"_gbk, "ifnull(吉凶, '') not in "_gbk + verdictWords()},
        {"ND_姓氏字形"_gbk, strokesOutOfRange("笔画数"_gbk)},
    };
    for (const ImpossibleRows& check : checks) {
        if (!hasReferenceTable(store, check.table)) continue;
        failedTable = check.table;
        int rows = 0;
        {
            // Finalized before the delete runs on the same table.
            Statement counted =
                store.select("select count(*) from " + check.table + " where " + check.condition);
            if (counted.failed()) {
                error = counted.error();
                return false;
            }
            rows = counted.hasRow() ? counted.integer(0) : 0;
        }
        if (rows == 0) continue;
        if (!store.exec("delete from " + check.table + " where " + check.condition, error)) return false;
        count += rows;
    }
    return true;
}

// Creates and fills an optional table when the data file has it with the expected columns; a file
// without it, or with another shape of it, simply goes without. False only when the in-memory
// database itself fails.
bool copyOptionalTable(ReferenceStore& store, const TableDef& table, StoreError& error) {
    const SqlValue key[] = {table.name};
    {
        Statement columns = store.select("select count(*) from pragma_table_info(?, 'new_db')", key);
        if (columns.failed()) {
            error = columns.error();
            return false;
        }
        if (!columns.hasRow() || columns.integer(0) != static_cast<int32_t>(table.columns.size()))
            return true;
    }
    if (!store.createTable(table.name, table.columns, error)) return false;
    if (store.exec("insert into " + table.name + " select * from new_db." + table.name, error)) return true;
    // The copy's own failure is the file's business (the table goes without); only a failed drop is
    // the database's.
    store.takeFailure();
    return store.exec("drop table " + table.name, error);
}

}  // namespace

std::string loadFailureMessage(const StoreError& error, const std::string& table) {
    const std::string where =
        table.empty() ? std::string() : "：数据文件中的 "_gbk + table + " 表无法读入"_gbk;
    return "载入参考数据失败"_gbk + where + "（"_gbk + plainReason(error) +
           "），起名、评分和查询都将没有结果。"_gbk;
}

std::string setAsideMessage(int rows) {
    return "参考数据中有 "_gbk + std::to_string(rows) +
           " 行数值不合常理（笔画数不在 1 到 64 "
           "之间、五行不是金木水火土之一或吉凶不是大吉、吉、中、凶、大凶之一），"
           "这些行已弃置不用，相关的字或数理按缺少资料处理。"_gbk;
}

bool loadReferenceData(ReferenceStore& store, const std::string& dataFile,
                       const LoadMessageHandler& onMessage) {
    auto fail = [&](const std::string& message) {
        if (onMessage) onMessage(message);
        return false;
    };
    if (!store.open()) return fail("打开内存数据库失败！"_gbk);

    StoreError error;
    std::string table;  // GBK, the table being read when a failure is about one
    // Every failure below leaves the store closed and says why in plain words; the engine's own words
    // went to the log when the store met them.
    auto failWith = [&](bool rollBack) {
        if (rollBack) store.rollback();
        store.close();
        store.takeFailure();
        return fail(loadFailureMessage(error, table));
    };
    for (const TableDef& def : referenceTables()) {
        if (def.optional) continue;  // created below only when the data file has it
        table = def.name;
        if (!store.createTable(def.name, def.columns, error)) return failWith(false);
    }
    table.clear();
    if (!store.attach(dataFile, "new_db", error)) {
        fail("将磁盘数据库附加到内存数据库失败！"_gbk);
        store.close();
        store.takeFailure();
        return false;
    }
    // Every step of the copy is checked: a copy that did not commit must not be reported as loaded.
    if (!store.begin(error)) return failWith(false);
    for (const TableDef& def : referenceTables()) {
        if (def.optional) continue;
        table = def.name;
        if (!store.exec("insert into " + def.name + " select * from new_db." + def.name, error))
            return failWith(true);
    }
    // A file made before a table was added still loads: the table stays away, and what reads it says
    // that the file lacks it.
    for (const TableDef& def : referenceTables()) {
        table = def.name;
        if (def.optional && !copyOptionalTable(store, def, error)) return failWith(true);
    }
    int setAside = 0;
    if (!setAsideImpossibleRows(store, setAside, error, table)) return failWith(true);
    table.clear();
    if (!store.commit(error)) return failWith(true);
    store.detach("new_db", error);

    // Index the three lookup columns; a failure here only costs speed.
    for (const std::string& sql : {"CREATE INDEX NewIndex1 on ND_CNWord(汉字 ASC)"_gbk,
                                   "CREATE INDEX NewIndex2 on ND_八一灵动数(Id ASC)"_gbk,
                                   "CREATE INDEX NewIndex3 on ND_三才配置(三才 ASC)"_gbk}) {
        store.select(sql);
    }
    // What failed after the commit (detach, an index) costs nothing the user would notice.
    store.takeFailure();
    if (setAside > 0 && onMessage) onMessage(setAsideMessage(setAside));
    return true;
}

}  // namespace lumivo
