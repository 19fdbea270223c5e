#include <gtest/gtest.h>

#include <thread>

#include "refdata/reference_store.h"
#include "text/gbk.h"
#include "text/gbk_literal.h"

namespace lumivo {
namespace {

class OpenStore : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(store.open());
        std::string error;
        ASSERT_TRUE(store.exec("create table t (Id Integer, 名 VarChar(20))"_gbk, error)) << error;
    }
    ReferenceStore store;
};

TEST_F(OpenStore, QueryThatDoesNotParseGivesNoStatement) { EXPECT_EQ(store.query("selec oops"), 0u); }

TEST_F(OpenStore, QueryWithoutRowsReadsAsEmpty) {
    StatementHandle st = store.query("select * from t where Id = 99");
    ASSERT_NE(st, 0u);
    EXPECT_EQ(store.columnText(st, 1), "");
    EXPECT_EQ(store.columnInt(st, 0), 0);
    EXPECT_FALSE(store.nextRow(st));
    EXPECT_TRUE(store.finalize(st));
}

TEST_F(OpenStore, FirstRowIsCurrentAndTextComesBackByteForByte) {
    std::string error;
    const std::string name = "欧阳修\"‘"_gbk;
    const SqlValue row1[] = {int64_t{1}, name};
    const SqlValue row2[] = {int64_t{2}, "李白"_gbk};
    ASSERT_TRUE(store.exec("insert into t values (?, ?)", row1, error)) << error;
    ASSERT_TRUE(store.exec("insert into t values (?, ?)", row2, error)) << error;
    StatementHandle st = store.query("select * from t");
    EXPECT_EQ(store.columnInt(st, 0), 1);
    EXPECT_EQ(store.columnText(st, 1), name);
    EXPECT_TRUE(store.nextRow(st));
    EXPECT_EQ(store.columnText(st, 1), "李白"_gbk);
    EXPECT_FALSE(store.nextRow(st));
    store.finalize(st);

    // A bound value is a value: quotes and SQL in it change nothing.
    const SqlValue evil[] = {std::string("\" or 1=1 --")};
    st = store.query("select * from t where 名=?"_gbk, evil);
    EXPECT_EQ(store.columnText(st, 1), "");
    store.finalize(st);
}

TEST_F(OpenStore, FailingExecReportsTheEngineMessageInGbk) {
    std::string error;
    EXPECT_FALSE(store.exec("select * from 不存在"_gbk, error));
    EXPECT_EQ(gbkToUtf8(error), "no such table: 不存在");
    EXPECT_TRUE(store.exec("select 1", error));
    EXPECT_EQ(error, "");
}

TEST(ReferenceStore, HandleZeroAndAClosedStoreFailQuietly) {
    ReferenceStore store;
    EXPECT_FALSE(store.close());
    EXPECT_FALSE(store.nextRow(0));
    EXPECT_FALSE(store.finalize(0));
    EXPECT_EQ(store.columnText(0, 0), "");
    EXPECT_EQ(store.columnInt(0, 0), 0);
    EXPECT_EQ(store.query("select 1"), 0u);
    std::string error;
    EXPECT_FALSE(store.exec("select 1", error));
    EXPECT_FALSE(store.attach("/nonexistent", "x; drop table t", error));
}

TEST(ReferenceStore, StatementOutlivingCloseStaysSafe) {
    ReferenceStore store;
    ASSERT_TRUE(store.open());
    StatementHandle st = store.query("select 1 union all select 2");
    EXPECT_TRUE(store.close());
    EXPECT_FALSE(store.isOpen());
    EXPECT_EQ(store.query("select 1"), 0u);
    // The connection lives on until its last statement goes: stepping and releasing it stay safe
    // (close interrupted it, so both report the interruption).
    EXPECT_FALSE(store.nextRow(st));
    store.finalize(st);
}

TEST(ReferenceStore, ManyThreadsShareOneConnection) {
    ReferenceStore store;
    ASSERT_TRUE(store.open());
    std::string error;
    ASSERT_TRUE(store.exec("create table n (v Integer)", error));
    for (int i = 0; i < 100; ++i) store.exec("insert into n values (" + std::to_string(i) + ")", error);
    std::vector<std::thread> threads;
    std::atomic<int> wrong{0};
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 200; ++i) {
                const SqlValue key[] = {int64_t{i % 100}};
                StatementHandle st = store.query("select v from n where v=?", key);
                if (store.columnInt(st, 0) != i % 100) ++wrong;
                store.finalize(st);
            }
        });
    for (auto& th : threads) th.join();
    EXPECT_EQ(wrong, 0);
}

TEST(CreateTableSql, WritesTheColumnListAsDeclared) {
    struct Case {
        std::vector<ColumnDef> columns;
        std::string sql;
    };
    const Case cases[] = {
        {{{"Id", 3, 10, 0, ""}, {"汉字"_gbk, 10, 2, 0, ""}}, "create table T (Id Integer(10),汉字 VarChar(2))"},
        {{}, "create table T"},
        {{{"a", 12, 0, 0, ""}}, "create table T (a Text)"},
        {{{"a", 3, 0, 3, ""}}, "create table T (a Integer Primary Key AutoIncrement)"},
        {{{"a", 3, 0, 4, "0"}}, "create table T (a Integer  Not Null Default 0)"},
        {{{"a", 9, 5, 1, ""}}, "create table T (a (5) Primary Key)"},
    };
    for (const Case& c : cases) EXPECT_EQ(gbkToUtf8(ReferenceStore::createTableSql("T", c.columns)), c.sql);
}

}  // namespace
}  // namespace lumivo
