// The reference data load at start-up: its failures as messages, and a shutdown while it runs.
#include <sqlite3.h>

#include "app_test_support.h"

namespace lumivo::app::testing {
namespace {

// LoaderTest adds two helpers to AppTest: one writes a data file big enough to keep the loader
// busy, and one waits for the loader's message box.
class LoaderTest : public AppTest {
  protected:
    // A data file large enough that its copy is still running when the window closes.
    void writeLargeDataFile() {
        // The normal data file is written first. The recursive query then adds 400000 rows to
        // ND_全唐诗, each with a 300-character text column (SQLite's printf repeats 'a' 300 times).
        // That is about 120 MB of text, so the copy outlasts the window.
        writeDataFile();
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(dataFile().c_str(), &db), SQLITE_OK);
        const char* fill =
            "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 400000) "
            "INSERT INTO ND_全唐诗 SELECT x, 'title' || x, 'poet', printf('%.300c', 'a'), '', 300 FROM n";
        // On failure, the engine's own error text goes into the test output.
        ASSERT_EQ(sqlite3_exec(db, fill, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        // The connection is closed before any window opens, so the loader sees the finished rows.
        sqlite3_close(db);
    }
    // Polls the open message boxes for up to 20 s and returns the first one. On a timeout it
    // returns nullptr, so the result of qWaitFor itself is not needed.
    QMessageBox* waitForMessage() {
        QMessageBox* found = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                QList<QMessageBox*> boxes = messageBoxes();
                if (!boxes.isEmpty()) found = boxes.first();
                return found != nullptr;
            },
            20000);
        return found;
    }
};

TEST_F(LoaderTest, AMissingDataFileIsToldWithTheErrorIconAndTheProgramStaysUp) {
    MainWindow& w = openWindow();  // no data file written
    QMessageBox* box = waitForMessage();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    EXPECT_EQ(box->text(), QStringLiteral("将磁盘数据库附加到内存数据库失败！"));
    EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
    // A failed attach leaves the store closed, but the window stays visible.
    EXPECT_FALSE(w.context().store.isOpen());
    EXPECT_TRUE(w.isVisible());
}

TEST_F(LoaderTest, ATableOfTheWrongShapeShowsTheEnginesMessage) {
    // Five columns cannot match what the loader expects, so the message must name the table.
    writeDataFile(5);  // ND_Poet with five columns
    MainWindow& w = openWindow();
    QMessageBox* box = waitForMessage();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    EXPECT_TRUE(box->text().contains(QStringLiteral("ND_Poet"))) << box->text().toStdString();
    EXPECT_FALSE(w.context().store.isOpen());
}

TEST_F(LoaderTest, RowsThatCannotBeRightAreSetAsideAndTheUserIsToldHowMany) {
    writeDataFile();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(dataFile().c_str(), &db), SQLITE_OK);
    // 2147483647 is the largest 32-bit int, and -1 is a negative stroke count. These two damaged
    // rows are the "2" the message has to report.
    const char* damage = "update ND_CNWord set 简体笔画数 = 2147483647 where 汉字 = '张';"
                         "update ND_CNWord set 繁体笔画数 = -1 where 汉字 = '王'";
    ASSERT_EQ(sqlite3_exec(db, damage, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
    MainWindow& w = openWindow();
    QSignalSpy loaded(w.referenceLoader(), &ReferenceLoader::finished);
    QMessageBox* box = waitForMessage();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->text().contains(QStringLiteral("有 2 行数值不合常理"))) << box->text().toStdString();
    EXPECT_TRUE(box->text().contains(QStringLiteral("弃置不用"))) << box->text().toStdString();
    // The signal may already have come while waitForMessage spun the event loop. Calling wait()
    // then would time out, so an existing entry counts as done.
    ASSERT_TRUE(loaded.size() == 1 || loaded.wait(20000));
    // The first argument is true: the load still succeeds once the damaged rows are set aside.
    EXPECT_TRUE(loaded.at(0).at(0).toBool());
    EXPECT_TRUE(w.context().store.isOpen());
}

TEST_F(LoaderTest, ClosingWhileTheDataAreStillCopiedStopsTheLoaderQuietly) {
    writeLargeDataFile();
    // Close at different moments of the load: at once, and after a few turns of the event loop.
    for (int turns : {0, 1, 5, 20}) {
        MainWindow& w = openWindow();
        ReferenceLoader* loader = w.referenceLoader();
        // Each turn processes events for at most 5 ms. With turns 0, 1, 5 and 20, the close falls
        // at different points of the copy.
        for (int i = 0; i < turns; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        w.close();
        // close() has to stop the loader before it returns, because running() is read right after
        // it.
        EXPECT_FALSE(loader->running()) << turns;
        EXPECT_FALSE(w.context().store.isOpen()) << turns;
        // Whatever the loader had queued before it stopped is not shown after the shutdown.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        EXPECT_TRUE(messageBoxes().isEmpty()) << turns;
        EXPECT_FALSE(w.context().store.isOpen()) << turns;
        // Each pass closes its window, so the next openWindow starts fresh.
        closeWindow();
    }
}

TEST_F(LoaderTest, ALoadedStoreIsClosedAtShutdown) {
    writeDataFile();
    MainWindow& w = openWindow();
    QSignalSpy loaded(w.referenceLoader(), &ReferenceLoader::finished);
    ASSERT_TRUE(loaded.wait(20000));
    ASSERT_TRUE(w.context().store.isOpen());
    w.close();
    EXPECT_FALSE(w.context().store.isOpen());
}

}  // namespace
}  // namespace lumivo::app::testing
