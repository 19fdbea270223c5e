#include "pronunciation/local_http_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace lumivo::testing {
namespace {

// No single wait of the server lasts longer than this, so a broken test cannot keep it forever.
constexpr int kPollMilliseconds = 2000;

}  // namespace

LocalHttpServer::LocalHttpServer(Handler handler) : handler_(std::move(handler)) {
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 makes the kernel pick a free port, and getsockname reads it back so address() reports
    // the real one.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener_, 16) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        pipe2(stopPipe_, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot listen on 127.0.0.1");
    port_ = ntohs(address.sin_port);
    thread_ = std::thread(&LocalHttpServer::serve, this);
}

LocalHttpServer::~LocalHttpServer() {
    // The byte wakes serve's poll on the stop pipe. thread_ must be joined before answering_ is
    // walked, because serve appends to it.
    char stop = 's';
    (void)!write(stopPipe_[1], &stop, 1);
    thread_.join();
    for (std::thread& answering : answering_) answering.join();
    // Connections the handler left unanswered close only here, so their clients wait until the
    // server is destroyed.
    for (int connection : silent_) close(connection);
    close(listener_);
    close(stopPipe_[0]);
    close(stopPipe_[1]);
}

std::string LocalHttpServer::address(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

std::vector<std::string> LocalHttpServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::string LocalHttpServer::response(std::string_view status, std::string_view body,
                                      std::string_view headers) {
    // Each entry in headers must end with its own \r\n, since only the blank line ending the
    // header block is appended.
    return "HTTP/1.1 " + std::string(status) +
           "\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n" + std::string(headers) + "\r\n" + std::string(body);
}

// Returns the text between the first two spaces, so "GET /a?b HTTP/1.1" gives "/a?b". It returns
// an empty string if either space is missing.
std::string LocalHttpServer::pathOf(const std::string& request) {
    size_t start = request.find(' ');
    size_t end = request.find(' ', start + 1);
    if (start == std::string::npos || end == std::string::npos) return {};
    return request.substr(start + 1, end - start - 1);
}

void LocalHttpServer::serve() {
    for (;;) {
        pollfd waits[2] = {{listener_, POLLIN, 0}, {stopPipe_[0], POLLIN, 0}};
        if (poll(waits, 2, kPollMilliseconds) < 0) return;
        if (waits[1].revents != 0) return;
        if (waits[0].revents == 0) continue;
        int connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection >= 0) answering_.emplace_back(&LocalHttpServer::answer, this, connection);
    }
}

void LocalHttpServer::answer(int connection) {
    std::string request;
    // Reading stops at the blank line after the headers, after two seconds of silence, or when the
    // peer closes. Body bytes are kept only if they arrive in the same chunks.
    while (request.find("\r\n\r\n") == std::string::npos) {
        pollfd wait{connection, POLLIN, 0};
        if (poll(&wait, 1, kPollMilliseconds) <= 0) break;
        char buffer[4096];
        ssize_t got = recv(connection, buffer, sizeof buffer, 0);
        if (got <= 0) break;
        request.append(buffer, static_cast<size_t>(got));
    }
    {
        std::lock_guard lock(mutex_);
        requests_.push_back(request);
    }
    std::optional<std::string> reply = handler_(request);
    if (!reply) {
        std::lock_guard lock(mutex_);
        silent_.push_back(connection);
        return;
    }
    std::string_view rest = *reply;
    while (!rest.empty()) {
        // MSG_NOSIGNAL stops a closed peer from raising SIGPIPE. The loop resends whatever a
        // partial send left over.
        ssize_t sent = send(connection, rest.data(), rest.size(), MSG_NOSIGNAL);
        if (sent <= 0) break;
        rest.remove_prefix(static_cast<size_t>(sent));
    }
    close(connection);
}

}  // namespace lumivo::testing
