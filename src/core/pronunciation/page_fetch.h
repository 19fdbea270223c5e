#pragma once
// One HTTP GET for a web page, on a worker thread of its own, with the headers the dictionary
// service has always been sent. The caller decides how long to wait; a request given up delivers nothing.
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace lumivo {

// A window gives a fetch up after this long without the fetch ending and without any event of its own.
inline constexpr std::chrono::milliseconds kQuietFetchLimit{std::chrono::seconds(90)};

// A body larger than this is a failed fetch rather than a way to fill the memory.
inline constexpr size_t kPageBodyLimit = size_t{64} << 20;

// Milliseconds since the system started (CLOCK_BOOTTIME), as the user agent carries them.
long long millisecondsSinceBoot();

// "Agent" + millisecondsSinceBoot(), read anew at each call.
std::string fetchUserAgent();

class PageFetch {
public:
    // Runs on the worker thread once the fetch has ended. It is not called when the request was
    // cancelled before it ended; when a cancel crosses the end it may be, but result() is "" then.
    // It must not destroy the PageFetch: a window posts it to its own thread instead.
    using Finished = std::function<void()>;

    explicit PageFetch(size_t bodyLimit = kPageBodyLimit);
    // Cancels a request still running and lets its worker wind down (a cancel wakes it at once).
    ~PageFetch();
    PageFetch(const PageFetch&) = delete;
    PageFetch& operator=(const PageFetch&) = delete;

    // Starts the request for `address` (http:// or https://). Cookies are read from and written back
    // to `cookieFile` (a file-system path; "" keeps them for this one request). A second start on the
    // same object is ignored.
    void start(const std::string& address, const std::string& cookieFile, Finished finished = {});

    // True once the worker has ended, or once the request was cancelled.
    bool done() const;

    // Blocks until done() or until `limit` passes; returns done().
    bool waitFor(std::chrono::milliseconds limit) const;

    // The complete response body, whatever the status. "" while the request runs, when it failed
    // (no connection, a redirect loop, a body over the limit) and after cancel().
    std::string result() const;

    // Gives the request up: the connection is dropped and nothing is delivered from now on.
    void cancel();

    struct State;

private:
    std::unique_ptr<State> state_;
    std::thread worker_;
};

// Fetches `address` and waits at most `limit` for it; "" on failure or when the limit passes.
// For callers without events of their own (the command line, tests), where every wait is quiet.
std::string fetchPage(const std::string& address, const std::string& cookieFile,
                      std::chrono::milliseconds limit = kQuietFetchLimit);

}  // namespace lumivo
