/*
 * Binds a listening socket, runs a libmicrohttpd daemon on it and passes requests to the handler.
 * The daemon's own thread calls onRequest several times per request: first to create the Pending
 * kept in the state pointer, then with pieces of the body, and last to answer. onDone frees that
 * Pending however the request ended. The handler therefore runs on the daemon's thread, where a
 * slow answer holds up the other connections.
 */
#include "server/HttpListener.h"

#include <arpa/inet.h>
#include <microhttpd.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace server {

namespace {

/// What libmicrohttpd keeps for one request while its body arrives.
struct Pending {
    Request request;
    bool tooLarge = false;
};

// The cast matters: a byte above 127 may be negative as char, which std::isalnum does not accept.
// The byte 0xC3 becomes %C3, its high half 12 picking C and its low half picking 3.
std::string percentEncode(const std::string& text) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += c;
        } else {
            out += '%';
            out += kDigits[u >> 4];
            out += kDigits[u & 15];
        }
    }
    return out;
}

// Appends to the vector behind cls, so callers must pass exactly that type. An argument without a
// value arrives as null and is stored as empty text.
MHD_Result collect(void* cls, MHD_ValueKind, const char* key, const char* value) {
    auto* headers = static_cast<std::vector<std::pair<std::string, std::string>>*>(cls);
    headers->emplace_back(key ? key : "", value ? value : "");
    return MHD_YES;
}

MHD_Result send(MHD_Connection* connection, const Response& response) {
    // The body is copied because the Response is gone before libmicrohttpd has finished sending
    // it.
    MHD_Response* r = MHD_create_response_from_buffer(
        response.body.size(), const_cast<char*>(response.body.data()), MHD_RESPMEM_MUST_COPY);
    for (const auto& [key, value] : response.headers) {
        MHD_add_response_header(r, key.c_str(), value.c_str());
    }
    const MHD_Result result = MHD_queue_response(connection, static_cast<unsigned>(response.status), r);
    // Queueing took a reference of its own, so this gives up only ours.
    MHD_destroy_response(r);
    return result;
}

MHD_Result onRequest(void* cls, MHD_Connection* connection, const char* url, const char* method, const char*,
                     const char* data, size_t* size, void** state) {
    auto* listener = static_cast<HttpListener*>(cls);
    if (*state == nullptr) {
        auto* pending = new Pending;
        pending->request.method = method;
        pending->request.path = url;
        std::vector<std::pair<std::string, std::string>> query;
        // libmicrohttpd hands over the path without its query and the arguments already decoded,
        // so the query is put together again: q with the value "a b" gives ?q=a%20b.
        MHD_get_connection_values(connection, MHD_GET_ARGUMENT_KIND, &collect, &query);
        for (std::size_t i = 0; i < query.size(); ++i) {
            pending->request.path +=
                (i == 0 ? "?" : "&") + percentEncode(query[i].first) + "=" + percentEncode(query[i].second);
        }
        MHD_get_connection_values(connection, MHD_HEADER_KIND, &collect, &pending->request.headers);
        *state = pending;
        return MHD_YES;
    }
    auto* pending = static_cast<Pending*>(*state);
    if (*size != 0) {
        // A body of exactly kMostBodyBytes passes; a piece that would go beyond it is dropped.
        // Setting the size to 0 still reports that piece as consumed, so the upload runs to its
        // end and the 413 follows.
        if (pending->request.body.size() + *size > HttpListener::kMostBodyBytes) {
            pending->tooLarge = true;
        } else {
            pending->request.body.append(data, *size);
        }
        *size = 0;
        return MHD_YES;
    }
    const Response response = pending->tooLarge ? Response::error(413, "the body is too large")
                                                : listener->answer(pending->request);
    return send(connection, response);
}

/// Answers are small and go out at once; waiting to fill a packet would only delay them.
void onConnection(void*, MHD_Connection* connection, void**, MHD_ConnectionNotificationCode code) {
    if (code != MHD_CONNECTION_NOTIFY_STARTED) {
        return;
    }
    if (const auto* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)) {
        const int yes = 1;
        ::setsockopt(info->connect_fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    }
}

// The state is null when a request ended before onRequest stored anything; deleting null does
// nothing.
void onDone(void*, MHD_Connection*, void** state, MHD_RequestTerminationCode) {
    delete static_cast<Pending*>(*state);
    *state = nullptr;
}

}  // namespace

HttpListener::~HttpListener() {
    stop();
}

std::string HttpListener::start(const std::string& address) {
    // The last colon splits the address, since an IPv6 host has colons of its own: [::1]:8080
    // gives the host ::1 and the port 8080.
    const auto colon = address.rfind(':');
    if (colon == std::string::npos) {
        return "the listen address " + address + " is not HOST:PORT";
    }
    std::string host = address.substr(0, colon);
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
        host = host.substr(1, host.size() - 2);
    }
    const std::string service = address.substr(colon + 1);
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    // With AI_PASSIVE an empty host, as in :8080, means the wildcard address. AI_NUMERICSERV
    // refuses service names such as http.
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (const int e = getaddrinfo(host.empty() ? nullptr : host.c_str(), service.c_str(), &hints, &found);
        e != 0) {
        return "cannot listen on " + address + ": " + gai_strerror(e);
    }
    std::string why = "no address";
    // The first address that can be bound wins; why keeps the latest failure.
    for (addrinfo* a = found; a; a = a->ai_next) {
        const int s = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
        if (s < 0) {
            why = std::strerror(errno);
            continue;
        }
        const int yes = 1;
        ::setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        if (::bind(s, a->ai_addr, a->ai_addrlen) == 0 && ::listen(s, 512) == 0) {
            socket_ = s;
            break;
        }
        // errno has to be read before close, which may change it.
        why = std::strerror(errno);
        ::close(s);
    }
    freeaddrinfo(found);
    if (socket_ < 0) {
        return "cannot listen on " + address + ": " + why;
    }
    // Port 0 lets the system choose, so the real port is read back from the socket.
    sockaddr_storage bound{};
    socklen_t length = sizeof bound;
    ::getsockname(socket_, reinterpret_cast<sockaddr*>(&bound), &length);
    port_ = ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&bound)->sin6_port
                                              : reinterpret_cast<sockaddr_in*>(&bound)->sin_port);
    // The port argument of 0 is ignored because the socket is given.
    daemon_ = MHD_start_daemon(
        MHD_USE_EPOLL_INTERNAL_THREAD, 0, nullptr, nullptr, &onRequest, this, MHD_OPTION_LISTEN_SOCKET,
        socket_, MHD_OPTION_NOTIFY_COMPLETED, &onDone, nullptr, MHD_OPTION_NOTIFY_CONNECTION, &onConnection,
        nullptr, MHD_OPTION_CONNECTION_TIMEOUT, 60u, MHD_OPTION_CONNECTION_LIMIT, 2000u, MHD_OPTION_END);
    if (!daemon_) {
        ::close(socket_);
        socket_ = -1;
        port_ = 0;
        return "cannot serve HTTP on " + address;
    }
    return {};
}

void HttpListener::stop() {
    if (daemon_) {
        // Waits for the daemon's thread to end, so no handler call is running afterwards.
        MHD_stop_daemon(daemon_);
        daemon_ = nullptr;
    }
    if (socket_ >= 0) {
        ::close(socket_);
        socket_ = -1;
    }
    port_ = 0;
}

}  // namespace server
