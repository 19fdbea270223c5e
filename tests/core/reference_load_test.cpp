/*
 * Exercises loadReferenceData, which copies the tables of a data file into a ReferenceStore and
 * passes any problem to a callback as GBK text. The load helper turns each message into UTF-8 and
 * keeps it beside the returned flag, so each test can check both. The fixture files come from
 * writeFixtureDb and are sometimes altered first: removed after loading, cut in half, given a
 * table of another column count, or edited through sqlite3 to hold values that cannot be right. A
 * failed load leaves the store closed with one message, a load with damaged rows gives one counted
 * message, and a sound file gives none.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <fstream>

#include "refdata/reference_load.h"
#include "refdata/reference_store.h"
#include "support/fixture_db.h"
#include "text/gbk.h"
#include "text/gbk_literal.h"

namespace lumivo {
namespace {

using lumivo::testing::TempDir;
using lumivo::testing::writeFixtureDb;

// What one load gave: the flag loadReferenceData returned and the messages it passed to the
// callback, in the order they came.
struct LoadResult {
    bool ok;
    std::vector<std::string> messages;  // UTF-8
};

// The lambda captures r by reference, so messages land in the same object whose ok field is set
// once the call returns.
LoadResult load(ReferenceStore& store, const std::string& file) {
    LoadResult r{};
    r.ok = loadReferenceData(store, file, [&](const std::string& m) { r.messages.push_back(gbkToUtf8(m)); });
    return r;
}

TEST(LoadReferenceData, CopiesEveryTableIntoMemory) {
    TempDir dir;
    writeFixtureDb(dir.path() / "namedata.db");
    ReferenceStore store;
    LoadResult r = load(store, (dir.path() / "namedata.db").string());
    ASSERT_TRUE(r.ok);
    EXPECT_TRUE(r.messages.empty());
    // The file may go: the data now live in memory.
    std::filesystem::remove(dir.path() / "namedata.db");

    // The key is bound as GBK because the store keeps its text in that encoding; reading column 6
    // of the row shows that its values came through, not only the table.
    const SqlValue key[] = {"明"_gbk};
    EXPECT_EQ(store.select("select * from ND_CNWord where 汉字=?"_gbk, key).integer(6), 8);

    // With an explicit order by OrderId the poets come in that order, which differs from the plain
    // select below, where 李白 is first.
    std::vector<std::string> poets;
    store.forEachRow("select * from ND_Poet order by OrderId ASC", {},
                     [&](const Statement& st) { poets.push_back(gbkToUtf8(st.text(1))); });
    EXPECT_EQ(poets, (std::vector<std::string>{"诗经", "李白", "杜甫"}));

    // No order: the file's order.
    EXPECT_EQ(gbkToUtf8(store.select("select * from ND_Poet").text(1)), "李白");
}

TEST(LoadReferenceData, FailuresLeaveTheStoreClosedWithTheirMessage) {
    TempDir dir;
    ReferenceStore missing;
    // A file that does not exist fails at the attach step, so the message is the fixed one for a
    // failed attach, not an engine text.
    LoadResult r = load(missing, (dir.path() / "nothing.db").string());
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.messages, std::vector<std::string>{"将磁盘数据库附加到内存数据库失败！"});
    EXPECT_FALSE(missing.isOpen());

    // Not a database at all.
    std::ofstream(dir.path() / "text.db") << "this is not a database, just some words that fill a page\n";
    ReferenceStore garbage;
    r = load(garbage, (dir.path() / "text.db").string());
    EXPECT_FALSE(r.ok);
    // Only the count of messages is fixed here, not their wording.
    EXPECT_EQ(r.messages.size(), 1u);
    EXPECT_FALSE(garbage.isOpen());

    // An empty file is an empty database: the first copy finds no table.
    std::ofstream(dir.path() / "empty.db").flush();
    ReferenceStore empty;
    r = load(empty, (dir.path() / "empty.db").string());
    EXPECT_FALSE(r.ok);
    ASSERT_EQ(r.messages.size(), 1u);
    // The message must name the table that could not be copied.
    EXPECT_NE(r.messages[0].find("ND_CNWord"), std::string::npos) << r.messages[0];
    EXPECT_FALSE(empty.isOpen());
}

TEST(LoadReferenceData, ATruncatedFileIsRefusedAndLeavesTheStoreClosed) {
    TempDir dir;
    // The fixture with built-in characters is cut to half its size, so the cut lands inside the
    // data and the load must refuse the file rather than keep part of it.
    writeFixtureDb(dir.path() / "namedata.db", {.builtinChars = true});
    std::filesystem::resize_file(dir.path() / "namedata.db",
                                 std::filesystem::file_size(dir.path() / "namedata.db") / 2);
    ReferenceStore store;
    LoadResult r = load(store, (dir.path() / "namedata.db").string());
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.messages.size(), 1u);
    EXPECT_FALSE(store.isOpen());
}

TEST(LoadReferenceData, ATableOfAnotherShapeRollsEverythingBack) {
    TempDir dir;
    // poetColumns = 5 gives ND_Poet a column count the program does not expect, so its copy fails
    // after other tables may already be in.
    writeFixtureDb(dir.path() / "namedata.db", {.poetColumns = 5});
    ReferenceStore store;
    LoadResult r = load(store, (dir.path() / "namedata.db").string());
    EXPECT_FALSE(r.ok);
    // The table and the reason in plain words; the engine's ("table ND_Poet has 4 columns but 5
    // values were supplied") stays in the log.
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0],
              "载入参考数据失败：数据文件中的 ND_Poet 表无法读入（数据文件的内容与本程序不符），"
              "起名、评分和查询都将没有结果。");
    EXPECT_FALSE(store.isOpen());
    // No row even from ND_CNWord, so nothing of the tables copied before the failure remains.
    EXPECT_FALSE(store.select("select * from ND_CNWord").hasRow());
}

TEST(LoadReferenceData, ValuesThatCannotBeRightAreSetAsideAndCounted) {
    TempDir dir;
    const auto file = dir.path() / "namedata.db";
    writeFixtureDb(file);
    // Each damage hits one row of its own.
    const char* damages[] = {
        "update ND_CNWord set 简体笔画数 = 2147483647 where 汉字 = '张'",
        "update ND_CNWord set 繁体笔画数 = -3 where 汉字 = '王'",
        "update ND_CNWord set 简体笔画数 = 65 where 汉字 = '欧'",
        "update ND_CNWord set 繁体笔画数 = 'many' where 汉字 = '阳'",
        "update ND_CNWord set 五行属性 = '风' where 汉字 = '伟'",
        "update ND_CNWord set 五行属性 = NULL where 汉字 = '三'",
        "update ND_八一灵动数 set 吉凶 = '半吉' where Id = 5",
        "update ND_三才配置 set 吉凶 = '' where Id = (select min(Id) from ND_三才配置)",
    };
    // The damage is written straight into the file through sqlite3, outside any ReferenceStore,
    // before the load reads it.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    for (const char* sql : damages)
        ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(db);

    ReferenceStore store;
    LoadResult r = load(store, file.string());
    ASSERT_TRUE(r.ok);
    // The eight damaged rows give one message built by setAsideMessage with their count, not one
    // message each.
    ASSERT_EQ(r.messages, std::vector<std::string>{gbkToUtf8(setAsideMessage(8))});
    EXPECT_NE(r.messages[0].find("8 行"), std::string::npos) << r.messages[0];
    // Set aside: no lookup finds them, so nothing is computed with them; the sound rows stay.
    for (const char* hanzi : {"张", "王", "欧", "阳", "伟", "三"})
        EXPECT_FALSE(
            store.select("select * from ND_CNWord where 汉字=?"_gbk, std::vector<SqlValue>{utf8ToGbk(hanzi)})
                .hasRow())
            << hanzi;
    EXPECT_TRUE(
        store.select("select * from ND_CNWord where 汉字=?"_gbk, std::vector<SqlValue>{"明"_gbk}).hasRow());
    // Id 5 of ND_八一灵动数 is gone while Id 6 stays, so rows are set aside one by one, not whole
    // tables.
    EXPECT_FALSE(store.select("select * from ND_八一灵动数 where Id=5"_gbk).hasRow());
    EXPECT_TRUE(store.select("select * from ND_八一灵动数 where Id=6"_gbk).hasRow());

    // A sound file says nothing.
    writeFixtureDb(file);
    // A freshly written fixture loaded into a new store shows that the message comes only from the
    // damage.
    ReferenceStore sound;
    r = load(sound, file.string());
    EXPECT_TRUE(r.ok);
    EXPECT_TRUE(r.messages.empty());
}

}  // namespace
}  // namespace lumivo
