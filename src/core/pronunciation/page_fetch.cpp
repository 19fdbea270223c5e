#include "pronunciation/page_fetch.h"

#include <curl/curl.h>
#include <time.h>

#include <condition_variable>
#include <mutex>

namespace lumivo {

struct PageFetch::State {
    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    size_t bodyLimit = kPageBodyLimit;
    bool started = false;
    bool ended = false;
    bool cancelled = false;
    bool succeeded = false;
    std::string body;
    CURLM* multi = nullptr;  // while the worker runs; cancel() wakes it through this handle

    bool isCancelled() const {
        std::lock_guard lock(mutex);
        return cancelled;
    }
};

namespace {

// Enough for any sane chain of moves; a loop of redirects ends here as a failed fetch.
constexpr long kRedirectLimit = 20;

const char* const kAcceptHeader =
    "Accept: image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, application/x-shockwave-flash, "
    "application/vnd.ms-excel, application/vnd.ms-powerpoint, application/msword, */*";
const char* const kLanguageHeader = "Accept-Language: zh-cn";

void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct BodySink {
    size_t limit;
    std::string body;
    static size_t write(char* data, size_t size, size_t count, void* self) {
        BodySink& sink = *static_cast<BodySink*>(self);
        size_t bytes = size * count;
        if (bytes > sink.limit - sink.body.size()) return 0;  // fails the transfer
        sink.body.append(data, bytes);
        return bytes;
    }
};

// Only a plain address goes on the wire: a blank or control byte could split the request or a header.
bool wellFormedAddress(const std::string& address) {
    if (address.empty()) return false;
    for (unsigned char c : address)
        if (c <= 0x20 || c >= 0x7f) return false;
    return true;
}

// Runs the transfer until it ends or is cancelled; true with the whole body when it completed.
bool transfer(PageFetch::State& state, CURLM* multi, const std::string& address,
              const std::string& cookieFile, std::string& body) {
    if (!wellFormedAddress(address)) return false;
    CURL* easy = curl_easy_init();
    if (easy == nullptr) return false;

    // The three headers in this order, after the user agent; the transport adds Host (and the
    // cookies the host set before). No Accept-Encoding: the body must arrive as the server has it.
    std::string referer = "Referer: " + address;
    curl_slist* headers = nullptr;
    for (const char* header : {kAcceptHeader, referer.c_str(), kLanguageHeader})
        headers = curl_slist_append(headers, header);
    std::string userAgent = fetchUserAgent();
    BodySink sink{state.bodyLimit, {}};

    curl_easy_setopt(easy, CURLOPT_URL, address.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    // A direct connection whatever the environment says.
    curl_easy_setopt(easy, CURLOPT_PROXY, "");
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(easy, CURLOPT_USERAGENT, userAgent.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kRedirectLimit);
    // The file is read when the transfer starts and written when the handle is cleaned up below;
    // libcurl reads it once more before writing, so fetches that overlap keep each other's cookies.
    curl_easy_setopt(easy, CURLOPT_COOKIEFILE, cookieFile.c_str());
    if (!cookieFile.empty()) curl_easy_setopt(easy, CURLOPT_COOKIEJAR, cookieFile.c_str());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &BodySink::write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // A cancelled fetch must not wait for a slow name lookup to end.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);

    bool completed = false;
    if (curl_multi_add_handle(multi, easy) == CURLM_OK) {
        for (;;) {
            int running = 0;
            if (curl_multi_perform(multi, &running) != CURLM_OK) break;
            if (running == 0) {
                int left = 0;
                while (CURLMsg* message = curl_multi_info_read(multi, &left))
                    if (message->msg == CURLMSG_DONE) completed = message->data.result == CURLE_OK;
                break;
            }
            if (state.isCancelled()) break;
            if (curl_multi_poll(multi, nullptr, 0, 1000, nullptr) != CURLM_OK) break;
            if (state.isCancelled()) break;
        }
        curl_multi_remove_handle(multi, easy);
    }
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
    if (completed) body = std::move(sink.body);
    return completed;
}

void runWorker(PageFetch::State& state, const std::string& address, const std::string& cookieFile,
               const PageFetch::Finished& finished) {
    CURLM* multi = nullptr;
    {
        std::lock_guard lock(state.mutex);
        multi = state.multi;
    }
    std::string body;
    bool completed = transfer(state, multi, address, cookieFile, body);
    bool deliver = false;
    {
        std::lock_guard lock(state.mutex);
        state.multi = nullptr;
        state.ended = true;
        deliver = !state.cancelled;
        if (deliver && completed) {
            state.succeeded = true;
            state.body = std::move(body);
        }
    }
    curl_multi_cleanup(multi);
    state.changed.notify_all();
    if (deliver && finished) finished();
}

}  // namespace

long long millisecondsSinceBoot() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

std::string fetchUserAgent() {
    return "Agent" + std::to_string(millisecondsSinceBoot());
}

PageFetch::PageFetch(size_t bodyLimit) : state_(std::make_unique<State>()) {
    state_->bodyLimit = bodyLimit;
}

PageFetch::~PageFetch() {
    cancel();
    if (worker_.joinable()) worker_.join();
}

void PageFetch::start(const std::string& address, const std::string& cookieFile, Finished finished) {
    {
        std::lock_guard lock(state_->mutex);
        if (state_->started) return;
        state_->started = true;
        if (state_->cancelled) return;
        initCurlOnce();
        state_->multi = curl_multi_init();
        if (state_->multi == nullptr) {
            state_->ended = true;
            return;
        }
    }
    worker_ = std::thread(runWorker, std::ref(*state_), address, cookieFile, std::move(finished));
}

bool PageFetch::done() const {
    std::lock_guard lock(state_->mutex);
    return state_->ended || state_->cancelled;
}

bool PageFetch::waitFor(std::chrono::milliseconds limit) const {
    std::unique_lock lock(state_->mutex);
    return state_->changed.wait_for(lock, limit, [&] { return state_->ended || state_->cancelled; });
}

std::string PageFetch::result() const {
    std::lock_guard lock(state_->mutex);
    return state_->succeeded && !state_->cancelled ? state_->body : std::string();
}

void PageFetch::cancel() {
    {
        std::lock_guard lock(state_->mutex);
        if (state_->cancelled) return;
        state_->cancelled = true;
        state_->body.clear();
        if (state_->multi != nullptr) curl_multi_wakeup(state_->multi);
    }
    state_->changed.notify_all();
}

std::string fetchPage(const std::string& address, const std::string& cookieFile,
                      std::chrono::milliseconds limit) {
    PageFetch fetch;
    fetch.start(address, cookieFile);
    if (!fetch.waitFor(limit)) fetch.cancel();
    return fetch.result();
}

}  // namespace lumivo
