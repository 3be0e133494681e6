#include "server.hpp"

#include <algorithm>
#include <atomic>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <deque>
#include <functional>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

#include "archives.hpp"
#include "assets.hpp"
#include "backups.hpp"
#include "file_body.hpp"
#include "heartbeat.hpp"
#include "limits.hpp"
#include "splice.hpp"
#include "state_store.hpp"

#ifdef _WIN32
#include <winsock2.h>
#else
#include <fcntl.h>
#endif

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace fs = std::filesystem;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;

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

// ---------------------------------------------------------------- the routes' answers

AcceptedVersions acceptedVersions(std::string_view ifMatch) {
    auto trim = [](std::string_view s) {
        while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
        while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
        return s;
    };
    if (trim(ifMatch) == "*") return std::nullopt;
    std::vector<std::string> tags;
    while (!ifMatch.empty()) {
        std::size_t comma = ifMatch.find(',');
        std::string_view entry = trim(ifMatch.substr(0, comma));
        // Strong tags only: a weak tag (W/"...") never matches.
        if (entry.size() >= 2 && entry.front() == '"') tags.emplace_back(entry);
        if (comma == std::string_view::npos) break;
        ifMatch.remove_prefix(comma + 1);
    }
    return tags;
}

bool ifMatchAccepts(std::string_view header, std::string_view current) {
    AcceptedVersions accepted = acceptedVersions(header);
    return !accepted || std::find(accepted->begin(), accepted->end(), current) != accepted->end();
}

namespace {

Response jsonResponse() {
    Response res;
    res.setHeader("Content-Type", "application/json; charset=utf-8");
    return res;
}

AcceptedVersions acceptedBy(const Request& req) {
    if (!req.ifMatch) return std::nullopt;
    return acceptedVersions(*req.ifMatch);
}

// A save's outcome as the answer to its POST.
Response answerOf(const SaveOutcome& outcome) {
    switch (outcome.result) {
        case SaveResult::NotWellFormed:
            return errorResponse(400, "INVALID_JSON");
        case SaveResult::Conflict:
            return errorResponse(409, "STATE_CONFLICT");
        case SaveResult::BadSplice:
            return errorResponse(400, "BAD_SPLICE");
        case SaveResult::ReadFailed:
            return errorResponse(500, "READ_FAILED");
        case SaveResult::SaveFailed:
            return errorResponse(500, "SAVE_FAILED");
        case SaveResult::DiskFull: {
            // The page says so when the day's copy of the books took room.
            Response res = errorResponse(507, "DISK_FULL");
            if (outcome.copiesToday > 0)
                res.setHeader("X-Backup-Today", std::to_string(outcome.copiesToday));
            return res;
        }
        case SaveResult::Stored:
            break;
    }
    Response res = jsonResponse();
    res.setHeader("ETag", outcome.tag);
    if (outcome.backupFailed) res.setHeader("X-Backup", "failed");
    res.body = R"({"ok":true})";
    return res;
}

// A POST's body to "/api/state", on its way to a StateUpload.
class StateSink : public BodySink {
  public:
    StateSink(const Request& head, const fs::path& dataDir)
        : upload_(dataDir, acceptedBy(head), head.restore) {}
    void inspect(std::string_view piece) override { upload_.inspect(piece); }
    void take(std::string_view piece) override { upload_.take(piece); }
    Response finish(bool bodyReadFailed) override {
        return answerOf(upload_.finish(bodyReadFailed));
    }

  private:
    StateUpload upload_;
};

std::unique_ptr<BodySink> receiveState(const Request& head, const fs::path& dataDir) {
    if (head.method != "POST") return nullptr;
    return std::make_unique<StateSink>(head, dataDir);
}

// A POST's body to "/api/state/splice", on its way to a SpliceUpload.
class SpliceSink : public BodySink {
  public:
    SpliceSink(const Request& head, const fs::path& dataDir) : upload_(dataDir, acceptedBy(head)) {}
    void take(std::string_view piece) override { upload_.take(piece); }
    Response finish(bool bodyReadFailed) override { return answerOf(upload_.finish(bodyReadFailed)); }

  private:
    SpliceUpload upload_;
};

std::unique_ptr<BodySink> receiveSplice(const Request& head, const fs::path& dataDir) {
    if (head.method != "POST") return nullptr;
    return std::make_unique<SpliceSink>(head, dataDir);
}

// Route "/api/state/splice": POST saves the document sent as its difference
// from the version its If-Match names (splice.hpp), answered as a POST to
// "/api/state" is.
Response handleSplice(const Request& req, const fs::path& dataDir) {
    if (req.method != "POST") return errorResponse(405, "METHOD_NOT_ALLOWED");
    // A body read whole (the server streams it through receiveSplice).
    SpliceUpload upload(dataDir, acceptedBy(req));
    upload.take(req.body);
    return answerOf(upload.finish(req.bodyReadFailed));
}

// Route "/api/state": GET answers the stored document ("{}" when there is
// none) with its ETag, sent from the open file as it is read; POST replaces it
// with a well-formed body unless its If-Match names another version.
Response handleState(const Request& req, const fs::path& dataDir) {
    if (req.method == "GET") {
        StoredDocument doc;
        if (openDocument(dataDir, doc)) return errorResponse(500, "READ_FAILED");
        Response res = jsonResponse();
        res.setHeader("ETag", doc.tag);
        if (doc.file.isOpen())
            res.source = fileBody(std::move(doc.file), doc.size);
        else
            res.body = "{}";
        return res;
    }
    if (req.method == "POST") {
        // A body read whole (the server streams it through receiveState).
        StateUpload upload(dataDir, acceptedBy(req), req.restore);
        upload.inspect(req.body);
        upload.take(req.body);
        return answerOf(upload.finish(req.bodyReadFailed));
    }
    return errorResponse(405, "METHOD_NOT_ALLOWED");
}

// Routes "/api/backups" (GET: the listing, newest first) and
// "/api/backups/<name>" (GET: that copy's bytes as JSON). A name that is no
// copy is 404; other methods 405.
Response handleBackups(const Request& req, const fs::path& dataDir) {
    if (req.method != "GET") return errorResponse(405, "METHOD_NOT_ALLOWED");
    fs::path dir = dataDir / "backups";
    constexpr std::string_view route = "/api/backups";
    Response res = jsonResponse();
    if (req.path == route) {
        res.body = listingJson(listBackups(dir));
        return res;
    }
    std::string_view name = std::string_view(req.path).substr(route.size() + 1);
    if (!holdsCopy(dir, name)) return errorResponse(404, "NOT_FOUND");
    if (auto ec = sendFile(dir / platform::fromUtf8(name), res))
        return platform::isMissing(ec) ? errorResponse(404, "NOT_FOUND")
                                       : errorResponse(500, "READ_FAILED");
    return res;
}

constexpr std::string_view kArchivesRoute = "/api/archives";

// The archive name that a path below "/api/archives/" names, as it is (it
// may be no archive name at all).
std::string_view archiveNameOf(const Request& req) {
    return std::string_view(req.path).substr(kArchivesRoute.size() + 1);
}

// The write of an archive as the answer to its POST.
Response answerOf(ArchiveResult result) {
    Response res = jsonResponse();
    switch (result) {
        case ArchiveResult::Written:
            res.status = 201;
            break;
        case ArchiveResult::AlreadyThere:
            break;
        case ArchiveResult::Taken:
            // Written once and never replaced.
            res.status = 409;
            res.body = R"({"ok":false,"error":"ARCHIVE_EXISTS"})";
            return res;
        case ArchiveResult::NotWellFormed:
            return errorResponse(400, "INVALID_JSON");
        case ArchiveResult::SaveFailed:
            return errorResponse(500, "SAVE_FAILED");
        case ArchiveResult::DiskFull:
            return errorResponse(507, "DISK_FULL");
    }
    res.body = R"({"ok":true})";
    return res;
}

// A POST's body to "/api/archives/<name>", on its way to an ArchiveUpload.
class ArchiveSink : public BodySink {
  public:
    ArchiveSink(const Request& head, const fs::path& dataDir)
        : upload_(dataDir, archiveNameOf(head)) {}
    void inspect(std::string_view piece) override { upload_.inspect(piece); }
    void take(std::string_view piece) override { upload_.take(piece); }
    Response finish(bool bodyReadFailed) override {
        return answerOf(upload_.finish(bodyReadFailed));
    }

  private:
    ArchiveUpload upload_;
};

// Only a POST to an archive name is read; any other body is dropped.
std::unique_ptr<BodySink> receiveArchive(const Request& head, const fs::path& dataDir) {
    if (head.method != "POST" || !isArchiveName(archiveNameOf(head))) return nullptr;
    return std::make_unique<ArchiveSink>(head, dataDir);
}

// Routes "/api/archives" (GET: the listing, by name) and
// "/api/archives/<name>" (GET: that archive's bytes as JSON; POST: writes it
// once, see ArchiveUpload). A name that is no archive name, or no archive to
// read, is 404; other methods 405.
Response handleArchives(const Request& req, const fs::path& dataDir) {
    fs::path dir = archivesDir(dataDir);
    if (req.path == kArchivesRoute) {
        if (req.method != "GET") return errorResponse(405, "METHOD_NOT_ALLOWED");
        Response res = jsonResponse();
        res.body = archiveListingJson(listArchives(dir));
        return res;
    }
    std::string_view name = archiveNameOf(req);
    if (!isArchiveName(name)) return errorResponse(404, "NOT_FOUND");
    if (req.method == "POST") {
        // A body read whole (the server streams it through receiveArchive).
        ArchiveUpload upload(dataDir, name);
        upload.inspect(req.body);
        upload.take(req.body);
        return answerOf(upload.finish(req.bodyReadFailed));
    }
    if (req.method != "GET") return errorResponse(405, "METHOD_NOT_ALLOWED");
    if (!holdsArchive(dir, name)) return errorResponse(404, "NOT_FOUND");
    Response res = jsonResponse();
    if (auto ec = sendFile(dir / platform::fromUtf8(name), res))
        return platform::isMissing(ec) ? errorResponse(404, "NOT_FOUND")
                                       : errorResponse(500, "READ_FAILED");
    return res;
}

Response handleAssetAnywhere(const Request& req, const fs::path&) {
    return handleAsset(req);
}

// Every fact about a route, stated once. The session only moves bytes: it
// asks this table where a request goes, whether its body is read (and into
// what), whether its handler runs off the I/O threads and whether a write to
// it must come from the page's own origin.
struct Route {
    std::string_view path;  // exact; ending in "/": that path and everything below; "": the rest
    Response (*handle)(const Request&, const fs::path& dataDir);
    // The body of a request goes here as it arrives (nullptr: the route reads
    // no body, or not for this request); its finish gives the answer.
    std::unique_ptr<BodySink> (*receive)(const Request& head, const fs::path& dataDir);
    // The answer at once on the I/O thread when it needs no disk (nullptr,
    // or nullopt: `handle` runs).
    std::optional<Response> (*atOnce)(const Request&, const fs::path& dataDir);
    bool offIoThreads;   // the handler waits for the disk
    bool guardedWrites;  // a POST made by a page of another site is refused
};

const Route kRoutes[] = {
    {"/api/state", handleState, receiveState, nullptr, true, true},
    {"/api/state/splice", handleSplice, receiveSplice, nullptr, true, true},
    {"/api/heartbeat", handleHeartbeat, nullptr, heartbeatAtOnce, true, true},
    {"/api/backups", handleBackups, nullptr, nullptr, true, false},
    {"/api/backups/", handleBackups, nullptr, nullptr, true, false},
    {"/api/archives", handleArchives, nullptr, nullptr, true, true},
    {"/api/archives/", handleArchives, receiveArchive, nullptr, true, true},
    {"", handleAssetAnywhere, nullptr, nullptr, false, false},
};

const Route& routeFor(std::string_view path) {
    for (const Route& route : kRoutes) {
        std::string_view p = route.path;
        if (p.empty()) return route;
        bool below = p.back() == '/' && path.size() >= p.size() && path.substr(0, p.size()) == p;
        if (below || path == p) return route;
    }
    return kRoutes[std::size(kRoutes) - 1];
}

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
    // Only the chunked framing is read: a body in any other coding would be
    // taken for the bytes it stands for.
    if (req.transferEncoding && !equalsIgnoreCase(*req.transferEncoding, "chunked"))
        return wrapped(errorResponse(501, "NOT_IMPLEMENTED"));
    // A browser sends a cross-site form POST without asking first, so the
    // API refuses writes that a page of another site has made.
    if (req.method == "POST" && routeFor(req.path).guardedWrites) {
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

std::unique_ptr<BodySink> receiveBody(const Request& head, const fs::path& dataDir) {
    const Route& route = routeFor(head.path);
    return route.receive ? route.receive(head, dataDir) : nullptr;
}

std::optional<Response> answerAtOnce(const Request& req, const fs::path& dataDir) {
    const Route& route = routeFor(req.path);
    if (!route.atOnce) return std::nullopt;
    std::optional<Response> res = route.atOnce(req, dataDir);
    if (res) noCache(*res);
    return res;
}

bool runsOffIoThreads(const Request& req) {
    return routeFor(req.path).offIoThreads;
}

Response routeRequest(const Request& req, const fs::path& dataDir) {
    return wrapped(routeFor(req.path).handle(req, dataDir));
}

Response finishBody(BodySink& sink, bool bodyReadFailed) {
    return wrapped(sink.finish(bodyReadFailed));
}

// ---------------------------------------------------------------- server

class Session;

namespace {

constexpr std::size_t kBodyPiece = 256 * 1024;  // a body is read this much at a time

// A piece of a body on its way from the socket to the disk.
struct Piece {
    std::unique_ptr<char[]> bytes{new char[kBodyPiece]};
    std::size_t size = 0;
};

// Every piece of every body between the sockets and the disk comes from here:
// all of them together stay within kLimits.uploadMemory. A connection that
// finds none free waits until one is given back.
class PiecePool {
  public:
    explicit PiecePool(std::size_t pieces) : left_(pieces) {}

    // A piece, or nullptr when every piece is in use: `wake` then runs once
    // a piece is given back.
    std::shared_ptr<Piece> take(std::function<void()> wake) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!free_.empty()) {
            std::shared_ptr<Piece> piece = std::move(free_.back());
            free_.pop_back();
            return piece;
        }
        if (left_ > 0) {
            --left_;
            return std::make_shared<Piece>();
        }
        waiting_.push_back(std::move(wake));
        return nullptr;
    }

    void give(std::shared_ptr<Piece> piece) {
        std::function<void()> wake;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // A few are kept for the next pieces (fresh memory costs a page
            // fault every 4 KiB); the rest are freed.
            if (free_.size() < kKeptFree)
                free_.push_back(std::move(piece));
            else
                ++left_;
            if (!waiting_.empty()) {
                wake = std::move(waiting_.front());
                waiting_.pop_front();
            }
        }
        if (wake) wake();
    }

  private:
    static constexpr std::size_t kKeptFree = 16;
    std::mutex mutex_;
    std::vector<std::shared_ptr<Piece>> free_;
    std::size_t left_;  // pieces that may still be made
    std::deque<std::function<void()>> waiting_;
};

}  // namespace

struct Server {
    explicit Server(fs::path dir) : dataDir(std::move(dir)) {}
    const fs::path dataDir;  // found at start-up
    asio::io_context ioc;
    tcp::acceptor acceptor{asio::make_strand(ioc)};
    std::uint16_t port = 0;
    std::atomic<int> busy{0};  // requests read and not yet answered
    // The threads that wait for the disk: saves as their bodies arrive,
    // loads, the backups' routes. Never the I/O threads.
    asio::thread_pool disk{2};
    // Open connections, and the idle kept-alive ones oldest first: beyond
    // the cap, the oldest idle connection is closed for each new one.
    std::atomic<std::size_t> open{0};
    std::mutex idleMutex;
    std::list<std::weak_ptr<Session>> idle;
    // Bodies being received, and the memory they share.
    std::atomic<std::size_t> uploads{0};
    PiecePool pieces{kLimits.uploadMemory / kBodyPiece};
};

namespace {

// A request head larger than this is answered 431 (Beast gives no answer
// at all to a head between its own read size, 64 KiB, and a larger limit).
constexpr std::size_t kHeaderLimit = 64 * 1024;
constexpr std::size_t kBufferRoom = 64 * 1024;  // the read buffer of a connection
constexpr std::size_t kLoadPiece =
    256 * 1024;  // a body read from a file is sent this much at a time
// Pieces of a save read but not yet written: beyond this, reading waits.
constexpr std::size_t kPiecesInFlight = 4 << 20;
// A chunk-size line, or the trailers, longer than this: the body is refused.
constexpr std::size_t kFramingLimit = 8 * 1024;
// A body that no route reads is dropped up to this much, then left unread.
constexpr std::size_t kDiscardLimit = 256 * 1024;
constexpr auto kLingerTime = std::chrono::milliseconds(500);

void closeOnExec(tcp::socket::native_handle_type fd) {
#ifndef _WIN32
    ::fcntl(fd, F_SETFD, ::fcntl(fd, F_GETFD) | FD_CLOEXEC);
#else
    (void)fd;
#endif
}

// Splits a request target into its decoded path and its query. A target in
// absolute form ("http://host:port/path") names the host it is meant for:
// its authority takes the place of the Host header.
bool parseTarget(std::string_view target, Request& req) {
    if (target.size() > 7 && (equalsIgnoreCase(target.substr(0, 7), "http://") ||
                              equalsIgnoreCase(target.substr(0, 8), "https://"))) {
        std::size_t authority = target.find("//") + 2;
        std::size_t slash = target.find_first_of("/?", authority);
        req.host = std::string(target.substr(authority, slash - authority));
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

// Every value of a header that may come more than once, joined by ", ".
std::optional<std::string> joinedField(const http::request<http::buffer_body>& msg,
                                       http::field name) {
    std::optional<std::string> joined;
    auto range = msg.equal_range(name);
    for (auto it = range.first; it != range.second; ++it) {
        joined = joined ? *joined + ", " : std::string();
        *joined += std::string(it->value());
    }
    return joined;
}

}  // namespace

// One connection: reads a request head, screens and routes it, moves the body
// (to the route's receiver, or away), writes the answer, and waits for the
// next request; every wait has its deadline (kLimits).
class Session : public std::enable_shared_from_this<Session> {
  public:
    Session(tcp::socket socket, Server& server) : stream_(std::move(socket)), server_(server) {
        buffer_.reserve(kBufferRoom);
        ++server_.open;
    }
    ~Session() {
        markIdle();
        leaveIdleList();
        --server_.open;
    }

    void start() { readHead(); }

    // Closes the connection from another thread (the cap on connections).
    void closeFromOutside() {
        asio::post(stream_.get_executor(), [self = shared_from_this()] { self->closeNow(); });
    }
    // Set while the connection waits, kept alive, for its next request.
    std::optional<std::list<std::weak_ptr<Session>>::iterator> idleAt;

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

    // A body on its way to its receiver, piece by piece on two strands of
    // the disk threads (inspected on the one, taken on the other), so that
    // reading the next piece, inspecting it and writing the one before overlap.
    // It holds one of the server's places for bodies until it is finished.
    struct Upload {
        Upload(std::unique_ptr<BodySink> s, Server& server)
            : sink(std::move(s)),
              inspecting(asio::make_strand(server.disk)),
              strand(asio::make_strand(server.disk)),
              place(server.uploads) {}
        ~Upload() { givePlaceBack(); }
        // Once the answer is due: the next save on the same connection must
        // find the place free.
        void givePlaceBack() {
            if (placed.exchange(false)) --place;
        }
        std::unique_ptr<BodySink> sink;
        asio::strand<asio::thread_pool::executor_type> inspecting, strand;
        std::atomic<std::size_t>& place;
        std::atomic<bool> placed{true};
    };
    std::shared_ptr<Upload> upload_;
    std::size_t bodyBytes_ = 0;  // read so far (or dropped, for a route that reads none)
    std::size_t declared_ = 0;   // the body's Content-Length, 0 when chunked
    Clock::time_point bodyStart_;
    std::size_t inFlight_ = 0;  // handed to the strand and not yet taken
    bool paused_ = false;       // reading waits for the strand to catch up

    // How a body ended: whole, broken off (the peer went quiet, too slow,
    // or away), its framing malformed, or over the body limit.
    enum class BodyEnd { Whole, Broken, Malformed, TooLarge };

    void markBusy() {
        busy_ = true;
        ++server_.busy;
    }
    void markIdle() {
        if (busy_) --server_.busy;
        busy_ = false;
    }

    void enterIdleList() {
        std::lock_guard<std::mutex> lock(server_.idleMutex);
        idleAt = server_.idle.insert(server_.idle.end(), weak_from_this());
    }
    void leaveIdleList() {
        std::lock_guard<std::mutex> lock(server_.idleMutex);
        if (idleAt) server_.idle.erase(*idleAt);
        idleAt.reset();
    }

    // A kept-alive connection waits for its next request up to the idle
    // deadline; the header deadline starts with the request's first bytes.
    void waitForRequest() {
        if (buffer_.size() > 0) return readHead();
        enterIdleList();
        stream_.expires_after(kLimits.idle);
        stream_.async_read_some(buffer_.prepare(4096),
                                [self = shared_from_this()](beast::error_code ec, std::size_t n) {
                                    self->leaveIdleList();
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
        screened_ = false;
        upload_.reset();
        bodyBytes_ = declared_ = inFlight_ = 0;
        paused_ = false;
        stream_.expires_after(kLimits.header);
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
        req_.host = field(msg, "Host");
        if (!parseTarget(msg.target(), req_)) return refuseMalformed(400);
        req_.transferEncoding = joinedField(msg, http::field::transfer_encoding);
        req_.origin = field(msg, "Origin");
        req_.secFetchSite = field(msg, "Sec-Fetch-Site");
        req_.ifMatch = field(msg, "If-Match");
        req_.restore = field(msg, "X-Restore") == std::optional<std::string>("1");
        auto expect = field(msg, "Expect");
        expectsContinue_ =
            expect && equalsIgnoreCase(*expect, "100-continue") && msg.version() >= 11;
        head_ = msg.method() == http::verb::head;
        keepAlive_ = msg.keep_alive();

        bodyStart_ = Clock::now();
        declared_ = static_cast<std::size_t>(parser_->content_length().value_or(0));
        if (auto refused = screenRequest(req_, server_.port)) return refuse(std::move(*refused));
        std::unique_ptr<BodySink> sink = receiveBody(req_, server_.dataDir);
        if (!sink) return discardBody();
        // Refused whole before any of it is read: a body over the limit, and
        // a body beyond the number the server takes at once.
        if (declared_ > kLimits.bodyLimit)
            return refuse(wrapped(errorResponse(413, "BODY_TOO_LARGE")), true);
        if (server_.uploads.fetch_add(1) >= kLimits.uploads) {
            --server_.uploads;
            return refuse(wrapped(errorResponse(503, "SERVER_BUSY")), true);
        }
        upload_ = std::make_shared<Upload>(std::move(sink), server_);
        if (!expectsContinue_ || parser_->is_done()) return readBody();
        static const std::string kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
        asio::async_write(stream_, asio::buffer(kContinue),
                          [self = shared_from_this()](beast::error_code ec, std::size_t) {
                              if (ec) return self->closeNow();
                              self->readBody();
                          });
    }

    // Answers with `res` without routing the request; its body is dropped,
    // or left unread (`unread`).
    void refuse(Response res, bool unread = false) {
        res_ = std::move(res);
        screened_ = true;
        if (!unread) return discardBody();
        restUnread_ = true;
        dispatch();
    }

    // Reads a body as it arrives and hands it on to its receiver, or drops
    // it when its route reads none. The memory a body holds comes from the
    // server's pieces and never grows with a declared length; the framing of
    // a chunked body (a chunk-size line, the trailers) is held up to
    // kFramingLimit.
    void readBody() {
        for (;;) {
            if (parser_->is_done()) return bodyEnded(BodyEnd::Whole);
            if (!upload_ && bodyBytes_ > kDiscardLimit) {
                restUnread_ = true;  // a long body no route looks at is left unread
                return bodyEnded(BodyEnd::Whole);
            }
            if (upload_ && inFlight_ >= kPiecesInFlight) {
                paused_ = true;  // resumed by pieceTaken
                return;
            }
            if (buffer_.size() == 0) return readMore();
            std::shared_ptr<Piece> piece;
            char* into;
            std::size_t room;
            if (upload_) {
                piece = server_.pieces.take([self = shared_from_this()] {
                    asio::post(self->stream_.get_executor(), [self] { self->readBody(); });
                });
                if (!piece) return;  // woken once a piece is free
                into = piece->bytes.get();
                room = kBodyPiece;
            } else {
                scratch_.resize(64 * 1024);
                into = scratch_.data();
                room = scratch_.size();
            }
            parser_->get().body().data = into;
            parser_->get().body().size = room;
            std::size_t before = buffer_.size();
            beast::error_code ec;
            while (buffer_.size() > 0 && !parser_->is_done() && parser_->get().body().size > 0) {
                std::size_t used = parser_->put(buffer_.data(), ec);
                buffer_.consume(used);
                if (ec || used == 0) break;
            }
            if (ec == http::error::need_more || ec == http::error::need_buffer) ec = {};
            std::size_t got = room - parser_->get().body().size;
            bool progress = got > 0 || buffer_.size() < before;
            bodyBytes_ += got;
            if (piece) {
                if (bodyBytes_ > kLimits.bodyLimit) {
                    server_.pieces.give(std::move(piece));
                    restUnread_ = true;
                    return bodyEnded(BodyEnd::TooLarge);
                }
                piece->size = got;
                if (got > 0)
                    handOn(std::move(piece));
                else
                    server_.pieces.give(std::move(piece));
            }
            if (ec) {
                restUnread_ = true;
                return bodyEnded(BodyEnd::Malformed);
            }
            if (!progress && !parser_->is_done()) {
                // Part of a chunk's framing only: wait for the rest of it,
                // unless it is already longer than any true framing.
                if (buffer_.size() > kFramingLimit) {
                    restUnread_ = true;
                    return bodyEnded(BodyEnd::Malformed);
                }
                return readMore();
            }
        }
    }

    // When the body must have arrived: within kLimits.bodyAtLeast, or as
    // long as its size (declared or arrived) takes at kLimits.bodyRate.
    Clock::time_point bodyDue() const {
        std::size_t size = std::max(declared_, bodyBytes_);
        auto bySize = std::chrono::milliseconds(size / kLimits.bodyRate * 1000);
        return bodyStart_ + std::max<Clock::duration>(kLimits.bodyAtLeast, bySize);
    }

    // Waits for more of the body, at most the stall deadline and never past
    // the body's due time.
    void readMore() {
        stream_.expires_at(std::min(Clock::now() + kLimits.bodyStall, bodyDue()));
        stream_.async_read_some(buffer_.prepare(kBodyPiece),
                                [self = shared_from_this()](beast::error_code ec, std::size_t n) {
                                    self->stream_.expires_never();
                                    self->buffer_.commit(n);
                                    if (ec && n == 0) {
                                        self->restUnread_ = true;
                                        return self->bodyEnded(BodyEnd::Broken);
                                    }
                                    self->readBody();
                                });
    }

    void handOn(std::shared_ptr<Piece> piece) {
        inFlight_ += piece->size;
        asio::post(upload_->inspecting, [self = shared_from_this(), upload = upload_, piece] {
            std::string_view bytes(piece->bytes.get(), piece->size);
            upload->sink->inspect(bytes);
            asio::post(upload->strand, [self, upload, piece, bytes] {
                upload->sink->take(bytes);
                asio::post(self->stream_.get_executor(),
                           [self, piece] { self->pieceTaken(piece); });
            });
        });
    }

    void pieceTaken(std::shared_ptr<Piece> piece) {
        inFlight_ -= piece->size;
        server_.pieces.give(std::move(piece));
        if (paused_ && inFlight_ < kPiecesInFlight / 2) {
            paused_ = false;
            readBody();
        }
    }

    void bodyEnded(BodyEnd end) {
        shrinkBuffer();
        if (upload_) return finishUpload(end);
        if (end == BodyEnd::Malformed && !screened_) return refuseMalformed(400);
        dispatch();
    }

    // The body is complete, broken or refused: its receiver answers once it
    // has taken every piece (a body over the limit is dropped and refused).
    void finishUpload(BodyEnd end) {
        req_.bodyReadFailed = end != BodyEnd::Whole;
        auto upload = upload_;
        // Through both strands, so that it comes after every piece's take.
        asio::post(upload->inspecting, [self = shared_from_this(), upload, end] {
            asio::post(upload->strand, [self, upload, end] {
                Response res = end == BodyEnd::TooLarge
                                   ? wrapped(errorResponse(413, "BODY_TOO_LARGE"))
                                   : finishBody(*upload->sink, end != BodyEnd::Whole);
                upload->sink.reset();
                upload->givePlaceBack();
                asio::post(self->stream_.get_executor(), [self, res = std::move(res)]() mutable {
                    self->upload_.reset();
                    self->res_ = std::move(res);
                    self->reply();
                });
            });
        });
    }

    // Back to the usual room once the large reads are over.
    void shrinkBuffer() {
        if (buffer_.capacity() <= kBufferRoom) return;
        beast::flat_buffer rest;
        rest.reserve(std::max(kBufferRoom, buffer_.size()));
        rest.commit(asio::buffer_copy(rest.prepare(buffer_.size()), buffer_.data()));
        buffer_ = std::move(rest);
    }

    // Reads and drops a body that no route looks at, so that the connection
    // can serve the next request; a long one is left unread instead.
    void discardBody() {
        if (parser_->is_done()) return dispatch();
        if (expectsContinue_) {
            restUnread_ = true;
            return dispatch();
        }
        readBody();
    }

    void dispatch() {
        if (screened_) return reply();
        if (auto res = answerAtOnce(req_, server_.dataDir)) {
            res_ = std::move(*res);
            return reply();
        }
        if (!runsOffIoThreads(req_)) {
            res_ = routeRequest(req_, server_.dataDir);
            return reply();
        }
        // The handler waits for the disk: on the disk threads, so the other
        // requests go on meanwhile.
        asio::post(server_.disk, [self = shared_from_this()] {
            Response res = routeRequest(self->req_, self->server_.dataDir);
            asio::post(self->stream_.get_executor(), [self, res = std::move(res)]() mutable {
                self->res_ = std::move(res);
                self->reply();
            });
        });
    }

    void reply() {
        bool keep = keepAlive_ && !restUnread_;
        if (res_.source) return replyInPieces(keep);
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
            self->answered(ec, keep);
        };
        // An answer the peer does not read closes the connection.
        stream_.expires_after(kLimits.answerUnread);
        if (head_) {
            auto sr =
                std::make_shared<http::response_serializer<http::span_body<const char>>>(*msg);
            http::async_write_header(
                stream_, *sr, [sr, done](beast::error_code ec, std::size_t n) { done(ec, n); });
        } else {
            http::async_write(stream_, *msg, done);
        }
    }

    void answered(beast::error_code ec, bool keep) {
        stream_.expires_never();
        res_ = Response{};
        sending_.reset();
        markIdle();
        if (ec) return closeNow();
        if (!keep) return closeAfterReply();
        waitForRequest();
    }

    // An answer whose body is read as it is sent (the stored document): the
    // head, then pieces read on the disk threads, the next one read while
    // this one is written. Each piece the peer does not take within the
    // unread-answer deadline closes the connection.
    struct Sending {
        std::shared_ptr<BodySource> source;
        std::uint64_t toRead = 0, toWrite = 0;
        enum State { Free, Reading, Full, Writing };
        State state[2] = {Free, Free};
        std::string piece[2];
        std::size_t length[2] = {0, 0};
        int nextRead = 0, nextWrite = 0;
        bool keep = false;
        bool broken = false;
    };
    std::shared_ptr<Sending> sending_;
    bool headSent_ = false;

    void replyInPieces(bool keep) {
        auto msg = std::make_shared<http::response<http::empty_body>>();
        msg->version(11);
        msg->result(static_cast<unsigned>(res_.status));
        for (const auto& [name, value] : res_.headers) msg->set(name, value);
        msg->keep_alive(keep);
        msg->content_length(res_.source->size());
        sending_ = std::make_shared<Sending>();
        headSent_ = false;
        sending_->source = std::move(res_.source);
        sending_->toRead = sending_->toWrite = head_ ? 0 : sending_->source->size();
        sending_->keep = keep;
        auto sr = std::make_shared<http::response_serializer<http::empty_body>>(*msg);
        stream_.expires_after(kLimits.answerUnread);
        http::async_write_header(
            stream_, *sr, [self = shared_from_this(), msg, sr](beast::error_code ec, std::size_t) {
                self->stream_.expires_never();
                self->headSent_ = true;
                if (ec || self->sending_->toWrite == 0)
                    return self->answered(ec, self->sending_->keep);
                self->writePiece();
                self->readPiece();
            });
        readPiece();
    }

    void readPiece() {
        Sending& s = *sending_;
        int i = s.nextRead;
        if (s.broken || s.toRead == 0 || s.state[i] != Sending::Free) return;
        // Only one read at a time: the other buffer is being written or full.
        if (s.state[i ^ 1] == Sending::Reading) return;
        s.state[i] = Sending::Reading;
        s.nextRead ^= 1;
        std::size_t room = static_cast<std::size_t>(std::min<std::uint64_t>(kLoadPiece, s.toRead));
        s.piece[i].resize(room);
        // Bytes the system holds in memory already are taken at once; only a
        // read that would wait for the disk goes to the disk threads.
        std::size_t got = 0;
        std::error_code ec;
        if (s.source->readIfReady(s.piece[i].data(), room, got, ec)) {
            auto sending = sending_;
            return pieceRead(sending, i, ec, got);
        }
        // The piece's buffer lives as long as `sending`, which the read holds.
        asio::post(server_.disk, [self = shared_from_this(), sending = sending_, room, i] {
            std::size_t got = 0;
            std::error_code ec = sending->source->read(sending->piece[i].data(), room, got);
            asio::post(self->stream_.get_executor(),
                       [self, sending, ec, got, i] { self->pieceRead(sending, i, ec, got); });
        });
    }

    void pieceRead(const std::shared_ptr<Sending>& sending, int i, std::error_code ec,
                   std::size_t got) {
        if (sending != sending_ || sending->broken) return;  // the answer has ended meanwhile
        Sending& s = *sending;
        if (ec || got == 0) {
            // The answer cannot be finished truly: break it off.
            s.broken = true;
            return closeNow();
        }
        s.length[i] = got;
        s.toRead -= got;
        s.state[i] = Sending::Full;
        writePiece();
        readPiece();
    }

    void writePiece() {
        Sending& s = *sending_;
        int i = s.nextWrite;
        if (s.broken || s.state[i] != Sending::Full || s.state[i ^ 1] == Sending::Writing) return;
        // The head goes first: its write leaves the deadline set until done.
        if (!headSent_) return;
        s.state[i] = Sending::Writing;
        s.nextWrite ^= 1;
        stream_.expires_after(kLimits.answerUnread);
        asio::async_write(stream_, asio::buffer(s.piece[i].data(), s.length[i]),
                          [self = shared_from_this(), i](beast::error_code ec, std::size_t) {
                              self->pieceWritten(i, ec);
                          });
    }

    void pieceWritten(int i, beast::error_code ec) {
        Sending& s = *sending_;
        stream_.expires_never();
        if (ec) {
            s.broken = true;
            return answered(ec, false);
        }
        s.state[i] = Sending::Free;
        s.toWrite -= s.length[i];
        if (s.toWrite == 0) return answered({}, s.keep);
        readPiece();
        writePiece();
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
        stream_.expires_after(kLimits.answerUnread);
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

namespace {

// Beyond the cap on open connections, the oldest idle kept-alive ones are
// closed, so that the page and its heartbeats are always served.
void closeOldestIdle(Server& server) {
    if (server.open.load() <= kLimits.connections) return;
    std::shared_ptr<Session> oldest;
    {
        std::lock_guard<std::mutex> lock(server.idleMutex);
        while (!oldest && !server.idle.empty()) {
            oldest = server.idle.front().lock();
            if (oldest) oldest->idleAt.reset();
            server.idle.pop_front();
        }
    }
    // One closed for each new connection beyond the cap.
    if (oldest) oldest->closeFromOutside();
}

void acceptNext(Server& server) {
    server.acceptor.async_accept(
        asio::make_strand(server.ioc), [&server](beast::error_code ec, tcp::socket socket) {
            if (!server.acceptor.is_open()) return;
            if (ec) {
                // Out of descriptors, for instance: make room, try again shortly.
                closeOldestIdle(server);
                auto timer = std::make_shared<asio::steady_timer>(server.acceptor.get_executor(),
                                                                  std::chrono::milliseconds(20));
                timer->async_wait([&server, timer](beast::error_code) { acceptNext(server); });
                return;
            }
            beast::error_code ignored;
            socket.set_option(tcp::no_delay(true), ignored);
            closeOnExec(socket.native_handle());
            std::make_shared<Session>(std::move(socket), server)->start();
            closeOldestIdle(server);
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

std::shared_ptr<Server> listenPort(const fs::path& dataDir) {
    auto server = std::make_shared<Server>(dataDir);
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
