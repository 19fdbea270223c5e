/*
 * Exercises ReferenceStore, the connection behind the reference data, and the Statement its select
 * returns. A select leaves its Statement on the first row; a failure is kept both on the Statement
 * and, for the thread that met it, in the store until takeFailure takes the first one. Values made
 * through derived are kept per type and made again after any write, whether through exec or
 * select, and after a close and open; callers keep the pointer they already hold. The OpenStore
 * fixture opens the store without a file and creates a table t of an Id and a name before each
 * test.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "refdata/reference_store.h"
#include "support/fixture_db.h"
#include "text/gbk.h"
#include "text/gbk_literal.h"

namespace lumivo {
namespace {

class OpenStore : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(store.open());
        StoreError error;
        ASSERT_TRUE(store.exec("create table t (Id Integer, 名 VarChar(20))"_gbk, error)) << error.engineText;
    }
    ReferenceStore store;
};

// The engine's own text carries the syntax error; takeFailure gives the same code once and then an
// empty error, so a failure is reported at most once.
TEST_F(OpenStore, QueryThatDoesNotParseFailsWithTheEngineReason) {
    Statement st = store.select("selec oops");
    EXPECT_FALSE(st.hasRow());
    ASSERT_TRUE(st.failed());
    EXPECT_NE(st.error().engineText.find("syntax error"), std::string::npos) << st.error().engineText;
    // The failure is kept for the thread that met it until it is taken, once.
    EXPECT_EQ(store.takeFailure().code, st.error().code);
    EXPECT_FALSE(store.takeFailure().failed());
}

// No row is not a failure: reading any column without a current row gives empty text and zero, and
// next stays false.
TEST_F(OpenStore, QueryWithoutRowsReadsAsEmptyAndIsNoFailure) {
    Statement st = store.select("select * from t where Id = 99");
    EXPECT_FALSE(st.hasRow());
    EXPECT_FALSE(st.failed());
    EXPECT_EQ(st.text(1), "");
    EXPECT_EQ(st.integer(0), 0);
    EXPECT_FALSE(st.next());
    EXPECT_FALSE(store.takeFailure().failed());
}

TEST_F(OpenStore, FirstRowIsCurrentAndTextComesBackByteForByte) {
    StoreError error;
    // The name mixes GBK characters with quote marks of two kinds; bound through ?, it must come
    // back byte for byte.
    const std::string name = "欧阳修\"‘"_gbk;
    const SqlValue row1[] = {int64_t{1}, name};
    const SqlValue row2[] = {int64_t{2}, "李白"_gbk};
    ASSERT_TRUE(store.exec("insert into t values (?, ?)", row1, error)) << error.engineText;
    ASSERT_TRUE(store.exec("insert into t values (?, ?)", row2, error)) << error.engineText;
    {
        // The Statement is already on row 1 before any next; next moves to row 2 and then returns
        // false past the end.
        Statement st = store.select("select * from t");
        EXPECT_EQ(st.integer(0), 1);
        EXPECT_EQ(st.text(1), name);
        EXPECT_TRUE(st.next());
        EXPECT_EQ(st.text(1), "李白"_gbk);
        EXPECT_FALSE(st.next());
        EXPECT_FALSE(st.failed());
    }
    // A bound value is a value: quotes and SQL in it change nothing.
    const SqlValue evil[] = {std::string("\" or 1=1 --")};
    // evil is bound, so its quotes and its "or 1=1" are compared as a plain name, which matches
    // neither row.
    EXPECT_FALSE(store.select("select * from t where 名=?"_gbk, evil).hasRow());
}

TEST_F(OpenStore, FailingExecReportsTheEngineMessageInGbk) {
    StoreError error;
    EXPECT_FALSE(store.exec("select * from 不存在"_gbk, error));
    // The engine's text arrives converted to GBK, so the Chinese table name comes back whole;
    // plainReason maps this failure to a fixed wording, and a later successful exec clears error.
    EXPECT_EQ(gbkToUtf8(error.engineText), "no such table: 不存在");
    EXPECT_EQ(gbkToUtf8(plainReason(error)), "数据文件的内容与本程序不符");
    EXPECT_TRUE(store.exec("select 1", error));
    EXPECT_FALSE(error.failed());
}

TEST_F(OpenStore, ATransactionThatCannotBeginOrCommitSaysWhy) {
    StoreError error;
    // A begin inside an open transaction and a commit with none open both fail in the engine, and
    // readFailureMessage must contain the plain reason.
    ASSERT_TRUE(store.begin(error));
    EXPECT_FALSE(store.begin(error));  // no transaction within a transaction
    EXPECT_TRUE(error.failed());
    ASSERT_TRUE(store.commit(error));
    EXPECT_FALSE(store.commit(error));  // nothing left to commit
    EXPECT_TRUE(error.failed());
    EXPECT_NE(readFailureMessage(error).find(plainReason(error)), std::string::npos);
}

// A store never opened: close reports false, select gives a Statement whose reason says the data
// are not open, and exec and attach set error whatever the alias string holds.
TEST(ReferenceStore, AClosedStoreFailsWithItsReason) {
    ReferenceStore store;
    EXPECT_FALSE(store.close());
    Statement st = store.select("select 1");
    EXPECT_FALSE(st.hasRow());
    EXPECT_EQ(gbkToUtf8(plainReason(st.error())), "参考数据没有打开");
    EXPECT_EQ(st.text(0), "");
    EXPECT_EQ(st.integer(0), 0);
    EXPECT_FALSE(st.next());
    StoreError error;
    EXPECT_FALSE(store.exec("select 1", error));
    EXPECT_TRUE(error.failed());
    EXPECT_FALSE(store.attach("/nonexistent", "x; drop table t", error));
    EXPECT_TRUE(error.failed());
}

TEST(ReferenceStore, StatementOutlivingCloseStaysSafe) {
    ReferenceStore store;
    ASSERT_TRUE(store.open());
    // The Statement holds the first of two rows when close runs; a new select afterwards finds
    // nothing, while st, made before, can still be stepped.
    Statement st = store.select("select 1 union all select 2");
    EXPECT_TRUE(st.hasRow());
    EXPECT_TRUE(store.close());
    EXPECT_FALSE(store.isOpen());
    EXPECT_FALSE(store.select("select 1").hasRow());
    // The connection lives on until its last statement goes: stepping and releasing it stay safe
    // (close interrupted it, so the step reports the interruption).
    EXPECT_FALSE(st.next());
    EXPECT_TRUE(st.failed());
}

TEST(ReferenceStore, FailuresAreKeptForTheThreadThatMetThem) {
    ReferenceStore store;
    ASSERT_TRUE(store.open());
    // A failure met on another thread is not kept for this one.
    std::thread([&] { store.select("selec oops"); }).join();
    EXPECT_FALSE(store.takeFailure().failed());
    store.select("selec oops");
    // abs of the lowest 64-bit integer overflows at run time; being the second failure, it does
    // not replace the syntax error kept first.
    store.select("select abs(-9223372036854775807 - 1)");
    // The first failure is the one kept.
    EXPECT_NE(store.takeFailure().engineText.find("syntax error"), std::string::npos);
    // A table that is missing is one added later that the file lacks: its readers say so themselves.
    EXPECT_TRUE(store.select("select * from nothing_here").failed());
    EXPECT_FALSE(store.takeFailure().failed());
}

TEST(ReferenceStore, ManyThreadsShareOneConnection) {
    ReferenceStore store;
    ASSERT_TRUE(store.open());
    StoreError error;
    ASSERT_TRUE(store.exec("create table n (v Integer)", error));
    // Values 0 to 99, one exec each, written into the statement text itself.
    for (int i = 0; i < 100; ++i) store.exec("insert into n values (" + std::to_string(i) + ")", error);
    std::vector<std::thread> threads;
    std::atomic<int> wrong{0};
    // Four threads each make 200 bound lookups over the same store; any answer that differs from
    // its key counts as wrong, and wrong must stay zero.
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 200; ++i) {
                // i % 100 cycles the key through every inserted value, so for i = 137 the lookup
                // is 37.
                const SqlValue key[] = {int64_t{i % 100}};
                if (store.select("select v from n where v=?", key).integer(0) != i % 100) ++wrong;
            }
        });
    for (auto& th : threads) th.join();
    EXPECT_EQ(wrong, 0);
}

// What a run works out from the store: the rows of t, counted by each making.
struct RowsOfT {
    // The count of t when the value was made.
    int rows = 0;
    // The counter's value after this making, so two results with the same making came from one
    // run.
    int making = 0;
};

// Shared by all tests, so tests compare counts before and after rather than fixed numbers.
std::atomic<int> makings{0};

std::shared_ptr<const RowsOfT> rowsOfT(ReferenceStore& store) {
    // derived keys its cache by RowsOfT, so calls share one result until a write or a reopen makes
    // it again.
    return store.derived<RowsOfT>([](ReferenceStore& s) {
        return RowsOfT{s.select("select count(*) from t").integer(0), ++makings};
    });
}

TEST_F(OpenStore, ADerivedValueIsMadeOnceAndMadeAgainWhenTheContentsChange) {
    const std::shared_ptr<const RowsOfT> first = rowsOfT(store);
    EXPECT_EQ(first->rows, 0);
    // Reads leave it as it is.
    store.select("select * from t");
    EXPECT_EQ(rowsOfT(store), first);

    // Each kind of write makes it again; what a caller holds stays as it was.
    StoreError error;
    // Runs one write, checks that exactly one new making followed and that asking again returns
    // the same pointer, and returns the new row count.
    const auto afterWrite = [&](auto&& write) {
        const int before = makings;
        write();
        const std::shared_ptr<const RowsOfT> now = rowsOfT(store);
        EXPECT_EQ(makings, before + 1);
        EXPECT_EQ(rowsOfT(store), now);
        return now->rows;
    };
    const SqlValue row[] = {int64_t{1}, "李白"_gbk};
    EXPECT_EQ(afterWrite([&] { store.exec("insert into t values (2, 'x')", error); }), 1);
    EXPECT_EQ(afterWrite([&] { store.exec("insert into t values (?, ?)", row, error); }), 2);
    // A select that inserts or deletes counts as a write too.
    EXPECT_EQ(afterWrite([&] { store.select("insert into t values (3, 'y')"); }), 3);
    EXPECT_EQ(afterWrite([&] { store.select("delete from t where Id = 3"); }), 2);
    // first still says 0: a made value is never changed in place, a new one replaces it.
    EXPECT_EQ(first->rows, 0);

    // A closed store holds nothing; opened again, it is made from what is there now.
    ASSERT_TRUE(store.close());
    ASSERT_TRUE(store.open());
    ASSERT_TRUE(store.exec("create table t (Id Integer)", error));
    // The empty lambda writes nothing, yet a new making happens after close and open, and counts
    // the new empty t.
    EXPECT_EQ(afterWrite([] {}), 0);
}

TEST(ReferenceStore, ADerivedValueSeesWhatAnotherConnectionWrote) {
    testing::TempDir dir;
    const std::string file = (dir.path() / "shared.db").string();
    ReferenceStore reader, writer;
    ASSERT_TRUE(writer.open(file, true));
    StoreError error;
    ASSERT_TRUE(writer.exec("create table t (Id Integer)", error));
    ASSERT_TRUE(reader.open(file));
    // Only writer changes the file, so reader must notice writes it did not make itself to report
    // 1 here.
    EXPECT_EQ(rowsOfT(reader)->rows, 0);
    ASSERT_TRUE(writer.exec("insert into t values (1)", error));
    EXPECT_EQ(rowsOfT(reader)->rows, 1);
}

// Threads that ask at once wait for one making; a making may ask for another kind of value.
TEST(ReferenceStore, ThreadsAskingAtOnceShareOneMaking) {
    // A second kind of derived value whose making asks for RowsOfT, so one making runs inside
    // another.
    struct Outer {
        std::shared_ptr<const RowsOfT> inner;
    };
    ReferenceStore store;
    ASSERT_TRUE(store.open());
    StoreError error;
    ASSERT_TRUE(store.exec("create table t (Id Integer)", error));
    ASSERT_TRUE(store.exec("insert into t values (1)", error));
    const int before = makings;
    // Four threads ask for Outer at once; RowsOfT is made once in all, and each slot ends up with
    // the same Outer pointer.
    std::vector<std::shared_ptr<const Outer>> got(4);
    std::vector<std::thread> threads;
    for (auto& slot : got)
        threads.emplace_back(
            [&] { slot = store.derived<Outer>([](ReferenceStore& s) { return Outer{rowsOfT(s)}; }); });
    for (auto& th : threads) th.join();
    EXPECT_EQ(makings, before + 1);
    for (const auto& g : got) {
        EXPECT_EQ(g, got.front());
        EXPECT_EQ(g->inner->rows, 1);
    }
    // Closing while another thread makes a value neither blocks nor breaks either.
    std::thread asking([&] {
        for (int i = 0; i < 50; ++i) rowsOfT(store);
    });
    store.close();
    asking.join();
    // After close, with the asking thread done, a new value is made from the closed store, where
    // the count reads as 0.
    EXPECT_EQ(rowsOfT(store)->rows, 0);
}

TEST(CreateTableSql, WritesTheColumnListAsDeclared) {
    struct Case {
        std::vector<ColumnDef> columns;
        std::string sql;
    };
    // Each case pairs a column list with its expected statement: an empty list writes no
    // parentheses, a zero size writes no (n), and the flags and the default add the trailing
    // clauses, including the double blank before Not Null.
    const Case cases[] = {
        {{{"Id", 3, 10, 0, ""}, {"汉字"_gbk, 10, 2, 0, ""}},
         "create table T (Id Integer(10),汉字 VarChar(2))"},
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
