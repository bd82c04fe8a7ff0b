/*
 * Runs HTTP transfers on libcurl's multi interface without a thread of its own. start() sets up an
 * easy handle and files its Transfer under that handle; start(), poll() and drain() then push the
 * transfers on and call collect(), which matches finished handles to their Transfers and runs the
 * callbacks. Callbacks thus run on the calling thread, and possibly before start() has returned.
 * The Transfer owns what libcurl points into while the request runs.
 */
#include "engine/net/CurlTransport.h"

#include "engine/base/Log.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <chrono>

namespace engine {

namespace {

bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    // The size test comes first because std::equal reads as many characters from s as the prefix
    // has.
    return s.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), s.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

// Zero or less takes the fallback, since libcurl reads a zero total time-out as no limit: (0, 60)
// gives 60000 and (2.5, 60) gives 2500.
long milliseconds(double seconds, double fallback) {
    return static_cast<long>((seconds > 0 ? seconds : fallback) * 1000.0);
}

std::string tooLargeError(std::size_t limit) {
    return fmt::format("the answer is larger than {} bytes", limit);
}

}  // namespace

struct CurlTransport::Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    std::size_t limit = 0;
    bool tooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};
    std::function<void(HttpResponse)> done;

    // The handle goes before the header list, which it refers to but does not free.
    ~Transfer() {
        if (easy) {
            curl_easy_cleanup(easy);
        }
        curl_slist_free_all(headers);
    }

    static size_t receive(char* data, size_t size, size_t count, void* self) {
        auto* t = static_cast<Transfer*>(self);
        std::size_t n = size * count;
        // An answer of exactly the limit passes: with a limit of 10 and 8 bytes held, 2 more are
        // taken and 3 are refused. The flag lets collect() tell this stop from other write errors.
        if (t->body.size() + n > t->limit) {
            t->tooLarge = true;
            return CURL_WRITEFUNC_ERROR;
        }
        t->body.append(data, n);
        return n;
    }
};

CurlTransport::CurlTransport() {
    // A static, so libcurl's global set-up runs once however many transports are made.
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)initialised;
    multi_ = curl_multi_init();
}

CurlTransport::~CurlTransport() {
    // Handles must leave the multi handle before they are cleaned up, and the multi handle goes
    // last. Callbacks of unfinished transfers are dropped uncalled; HttpClient::setTransport
    // answers such requests itself.
    for (auto& [easy, transfer] : transfers_) {
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), transfer->easy);
    }
    transfers_.clear();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void CurlTransport::start(const HttpRequest& request, std::function<void(HttpResponse)> done) {
    // Refused before libcurl sees it, and again by libcurl's own protocol list below.
    if (!startsWithNoCase(request.url, "http://") && !startsWithNoCase(request.url, "https://")) {
        HttpResponse r;
        r.error = "only http and https addresses are allowed";
        done(std::move(r));
        return;
    }
    // On the heap because libcurl keeps raw pointers to it and to its error buffer; moving the
    // unique_ptr into the map leaves that address unchanged.
    auto t = std::make_unique<Transfer>();
    t->easy = curl_easy_init();
    t->limit = request.maxAnswerBytes;
    t->done = std::move(done);
    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, milliseconds(request.connectTimeout, 30));
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, milliseconds(request.totalTimeout, 60));
    // Refuses early when the server announces too large a length; receive() catches answers that
    // announce none.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxAnswerBytes));
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(e, CURLOPT_USERAGENT, "vizir-tarv/" VIZIR_VERSION);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::receive);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    for (const auto& [name, value] : request.headers) {
        // "Name;" is libcurl's way of sending a header with an empty value.
        std::string line = value.empty() ? name + ";" : name + ": " + value;
        t->headers = curl_slist_append(t->headers, line.c_str());
    }
    if (request.method == HttpRequest::Method::Post) {
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        // Set before the body is copied, as libcurl copies this many bytes; without it the body
        // would end at its first zero byte.
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
        // Small bodies go at once instead of waiting for "100 Continue".
        t->headers = curl_slist_append(t->headers, "Expect:");
    }
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
    curl_multi_add_handle(static_cast<CURLM*>(multi_), e);
    transfers_.emplace(e, std::move(t));
    int running = 0;
    curl_multi_perform(static_cast<CURLM*>(multi_), &running);
    collect();
}

void CurlTransport::poll() {
    if (transfers_.empty()) {
        return;
    }
    int running = 0;
    curl_multi_perform(static_cast<CURLM*>(multi_), &running);
    collect();
}

void CurlTransport::collect() {
    auto* multi = static_cast<CURLM*>(multi_);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
        if (msg->msg != CURLMSG_DONE) {
            continue;
        }
        CURL* easy = msg->easy_handle;
        // Read now, because the message is no longer valid once its handle is removed from the
        // multi handle.
        CURLcode result = msg->data.result;
        auto it = transfers_.find(easy);
        if (it == transfers_.end()) {
            continue;
        }
        std::unique_ptr<Transfer> t = std::move(it->second);
        transfers_.erase(it);
        curl_multi_remove_handle(multi, easy);

        HttpResponse r;
        // This means that an answer arrived, not that the server agreed: a 404 lands here with its
        // status and body. The failure branches leave status at 0.
        if (result == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
            r.status = static_cast<int>(status);
            r.body = std::move(t->body);
        } else if (t->tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
            r.error = tooLargeError(t->limit);
        } else {
            r.error = t->errorText[0] ? t->errorText : curl_easy_strerror(result);
        }
        // The Transfer is out of the map and freed before the callback runs, so the callback may
        // call start() again, which can re-enter collect().
        auto done = std::move(t->done);
        t.reset();
        if (done) {
            done(std::move(r));
        }
    }
}

// Makes at least one round of progress even for zero seconds. A callback that starts another
// transfer keeps the loop going until the deadline.
bool CurlTransport::drain(double seconds) {
    using Steady = std::chrono::steady_clock;
    auto deadline = Steady::now() + std::chrono::duration<double>(seconds);
    auto* multi = static_cast<CURLM*>(multi_);
    while (!transfers_.empty()) {
        int running = 0;
        curl_multi_perform(multi, &running);
        collect();
        if (transfers_.empty()) {
            break;
        }
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Steady::now()).count();
        if (left <= 0) {
            break;
        }
        // Sleeps until a socket is ready, for at most 100 ms or the time left: with 30 ms left it
        // waits no more than 30.
        curl_multi_poll(multi, nullptr, 0, static_cast<int>(std::min<long long>(left, 100)), nullptr);
    }
    return transfers_.empty();
}

std::unique_ptr<HttpTransport> makeNetworkTransport() {
    return std::make_unique<CurlTransport>();
}

}  // namespace engine
