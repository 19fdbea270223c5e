#include "refdata/reference_load.h"

#include "refdata/schema.h"
#include "text/gbk_literal.h"

namespace lumivo {

bool loadReferenceData(ReferenceStore& store, const std::string& dataFile, const LoadFailureHandler& onFailure) {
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
    store.begin();
    for (const TableDef& table : referenceTables()) {
        if (!store.exec("insert into " + table.name + " select * from new_db." + table.name, error)) {
            store.rollback();
            store.close();
            return fail(error);
        }
    }
    store.commit();
    store.detach("new_db", error);

    // Index the three lookup columns; a failure here only costs speed.
    for (const std::string& sql : {"CREATE INDEX NewIndex1 on ND_CNWord(汉字 ASC)"_gbk,
                                   "CREATE INDEX NewIndex2 on ND_八一灵动数(Id ASC)"_gbk,
                                   "CREATE INDEX NewIndex3 on ND_三才配置(三才 ASC)"_gbk}) {
        store.finalize(store.query(sql));
    }
    return true;
}

}  // namespace lumivo
