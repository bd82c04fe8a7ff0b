/*
 * The constructor binds a listener and starts an acceptor thread, which hands each connection to a
 * worker that reads the request, records it, asks the handler and writes the reply. Setting
 * stopping_ ends everything: socket waits look at it every 20 ms, and sleeping workers are woken
 * through wake_. mutex_ guards the recorded requests, while the counters are atomic.
 */
#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 for tests: one thread per connection, one request per
// connection, answers made by the test's handler. It can be slow, hang, or answer in chunks, which
// is what the client's time-outs and limits are tested against.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <list>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

// The handler runs on worker threads, possibly several at once, so it must guard whatever it
// changes, and what it captures by reference must outlive the server.
class LoopbackServer {
  public:
    struct Request {
        std::string method;
        std::string target;
        std::map<std::string, std::string> headers;  ///< names in lower case
        std::string body;
    };
    struct Reply {
        int status = 200;
        std::string body;
        std::vector<std::pair<std::string, std::string>> headers;
        bool chunked = false;  ///< no Content-Length: the size is unknown until the end
        double delay = 0;      ///< seconds before answering
        bool hang = false;     ///< never answer (until the server stops)
    };
    using Handler = std::function<Reply(const Request&)>;

    explicit LoopbackServer(Handler handler) : handler_(std::move(handler)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        int one = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port, so tests running side by side do not collide.
        // The number chosen is read back below for url().
        addr.sin_port = 0;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
            ::listen(listener_, 64) != 0) {
            throw std::runtime_error("cannot listen on the loopback address");
        }
        socklen_t len = sizeof addr;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        // Started last, in the constructor's body, when all members exist, including those
        // declared after the thread.
        acceptor_ = std::thread([this] { acceptLoop(); });
    }

    ~LoopbackServer() {
        stopping_ = true;
        wake_.notify_all();
        // The acceptor goes first because it alone adds workers; after this the list no longer
        // changes and can be walked without a lock.
        acceptor_.join();
        for (auto& t : workers_) {
            t.join();
        }
        ::close(listener_);
    }

    int port() const { return port_; }
    std::string url(const std::string& path = "/") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    // Returns a copy made under the lock, so a test can look through it while workers go on
    // adding.
    std::vector<Request> requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }
    /// The most requests that were being answered at one moment.
    int mostAtOnce() const { return mostAtOnce_; }

  private:
    void acceptLoop() {
        while (!stopping_) {
            pollfd p{listener_, POLLIN, 0};
            // A short wait instead of a blocking accept, so that the loop notices stopping_ within
            // about 20 ms.
            if (::poll(&p, 1, 20) <= 0) {
                continue;
            }
            int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd >= 0) {
                workers_.emplace_back([this, fd] { serve(fd); });
            }
        }
    }

    /// Reads one request; false when the peer went away first.
    bool readRequest(int fd, Request& r) {
        std::string data;
        char buf[8192];
        std::size_t headerEnd;
        // Searches everything received so far, so the blank line is found even when it is split
        // between two reads.
        while ((headerEnd = data.find("\r\n\r\n")) == std::string::npos) {
            if (!readSome(fd, buf, sizeof buf, data)) {
                return false;
            }
        }
        std::string head = data.substr(0, headerEnd);
        std::size_t lineEnd = head.find("\r\n");
        std::string requestLine = head.substr(0, lineEnd);
        std::size_t s1 = requestLine.find(' ');
        std::size_t s2 = requestLine.find(' ', s1 + 1);
        r.method = requestLine.substr(0, s1);
        // For "GET /a?b=1 HTTP/1.1" the spaces are at 3 and 10, which gives the six characters
        // from position 4.
        r.target = requestLine.substr(s1 + 1, s2 - s1 - 1);
        // With no header lines the position starts at the end and the loop below is skipped.
        std::size_t pos = lineEnd == std::string::npos ? head.size() : lineEnd + 2;
        while (pos < head.size()) {
            std::size_t end = head.find("\r\n", pos);
            if (end == std::string::npos) {
                end = head.size();
            }
            std::string line = head.substr(pos, end - pos);
            std::size_t colon = line.find(':');
            if (colon != std::string::npos) {
                std::string name = line.substr(0, colon);
                // Lower case lets the handler and the length lookup below work however the peer
                // spells the name.
                std::transform(name.begin(), name.end(), name.begin(), ::tolower);
                std::string value = line.substr(colon + 1);
                value.erase(0, value.find_first_not_of(' '));
                // A name sent twice keeps its last value.
                r.headers[name] = value;
            }
            pos = end + 2;
        }
        std::size_t length = r.headers.count("content-length") ? std::stoul(r.headers["content-length"]) : 0;
        // Part of the body may have come in the same read as the headers. Four skips the blank
        // line, and the loop fetches only what is still missing.
        r.body = data.substr(headerEnd + 4);
        while (r.body.size() < length) {
            if (!readSome(fd, buf, sizeof buf, r.body)) {
                return false;
            }
        }
        return true;
    }

    // Appends whatever one receive brings. False means the server is stopping, the peer closed or
    // the socket failed, and the request is then given up.
    bool readSome(int fd, char* buf, std::size_t size, std::string& into) {
        for (;;) {
            if (stopping_) {
                return false;
            }
            pollfd p{fd, POLLIN, 0};
            int ready = ::poll(&p, 1, 20);
            if (ready == 0) {
                continue;
            }
            ssize_t n = ready > 0 ? ::recv(fd, buf, size, 0) : -1;
            if (n <= 0) {
                return false;
            }
            into.append(buf, static_cast<std::size_t>(n));
            return true;
        }
    }

    static void sendAll(int fd, const std::string& s) {
        std::size_t done = 0;
        while (done < s.size()) {
            // One call may take only part of the text, hence the loop. MSG_NOSIGNAL turns a peer
            // that has hung up into an error return; otherwise SIGPIPE could end the whole test
            // process when the client cuts an answer short.
            ssize_t n = ::send(fd, s.data() + done, s.size() - done, MSG_NOSIGNAL);
            if (n <= 0) {
                return;
            }
            done += static_cast<std::size_t>(n);
        }
    }

    /// Sleeps up to `seconds`, or until the server stops.
    void pause(double seconds) {
        std::unique_lock lock(mutex_);
        // The lock is released while waiting, so a hanging request does not keep other workers
        // from recording theirs.
        wake_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return stopping_.load(); });
    }

    void serve(int fd) {
        Request request;
        if (readRequest(fd, request)) {
            {
                // Recorded before the handler runs, so a request that is never answered is listed
                // too.
                std::lock_guard lock(mutex_);
                requests_.push_back(request);
            }
            int now = ++atOnce_;
            int seen = mostAtOnce_;
            // Raises the maximum without a lock. A failed exchange loads the current value into
            // `seen`: with now 3 and seen 2, if another worker has stored 4, the loop ends and 4
            // stays.
            while (now > seen && !mostAtOnce_.compare_exchange_weak(seen, now)) {
            }
            Reply reply = handler_(request);
            if (reply.hang) {
                // An hour stands for never; the destructor wakes it early.
                pause(3600);
            } else if (reply.delay > 0) {
                pause(reply.delay);
            }
            // Counted down before the answer goes out. Otherwise the client could send its next
            // request while this one still counted, and mostAtOnce would read too high.
            --atOnce_;
            if (!stopping_) {
                std::string out =
                    "HTTP/1.1 " + std::to_string(reply.status) + " Answer\r\nConnection: close\r\n";
                for (auto& [k, v] : reply.headers) {
                    out += k + ": " + v + "\r\n";
                }
                if (reply.chunked) {
                    out += "Transfer-Encoding: chunked\r\n\r\n";
                    // 200 KiB goes out as 50 pieces of 4096 bytes, each announced as "1000" in
                    // hexadecimal. An empty body sends only the closing zero chunk.
                    for (std::size_t at = 0; at < reply.body.size(); at += 4096) {
                        std::string piece = reply.body.substr(at, 4096);
                        char size[32];
                        std::snprintf(size, sizeof size, "%zx\r\n", piece.size());
                        out += size + piece + "\r\n";
                    }
                    out += "0\r\n\r\n";
                } else {
                    out += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n\r\n" + reply.body;
                }
                sendAll(fd, out);
            }
        }
        ::shutdown(fd, SHUT_RDWR);
        ::close(fd);
    }

    Handler handler_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> atOnce_{0};
    std::atomic<int> mostAtOnce_{0};
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<Request> requests_;
    std::thread acceptor_;
    std::list<std::thread> workers_;  // only the acceptor adds; joined after it stops
};

}  // namespace testing_support
