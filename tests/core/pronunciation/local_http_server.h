#pragma once
// A small HTTP server on 127.0.0.1, on a port the system picks, that a fetch test starts itself.
// Each connection gets a thread of its own that hands the request head to the test's handler, writes
// the handler's response and closes the connection; handlers may therefore run side by side.
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace lumivo::testing {

class LocalHttpServer {
public:
    // Gets the request head (request line and headers up to the blank line) and returns the whole
    // response, or nullopt to keep the connection open without ever answering.
    using Handler = std::function<std::optional<std::string>(const std::string& request)>;

    explicit LocalHttpServer(Handler handler);
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:PORT" + path
    std::string address(std::string_view path = "") const;
    // Every request head received so far, oldest first.
    std::vector<std::string> requests() const;

    // A complete response with a Content-Length; `headers` are extra CRLF-ended header lines.
    static std::string response(std::string_view status, std::string_view body,
                                std::string_view headers = "");
    // The path of a request head's request line ("GET /s?wd=x HTTP/1.1" gives "/s?wd=x").
    static std::string pathOf(const std::string& request);

private:
    void serve();
    void answer(int connection);

    Handler handler_;
    int listener_ = -1;
    int stopPipe_[2] = {-1, -1};
    int port_ = 0;
    mutable std::mutex mutex_;
    std::vector<int> silent_;  // connections left unanswered, closed when the server stops
    std::vector<std::string> requests_;
    std::vector<std::thread> answering_;
    std::thread thread_;
};

}  // namespace lumivo::testing
