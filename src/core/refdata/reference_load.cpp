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

bool setAsideImpossibleRows(ReferenceStore& store, int& count, std::string& error) {
    const ImpossibleRows checks[] = {
        {"ND_CNWord"_gbk, strokesOutOfRange("简体笔画数"_gbk) + " or " + strokesOutOfRange("繁体笔画数"_gbk) +
                              " or ifnull(五行属性, '') not in ('金', '木', '水', '火', '土')"_gbk},
        {"ND_八一灵动数"_gbk, "ifnull(吉凶, '') not in "_gbk + verdictWords()},
        {"ND_三才配置"_gbk, "ifnull(吉凶, '') not in "_gbk + verdictWords()},
        {"ND_姓氏字形"_gbk, strokesOutOfRange("笔画数"_gbk)},
    };
    for (const ImpossibleRows& check : checks) {
        if (!hasReferenceTable(store, check.table)) continue;
        int rows = 0;
        {
            // Finalized before the delete runs on the same table.
            Statement counted =
                store.select("select count(*) from " + check.table + " where " + check.condition);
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
bool copyOptionalTable(ReferenceStore& store, const TableDef& table) {
    const SqlValue key[] = {table.name};
    {
        Statement columns = store.select("select count(*) from pragma_table_info(?, 'new_db')", key);
        if (!columns.hasRow() || columns.integer(0) != static_cast<int32_t>(table.columns.size()))
            return true;
    }
    std::string error;
    if (!store.createTable(table.name, table.columns, error)) return false;
    if (store.exec("insert into " + table.name + " select * from new_db." + table.name, error)) return true;
    return store.exec("drop table " + table.name, error);
}

}  // namespace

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

    std::string error;
    for (const TableDef& table : referenceTables()) {
        if (table.optional) continue;  // created below only when the data file has it
        if (!store.createTable(table.name, table.columns, error)) {
            store.close();
            return fail(error);
        }
    }
    if (!store.attach(dataFile, "new_db", error)) {
        fail("将磁盘数据库附加到内存数据库失败！"_gbk);
        store.close();
        return false;
    }
    // Every step of the copy is checked: a copy that did not commit must not be reported as loaded.
    if (!store.begin()) {
        store.close();
        return fail("打开内存数据库失败！"_gbk);
    }
    for (const TableDef& table : referenceTables()) {
        if (table.optional) continue;
        if (!store.exec("insert into " + table.name + " select * from new_db." + table.name, error)) {
            store.rollback();
            store.close();
            return fail(error);
        }
    }
    // A file made before a table was added still loads: the table stays away, and what reads it says
    // that the file lacks it.
    for (const TableDef& table : referenceTables())
        if (table.optional && !copyOptionalTable(store, table)) {
            store.rollback();
            store.close();
            return fail("复制数据失败！"_gbk);
        }
    int setAside = 0;
    if (!setAsideImpossibleRows(store, setAside, error)) {
        store.rollback();
        store.close();
        return fail(error);
    }
    if (!store.commit()) {
        store.rollback();
        store.close();
        return fail("复制数据失败！"_gbk);
    }
    store.detach("new_db", error);

    // Index the three lookup columns; a failure here only costs speed.
    for (const std::string& sql : {"CREATE INDEX NewIndex1 on ND_CNWord(汉字 ASC)"_gbk,
                                   "CREATE INDEX NewIndex2 on ND_八一灵动数(Id ASC)"_gbk,
                                   "CREATE INDEX NewIndex3 on ND_三才配置(三才 ASC)"_gbk}) {
        store.select(sql);
    }
    if (setAside > 0 && onMessage) onMessage(setAsideMessage(setAside));
    return true;
}

}  // namespace lumivo
