#include "server.hpp"

#include <atomic>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <thread>
#include <vector>

#include "assets.hpp"
#include "backups.hpp"
#include "heartbeat.hpp"
#include "state_store.hpp"

#ifdef _WIN32
#include <winsock2.h>
#else
#include <fcntl.h>
#endif

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

// ---------------------------------------------------------------- paths

std::string pageAddress(std::uint16_t port) {
    return "http://127.0.0.1:" + std::to_string(port) + "/";
}

std::string cleanPath(std::string_view path) {
    if (path.empty()) return "/";
    std::vector<std::string_view> parts;
    std::size_t i = 0;
    while (i <= path.size()) {
        std::size_t slash = path.find('/', i);
        if (slash == std::string_view::npos) slash = path.size();
        std::string_view part = path.substr(i, slash - i);
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        i = slash + 1;
    }
    std::string clean;
    for (auto part : parts) {
        clean += '/';
        clean += part;
    }
    if (clean.empty()) return "/";
    if (path.back() == '/') clean += '/';
    return clean;
}

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<std::string> decodePath(std::string_view escaped) {
    std::string out;
    out.reserve(escaped.size());
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        if (escaped[i] != '%') {
            out += escaped[i];
            continue;
        }
        if (i + 2 >= escaped.size()) return std::nullopt;
        int hi = hexValue(escaped[i + 1]), lo = hexValue(escaped[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    return out;
}

std::string escapePath(std::string_view path) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : path) {
        bool plain =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
            std::string_view("-_.~$&+,/:;=@").find(static_cast<char>(c)) != std::string_view::npos;
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// ---------------------------------------------------------------- routing

void noCache(Response& res) {
    res.setHeader("X-Content-Type-Options", "nosniff");
    res.setHeader("Referrer-Policy", "strict-origin-when-cross-origin");
}

namespace {

Response wrapped(Response res) {
    noCache(res);
    return res;
}

// The page's own host, by either of its names: anything else in the Host
// header is a foreign (for instance a rebound) name.
bool isOwnHost(const std::optional<std::string>& host, std::uint16_t port) {
    if (!host) return false;
    std::string suffix = ":" + std::to_string(port);
    if (host->size() <= suffix.size() ||
        host->compare(host->size() - suffix.size(), suffix.size(), suffix) != 0)
        return false;
    std::string_view name(host->data(), host->size() - suffix.size());
    return name == "127.0.0.1" || equalsIgnoreCase(name, "localhost");
}

bool isOwnOrigin(const std::string& origin, std::uint16_t port) {
    std::string p = std::to_string(port);
    return origin == "http://127.0.0.1:" + p || origin == "http://localhost:" + p;
}

}  // namespace

std::optional<Response> screenRequest(const Request& req, std::uint16_t port) {
    if (!isOwnHost(req.host, port)) return wrapped(errorResponse(403, "FORBIDDEN_HOST"));
    // A browser sends a cross-site form POST without asking first, so the
    // API refuses writes that a page of another site has made.
    if (req.method == "POST" && (req.path == "/api/state" || req.path == "/api/heartbeat")) {
        bool foreignOrigin = req.origin && !isOwnOrigin(*req.origin, port);
        bool crossSite =
            req.secFetchSite && *req.secFetchSite != "same-origin" && *req.secFetchSite != "none";
        if (foreignOrigin || crossSite) return wrapped(errorResponse(403, "FORBIDDEN_ORIGIN"));
    }
    std::string clean = cleanPath(req.path);
    if (clean != req.path) {
        Response res;
        res.status = 301;
        std::string location = escapePath(clean);
        if (!req.rawQuery.empty()) location += "?" + req.rawQuery;
        res.setHeader("Location", location);
        return wrapped(std::move(res));
    }
    return std::nullopt;
}

bool readsBody(const Request& req) {
    return req.method == "POST" && req.path == "/api/state";
}

Response routeRequest(const Request& req) {
    if (req.path == "/api/state") return wrapped(handleState(req));
    if (req.path == "/api/heartbeat") return wrapped(handleHeartbeat(req));
    if (req.path == "/api/backups" || req.path.rfind("/api/backups/", 0) == 0)
        return wrapped(handleBackups(req, dataDir()));
    return wrapped(handleAsset(req));
}

// ---------------------------------------------------------------- server

struct Server {
    asio::io_context ioc;
    tcp::acceptor acceptor{asio::make_strand(ioc)};
    std::uint16_t port = 0;
    std::atomic<int> busy{0};  // requests read and not yet answered
};

namespace {

constexpr std::size_t kHeaderLimit = (1 << 20) + 4096;
constexpr std::size_t kBufferRoom = 64 * 1024;  // the read buffer of a connection
constexpr std::size_t kBodyPiece = 1 << 20;     // a save's body is read this much at a time
constexpr std::size_t kDiscardLimit = 256 * 1024;
constexpr auto kHeaderTimeout = std::chrono::seconds(10);
constexpr auto kLingerTime = std::chrono::milliseconds(500);

void closeOnExec(tcp::socket::native_handle_type fd) {
#ifndef _WIN32
    ::fcntl(fd, F_SETFD, ::fcntl(fd, F_GETFD) | FD_CLOEXEC);
#else
    (void)fd;
#endif
}

// Splits a request target into its decoded path and its query.
bool parseTarget(std::string_view target, Request& req) {
    if (target.size() > 7 && (equalsIgnoreCase(target.substr(0, 7), "http://") ||
                              equalsIgnoreCase(target.substr(0, 8), "https://"))) {
        std::size_t authority = target.find("//") + 2;
        std::size_t slash = target.find_first_of("/?", authority);
        target = slash == std::string_view::npos ? std::string_view() : target.substr(slash);
        if (!target.empty() && target.front() == '?') return false;
    } else if (target.empty() || target.front() != '/') {
        return false;
    }
    std::size_t q = target.find('?');
    auto path = decodePath(target.substr(0, q));
    if (!path) return false;
    req.path = std::move(*path);
    req.rawQuery = q == std::string_view::npos ? "" : std::string(target.substr(q + 1));
    return true;
}

std::optional<std::string> field(const http::request<http::buffer_body>& msg,
                                 beast::string_view name) {
    auto it = msg.find(name);
    if (it == msg.end()) return std::nullopt;
    return std::string(it->value());
}

class Session : public std::enable_shared_from_this<Session> {
  public:
    Session(tcp::socket socket, Server& server) : stream_(std::move(socket)), server_(server) {
        buffer_.reserve(kBufferRoom);
    }
    ~Session() { markIdle(); }

    void start() { readHead(); }

  private:
    beast::tcp_stream stream_;
    Server& server_;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::buffer_body>> parser_;
    Request req_;
    Response res_;
    bool head_ = false;
    bool keepAlive_ = false;
    bool expectsContinue_ = false;
    bool restUnread_ = false;  // part of the request body was never read
    bool busy_ = false;
    bool screened_ = false;  // refused or redirected before routing
    std::string scratch_;
    std::size_t discarded_ = 0;

    void markBusy() {
        busy_ = true;
        ++server_.busy;
    }
    void markIdle() {
        if (busy_) --server_.busy;
        busy_ = false;
    }

    // Between requests a kept-alive connection may stay idle without limit;
    // the header deadline starts with the first bytes of the next request.
    void waitForRequest() {
        if (buffer_.size() > 0) return readHead();
        stream_.expires_never();
        stream_.async_read_some(buffer_.prepare(4096),
                                [self = shared_from_this()](beast::error_code ec, std::size_t n) {
                                    if (ec) return self->closeNow();
                                    self->buffer_.commit(n);
                                    self->readHead();
                                });
    }

    void readHead() {
        parser_.emplace();
        parser_->header_limit(kHeaderLimit);
        parser_->body_limit(boost::none);  // the session cuts the body itself
        req_ = Request{};
        res_ = Response{};
        restUnread_ = false;
        discarded_ = 0;
        screened_ = false;
        stream_.expires_after(kHeaderTimeout);
        http::async_read_header(
            stream_, buffer_, *parser_,
            [self = shared_from_this()](beast::error_code ec, std::size_t) { self->onHead(ec); });
    }

    void onHead(beast::error_code ec) {
        if (ec == http::error::header_limit) return refuseMalformed(431);
        if (ec == http::error::end_of_stream || ec == http::error::partial_message)
            return closeNow();
        if (ec && ec.category() == http::make_error_code(http::error::bad_target).category())
            return refuseMalformed(400);
        if (ec) return closeNow();
        stream_.expires_never();
        markBusy();

        auto& msg = parser_->get();
        req_.method = std::string(msg.method_string());
        if (!parseTarget(msg.target(), req_)) return refuseMalformed(400);
        req_.host = field(msg, "Host");
        req_.origin = field(msg, "Origin");
        req_.secFetchSite = field(msg, "Sec-Fetch-Site");
        req_.ifMatch = field(msg, "If-Match");
        req_.restore = field(msg, "X-Restore") == std::optional<std::string>("1");
        auto expect = field(msg, "Expect");
        expectsContinue_ =
            expect && equalsIgnoreCase(*expect, "100-continue") && msg.version() >= 11;
        head_ = msg.method() == http::verb::head;
        keepAlive_ = msg.keep_alive();

        if (auto refused = screenRequest(req_, server_.port)) {
            res_ = std::move(*refused);
            screened_ = true;
            return discardBody();
        }
        if (!readsBody(req_)) return discardBody();
        if (!expectsContinue_ || parser_->is_done()) return readBody();
        static const std::string kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
        asio::async_write(stream_, asio::buffer(kContinue),
                          [self = shared_from_this()](beast::error_code ec, std::size_t) {
                              if (ec) return self->closeNow();
                              self->readBody();
                          });
    }

    // Reads the body of a save, at most the body limit; the rest is left unread.
    void readBody() {
        if (req_.body.empty()) {
            if (auto length = parser_->content_length())
                req_.body.reserve(
                    static_cast<std::size_t>(std::min<std::uint64_t>(*length, kBodyLimit)));
        }
        if (parser_->is_done()) return dispatch();
        if (req_.body.size() == kBodyLimit) {
            restUnread_ = true;
            return dispatch();
        }
        std::size_t old = req_.body.size();
        std::size_t want = std::min<std::size_t>(kBodyLimit - old, kBodyPiece);
        // No more room than the body still has: a save of known length stays
        // within the room reserved for it above.
        if (auto left = parser_->content_length_remaining())
            want = static_cast<std::size_t>(std::min<std::uint64_t>(want, *left));
        req_.body.resize(old + want);
        parser_->get().body().data = req_.body.data() + old;
        parser_->get().body().size = want;
        readBodyPiece(old, want);
    }

    // Fills the room of one piece of the body: the parser takes what the
    // buffer holds, and the socket is read in pieces of up to 1 MiB (Beast's
    // own reads stop at 64 KiB, hundreds of them for a large save).
    void readBodyPiece(std::size_t old, std::size_t want) {
        beast::error_code ec;
        while (buffer_.size() > 0 && !parser_->is_done()) {
            std::size_t used = parser_->put(buffer_.data(), ec);
            buffer_.consume(used);
            if (ec || used == 0) break;
        }
        if (ec == http::error::need_more) ec = {};
        if (!ec && !parser_->is_done() && parser_->get().body().size > 0) {
            stream_.async_read_some(
                buffer_.prepare(kBodyPiece),
                [self = shared_from_this(), old, want](beast::error_code ec, std::size_t n) {
                    self->buffer_.commit(n);
                    if (ec) return self->endBodyPiece(ec, old, want);
                    self->readBodyPiece(old, want);
                });
            return;
        }
        endBodyPiece(ec, old, want);
    }

    void endBodyPiece(beast::error_code ec, std::size_t old, std::size_t want) {
        std::size_t got = want - parser_->get().body().size;
        req_.body.resize(old + got);
        if (ec == http::error::need_buffer) ec = {};
        if (buffer_.capacity() > kBufferRoom) {
            // Back to the usual room once the large reads are over.
            beast::flat_buffer rest;
            rest.reserve(std::max(kBufferRoom, buffer_.size()));
            rest.commit(asio::buffer_copy(rest.prepare(buffer_.size()), buffer_.data()));
            buffer_ = std::move(rest);
        }
        if (ec) {
            req_.bodyReadFailed = true;
            restUnread_ = true;
            return dispatch();
        }
        readBody();
    }

    // Reads and drops a body that no route looks at, so that the connection
    // can serve the next request; a long one is left unread instead.
    void discardBody() {
        if (parser_->is_done()) return dispatch();
        if (expectsContinue_ || discarded_ > kDiscardLimit) {
            restUnread_ = true;
            return dispatch();
        }
        scratch_.resize(64 * 1024);
        parser_->get().body().data = scratch_.data();
        parser_->get().body().size = scratch_.size();
        http::async_read(stream_, buffer_, *parser_,
                         [self = shared_from_this()](beast::error_code ec, std::size_t) {
                             self->discarded_ +=
                                 self->scratch_.size() - self->parser_->get().body().size;
                             if (ec == http::error::need_buffer) ec = {};
                             if (ec) self->restUnread_ = true;
                             if (ec) return self->dispatch();
                             self->discardBody();
                         });
    }

    void dispatch() {
        if (screened_) return reply();
        if (req_.path != "/api/state") {
            res_ = routeRequest(req_);
            return reply();
        }
        // The state store reads and writes files (a save waits for the disk):
        // it runs on a thread of its own, so the other requests go on meanwhile.
        auto self = shared_from_this();
        try {
            std::thread([self] {
                Response res = routeRequest(self->req_);
                asio::post(self->stream_.get_executor(), [self, res = std::move(res)]() mutable {
                    self->res_ = std::move(res);
                    self->reply();
                });
            }).detach();
        } catch (const std::system_error&) {
            res_ = routeRequest(req_);
            reply();
        }
    }

    void reply() {
        bool keep = keepAlive_ && !restUnread_;
        using Message = http::response<http::span_body<const char>>;
        auto msg = std::make_shared<Message>();
        msg->version(11);
        msg->result(static_cast<unsigned>(res_.status));
        for (const auto& [name, value] : res_.headers) msg->set(name, value);
        std::string_view body = res_.bodyView();
        msg->body() = boost::span<const char>(body.data(), body.size());
        msg->keep_alive(keep);
        msg->prepare_payload();

        auto done = [self = shared_from_this(), msg, keep](beast::error_code ec, std::size_t) {
            self->markIdle();
            if (ec) return self->closeNow();
            if (!keep) return self->closeAfterReply();
            self->waitForRequest();
        };
        if (head_) {
            auto sr =
                std::make_shared<http::response_serializer<http::span_body<const char>>>(*msg);
            http::async_write_header(
                stream_, *sr, [sr, done](beast::error_code ec, std::size_t n) { done(ec, n); });
        } else {
            http::async_write(stream_, *msg, done);
        }
    }

    // The answer to a request the server cannot parse.
    void refuseMalformed(unsigned status) {
        static const std::string k400 =
            "HTTP/1.1 400 Bad Request\r\nContent-Type: text/plain; charset=utf-8\r\n"
            "Content-Length: 15\r\nConnection: close\r\n\r\n400 Bad Request";
        static const std::string k431 =
            "HTTP/1.1 431 Request Header Fields Too Large\r\nContent-Type: text/plain; "
            "charset=utf-8\r\nContent-Length: 35\r\nConnection: close\r\n\r\n"
            "431 Request Header Fields Too Large";
        restUnread_ = true;
        stream_.expires_after(kHeaderTimeout);
        asio::async_write(stream_, asio::buffer(status == 431 ? k431 : k400),
                          [self = shared_from_this()](beast::error_code ec, std::size_t) {
                              self->markIdle();
                              if (ec) return self->closeNow();
                              self->closeAfterReply();
                          });
    }

    // Ends the connection after an answer. When part of the request was never
    // read, closing at once would reset the connection and could destroy the
    // answer before the client reads it: stop sending, drop what still
    // arrives for a short while, then close.
    void closeAfterReply() {
        beast::error_code ignored;
        stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
        if (!restUnread_) return closeNow();
        stream_.expires_after(kLingerTime);
        drain();
    }

    void drain() {
        scratch_.resize(64 * 1024);
        stream_.async_read_some(asio::buffer(scratch_),
                                [self = shared_from_this()](beast::error_code ec, std::size_t) {
                                    if (ec) return self->closeNow();
                                    self->drain();
                                });
    }

    void closeNow() {
        beast::error_code ignored;
        stream_.socket().close(ignored);
    }
};

void acceptNext(Server& server) {
    server.acceptor.async_accept(
        asio::make_strand(server.ioc), [&server](beast::error_code ec, tcp::socket socket) {
            if (!server.acceptor.is_open()) return;
            if (ec) {
                // Out of descriptors, for instance: try again shortly.
                auto timer = std::make_shared<asio::steady_timer>(server.acceptor.get_executor(),
                                                                  std::chrono::milliseconds(20));
                timer->async_wait([&server, timer](beast::error_code) { acceptNext(server); });
                return;
            }
            beast::error_code ignored;
            socket.set_option(tcp::no_delay(true), ignored);
            closeOnExec(socket.native_handle());
            std::make_shared<Session>(std::move(socket), server)->start();
            acceptNext(server);
        });
}

bool openListener(tcp::acceptor& acceptor, std::uint16_t port) {
    beast::error_code ec;
    acceptor.open(tcp::v4(), ec);
    if (ec) return false;
#ifdef _WIN32
    // Exclusive use: without it a second program could bind the same port.
    BOOL on = TRUE;
    if (::setsockopt(acceptor.native_handle(), SOL_SOCKET, SO_EXCLUSIVEADDRUSE,
                     reinterpret_cast<const char*>(&on), sizeof on) != 0) {
        acceptor.close(ec);
        return false;
    }
#else
    closeOnExec(acceptor.native_handle());
    acceptor.set_option(tcp::acceptor::reuse_address(true), ec);
#endif
    acceptor.bind(tcp::endpoint(asio::ip::address_v4::loopback(), port), ec);
    if (!ec) acceptor.listen(asio::socket_base::max_listen_connections, ec);
    if (ec) {
        acceptor.close(ec);
        return false;
    }
    return true;
}

}  // namespace

std::shared_ptr<Server> listenPort() {
    auto server = std::make_shared<Server>();
    for (std::uint16_t port = kFirstPort; port <= kLastPort; ++port) {
        if (openListener(server->acceptor, port)) {
            server->port = port;
            return server;
        }
    }
    return nullptr;
}

std::uint16_t boundPort(const Server& server) {
    return server.port;
}

void serve(Server& server) {
    acceptNext(server);
    unsigned threads = std::max(2u, std::thread::hardware_concurrency());
    for (unsigned i = 0; i < threads; ++i) {
        std::thread([&server] {
            for (;;) {
                try {
                    server.ioc.run();
                    return;
                } catch (...) {
                    // A failed request (out of memory, say) must not end the host.
                }
            }
        }).detach();
    }
}

void shutdown(Server& server, std::chrono::milliseconds deadline) {
    auto end = std::chrono::steady_clock::now() + deadline;
    asio::post(server.acceptor.get_executor(), [&server] {
        beast::error_code ignored;
        server.acceptor.close(ignored);
    });
    while (std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (server.busy.load() == 0) return;
    }
}
