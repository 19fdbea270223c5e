// The page fetch against a server on this machine's loopback that each test starts itself.
#include "pronunciation/page_fetch.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <future>
#include <memory>

#include "pronunciation/local_http_server.h"
#include "support/fixture_db.h"

namespace lumivo {
namespace {

using namespace std::chrono_literals;
using testing::LocalHttpServer;

// Far above what any fetch here takes; it only keeps a broken fetch from holding the run.
constexpr std::chrono::milliseconds kBound = 5s;

// Answers every request with a 200 status and the body "hello".
std::optional<std::string> hello(const std::string&) {
    return LocalHttpServer::response("200 OK", "hello");
}

TEST(PageFetch, SendsTheRequestLineAndHeadersInTheirOrder) {
    LocalHttpServer server(hello);
    std::string address = server.address("/s?wd=Mary%20Ann");
    // Reads the boot clock before and after the fetch, so the number the fetch puts after "Agent"
    // must fall between the two readings.
    long long before = millisecondsSinceBoot();
    EXPECT_EQ(fetchPage(address, "", kBound), "hello");
    long long after = millisecondsSinceBoot();

    ASSERT_EQ(server.requests().size(), 1u);
    std::string request = server.requests()[0];
    size_t agentAt = request.find("User-Agent: Agent");
    ASSERT_NE(agentAt, std::string::npos) << request;
    // 17 is the length of "User-Agent: Agent", so agentAt now points at the first digit of the
    // uptime.
    agentAt += 17;
    // Takes the digits up to the first non-digit, which is the "\r" that ends the header.
    std::string uptime = request.substr(agentAt, request.find_first_not_of("0123456789", agentAt) - agentAt);
    ASSERT_FALSE(uptime.empty()) << request;
    EXPECT_GE(std::stoll(uptime), before);
    EXPECT_LE(std::stoll(uptime), after);
    // Exactly these lines and no others: no Accept-Encoding, no proxy or cache headers.
    std::string expected = "GET /s?wd=Mary%20Ann HTTP/1.1\r\n";
    // The Host header carries the port the system picked for the server.
    expected += "Host: 127.0.0.1:" + std::to_string(server.port()) + "\r\n";
    expected += "User-Agent: Agent" + uptime + "\r\n";
    expected +=
        "Accept: image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, application/x-shockwave-flash, "
        "application/vnd.ms-excel, application/vnd.ms-powerpoint, application/msword, */*\r\n";
    // The Referer is the requested address itself, query included.
    expected += "Referer: " + address + "\r\n";
    expected += "Accept-Language: zh-cn\r\n\r\n";
    EXPECT_EQ(request, expected);
}

TEST(PageFetch, AnAddressWithoutAPathRequestsTheRoot) {
    LocalHttpServer server(hello);
    EXPECT_EQ(fetchPage(server.address(), "", kBound), "hello");
    ASSERT_EQ(server.requests().size(), 1u);
    // 16 is the length of "GET / HTTP/1.1\r\n", so the request line must name "/" as its path.
    EXPECT_EQ(server.requests()[0].substr(0, 16), "GET / HTTP/1.1\r\n");
}

TEST(PageFetch, FollowsRedirectsAndIgnoresTheStatus) {
    // "/moved" leads to "/final" through two redirects of different statuses, while "/loop"
    // redirects to itself forever.
    LocalHttpServer server([](const std::string& request) -> std::optional<std::string> {
        std::string path = LocalHttpServer::pathOf(request);
        if (path == "/moved") return LocalHttpServer::response("302 Found", "", "Location: /moved-again\r\n");
        if (path == "/moved-again")
            return LocalHttpServer::response("301 Moved Permanently", "", "Location: /final\r\n");
        if (path == "/final") return LocalHttpServer::response("200 OK", "final page");
        if (path == "/loop") return LocalHttpServer::response("302 Found", "loop", "Location: /loop\r\n");
        if (path == "/broken")
            return LocalHttpServer::response("500 Internal Server Error", "server trouble");
        return LocalHttpServer::response("404 Not Found", "no such page");
    });
    struct Case {
        const char* path;
        const char* body;
    };
    // Error bodies come back as they are. The endless "/loop" gives an empty result rather than
    // its "loop" body, so the fetch gives up on the loop.
    for (const Case& c : {Case{"/moved", "final page"}, Case{"/missing", "no such page"},
                          Case{"/broken", "server trouble"}, Case{"/loop", ""}}) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(fetchPage(server.address(c.path), "", kBound), c.body);
    }
}

TEST(PageFetch, ABodyOverTheLimitGivesNothing) {
    LocalHttpServer server([](const std::string& request) -> std::optional<std::string> {
        return LocalHttpServer::response(
            "200 OK", std::string(LocalHttpServer::pathOf(request) == "/limit" ? 1000 : 1001, 'x'));
    });
    for (const char* path : {"/limit", "/over"}) {
        // The limit of 1000 bytes is given to the fetch. A body of exactly that size is kept, and
        // one byte over gives an empty result.
        PageFetch fetch(1000);
        fetch.start(server.address(path), "");
        ASSERT_TRUE(fetch.waitFor(kBound));
        EXPECT_EQ(fetch.result().size(), path == std::string("/limit") ? 1000u : 0u) << path;
    }
}

TEST(PageFetch, AddressesThatCannotGoOnTheWireAreNeverRequested) {
    LocalHttpServer server(hello);
    std::string port = std::to_string(server.port());
    // These are an empty address, a raw space, a CRLF that would add a header line, and the ftp
    // and file schemes. Each must be refused before any connection is made.
    for (const std::string& address :
         {std::string(), server.address("/s?wd=Mary Ann"), server.address("/a\r\nX-Injected: 1"),
          "ftp://127.0.0.1:" + port + "/", std::string("file:///etc/hostname")}) {
        SCOPED_TRACE(address);
        EXPECT_EQ(fetchPage(address, "", kBound), "");
    }
    // The server logged no request head at all, so none of the refused addresses reached the wire.
    EXPECT_TRUE(server.requests().empty());
}

TEST(PageFetch, CookiesComeBackToTheirHostThroughTheCookieFile) {
    testing::TempDir dir;
    std::string cookieFile = (dir.path() / "cookies.txt").string();
    LocalHttpServer server([](const std::string& request) -> std::optional<std::string> {
        if (LocalHttpServer::pathOf(request) == "/login")
            return LocalHttpServer::response(
                "200 OK", "welcome",
                "Set-Cookie: sid=abc123; Path=/; HttpOnly; SameSite=Lax; Flavour=odd\r\n"
                "Set-Cookie: lang=en; Max-Age=3600\r\n");
        return LocalHttpServer::response("200 OK", "page");
    });
    EXPECT_EQ(fetchPage(server.address("/login"), cookieFile, kBound), "welcome");
    EXPECT_TRUE(std::filesystem::exists(cookieFile));

    // Each fetch starts from the file, as a new run of the program does.
    EXPECT_EQ(fetchPage(server.address("/s?wd=Ann"), cookieFile, kBound), "page");
    // A different cookie file, and then no file at all, must send no cookies, because cookies live
    // only in the file and not in the process.
    EXPECT_EQ(fetchPage(server.address("/s?wd=Ann"), (dir.path() / "other.txt").string(), kBound), "page");
    EXPECT_EQ(fetchPage(server.address("/s?wd=Ann"), "", kBound), "page");

    std::vector<std::string> requests = server.requests();
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[0].find("Cookie:"), std::string::npos);
    // Searching for the leading CRLF requires Cookie to be a header line of its own, not text
    // inside another header.
    EXPECT_NE(requests[1].find("\r\nCookie: "), std::string::npos);
    EXPECT_NE(requests[1].find("sid=abc123"), std::string::npos);
    EXPECT_NE(requests[1].find("lang=en"), std::string::npos);
    EXPECT_EQ(requests[2].find("Cookie:"), std::string::npos);
    EXPECT_EQ(requests[3].find("Cookie:"), std::string::npos);
}

TEST(PageFetch, OverlappingFetchesKeepEachOthersCookies) {
    testing::TempDir dir;
    std::string cookieFile = (dir.path() / "cookies.txt").string();
    // Both requests are in before either is answered, so both fetches started from the same (empty)
    // file; the first is answered and has written the file before the second is answered.
    struct Gate {
        std::mutex mutex;
        std::condition_variable changed;
        int arrived = 0;
        bool firstDone = false;
    };
    // The handler captures the gate by shared pointer, so the handler and the test body work on
    // one gate.
    auto gate = std::make_shared<Gate>();
    LocalHttpServer server([gate](const std::string& request) -> std::optional<std::string> {
        std::string path = LocalHttpServer::pathOf(request);
        // The check request skips the gate and answers at once.
        if (path == "/check") return LocalHttpServer::response("200 OK", "checked");
        std::unique_lock lock(gate->mutex);
        // Counts this arrival and wakes any handler already waiting, so the first to arrive can
        // see that the second is in.
        ++gate->arrived;
        gate->changed.notify_all();
        bool first = path == "/first";
        // Both handlers wait until both requests are in, and "/second" also waits for firstDone.
        // The wait is bounded by kBound, so a broken fetch ends the test instead of hanging it.
        gate->changed.wait_for(lock, kBound,
                               [&] { return gate->arrived == 2 && (first || gate->firstDone); });
        return LocalHttpServer::response("200 OK", path,
                                         first ? "Set-Cookie: a=1\r\n" : "Set-Cookie: b=2\r\n");
    });
    PageFetch first, second;
    first.start(server.address("/first"), cookieFile);
    second.start(server.address("/second"), cookieFile);
    // firstDone is set only after the first fetch has finished, that is, after it has written its
    // cookie to the file.
    ASSERT_TRUE(first.waitFor(kBound));
    {
        std::lock_guard lock(gate->mutex);
        gate->firstDone = true;
    }
    gate->changed.notify_all();
    ASSERT_TRUE(second.waitFor(kBound));
    EXPECT_EQ(first.result(), "/first");
    EXPECT_EQ(second.result(), "/second");

    // Both cookies must be sent. The second fetch started from the empty file, so it must add to
    // what the first wrote rather than overwrite it.
    EXPECT_EQ(fetchPage(server.address("/check"), cookieFile, kBound), "checked");
    std::string check = server.requests().back();
    EXPECT_NE(check.find("a=1"), std::string::npos) << check;
    EXPECT_NE(check.find("b=2"), std::string::npos) << check;
}

TEST(PageFetch, TellsTheCallerWhenTheBodyIsThere) {
    LocalHttpServer server(hello);
    PageFetch fetch;
    std::promise<std::string> seen;
    // The callback reads the result itself, so the body must already be stored when the callback
    // runs.
    fetch.start(server.address("/"), "", [&] { seen.set_value(fetch.result()); });
    std::future<std::string> body = seen.get_future();
    ASSERT_EQ(body.wait_for(kBound), std::future_status::ready);
    EXPECT_EQ(body.get(), "hello");
    // done() must already be true after the callback has run.
    EXPECT_TRUE(fetch.done());
}

TEST(PageFetch, AServerThatNeverAnswersGivesNothingOnceTheWaitRunsOut) {
    // Returning nullopt leaves every connection open and never answered.
    LocalHttpServer server([](const std::string&) { return std::optional<std::string>(); });
    // The wait of 100 ms runs out and the fetch gives an empty result.
    EXPECT_EQ(fetchPage(server.address("/s?wd=Ann"), "", 100ms), "");

    PageFetch fetch;
    fetch.start(server.address("/s?wd=Ann"), "");
    // The short wait fails, and the fetch stays not done until it is cancelled.
    EXPECT_FALSE(fetch.waitFor(50ms));
    EXPECT_FALSE(fetch.done());
    fetch.cancel();
    // Cancelling marks the fetch done at once, with an empty result, even though the server never
    // answers.
    EXPECT_TRUE(fetch.done());
    EXPECT_EQ(fetch.result(), "");
}

TEST(PageFetch, ACancelledRequestDeliversNothingEvenWhenTheAnswerComesLater) {
    auto received = std::make_shared<std::promise<void>>();
    auto release = std::make_shared<std::promise<void>>();
    std::shared_future<void> released = release->get_future().share();
    // The handler signals that the request arrived, then holds its answer until the test releases
    // it or kBound passes.
    LocalHttpServer server([=](const std::string&) -> std::optional<std::string> {
        received->set_value();
        released.wait_for(kBound);
        return LocalHttpServer::response("200 OK", "too late");
    });

    std::atomic<bool> finishedCalled = false;
    auto fetch = std::make_unique<PageFetch>();
    fetch->start(server.address("/s?wd=Ann"), "", [&] { finishedCalled = true; });
    bool requestArrived = received->get_future().wait_for(kBound) == std::future_status::ready;
    // The cancel comes while the handler is holding the answer, so the answer arrives only after
    // the cancel.
    fetch->cancel();
    // The handler is released before the assertion, so a failed assertion does not leave it
    // blocked for the full kBound.
    release->set_value();
    ASSERT_TRUE(requestArrived);
    EXPECT_TRUE(fetch->done());
    EXPECT_EQ(fetch->result(), "");
    fetch.reset();  // waits for the worker
    // Even after the worker has finished, the callback was never called for the cancelled fetch.
    EXPECT_FALSE(finishedCalled);
}

}  // namespace
}  // namespace lumivo
