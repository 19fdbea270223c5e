// Reading English names aloud from the English-name page: a double-click asks the dictionary service
// (a server on 127.0.0.1 that each test starts) and hands the sound address to the player, or has the
// name spoken locally. The player and the speaker are recorders here; nothing is played or spoken.
#include <QLabel>
#include <QTableView>

#include "app_test_support.h"
#include "name_list_view.h"
#include "pronunciation/local_http_server.h"
#include "pronunciation/name_pronouncer.h"
#include "time/clock.h"

namespace lumivo::app::testing {
namespace {

using lumivo::testing::LocalHttpServer;

class RecordingPlayer : public SoundPlayer {
  public:
    void play(const QUrl& address) override { played.append(address.toString()); }
    void stop() override { ++stops; }
    void fail(const QUrl& address) { Q_EMIT failed(address); }
    QStringList played;
    int stops = 0;
};

class RecordingSpeaker : public NameSpeaker {
  public:
    explicit RecordingSpeaker(QStringList& spoken) : spoken_(spoken) {}
    bool speak(const QString& name) override {
        spoken_.append(name);
        return true;
    }
    void stop() override {}

  private:
    QStringList& spoken_;
};

// The service's page about a name, with the sound links the service puts in it.
std::string dictionaryPage(std::initializer_list<std::string_view> soundLinks) {
    std::string page = "<html><head><meta charset=\"utf-8\"></head><body><h1>英文名</h1>";
    for (std::string_view link : soundLinks)
        page += "<a href=\"#\" url=\"" + std::string(link) + "\">读音</a>";
    return page + "</body></html>";
}

class ReadAloudTest : public AppTest {
  protected:
    // The window with recorders for the player and the speaker, and `names` in the English list.
    void openWith(const QStringList& names) {
        writeDataFile();
        openWindow();
        player = new RecordingPlayer;
        window().pronouncer().setPlayer(player);
        window().pronouncer().setSpeaker(std::make_unique<RecordingSpeaker>(spoken));
        list = control<QTableView>(QStringLiteral("超级列表框_英文列表"));
        QList<TextListModel::Row> rows;
        for (int i = 0; i < names.size(); ++i)
            rows.append({QString::number(i + 1), names[i], QStringLiteral("读音"), QStringLiteral("含义")});
        textListModel(list)->appendRows(rows);
        window().pageControl()->setCurrentIndex(kPageEnglishName);
        list->resize(600, 300);
    }
    void setService(const LocalHttpServer& server, const char* quietSeconds = "90") {
        writeSettingsFile(gbk("[设置]\n姓氏=李\n[朗读]\n词典服务=127.0.0.1:" + std::to_string(server.port()) +
                              "\n等待秒数=" + quietSeconds + "\n"));
    }
    // A user's double-click on row `row` of the English list.
    void doubleClickRow(int row) {
        QRect cell = list->visualRect(textListModel(list)->index(row, 1));
        ASSERT_TRUE(cell.isValid());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    }
    // Waits until the pronunciation of the last double-click has reached the player or the speaker.
    void waitForTheEnd() {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window().pronouncer().fetching(); }, 20000));
        QCoreApplication::processEvents();
    }

    RecordingPlayer* player = nullptr;
    QStringList spoken;
    QTableView* list = nullptr;
};

TEST_F(ReadAloudTest, ADoubleClickHandsTheSoundOfThePageToThePlayer) {
    struct Case {
        const char* name;
        std::string status;
        std::string page;
        const char* requestPath;  // the name percent-encoded: a blank cannot stand in a request line
        const char* sound;
    };
    const Case cases[] = {
        {"Alice", "200 OK",
         dictionaryPage({"http://sounds.example/alice.mp3?v=2", "http://sounds.example/b.mp3"}),
         "/s?wd=Alice", "http://sounds.example/alice.mp3"},
        {"Mary Ann", "200 OK", dictionaryPage({"https://sounds.example/mary ann.mp3"}), "/s?wd=Mary%20Ann",
         "https://sounds.example/mary%20ann.mp3"},
        // The status is not looked at: an error page with a sound link is a page with a sound link.
        {"Zoe", "404 Not Found", dictionaryPage({"http://sounds.example/zoe"}), "/s?wd=Zoe",
         "http://sounds.example/zoe\">读音</a></body></html>.mp3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LocalHttpServer server(
            [&](const std::string&) { return LocalHttpServer::response(c.status, c.page); });
        setService(server);
        openWith({QStringLiteral("Ben"), QString::fromUtf8(c.name)});
        doubleClickRow(1);
        waitForTheEnd();
        ASSERT_EQ(server.requests().size(), 1u);
        EXPECT_EQ(LocalHttpServer::pathOf(server.requests()[0]), c.requestPath);
        EXPECT_EQ(player->played, QStringList{QUrl(QString::fromUtf8(c.sound)).toString()});
        EXPECT_EQ(spoken, QStringList());
        closeWindow();
        spoken.clear();
    }
}

TEST_F(ReadAloudTest, WithoutASoundInThePageTheNameIsSpokenLocally) {
    struct Case {
        const char* what;
        std::string page;
    };
    const Case cases[] = {
        {"no marker", "<html><body><a href=\"/alice.mp3\">Alice</a></body></html>"},
        {"a file of this machine", dictionaryPage({"file:///etc/passwd"})},
        {"a relative address", dictionaryPage({"/voice/alice"})},
        {"a script", dictionaryPage({"javascript:alert(1)//"})},
        {"an empty body", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LocalHttpServer server(
            [&](const std::string&) { return LocalHttpServer::response("200 OK", c.page); });
        setService(server);
        openWith({QStringLiteral("Alice")});
        doubleClickRow(0);
        waitForTheEnd();
        EXPECT_EQ(server.requests().size(), 1u);
        EXPECT_EQ(player->played, QStringList());
        EXPECT_EQ(spoken, QStringList{QStringLiteral("Alice")});
        closeWindow();
        spoken.clear();
    }
}

TEST_F(ReadAloudTest, WithoutAServiceTheNameIsSpokenLocallyAtOnce) {
    // The page says so beside the list.
    openWith({});
    QLabel* hint = control<QLabel>(QStringLiteral("标签_朗读提示"));
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->isVisible());
    // In plain words: no program names, no setting names.
    EXPECT_TRUE(hint->text().contains(QStringLiteral("双击")));
    for (const char* technical : {"espeak", "[朗读]", "设置文件"})
        EXPECT_FALSE(hint->text().contains(QString::fromUtf8(technical))) << technical;
    // A settings file without the section, and one whose service is no HOST[:PORT].
    for (const char* settings : {"[设置]\n姓氏=李\n", "[朗读]\n词典服务=http://dict.example/\n"}) {
        SCOPED_TRACE(settings);
        writeSettingsFile(gbk(settings));
        openWith({QStringLiteral("Olivia")});
        doubleClickRow(0);
        EXPECT_FALSE(window().pronouncer().fetching());
        EXPECT_EQ(spoken, QStringList{QStringLiteral("Olivia")});
        EXPECT_EQ(player->played, QStringList());
        closeWindow();
        spoken.clear();
    }
}

TEST_F(ReadAloudTest, NothingHappensWithoutACurrentRowOrWithoutAName) {
    LocalHttpServer server(
        [](const std::string&) { return LocalHttpServer::response("200 OK", dictionaryPage({})); });
    setService(server);
    openWith({QStringLiteral("Alice"), QString()});
    // No row is current: the list's double-click signal alone reads nothing.
    ASSERT_FALSE(list->currentIndex().isValid());
    Q_EMIT list->doubleClicked(QModelIndex());
    // A row without a name.
    doubleClickRow(1);
    QCoreApplication::processEvents();
    EXPECT_FALSE(window().pronouncer().fetching());
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(player->played, QStringList());
    EXPECT_EQ(spoken, QStringList());
}

TEST_F(ReadAloudTest, AQuietWaitThatRunsOutGivesTheFetchUpAndSpeaksLocally) {
    // The server takes the request and never answers.
    LocalHttpServer server([](const std::string&) { return std::optional<std::string>(); });
    setService(server, "0.3");
    openWith({QStringLiteral("Henry")});
    doubleClickRow(0);
    EXPECT_TRUE(window().pronouncer().fetching());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !spoken.isEmpty(); }, 20000));
    EXPECT_FALSE(window().pronouncer().fetching());
    EXPECT_EQ(spoken, QStringList{QStringLiteral("Henry")});
    EXPECT_EQ(player->played, QStringList());
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(ReadAloudTest, AnEventOfTheWindowStartsTheQuietWaitAnew) {
    LocalHttpServer server([](const std::string&) { return std::optional<std::string>(); });
    setService(server, "100");
    openWith({QStringLiteral("Henry")});
    ManualClock clock;
    window().pronouncer().setClock(clock);
    doubleClickRow(0);
    ASSERT_TRUE(window().pronouncer().fetching());
    EXPECT_EQ(window().pronouncer().quietTimeLeft(), 100000);
    clock.advance(std::chrono::seconds(2));
    EXPECT_EQ(window().pronouncer().quietTimeLeft(), 98000);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(window().pronouncer().quietTimeLeft(), 100000);
    EXPECT_TRUE(window().pronouncer().fetching());
    closeWindow();  // while the clock it reads still exists
}

TEST_F(ReadAloudTest, ANewDoubleClickReplacesTheOneBefore) {
    // The first name's page never comes; the second's does.
    LocalHttpServer server([](const std::string& request) -> std::optional<std::string> {
        if (LocalHttpServer::pathOf(request) == "/s?wd=Slow") return std::nullopt;
        return LocalHttpServer::response("200 OK", dictionaryPage({"http://sounds.example/quick.mp3"}));
    });
    setService(server);
    openWith({QStringLiteral("Slow"), QStringLiteral("Quick")});
    doubleClickRow(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests().size() == 1; }, 20000));
    doubleClickRow(1);
    waitForTheEnd();
    EXPECT_EQ(player->played, QStringList{QStringLiteral("http://sounds.example/quick.mp3")});
    EXPECT_EQ(spoken, QStringList());
}

TEST_F(ReadAloudTest, ASoundThePlayerCannotPlayIsSpokenLocally) {
    LocalHttpServer server([](const std::string&) {
        return LocalHttpServer::response("200 OK", dictionaryPage({"http://sounds.example/lost.mp3"}));
    });
    setService(server);
    openWith({QStringLiteral("Lily")});
    doubleClickRow(0);
    waitForTheEnd();
    ASSERT_EQ(player->played, QStringList{QStringLiteral("http://sounds.example/lost.mp3")});
    // A failure of an earlier sound is no concern of this one.
    player->fail(QUrl(QStringLiteral("http://sounds.example/other.mp3")));
    EXPECT_EQ(spoken, QStringList());
    player->fail(QUrl(QStringLiteral("http://sounds.example/lost.mp3")));
    EXPECT_EQ(spoken, QStringList{QStringLiteral("Lily")});
}

TEST_F(ReadAloudTest, TheServicesCookiesAreKeptBesideTheSettingsFile) {
    LocalHttpServer server([](const std::string&) {
        return LocalHttpServer::response("200 OK", dictionaryPage({"http://sounds.example/a.mp3"}),
                                         "Set-Cookie: visitor=42; Path=/\r\n");
    });
    setService(server);
    openWith({QStringLiteral("Amy")});
    doubleClickRow(0);
    waitForTheEnd();
    EXPECT_TRUE(std::filesystem::exists(settingsFile().parent_path() / "cookies.txt"));
    // The next run of the program sends the cookie back.
    openWith({QStringLiteral("Amy")});
    doubleClickRow(0);
    waitForTheEnd();
    ASSERT_EQ(server.requests().size(), 2u);
    EXPECT_EQ(server.requests()[0].find("Cookie:"), std::string::npos);
    EXPECT_NE(server.requests()[1].find("Cookie: visitor=42"), std::string::npos);
}

}  // namespace
}  // namespace lumivo::app::testing
