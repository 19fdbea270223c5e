#include "refdata/reference_load.h"

#include "refdata/schema.h"
#include "text/gbk_literal.h"

namespace lumivo {

bool loadReferenceData(ReferenceStore& store, const std::string& dataFile,
                       const LoadFailureHandler& onFailure) {
    auto fail = [&](const std::string& message) {
        if (onFailure) onFailure(message);
        return false;
    };
    if (!store.open()) return fail("打开内存数据库失败！"_gbk);

    std::string error;
    for (const TableDef& table : referenceTables()) {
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
        if (!store.exec("insert into " + table.name + " select * from new_db." + table.name, error)) {
            store.rollback();
            store.close();
            return fail(error);
        }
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
    return true;
}

}  // namespace lumivo
