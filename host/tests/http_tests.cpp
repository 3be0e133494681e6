// The host as a browser and command-line tools meet it: a real host process on
// loopback, byte for byte.
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <thread>

#include "content_hash.hpp"
#include "host_process.hpp"
#include "state_store.hpp"

namespace {

// The body limit of the test build of the host (the shipped one takes 256 MiB).
constexpr std::size_t kShortLimit = 1 << 20;
// The exact body of every successful save; tests compare it byte for byte.
const std::string kOk = R"({"ok":true})";

std::string clientFile(const std::string& name) {
    return readFileBytes(fs::path(CLIENT_DIR) / name);
}

// A JSON document of exactly n bytes: {"a":"xxx...x"}
std::string documentOfSize(std::size_t n) {
    // Six bytes open the document and two close it, so n must be at least 8; e.g. n = 16 gives
    // {"a":"xxxxxxxx"}.
    return "{\"a\":\"" + std::string(n - 8, 'x') + "\"}";
}

// The names of the temporary files in a directory.
std::vector<std::string> temporaryFiles(const fs::path& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        // Only names longer than four characters that end in ".tmp" count:
        // "state.json.0123456789abcdef.tmp" does, a file named just ".tmp" does not. A directory
        // that is missing or cannot be read gives an empty list.
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".tmp") == 0) names.push_back(name);
    }
    return names;
}

// A header's value, or "(none)".
std::string headerOf(const HttpReply& r, const std::string& name) {
    const std::string* value = r.header(name);
    // "(none)" lets a missing header compare unequal to any real value instead of dereferencing
    // null.
    return value ? *value : "(none)";
}

// The ETag of stored bytes.
std::string tagFor(const std::string& bytes) {
    // The tag computed with content_hash from the bytes alone. Tests expect the host's ETag to
    // equal it, so equal bytes must always give equal tags.
    return tagOf(hashOf(bytes));
}

unsigned modeOf(const fs::path& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    // A path that stat cannot reach leaves st zeroed, so its mode reads as 0.
    return st.st_mode & 0777;
}

// Every answer that reaches the router carries the wrapper's two headers.
void expectWrapperHeaders(const HttpReply& r) {
    // Each ASSERT comes before its dereference; the count shows the header was not added twice.
    ASSERT_TRUE(r.header("X-Content-Type-Options"));
    EXPECT_EQ(*r.header("X-Content-Type-Options"), "nosniff");
    EXPECT_EQ(r.count("X-Content-Type-Options"), 1);
    ASSERT_TRUE(r.header("Referrer-Policy"));
    EXPECT_EQ(*r.header("Referrer-Policy"), "strict-origin-when-cross-origin");
}

// Error answers carry the error text plus one newline as plain text and never carry Cache-Control.
void expectError(const HttpReply& r, int status, const std::string& text) {
    EXPECT_EQ(r.status, status);
    EXPECT_EQ(r.body, text + "\n");
    ASSERT_TRUE(r.header("Content-Type"));
    EXPECT_EQ(*r.header("Content-Type"), "text/plain; charset=utf-8");
    EXPECT_EQ(r.header("Cache-Control"), nullptr);
    expectWrapperHeaders(r);
}

// A listening socket on 127.0.0.1:<port>, held for the test's duration.
struct HeldPort {
    int fd = -1;
    // Binds before listening, with a backlog of 1. A port that cannot be bound or listened on
    // leaves fd at -1, so held() is false and the caller can try another.
    explicit HeldPort(std::uint16_t port) {
        fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        int one = 1;  // connections of earlier tests may linger in TIME_WAIT
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(port);
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
            ::listen(fd, 1) != 0) {
            ::close(fd);
            fd = -1;
        }
    }
    ~HeldPort() {
        if (fd >= 0) ::close(fd);
    }
    bool held() const { return fd >= 0; }
};

// Each test gets a new host in a new temporary tree. binary() picks the build, SetUp's ASSERT ends
// the test when the host cannot start, and TearDown's reset stops the host and removes the tree.
class HostTest : public ::testing::Test {
  protected:
    std::unique_ptr<HostProcess> host;
    std::uint16_t port = 0;

    virtual const char* binary() const { return HOST_BINARY; }
    void SetUp() override {
        host = std::make_unique<HostProcess>(binary());
        std::string why;
        ASSERT_TRUE(host->start(&why)) << why;
        port = host->port();
    }
    void TearDown() override { host.reset(); }

    HttpReply get(const std::string& target, const std::vector<std::string>& headers = {}) {
        return exchange(port, "GET", target, headers);
    }
    HttpReply post(const std::string& target, const std::string& body,
                   const std::vector<std::string>& headers = {}) {
        return exchange(port, "POST", target, headers, body);
    }
    // The body of a fresh GET; its status is not checked.
    std::string stored() { return get("/api/state").body; }
    fs::path stateFile() const { return host->dataDir() / "state.json"; }
    // E.g. own("Host: localhost:") on port 17841 gives "Host: localhost:17841".
    std::string own(const std::string& prefix) const { return prefix + std::to_string(port); }
};

// ------------------------------------------------------------ client files

TEST_F(HostTest, ServesEveryClientFileWithItsTypeAndNoStore) {
    struct Case {
        std::string target, file, type;
    };
    // The query string does not change the file served, and a percent-encoded letter in the path
    // is decoded before the name is looked up; PROJECT_VERSION comes from the build.
    const Case cases[] = {
        {"/", "app.html", "text/html; charset=utf-8"},
        {"/index.html", "app.html", "text/html; charset=utf-8"},
        {"/index.php", "app.html", "text/html; charset=utf-8"},
        {"/app.html", "app.html", "text/html; charset=utf-8"},
        {"/hardware-app.js?v=" PROJECT_VERSION, "hardware-app.js", "text/javascript; charset=utf-8"},
        {"/hardware-app.js?anything=else", "hardware-app.js", "text/javascript; charset=utf-8"},
        {"/sw.js", "sw.js", "text/javascript; charset=utf-8"},
        {"/manifest.webmanifest", "manifest.webmanifest", "application/manifest+json"},
        {"/hardware-icon.svg", "hardware-icon.svg", "image/svg+xml"},
        {"/%61pp.html", "app.html", "text/html; charset=utf-8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        HttpReply r = get(c.target);
        EXPECT_EQ(r.status, 200);
        EXPECT_EQ(r.body, clientFile(c.file));
        ASSERT_TRUE(r.header("Content-Type"));
        EXPECT_EQ(*r.header("Content-Type"), c.type);
        ASSERT_TRUE(r.header("Cache-Control"));
        EXPECT_EQ(*r.header("Cache-Control"), "no-store, no-cache, must-revalidate");
        expectWrapperHeaders(r);
    }
}

TEST_F(HostTest, ClientFilesAnswerEveryMethodAndHeadWithoutBody) {
    // Client files answer every method the same way. Only HEAD drops the body, and its
    // Content-Length still gives the full file size.
    for (const char* method : {"POST", "DELETE", "PUT", "OPTIONS"}) {
        SCOPED_TRACE(method);
        HttpReply r = exchange(port, method, "/sw.js");
        EXPECT_EQ(r.status, 200);
        EXPECT_EQ(r.body, clientFile("sw.js"));
    }
    HttpReply head = exchange(port, "HEAD", "/");
    EXPECT_EQ(head.status, 200);  // also: no byte follows the header (exchange checks)
    EXPECT_EQ(head.body, "");
    ASSERT_TRUE(head.header("Content-Length"));
    EXPECT_EQ(*head.header("Content-Length"), std::to_string(clientFile("app.html").size()));
    EXPECT_EQ(*head.header("Content-Type"), "text/html; charset=utf-8");
}

// Names match exactly: a change of case, an extra directory or a trailing slash each miss, and the
// client's source and build files are never served.
TEST_F(HostTest, OtherNamesAreNotFound) {
    for (const char* target :
         {"/APP.HTML", "/App.html", "/x/app.html", "/client/sw.js", "/state.json", "/index.htm",
          "/api/heartbeat/", "/api/state/", "/api/state/x", "/api", "/sw.js/",
          // the client's sources and build files are not the client
          "/src/main.js", "/src/core/dom.js", "/package.json"}) {
        SCOPED_TRACE(target);
        expectError(get(target), 404, "404 page not found");
    }
}

// ------------------------------------------------------------ paths

TEST_F(HostTest, UncleanPathsRedirectPermanentlyToTheirCleanForm) {
    // Each case shows a cleaning rule. Repeated slashes collapse, and "." and ".." segments are
    // resolved without climbing above the root. The query string is kept and percent escapes stay
    // as sent, but an encoded slash ("%2F") is decoded and then collapsed with its neighbour.
    const std::pair<std::string, std::string> cases[] = {
        {"//app.html", "/app.html"},
        {"/a/../sw.js?v=1", "/sw.js?v=1"},
        {"/./", "/"},
        {"/x/./y/", "/x/y/"},
        {"/../../app.html", "/app.html"},
        {"/api//state", "/api/state"},
        {"/api/heartbeat/..", "/api"},
        {"/d%20x//%C3%A9", "/d%20x/%C3%A9"},
        {"/%2Fsw.js", "/sw.js"},
    };
    for (const auto& [target, location] : cases) {
        for (const char* method : {"GET", "POST"}) {
            SCOPED_TRACE(target + " " + method);
            HttpReply r = exchange(port, method, target);
            EXPECT_EQ(r.status, 301);
            ASSERT_TRUE(r.header("Location"));
            EXPECT_EQ(*r.header("Location"), location);
            expectWrapperHeaders(r);
        }
    }
    // A POST to an unclean path is only redirected, so it never reaches the store.
    EXPECT_FALSE(fs::exists(stateFile()));
}

TEST_F(HostTest, MalformedRequestsAreRefusedByTheServer) {
    // "/%zz" has no hex digits after '%', "/%4" ends mid-escape and "app.html" lacks the leading
    // slash; the last request shows the host still serves after refusing them.
    for (const char* target : {"/%zz", "/%4", "app.html"}) {
        SCOPED_TRACE(target);
        EXPECT_EQ(get(target).status, 400);
    }
    EXPECT_EQ(get("/").status, 200);
}

// ------------------------------------------------------------ heartbeat

TEST_F(HostTest, HeartbeatPostAnswersOk) {
    // Once with neither body nor Content-Length, once with a body: both are answered the same.
    for (const std::optional<std::string>& body :
         {std::optional<std::string>(), std::optional<std::string>("anything")}) {
        HttpReply r = exchange(port, "POST", "/api/heartbeat", {}, body);
        EXPECT_EQ(r.status, 200);
        EXPECT_EQ(r.body, "OK");
        EXPECT_EQ(*r.header("Content-Type"), "text/plain; charset=utf-8");
        EXPECT_EQ(r.header("Cache-Control"), nullptr);
        expectWrapperHeaders(r);
    }
}

TEST_F(HostTest, HeartbeatRefusesOtherMethods) {
    // Methods are case-sensitive, so "post" is refused like GET.
    for (const char* method : {"GET", "PUT", "OPTIONS", "post"}) {
        SCOPED_TRACE(method);
        HttpReply r = exchange(port, method, "/api/heartbeat");
        expectError(r, 405, "METHOD_NOT_ALLOWED");
        // "METHOD_NOT_ALLOWED" is 18 bytes; the newline makes 19.
        EXPECT_EQ(r.body.size(), 19u);
    }
    HttpReply head = exchange(port, "HEAD", "/api/heartbeat");
    EXPECT_EQ(head.status, 405);
    EXPECT_EQ(head.body, "");
}

// ------------------------------------------------------------ state store

TEST_F(HostTest, FreshDataDirectoryGivesAnEmptyObject) {
    HttpReply r = get("/api/state");
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, "{}");
    EXPECT_EQ(*r.header("Content-Type"), "application/json; charset=utf-8");
    EXPECT_EQ(r.header("Cache-Control"), nullptr);
    expectWrapperHeaders(r);
}

TEST_F(HostTest, SavedDocumentComesBackByteForByte) {
    // Whitespace, escapes, number spellings and Bengali text come back exactly as sent: the host
    // stores the bytes, never a reformatted value.
    const std::string documents[] = {
        "null",
        "  {\"z\" :[1, 2.50 ,{}]\n,\"a\":\"ভেস্কো \\u0041\"}\t\r\n ",
        "[]",
        "\"plain text\"",
        "{\"version\":1,\"settings\":{\"shopName\":\"দোকান\"},\"sales\":[]}",
    };
    for (const auto& doc : documents) {
        SCOPED_TRACE(doc);
        HttpReply r = post("/api/state", doc);
        EXPECT_EQ(r.status, 200);
        EXPECT_EQ(r.body, kOk);
        EXPECT_EQ(*r.header("Content-Type"), "application/json; charset=utf-8");
        expectWrapperHeaders(r);
        EXPECT_EQ(stored(), doc);
        EXPECT_EQ(readFileBytes(stateFile()), doc);
    }
    // The saved file is readable by its owner only, and the saves left no temporary file behind.
    EXPECT_EQ(modeOf(stateFile()), 0600u);
    EXPECT_TRUE(temporaryFiles(host->dataDir()).empty());
}

TEST_F(HostTest, DataDirectoryIsCreatedPrivate) {
    fs::remove_all(host->dataDir());  // the running install copy stays open
    ASSERT_EQ(post("/api/state", "{}").status, 200);
    EXPECT_EQ(modeOf(host->dataDir()), 0700u);
    EXPECT_EQ(modeOf(stateFile()), 0600u);
}

TEST_F(HostTest, BodiesThatAreNotOneJsonValueAreRefusedAndChangeNothing) {
    ASSERT_EQ(post("/api/state", "{\"keep\":1}").status, 200);
    // The bodies in order: empty, white space only, unclosed, two values, a trailing comma, a
    // cut-off literal, a missing comma, single quotes, a string with a byte that is not UTF-8,
    // trailing text, and 100000 unclosed brackets. Each must be refused without touching the
    // stored document.
    const std::string bodies[] = {
        "",
        " ",
        "{",
        "{} {}",
        "{\"a\":1,}",
        "nul",
        "[1 2]",
        "'x'",
        "\"\xff\"",
        "{\"a\":1}x",
        std::string(100000, '['),
    };
    for (const auto& body : bodies) {
        SCOPED_TRACE(body.substr(0, 20));
        expectError(post("/api/state", body), 400, "INVALID_JSON");
        EXPECT_EQ(stored(), "{\"keep\":1}");
        EXPECT_TRUE(temporaryFiles(host->dataDir()).empty());
    }
}

TEST_F(HostTest, EmptyBodyOnAFreshDirectoryWritesNoFile) {
    expectError(post("/api/state", ""), 400, "INVALID_JSON");
    EXPECT_FALSE(fs::exists(stateFile()));
    EXPECT_TRUE(temporaryFiles(host->dataDir()).empty());
}

TEST_F(HostTest, StateRefusesOtherMethods) {
    // "get" and "Post" differ only in case and are refused too; even HEAD gets 405 and creates no
    // file.
    for (const char* method : {"PUT", "DELETE", "OPTIONS", "PATCH", "get", "Post"}) {
        SCOPED_TRACE(method);
        expectError(exchange(port, method, "/api/state", {}, std::string("{}")), 405,
                    "METHOD_NOT_ALLOWED");
    }
    HttpReply head = exchange(port, "HEAD", "/api/state");
    EXPECT_EQ(head.status, 405);
    EXPECT_FALSE(fs::exists(stateFile()));
}

// The host's test build: the same program with short deadlines (3 s idle,
// 1.5 s for a head or an unread answer, 1 s for a stalled body), a body limit
// of 1 MiB and a cap of 40 connections.
class ShortLimitsTest : public HostTest {
  protected:
    const char* binary() const override { return SHORT_LIMITS_HOST_BINARY; }
};

TEST_F(ShortLimitsTest, BodyOfExactlyTheLimitIsStoredWhole) {
    // The limit is inclusive: a body of exactly kShortLimit bytes is taken whole.
    std::string doc = documentOfSize(kShortLimit);
    ASSERT_EQ(doc.size(), kShortLimit);
    HttpReply r = post("/api/state", doc);
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, kOk);
    EXPECT_TRUE(stored() == doc);
}

TEST_F(ShortLimitsTest, ABodyOverTheLimitIsRefusedWholeWith413AndNeverStored) {
    ASSERT_EQ(post("/api/state", "{\"keep\":1}").status, 200);
    struct Case {
        const char* what;
        std::string body;
        bool chunked;
    };
    // The second and third cases hold a complete value within the limit, so the refusal comes from
    // the byte count alone, before syntax. "{}" plus kShortLimit - 2 spaces reaches exactly the
    // limit, and the garbage crosses it. The fourth case sends the one-byte-over document as
    // chunks, with no Content-Length to refuse early.
    const Case cases[] = {
        {"a document one byte over", documentOfSize(kShortLimit + 1), false},
        {"white space beyond a complete value", documentOfSize(kShortLimit) + " \n\t\r\n", false},
        {"a value padded with white space up to the limit, then garbage",
         "{}" + std::string(kShortLimit - 2, ' ') + "garbage", false},
        {"sent in chunks, one byte over", documentOfSize(kShortLimit + 1), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HttpConnection conn(port);
        std::string req;
        if (c.chunked) {
            req = "POST /api/state HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) +
                  "\r\nTransfer-Encoding: chunked\r\n\r\n";
            // 65536-byte pieces, each headed by its size in hex ("10000\r\n"). The 1048577 bytes
            // here make sixteen full chunks and a last one of size "1".
            for (std::size_t at = 0; at < c.body.size(); at += 65536) {
                std::string piece = c.body.substr(at, 65536);
                char size[16];
                std::snprintf(size, sizeof size, "%zx\r\n", piece.size());
                req += size + piece + "\r\n";
            }
            req += "0\r\n\r\n";
        } else {
            req = rawRequest("POST", "/api/state", port, {}, c.body);
            // Removes the 19 bytes of "Connection: close\r\n", so the close that closedByPeer
            // expects after the 413 is the host's own decision.
            req.erase(req.find("Connection: close\r\n"), 19);  // ask to keep the connection
        }
        ASSERT_TRUE(conn.send(req));
        auto r = conn.read();
        ASSERT_TRUE(r);
        expectError(*r, 413, "BODY_TOO_LARGE");
        EXPECT_TRUE(conn.closedByPeer());
        EXPECT_EQ(stored(), "{\"keep\":1}");
        EXPECT_TRUE(temporaryFiles(host->dataDir()).empty());
    }
}

TEST_F(HostTest, ChunkedBodyIsStored) {
    std::string doc = "{\"chunked\": [1, 2, 3]}";
    // The chunk sizes are hex: "5" and "11". 0x11 is 17, the 22 bytes of the document less the
    // first 5, as the assertion below checks.
    std::string req = "POST /api/state HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) +
                      "\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n"
                      "5\r\n" +
                      doc.substr(0, 5) + "\r\n" + "11\r\n" + doc.substr(5) + "\r\n0\r\n\r\n";
    ASSERT_EQ(doc.size() - 5, 0x11u);
    HttpConnection conn(port);
    ASSERT_TRUE(conn.send(req));
    auto r = conn.read();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
    EXPECT_EQ(stored(), doc);
}

TEST_F(HostTest, ExpectContinueGetsTheBodySent) {
    std::string doc = "[\"continued\"]";
    HttpConnection conn(port);
    std::string head = rawRequest("POST", "/api/state", port, {"Expect: 100-continue"}, doc);
    // Cuts the body off the end, leaving only the head; read(true) then takes the interim 100
    // reply, which has no body, before the body is sent.
    head.resize(head.size() - doc.size());
    ASSERT_TRUE(conn.send(head));
    auto interim = conn.read(true);
    ASSERT_TRUE(interim);
    EXPECT_EQ(interim->status, 100);
    ASSERT_TRUE(conn.send(doc));
    auto r = conn.read();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
    EXPECT_EQ(stored(), doc);
}

TEST_F(HostTest, FailedSaveAnswersSaveFailedAndKeepsTheOldDocument) {
    ASSERT_EQ(post("/api/state", "{\"old\":true}").status, 200);
    // The rename cannot replace the state file: a directory holds its name.
    fs::path kept = host->root() / "kept.json";
    fs::rename(stateFile(), kept);
    fs::create_directories(stateFile() / "inside");
    expectError(post("/api/state", "{\"new\":true}"), 500, "SAVE_FAILED");
    // The directory is still there, so the failed save did not remove what held the name.
    EXPECT_TRUE(fs::is_directory(stateFile() / "inside"));
    EXPECT_TRUE(temporaryFiles(host->dataDir()).empty());
    fs::remove_all(stateFile());
    fs::rename(kept, stateFile());
    EXPECT_EQ(stored(), "{\"old\":true}");

    // The data directory cannot be made: a file holds its name. (The running
    // install copy stays open.)
    fs::remove_all(host->dataDir());
    // A regular file now holds the data directory's name, so the directory cannot be created; the
    // check after the save shows the host left that file's bytes alone.
    std::ofstream(host->dataDir()) << "not a directory";
    expectError(post("/api/state", "{\"new\":true}"), 500, "SAVE_FAILED");
    EXPECT_EQ(readFileBytes(host->dataDir()), "not a directory");
}

// ------------------------------------------------------------ revisions

TEST_F(HostTest, EveryAnswerCarriesTheTagOfTheBytesStored) {
    HttpReply fresh = get("/api/state");
    ASSERT_TRUE(fresh.header("ETag"));
    // A document never saved has the tag "0", and the heartbeat reports the same tag under
    // X-State-ETag.
    EXPECT_EQ(headerOf(fresh, "ETag"), "\"0\"");
    HttpReply beat = post("/api/heartbeat", "");
    ASSERT_TRUE(beat.header("X-State-ETag"));
    EXPECT_EQ(headerOf(beat, "X-State-ETag"), "\"0\"");

    std::string previous = "\"0\"";
    // The last document differs from the one before only by a leading space, and its tag still
    // changes: tags follow the bytes, not the value.
    for (const std::string& doc : {std::string("{}"), std::string("{\"a\":1}"),
                                   std::string("{\"a\":2}"), std::string(" {\"a\":2}")}) {
        SCOPED_TRACE(doc);
        HttpReply saved = post("/api/state", doc);
        ASSERT_EQ(saved.status, 200);
        ASSERT_TRUE(saved.header("ETag"));
        std::string tag = headerOf(saved, "ETag");
        EXPECT_EQ(tag, tagFor(doc));
        EXPECT_NE(tag, previous);
        previous = tag;
        HttpReply loaded = get("/api/state");
        EXPECT_EQ(loaded.body, doc);
        EXPECT_EQ(headerOf(loaded, "ETag"), tag);
        EXPECT_EQ(headerOf(post("/api/heartbeat", ""), "X-State-ETag"), tag);
    }

    // Another program replaces the file: the next answers carry its tag.
    const std::string theirs = "{\"written\":\"elsewhere\"}";
    std::ofstream(host->root() / "theirs.json", std::ios::binary) << theirs;
    // Renamed into place as a whole, as another program replacing the file would do; the host
    // picks up the new tag on its next answers without being told.
    fs::rename(host->root() / "theirs.json", stateFile());
    EXPECT_EQ(headerOf(post("/api/heartbeat", ""), "X-State-ETag"), tagFor(theirs));
    EXPECT_EQ(headerOf(get("/api/state"), "ETag"), tagFor(theirs));
    fs::remove(stateFile());
    // With the file gone, the tag returns to "0".
    EXPECT_EQ(headerOf(get("/api/state"), "ETag"), "\"0\"");
}

TEST_F(HostTest, IfMatchDecidesWhetherASaveReplacesTheDocument) {
    const std::string older = "{\"rev\":0}", base = "{\"rev\":1}", next = "{\"rev\":2}";
    const std::string baseTag = tagFor(base);
    struct Case {
        std::optional<std::string> ifMatch;
        int status;
    };
    // No If-Match saves unconditionally, and "*" or any list naming the current tag matches. Each
    // of these conflicts: an older tag, "0" while a document exists, a weak tag, the tag without
    // its quotes (characters 1 to 16) and an empty value.
    const Case cases[] = {
        {std::nullopt, 200},
        {"*", 200},
        {baseTag, 200},
        {"\"x\", " + baseTag, 200},
        {tagFor(older), 409},
        {"\"0\"", 409},
        {"W/" + baseTag, 409},
        {baseTag.substr(1, 16), 409},
        {"", 409},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ifMatch.value_or("(none)"));
        // Saving `older` then `base` before each case makes `base` the current document, whatever
        // the previous case did.
        ASSERT_EQ(post("/api/state", older).status, 200);
        ASSERT_EQ(post("/api/state", base).status, 200);
        std::vector<std::string> headers;
        if (c.ifMatch) headers.push_back("If-Match: " + *c.ifMatch);
        HttpReply r = post("/api/state", next, headers);
        if (c.status == 200) {
            EXPECT_EQ(r.status, 200);
            EXPECT_EQ(r.body, kOk);
            ASSERT_TRUE(r.header("ETag"));
            EXPECT_EQ(headerOf(r, "ETag"), tagFor(next));
            EXPECT_EQ(readFileBytes(stateFile()), next);
        } else {
            expectError(r, 409, "STATE_CONFLICT");
            EXPECT_EQ(r.header("ETag"), nullptr);
            EXPECT_EQ(readFileBytes(stateFile()), base);
        }
        EXPECT_TRUE(temporaryFiles(host->dataDir()).empty());
    }
    // The document never saved has a tag of its own, and a save may name it.
    fs::remove(stateFile());
    // Once the file is gone, "0" names the current state, so the first save passes; then `base`
    // exists and the same "0" conflicts.
    EXPECT_EQ(post("/api/state", base, {"If-Match: \"0\""}).status, 200);
    expectError(post("/api/state", next, {"If-Match: \"0\""}), 409, "STATE_CONFLICT");
}

// Lowers a process's descriptor limit to its lowest free descriptor number,
// so that it cannot open one more file, until the object goes out of scope.
class NoDescriptorsLeft {
  public:
    // Descriptors take the lowest free number and must stay below the soft RLIMIT_NOFILE, so a
    // limit equal to that number makes the next open fail. E.g. open {0, 1, 2, 3, 5} gives
    // lowestFree 4 and a limit of 4.
    explicit NoDescriptorsLeft(pid_t pid) : pid_(pid) {
        std::set<int> open;
        for (const auto& entry : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd"))
            open.insert(std::stoi(entry.path().filename().string()));
        int lowestFree = 0;
        while (open.count(lowestFree)) ++lowestFree;
        rlimit lowered{};
        // Changing another process's limit may be refused; then lowered_ stays false, the
        // destructor restores nothing and the test skips.
        if (::prlimit(pid_, RLIMIT_NOFILE, nullptr, &saved_) != 0) return;
        lowered = saved_;
        lowered.rlim_cur = static_cast<rlim_t>(lowestFree);
        lowered_ = ::prlimit(pid_, RLIMIT_NOFILE, &lowered, nullptr) == 0;
    }
    ~NoDescriptorsLeft() {
        // Restores the saved limits only when they were lowered, so the host can open files again
        // for the requests that follow.
        if (lowered_) ::prlimit(pid_, RLIMIT_NOFILE, &saved_, nullptr);
    }
    bool lowered() const { return lowered_; }

  private:
    pid_t pid_;
    rlimit saved_{};
    bool lowered_ = false;
};

TEST_F(HostTest, AStateFileThatCannotBeReadIsNeverAnsweredAsEmpty) {
    const std::string books = "{\"books\":\"real\"}";
    ASSERT_EQ(post("/api/state", books).status, 200);
    const std::string tag = tagFor(books);
    fs::path kept = host->root() / "kept.json";

    // Each way of making state.json unreadable, with its undoing.
    struct Case {
        const char* what;
        std::function<void()> make, undo;
    };
    // Each case moves the document aside to kept.json and puts something that is not a readable
    // file under its name.
    const Case cases[] = {
        {"a directory in its place",
         [&] {
             fs::rename(stateFile(), kept);
             fs::create_directories(stateFile() / "inside");
         },
         [&] {
             fs::remove_all(stateFile());
             fs::rename(kept, stateFile());
         }},
        {"a pipe in its place (opening it for reading would wait for a writer)",
         [&] {
             fs::rename(stateFile(), kept);
             ASSERT_EQ(::mkfifo(stateFile().c_str(), 0600), 0);
         },
         [&] {
             fs::remove(stateFile());
             fs::rename(kept, stateFile());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        // A GET needs the stored bytes, and so does a save whose If-Match must be checked. Both
        // answer READ_FAILED rather than "{}" or a write over a document they cannot see.
        expectError(get("/api/state"), 500, "READ_FAILED");
        // A save that names the version it replaces cannot be checked.
        expectError(post("/api/state", "{}", {"If-Match: " + tag}), 500, "READ_FAILED");
        HttpReply beat = post("/api/heartbeat", "");
        EXPECT_EQ(beat.body, "OK");
        // The heartbeat is still answered, only without a tag the host cannot know.
        EXPECT_EQ(beat.header("X-State-ETag"), nullptr);
        c.undo();
        // After undoing, the original books are served again: nothing was lost while the name was
        // blocked.
        EXPECT_EQ(stored(), books);
        EXPECT_TRUE(temporaryFiles(host->dataDir()).empty());
    }

    // No descriptors left: the connection is open before the limit falls.
    for (const std::string method : {"GET", "POST"}) {
        SCOPED_TRACE("no descriptors left, " + method);
        fs::remove(stateFile());
        std::ofstream(stateFile(), std::ios::binary) << books;  // a version this host has not read
        // The connection is accepted and served before the limit falls, so the only descriptor the
        // host then lacks is the one for the file.
        HttpConnection conn(port);
        ASSERT_TRUE(conn.send("POST /api/heartbeat HTTP/1.1\r\nHost: 127.0.0.1:" +
                              std::to_string(port) + "\r\nContent-Length: 0\r\n\r\n"));
        ASSERT_TRUE(conn.read());  // accepted and served once
        NoDescriptorsLeft limit(host->pid());
        // Lowering another process's limit can need privileges; without them this part cannot run.
        if (!limit.lowered()) GTEST_SKIP() << "cannot lower the host's descriptor limit";
        std::string request = method == "GET" ? rawRequest("GET", "/api/state", port)
                                              : rawRequest("POST", "/api/state", port,
                                                           {"If-Match: " + tag}, std::string("[]"));
        ASSERT_TRUE(conn.send(request));
        auto r = conn.read();
        ASSERT_TRUE(r);
        if (method == "GET") {
            expectError(*r, 500, "READ_FAILED");
        } else {
            // Saving needs a descriptor before anything else.
            expectError(*r, 500, "SAVE_FAILED");
        }
    }
    EXPECT_EQ(stored(), books);
}

TEST_F(HostTest, TemporaryFilesOfACrashAreRemovedAtStartUpNeverFollowingLinks) {
    // A fresh host on a data directory prepared before it starts.
    host.reset();
    // A host of its own, made after the fixture's host is gone, so that the files below are in
    // place before it starts.
    HostProcess fresh(HOST_BINARY);
    fs::path dir = fresh.dataDir();
    fs::path victim = fresh.root() / "victim.txt", linked = fresh.root() / "linked.txt";
    std::ofstream(victim) << "another file";
    std::ofstream(linked) << "a file with a second name";
    // Prepared before start: a symlink under the old fixed temporary name and a hard link under a
    // name of the host's temporary pattern. Also a half-written temporary file, and a ".tmp" file
    // of another pattern.
    fs::create_symlink(victim, dir / "state.json.tmp");
    fs::create_hard_link(linked, dir / "state.json.0123456789abcdef.tmp");
    std::ofstream(dir / "state.json.fedcba9876543210.tmp") << "{\"half\":";
    std::ofstream(dir / "notes.tmp") << "not ours";
    std::string why;
    ASSERT_TRUE(fresh.start(&why)) << why;
    // The port listens before start-up is over; an answer comes only after it.
    ASSERT_EQ(exchange(fresh.port(), "POST", "/api/heartbeat", {}, "").status, 200);
    // Only notes.tmp stays, and victim and linked keep their bytes: start-up removed the names
    // without writing through them.
    EXPECT_EQ(temporaryFiles(dir), std::vector<std::string>{"notes.tmp"});
    EXPECT_EQ(readFileBytes(victim), "another file");
    EXPECT_EQ(readFileBytes(linked), "a file with a second name");

    // A link planted under the old fixed name while the host runs: a save
    // writes a file of its own and the link's target stays untouched.
    fs::create_symlink(victim, dir / "state.json.tmp");
    const std::string doc = "{\"saved\":1}";
    EXPECT_EQ(exchange(fresh.port(), "POST", "/api/state", {}, doc).status, 200);
    EXPECT_EQ(readFileBytes(dir / "state.json"), doc);
    EXPECT_EQ(readFileBytes(victim), "another file");
    // The planted link is still there: the save neither wrote through it nor removed it.
    EXPECT_TRUE(fs::is_symlink(dir / "state.json.tmp"));
}

TEST_F(HostTest, ADocumentLeftAsideByACutOffReplaceIsPutBackAtStartUp) {
    // A save on Windows renames the document being read aside before the new
    // one takes its name; a host stopped between the two renames leaves no
    // state.json. The next start puts the newest such document back, and
    // removes the ones left beside a state.json.
    host.reset();
    // Lists the asides: names longer than four characters that end in ".old".
    auto asides = [](const fs::path& dir) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir)) {
            std::string name = entry.path().filename().string();
            if (name.size() > 4 && name.compare(name.size() - 4, 4, ".old") == 0)
                names.push_back(name);
        }
        return names;
    };
    struct Case {
        const char* what;
        std::optional<std::string> stored;  // state.json before the start
        std::string expected;               // the document after it
    };
    const Case cases[] = {
        {"no state.json", std::nullopt, "{\"newer\":2}"},
        {"a state.json", std::string("{\"kept\":3}"), "{\"kept\":3}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HostProcess fresh(HOST_BINARY);
        fs::path dir = fresh.dataDir();
        // An older and a newer aside, one hour apart by modification time, plus an aside that is a
        // symlink pointing outside the data directory.
        fs::path older = dir / "state.json.00000000000000aa.old";
        std::ofstream(older) << "{\"older\":1}";
        fs::last_write_time(older, fs::file_time_type::clock::now() - std::chrono::hours(1));
        std::ofstream(dir / "state.json.00000000000000bb.old") << "{\"newer\":2}";
        fs::create_symlink(fresh.root() / "elsewhere.json",
                           dir / "state.json.00000000000000cc.old");
        std::ofstream(fresh.root() / "elsewhere.json") << "{\"elsewhere\":5}";
        if (c.stored) std::ofstream(dir / "state.json") << *c.stored;
        std::string why;
        ASSERT_TRUE(fresh.start(&why)) << why;
        // Without a state.json the newer aside's document comes back; with one, that file stays.
        // Either way every .old name goes and the symlink's target keeps its bytes.
        EXPECT_EQ(exchange(fresh.port(), "GET", "/api/state").body, c.expected);
        EXPECT_EQ(readFileBytes(dir / "state.json"), c.expected);
        EXPECT_TRUE(asides(dir).empty());
        EXPECT_EQ(readFileBytes(fresh.root() / "elsewhere.json"), "{\"elsewhere\":5}");
    }
}

// Two host processes on one data directory (the app started twice), saving
// at the same moment, while another program reads state.json over and over.
TEST(TwoHosts, SavesAtTheSameMomentAreEachAnsweredTrulyAndTheFileIsNeverSeenHalfWritten) {
    HostProcess first(HOST_BINARY);
    // Shares first's data directory; declared second, it is destroyed first, before first removes
    // the tree.
    HostProcess second(first, HostProcess::SameDataDirectory{});
    std::string why;
    ASSERT_TRUE(first.start(&why)) << why;
    ASSERT_TRUE(second.start(&why)) << why;
    ASSERT_NE(first.port(), second.port());
    fs::path file = first.dataDir() / "state.json";

    // Documents of 2 MB, each its own letter.
    std::vector<std::string> docs;
    // 26 documents of 2000002 bytes, one letter each, so any read that is not exactly one of them
    // saw a torn or mixed file.
    for (char c = 'a'; c <= 'z'; ++c) docs.push_back("\"" + std::string(2000000, c) + "\"");
    const std::set<std::string> all(docs.begin(), docs.end());

    // The reader runs for the whole test and reads state.json whole each time, as another program
    // on the same disk would.
    std::atomic<bool> reading{true};
    std::atomic<int> reads{0}, badReads{0};
    std::thread reader([&] {
        while (reading) {
            // Once the file exists, a read that finds it gone yields an empty string and counts as
            // bad too.
            if (!fs::exists(file)) continue;
            std::string seen = readFileBytes(file);
            ++reads;
            if (all.count(seen) == 0) ++badReads;
        }
    });

    std::size_t next = 0;
    const std::uint16_t ports[2] = {first.port(), second.port()};
    // Twelve rounds take two documents each, 24 of the 26, so every save in the test carries bytes
    // of its own.
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        // Even rounds: both name the version they both loaded; odd rounds: neither does.
        bool named = round % 2 == 0;
        // Both hosts must report the same tag for the version they share before the round's saves.
        std::string tag = headerOf(exchange(ports[0], "GET", "/api/state"), "ETag");
        EXPECT_EQ(headerOf(exchange(ports[1], "GET", "/api/state"), "ETag"), tag);
        HttpReply replies[2];
        std::string sent[2] = {docs[next++ % docs.size()], docs[next++ % docs.size()]};
        std::thread savers[2];
        for (int i = 0; i < 2; ++i)
            savers[i] = std::thread([&, i] {
                std::vector<std::string> headers;
                if (named) headers.push_back("If-Match: " + tag);
                replies[i] = exchange(ports[i], "POST", "/api/state", headers, sent[i]);
            });
        for (auto& t : savers) t.join();

        std::string storedNow = readFileBytes(file);
        std::string storedTag = headerOf(exchange(ports[round % 2], "GET", "/api/state"), "ETag");
        // The tag a host reports must match the bytes now on disk, whichever save won.
        EXPECT_EQ(storedTag, tagFor(storedNow));
        int stored = 0;
        for (int i = 0; i < 2; ++i) {
            if (replies[i].status == 200) {
                ++stored;
                EXPECT_EQ(headerOf(replies[i], "ETag"), tagFor(sent[i]));
            } else {
                expectError(replies[i], 409, "STATE_CONFLICT");
            }
        }
        // With the same If-Match on both saves, the loser must get 409, and the file must hold the
        // winner's document whole.
        if (named) {
            ASSERT_EQ(stored, 1) << "exactly one of two saves of the same version may win";
            int winner = replies[0].status == 200 ? 0 : 1;
            EXPECT_TRUE(storedNow == sent[winner]);
        } else {
            // Without If-Match both saves succeed, and the file holds one of the two documents
            // whole.
            EXPECT_EQ(stored, 2);
            EXPECT_TRUE(storedNow == sent[0] || storedNow == sent[1]);
        }
        // Each host's heartbeat tells its page of the version now stored.
        for (std::uint16_t p : ports)
            EXPECT_EQ(headerOf(exchange(p, "POST", "/api/heartbeat"), "X-State-ETag"), storedTag);
    }
    reading = false;
    reader.join();
    EXPECT_GT(reads.load(), 0);
    EXPECT_EQ(badReads.load(), 0) << "a reader saw state.json empty, short or mixed";
    EXPECT_TRUE(temporaryFiles(first.dataDir()).empty());
}

// ------------------------------------------------------------ streamed saves

// Waits up to 10 s for a condition that the host brings about.
bool eventually(const std::function<bool()>& condition) {
    // 1000 checks 10 ms apart, about 10 s, then one last check after the final sleep.
    for (int i = 0; i < 1000; ++i) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return condition();
}

std::uintmax_t temporaryBytes(const fs::path& dir) {
    std::uintmax_t bytes = 0;
    for (const auto& name : temporaryFiles(dir)) bytes += fs::file_size(dir / name);
    return bytes;
}

TEST_F(HostTest, ASaveIsWrittenAsItArrivesAndOthersAreServedMeanwhile) {
    ASSERT_EQ(post("/api/state", "{\"keep\":1}").status, 200);
    const std::string doc = documentOfSize(3000000);
    std::string request = rawRequest("POST", "/api/state", port, {}, doc);
    // The first send ends halfway through the body: with the 3000000-byte document, at the head's
    // size plus 1500000.
    std::size_t half = request.size() - doc.size() + doc.size() / 2;
    HttpConnection slow(port);
    ASSERT_TRUE(slow.send(request.substr(0, half)));
    // The first half lies in the save's temporary file before the rest is sent.
    EXPECT_TRUE(eventually([&] { return temporaryBytes(host->dataDir()) >= doc.size() / 2; }));
    // Meanwhile another save goes through: no lock is held while a body arrives.
    HttpReply other = post("/api/state", "{\"other\":2}");
    EXPECT_EQ(other.status, 200);
    // A second save goes through while the first body is half sent, and its document is stored at
    // once.
    EXPECT_EQ(stored(), "{\"other\":2}");
    EXPECT_EQ(post("/api/heartbeat", "").body, "OK");
    ASSERT_TRUE(slow.send(request.substr(half)));
    auto r = slow.read();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
    EXPECT_EQ(headerOf(*r, "ETag"), tagFor(doc));
    // The slow save finishes after the other one, so its document is the one left on disk, with
    // its own tag.
    EXPECT_TRUE(readFileBytes(stateFile()) == doc);
    EXPECT_TRUE(temporaryFiles(host->dataDir()).empty());
}

TEST_F(HostTest, ABodyRefusedHalfWayOrCutOffLeavesNoTemporaryFileAndTheDocumentUnchanged) {
    ASSERT_EQ(post("/api/state", "{\"keep\":1}").status, 200);
    struct Case {
        const char* what;
        std::string sent;  // what arrives of a body announced as 2 MB
        bool peerCloses;   // the peer goes away after it (else it sends the rest)
    };
    // 900002 bytes of a valid start (a bracket, a quote, then g's) of a body announced as 2000000
    // bytes.
    const std::string good = "[\"" + std::string(900000, 'g');
    // The refused case adds a raw control byte inside the string, which JSON does not allow, then
    // sends spaces up to the announced length. In the cut-off case the connection closes when conn
    // leaves scope at the end of the iteration.
    const Case cases[] = {
        {"cut off half-way", good, true},
        {"refused half-way", good + "\u0001", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t announced = 2000000;
        HttpConnection conn(port);
        std::string head = rawRequest("POST", "/api/state", port,
                                      {"Content-Length: " + std::to_string(announced)});
        head.erase(head.find("Connection: close\r\n"), 19);
        ASSERT_TRUE(conn.send(head + c.sent));
        if (c.peerCloses) {
            // Waits until the host has begun writing the temporary file, so the close that follows
            // cuts off a save already in progress.
            EXPECT_TRUE(eventually([&] { return temporaryBytes(host->dataDir()) > 0; }));
        } else {
            ASSERT_TRUE(conn.send(std::string(announced - c.sent.size(), ' ')));
            auto r = conn.read();
            ASSERT_TRUE(r);
            expectError(*r, 400, "INVALID_JSON");
        }
    }
    // In both cases every temporary file is eventually removed, and the stored document never
    // changes.
    EXPECT_TRUE(eventually([&] { return temporaryFiles(host->dataDir()).empty(); }));
    EXPECT_EQ(stored(), "{\"keep\":1}");
}

TEST_F(HostTest, ADocumentOf200MiBRoundTrips) {
    // 200 MiB is under the 256 MiB limit of the shipped build.
    const std::string doc = documentOfSize(200u << 20);
    HttpReply saved = post("/api/state", doc);
    ASSERT_EQ(saved.status, 200);
    EXPECT_EQ(headerOf(saved, "ETag"), tagFor(doc));
    HttpReply loaded = get("/api/state");
    EXPECT_EQ(loaded.status, 200);
    EXPECT_EQ(loaded.body.size(), doc.size());
    EXPECT_TRUE(loaded.body == doc);
    EXPECT_EQ(headerOf(loaded, "ETag"), tagFor(doc));
}

// ------------------------------------------------------------ streamed loads

// The most memory a process has held (VmHWM), in bytes; 0 when unknown.
std::uint64_t peakMemoryOf(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stoull(line.substr(6)) * 1024;
    return 0;
}

// Waits (at most the connection's read timeout) until the first bytes of an
// answer have arrived, without taking them.
bool answerStarted(const HttpConnection& conn) {
    char c;
    // MSG_PEEK leaves the byte in the socket for the later read; the call waits up to the
    // connection's 30 s receive timeout.
    return ::recv(conn.fd(), &c, 1, MSG_PEEK) == 1;
}

TEST_F(HostTest, ALargeDocumentIsSentAsItIsReadNeverHeldWhole) {
    const std::string doc = documentOfSize(40u << 20);
    // A version this host has never read: the first load learns its tag from
    // the file, the next one knows it; the last one finds the file no longer
    // in memory and waits for the disk.
    std::ofstream(stateFile(), std::ios::binary) << doc;
    for (int load = 0; load < 3; ++load) {
        SCOPED_TRACE(load);
        if (load == 2) {
            // For the third load, fdatasync writes the file out so that POSIX_FADV_DONTNEED can
            // drop its cached pages, and the host must read from the disk.
            int fd = ::open(stateFile().c_str(), O_RDONLY);
            ASSERT_GE(fd, 0);
            ::fdatasync(fd);
            EXPECT_EQ(::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED), 0);
            ::close(fd);
        }
        HttpReply r = get("/api/state");
        EXPECT_EQ(r.status, 200);
        EXPECT_EQ(headerOf(r, "Content-Length"), std::to_string(doc.size()));
        EXPECT_EQ(r.body.size(), doc.size());
        EXPECT_TRUE(r.body == doc);
        EXPECT_EQ(headerOf(r, "ETag"), tagFor(doc));
    }
    // Loads never held the document: the host's memory stayed far below it.
    std::uint64_t peak = peakMemoryOf(host->pid());
    ASSERT_GT(peak, 0u);
    // A peak under half the 40 MiB document shows no load held it whole.
    EXPECT_LT(peak, doc.size() / 2);
}

TEST_F(HostTest, ASaveDuringASlowLoadLeavesTheLoadWithTheWholeOldDocumentAndItsTag) {
    // Far more than the socket buffers hold, so that the load is still being
    // sent (and read from the file) while the save replaces the file.
    const std::string first = documentOfSize(40u << 20);
    // Of a different size and different bytes, so a load that mixed the two documents would differ
    // in both length and content.
    const std::string second = "[\"" + std::string(30u << 20, 's') + "\"]";
    struct Case {
        const char* what;
        std::function<void()> store;  // puts `first` in place
    };
    const Case cases[] = {
        {"a version this host has not read",
         [&] {
             fs::remove(stateFile());
             std::ofstream(stateFile(), std::ios::binary) << first;
         }},
        {"a version this host stored", [&] { ASSERT_EQ(post("/api/state", first).status, 200); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.store();
        HttpConnection slow(port);
        ASSERT_TRUE(slow.send(rawRequest("GET", "/api/state", port)));
        // The answer has begun, so the save below replaces the file while the load is still being
        // sent.
        ASSERT_TRUE(answerStarted(slow));
        HttpReply saved = post("/api/state", second);
        // The save succeeds at once although a load of the old file is still under way.
        EXPECT_EQ(saved.status, 200);
        EXPECT_EQ(headerOf(saved, "ETag"), tagFor(second));
        EXPECT_TRUE(readFileBytes(stateFile()) == second);
        auto loaded = slow.read();
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->status, 200);
        EXPECT_EQ(loaded->body.size(), first.size());
        // The load keeps the whole old document and its old tag, never a mix with the new one.
        EXPECT_TRUE(loaded->body == first);
        EXPECT_EQ(headerOf(*loaded, "ETag"), tagFor(first));
        // The load was asked with Connection: close, so the host closes after the last announced
        // byte.
        EXPECT_TRUE(slow.closedByPeer());
        HttpReply now = get("/api/state");
        EXPECT_TRUE(now.body == second);
        EXPECT_EQ(headerOf(now, "ETag"), tagFor(second));
    }
}

TEST_F(HostTest, ThreeHundredStalledSavesDoNotStopTheHeartbeats) {
    ASSERT_EQ(post("/api/state", "{\"keep\":1}").status, 200);
    std::vector<std::unique_ptr<HttpConnection>> stalled;
    for (int i = 0; i < 300; ++i) {
        auto conn = std::make_unique<HttpConnection>(port);
        ASSERT_TRUE(conn->connected());
        // 31457280 bytes (30 MiB) are announced and only "{" is sent, so each of the 300
        // connections holds a save open that must not keep the heartbeats from being answered.
        std::string head = rawRequest("POST", "/api/state", port, {"Content-Length: 31457280"});
        ASSERT_TRUE(conn->send(head + "{"));
        stalled.push_back(std::move(conn));
    }
    for (int i = 0; i < 20; ++i) {
        HttpReply beat = post("/api/heartbeat", "");
        EXPECT_EQ(beat.status, 200);
        EXPECT_EQ(beat.body, "OK");
    }
    EXPECT_EQ(stored(), "{\"keep\":1}");
}

TEST_F(HostTest, AHeaderTooLargeIsAnswered431) {
    for (std::size_t size :
         {std::size_t(100) << 10, std::size_t(900) << 10, std::size_t(2) << 20}) {
        SCOPED_TRACE(size);
        // Header lines of 100 KiB, 900 KiB and 2 MiB are all refused; the GET after the loop shows
        // the host still serves.
        HttpReply r = get("/", {"X-Large: " + std::string(size, 'h')});
        EXPECT_EQ(r.status, 431);
    }
    EXPECT_EQ(get("/").status, 200);
}

// ------------------------------------------------------------ deadlines

TEST_F(ShortLimitsTest, IdleAndStalledConnectionsAreClosedAtTheirDeadlines) {
    // Kept alive after an answer, then idle: closed.
    HttpConnection idle(port);
    ASSERT_TRUE(idle.send("POST /api/heartbeat HTTP/1.1\r\nHost: 127.0.0.1:" +
                          std::to_string(port) + "\r\nContent-Length: 0\r\n\r\n"));
    // Kept alive: without Connection: close, the host waits for a next request that never comes.
    ASSERT_TRUE(idle.read());
    // A save whose body stops coming: closed, and its temporary file goes.
    HttpConnection stalled(port);
    ASSERT_TRUE(
        stalled.send(rawRequest("POST", "/api/state", port, {"Content-Length: 1000"}) + "[1,"));
    // 4.5 s outlasts both the 3 s idle deadline and the 1 s deadline for a stalled body.
    std::this_thread::sleep_for(std::chrono::milliseconds(4500));
    EXPECT_TRUE(idle.closedByPeer());
    // The stalled save is refused as a body broken off, if the answer gets through.
    if (auto r = stalled.read()) expectError(*r, 400, "INVALID_JSON");
    EXPECT_TRUE(stalled.closedByPeer());
    EXPECT_TRUE(temporaryFiles(host->dataDir()).empty());
    EXPECT_EQ(post("/api/heartbeat", "").body, "OK");
}

// Reads whatever a connection holds, up to `timeout` for each piece: true
// when the peer has closed it, false when it is still open (nothing more came
// in time). `bytes` counts what was read.
bool drainedToItsEnd(int fd, std::chrono::milliseconds timeout, std::uint64_t& bytes) {
    // The timeout goes whole into tv_usec (500 ms gives 500000 µs); a recv that waits that long
    // returns -1 with EAGAIN.
    timeval tv{0, static_cast<suseconds_t>(timeout.count() * 1000)};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    std::vector<char> chunk(1 << 16);
    for (;;) {
        ssize_t n = ::recv(fd, chunk.data(), chunk.size(), 0);
        if (n > 0) {
            bytes += static_cast<std::uint64_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        // End-of-file or a reset means closed; a timeout means the connection is still open.
        return n == 0 || errno == ECONNRESET;
    }
}

TEST_F(ShortLimitsTest, AnAnswerThatIsNotReadClosesTheConnectionWhileHeartbeatsGoOn) {
    // Written in place: the test build takes bodies of 1 MiB only.
    const std::string doc = documentOfSize(40u << 20);
    std::ofstream(stateFile(), std::ios::binary) << doc;
    HttpConnection reader(port);
    ASSERT_TRUE(reader.send(rawRequest("GET", "/api/state", port)));
    ASSERT_TRUE(answerStarted(reader));
    // Never read for more than twice the deadline (1.5 s); the page's
    // heartbeats are answered all the while.
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(3500);
    int beats = 0;
    while (std::chrono::steady_clock::now() < until) {
        HttpReply beat = post("/api/heartbeat", "");
        EXPECT_EQ(beat.status, 200);
        EXPECT_EQ(beat.body, "OK");
        ++beats;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // 3.5 s at about one beat every 100 ms plus its round trip: more than ten beats show that none
    // waited for the unread answer.
    EXPECT_GT(beats, 10);
    std::uint64_t bytes = 0;
    EXPECT_TRUE(drainedToItsEnd(reader.fd(), std::chrono::milliseconds(500), bytes));
    // Fewer bytes than the document, with the peer closed, means the host cut the answer off.
    EXPECT_LT(bytes, doc.size());  // cut off, never finished
    // A reader that reads gets the whole document.
    EXPECT_TRUE(get("/api/state").body == doc);
}

TEST_F(ShortLimitsTest, BeyondTheCapTheOldestIdleConnectionsAreClosedFirst) {
    std::vector<std::unique_ptr<HttpConnection>> conns;
    // 60 kept-alive connections, 20 over the cap of 40, each served before the next is opened, so
    // their ages are in order.
    for (int i = 0; i < 60; ++i) {
        auto conn = std::make_unique<HttpConnection>(port);
        ASSERT_TRUE(conn->send("POST /api/heartbeat HTTP/1.1\r\nHost: 127.0.0.1:" +
                               std::to_string(port) + "\r\nContent-Length: 0\r\n\r\n"));
        ASSERT_TRUE(conn->read());
        conns.push_back(std::move(conn));
    }
    // The page is still served, on a new connection.
    EXPECT_EQ(post("/api/heartbeat", "").body, "OK");
    int oldestClosed = 0, newestOpen = 0;
    // The ten oldest must be closed, and the ten newest must still answer a request.
    for (int i = 0; i < 10; ++i) oldestClosed += conns[i]->closedByPeer() ? 1 : 0;
    for (int i = 50; i < 60; ++i) {
        std::string host = "Host: 127.0.0.1:" + std::to_string(port) + "\r\n";
        if (conns[i]->send("GET /sw.js HTTP/1.1\r\n" + host + "\r\n") && conns[i]->read())
            ++newestOpen;
    }
    EXPECT_EQ(oldestClosed, 10);
    EXPECT_EQ(newestOpen, 10);
}

// ------------------------------------------------------------ refusals

TEST_F(HostTest, ForeignHostNamesAreRefused) {
    // Refused: a wrong or missing port, a name that only begins like the host's, and "Host:"
    // alone, which rawRequest turns into no Host header at all. "//x" shows the host check comes
    // before the redirect of an unclean path.
    const std::string hosts[] = {
        "Host: evil.example:" + std::to_string(port),
        "Host: evil.example",
        "Host: 127.0.0.1",
        "Host: 127.0.0.1:" + std::to_string(port + 1),
        "Host: localhost.evil.example:" + std::to_string(port),
        "Host:",
    };
    for (const auto& host : hosts) {
        SCOPED_TRACE(host);
        expectError(get("/", {host}), 403, "FORBIDDEN_HOST");
        expectError(get("/api/state", {host}), 403, "FORBIDDEN_HOST");
        expectError(post("/api/state", "{\"rebound\":1}", {host}), 403, "FORBIDDEN_HOST");
        expectError(get("//x", {host}), 403, "FORBIDDEN_HOST");
    }
    // No refused save reached the store: state.json never came to exist.
    EXPECT_FALSE(fs::exists(stateFile()));
}

TEST_F(HostTest, TheTwoOwnHostNamesAreServed) {
    for (const auto& host :
         {own("Host: localhost:"), own("Host: LocalHost:"), own("Host: 127.0.0.1:")}) {
        SCOPED_TRACE(host);
        EXPECT_EQ(get("/", {host}).status, 200);
        EXPECT_EQ(post("/api/state", "[1]", {host}).status, 200);
    }
}

TEST_F(HostTest, CrossSiteWritesToTheApiAreRefusedAndChangeNothing) {
    ASSERT_EQ(post("/api/state", "{\"keep\":1}").status, 200);
    const std::vector<std::vector<std::string>> foreign = {
        {"Origin: http://evil.example"},
        {"Origin: null"},
        {own("Origin: http://127.0.0.1:") + "0"},
        {own("Origin: https://127.0.0.1:")},
        {"Sec-Fetch-Site: cross-site"},
        {"Sec-Fetch-Site: same-site"},
        {own("Origin: http://127.0.0.1:"), "Sec-Fetch-Site: cross-site"},
    };
    for (const auto& headers : foreign) {
        SCOPED_TRACE(headers.front());
        expectError(post("/api/state", "{\"wiped\":1}", headers), 403, "FORBIDDEN_ORIGIN");
        expectError(post("/api/heartbeat", "", headers), 403, "FORBIDDEN_ORIGIN");
        EXPECT_EQ(stored(), "{\"keep\":1}");
    }
}

TEST_F(HostTest, SameOriginAndHeaderlessWritesPass) {
    const std::vector<std::vector<std::string>> allowed = {
        {},
        {own("Origin: http://127.0.0.1:")},
        {own("Origin: http://localhost:"), own("Host: localhost:")},
        {"Sec-Fetch-Site: same-origin"},
        {"Sec-Fetch-Site: none"},
        {own("Origin: http://127.0.0.1:"), "Sec-Fetch-Site: same-origin"},
    };
    int n = 0;
    for (const auto& headers : allowed) {
        std::string doc = "[" + std::to_string(++n) + "]";
        // Each allowed case stores its own document ("[3]" for the third), so an earlier success
        // cannot pass for this one.
        EXPECT_EQ(post("/api/state", doc, headers).status, 200);
        EXPECT_EQ(stored(), doc);
        EXPECT_EQ(post("/api/heartbeat", "", headers).status, 200);
    }
}

// ------------------------------------------------------------ connections

TEST_F(HostTest, KeptAliveConnectionServesRequestsInTurn) {
    HttpConnection conn(port);
    std::string host = "Host: 127.0.0.1:" + std::to_string(port) + "\r\n";
    ASSERT_TRUE(
        conn.send("POST /api/heartbeat HTTP/1.1\r\n" + host + "Content-Length: 3\r\n\r\nabc"));
    auto first = conn.read();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->body, "OK");
    ASSERT_TRUE(conn.send("POST /api/state HTTP/1.1\r\n" + host + "Content-Length: 2\r\n\r\n{}"));
    auto second = conn.read();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->body, kOk);
    ASSERT_TRUE(conn.send("GET /sw.js HTTP/1.1\r\n" + host + "\r\n"));
    auto third = conn.read();
    ASSERT_TRUE(third);
    EXPECT_EQ(third->body, clientFile("sw.js"));
}

// ------------------------------------------------------------ ports

TEST(HostPorts, TakesAnotherPortOfTheRangeWhenOneIsHeld) {
    std::unique_ptr<HeldPort> held;
    std::uint16_t heldPort = 0;
    // Holds the first free port from 17841 to 17849, so the host must find another in its range.
    for (std::uint16_t p = 17841; p < 17850 && !held; ++p) {
        auto attempt = std::make_unique<HeldPort>(p);
        if (attempt->held()) {
            held = std::move(attempt);
            heldPort = p;
        }
    }
    ASSERT_TRUE(held) << "no free port in 17841..17849 to hold";
    HostProcess host(HOST_BINARY);
    std::string why;
    ASSERT_TRUE(host.start(&why)) << why;
    EXPECT_NE(host.port(), heldPort);
    EXPECT_GE(host.port(), 17841);
    EXPECT_LE(host.port(), 17850);
    EXPECT_EQ(exchange(host.port(), "GET", "/").status, 200);
}

TEST(HostPorts, EndsAtOnceWithStatusZeroWhenEveryPortIsHeld) {
    std::vector<std::unique_ptr<HeldPort>> held;
    // A port that HeldPort cannot bind is taken by something else and so is unavailable to the
    // host as well.
    for (std::uint16_t p = 17841; p <= 17850; ++p) held.push_back(std::make_unique<HeldPort>(p));
    HostProcess host(HOST_BINARY);
    std::string why;
    EXPECT_FALSE(host.start(&why));
    // The host ends on its own when no port is free, and start() reports its exit status as text.
    EXPECT_EQ(why, "the host ended with status 0");
}

// ------------------------------------------------------------ a hostile local program

// Whether the host has answered (or closed) the connection, waiting at most `timeout`.
bool answered(const HttpConnection& conn, std::chrono::milliseconds timeout) {
    pollfd p{conn.fd(), POLLIN, 0};
    // POLLIN reports both data and a close, so true means the host answered or hung up; a zero
    // timeout checks without waiting.
    return ::poll(&p, 1, static_cast<int>(timeout.count())) == 1;
}

void setReceiveTimeout(const HttpConnection& conn, std::chrono::seconds timeout) {
    timeval tv{static_cast<time_t>(timeout.count()), 0};
    ::setsockopt(conn.fd(), SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
}

// Sends `unit` over and over, up to `total` bytes, until the host answers or
// stops taking them (a send that waits `patience`).
void sendUntilAnswered(HttpConnection& conn, const std::string& unit, std::size_t total,
                       std::chrono::milliseconds patience = std::chrono::seconds(2)) {
    // SO_SNDTIMEO makes a send that the host does not drain fail after `patience`, which ends the
    // loop; each unit is sent only while no answer has arrived.
    timeval tv{0, static_cast<suseconds_t>(patience.count() * 1000)};
    ::setsockopt(conn.fd(), SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
    for (std::size_t sent = 0; sent < total; sent += unit.size())
        if (answered(conn, std::chrono::milliseconds(0)) || !conn.send(unit)) return;
}

TEST_F(HostTest, AChunkSizeLineOrTrailersThatNeverEndAreRefusedWithoutBeingHeld) {
    ASSERT_EQ(post("/api/state", "{\"keep\":1}").status, 200);
    const std::string endless(64 * 1024, 'e');
    struct Case {
        const char* what;
        std::string target, start, unit;
    };
    // Each case opens with a valid prefix ("5\r\n[1,2]\r\n" is one 5-byte chunk), then sends one
    // line that never ends, up to 64 MiB in 64 KiB units.
    const Case cases[] = {
        {"a chunk extension, on a save", "/api/state", "5\r\n[1,2]\r\n1;x=", endless},
        {"trailers, on a save", "/api/state", "5\r\n[1,2]\r\n0\r\n",
         "X-Trailer: " + endless + "\r\n"},
        {"a chunk extension, on a heartbeat", "/api/heartbeat", "1;x=", endless},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HttpConnection conn(port);
        ASSERT_TRUE(conn.send("POST " + c.target +
                              " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) +
                              "\r\nTransfer-Encoding: chunked\r\n\r\n" + c.start));
        sendUntilAnswered(conn, c.unit, 64u << 20);
        auto r = conn.read();
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, 400);
        EXPECT_TRUE(conn.closedByPeer());
    }
    // A peak below 32 MiB after up to 64 MiB sent shows the host did not keep the endless line.
    EXPECT_LT(peakMemoryOf(host->pid()), 32u << 20);
    EXPECT_EQ(stored(), "{\"keep\":1}");
    EXPECT_TRUE(eventually([&] { return temporaryFiles(host->dataDir()).empty(); }));
    EXPECT_EQ(post("/api/heartbeat", "").body, "OK");
}

TEST_F(HostTest, NestingDeeperThanAnyShopDocumentIsRefusedWithoutCostingItsSize) {
    const std::size_t limit = 10000;
    // 10000 nested arrays are taken and 10001 refused. 64 MiB of '[' is under the body limit, so
    // its refusal comes from depth, and memory must stay below 32 MiB meanwhile.
    const std::string atLimit = std::string(limit, '[') + std::string(limit, ']');
    EXPECT_EQ(post("/api/state", atLimit).status, 200);
    expectError(post("/api/state", std::string(limit + 1, '[') + std::string(limit + 1, ']')), 400,
                "INVALID_JSON");
    expectError(post("/api/state", std::string(64u << 20, '[')), 400, "INVALID_JSON");
    expectError(post("/api/state", std::string(31457280, '{')), 400, "INVALID_JSON");
    EXPECT_TRUE(stored() == atLimit);
    EXPECT_LT(peakMemoryOf(host->pid()), 32u << 20);
}

TEST_F(HostTest, ASaveDeclaredOverTheBodyLimitIsRefused413BeforeItsBodyIsSent) {
    HttpConnection conn(port);
    setReceiveTimeout(conn, std::chrono::seconds(5));
    // 269484032 bytes is 257 MiB, one MiB over the shipped limit; the 5 s receive timeout makes a
    // host that waits for the body fail the test quickly.
    ASSERT_TRUE(conn.send(rawRequest("POST", "/api/state", port, {"Content-Length: 269484032"})));
    auto r = conn.read();
    ASSERT_TRUE(r);
    expectError(*r, 413, "BODY_TOO_LARGE");
    EXPECT_TRUE(conn.closedByPeer());
    EXPECT_FALSE(fs::exists(stateFile()));
    EXPECT_TRUE(temporaryFiles(host->dataDir()).empty());
}

TEST_F(HostTest, ATransferEncodingOtherThanChunkedIsAnswered501AndNothingIsStored) {
    ASSERT_EQ(post("/api/state", "{\"keep\":1}").status, 200);
    const std::string doc = "[\"as sent\"]";
    char size[16];
    std::snprintf(size, sizeof size, "%zx", doc.size());
    // "%zx" gives the chunk size in hex: the 11-byte document gives "b".
    const std::string chunkedBody = std::string(size) + "\r\n" + doc + "\r\n0\r\n\r\n";
    // Any coding list other than chunked alone, even chunked twice, is answered 501 and nothing is
    // stored.
    for (const char* coding : {"gzip, chunked", "deflate,chunked", "chunked, chunked"}) {
        SCOPED_TRACE(coding);
        HttpConnection conn(port);
        ASSERT_TRUE(conn.send(
            "POST /api/state HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) +
            "\r\nTransfer-Encoding: " + coding + "\r\nConnection: close\r\n\r\n" + chunkedBody));
        auto r = conn.read();
        ASSERT_TRUE(r);
        expectError(*r, 501, "NOT_IMPLEMENTED");
        EXPECT_EQ(stored(), "{\"keep\":1}");
    }
}

TEST_F(HostTest, ARequestInAbsoluteFormIsJudgedByItsAuthority) {
    ASSERT_EQ(post("/api/state", "{\"keep\":1}").status, 200);
    const std::string own = "127.0.0.1:" + std::to_string(port);
    // The authority in the target decides, not the Host header: each foreign authority is refused
    // while Host names the host, and so is a user part before the host's own address.
    for (const std::string authority :
         {std::string("evil.example"), "evil.example:" + std::to_string(port), "user@" + own}) {
        SCOPED_TRACE(authority);
        // The Host header names the host itself; the authority does not.
        expectError(get("http://" + authority + "/api/state"), 403, "FORBIDDEN_HOST");
        expectError(post("http://" + authority + "/api/state", "{\"rebound\":1}"), 403,
                    "FORBIDDEN_HOST");
    }
    // The reverse holds: the host's own authority is served despite a foreign Host header.
    HttpReply own_ = get("http://" + own + "/api/state", {"Host: evil.example"});
    EXPECT_EQ(own_.status, 200);
    EXPECT_EQ(own_.body, "{\"keep\":1}");
    EXPECT_EQ(stored(), "{\"keep\":1}");
}

// The memory a process holds now (VmRSS), in bytes.
std::uint64_t residentMemoryOf(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stoull(line.substr(6)) * 1024;
    return 0;
}

// Holds the save lock of a data directory, as another host process saving
// does, so that saves wait for it on the disk threads.
class HeldSaveLock {
  public:
    explicit HeldSaveLock(const fs::path& dataDir)
        : fd_(::open((dataDir / "state.json.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
        // The lock file is created with mode 0600 when absent. flock blocks until no other
        // descriptor holds the lock, and release() closes the descriptor, which drops it.
        held_ = fd_ >= 0 && ::flock(fd_, LOCK_EX) == 0;
    }
    ~HeldSaveLock() { release(); }
    bool held() const { return held_; }
    void release() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

  private:
    int fd_;
    bool held_ = false;
};

TEST_F(HostTest, SavesInProgressStayWithinOneMemoryBudgetAndTheHeartbeatsGoOn) {
    const std::string doc = "{\"keep\":1}";
    ASSERT_EQ(post("/api/state", doc).status, 200);
    // Thirty saves each send 3 MiB of a 30 MiB document, then stop, while
    // the disk threads wait (as for a slow disk): what they sent is held.
    HeldSaveLock lock(host->dataDir());
    ASSERT_TRUE(lock.held());
    // The two bytes of the opening bracket and quote plus (3 MiB - 2) p's make each part exactly 3
    // MiB of a 30 MiB body.
    const std::string part = "[\"" + std::string((3u << 20) - 2, 'p');
    std::vector<std::unique_ptr<HttpConnection>> saves;
    for (int i = 0; i < 30; ++i) {
        auto conn = std::make_unique<HttpConnection>(port);
        ASSERT_TRUE(conn->connected());
        std::string head = rawRequest("POST", "/api/state", port, {"Content-Length: 31457280"});
        head.erase(head.find("Connection: close\r\n"), 19);
        // With 500 ms of patience, a save the host stops reading ends after half a second instead
        // of the default two.
        sendUntilAnswered(*conn, head + part, head.size() + part.size(),
                          std::chrono::milliseconds(500));
        saves.push_back(std::move(conn));
    }
    HttpReply beat = post("/api/heartbeat", "");
    EXPECT_EQ(beat.body, "OK");
    EXPECT_EQ(headerOf(beat, "X-State-ETag"), tagFor(doc));
    // Thirty parts of 3 MiB would be 90 MiB; staying below 64 MiB shows the host did not hold them
    // all.
    EXPECT_LT(std::max(peakMemoryOf(host->pid()), residentMemoryOf(host->pid())), 64u << 20);
    // Those beyond the number taken at once were told so at once.
    int refused = 0;
    for (auto& conn : saves) {
        // Only connections already answered are read; the others still wait on the lock, and
        // reading them would block.
        if (!answered(*conn, std::chrono::milliseconds(0))) continue;
        auto r = conn->read();
        ASSERT_TRUE(r);
        expectError(*r, 503, "SERVER_BUSY");
        ++refused;
    }
    EXPECT_GT(refused, 0);
    lock.release();
    saves.clear();
    EXPECT_TRUE(eventually([&] { return temporaryFiles(host->dataDir()).empty(); }));
    // The dropped saves give their places back as the host notices each close.
    EXPECT_TRUE(eventually([&] { return post("/api/state", "{\"after\":1}").status == 200; }));
}

TEST_F(ShortLimitsTest, ASaveThatTricklesIsCutOffAtItsMinimumRate) {
    ASSERT_EQ(post("/api/state", "{\"keep\":1}").status, 200);
    HttpConnection conn(port);
    ASSERT_TRUE(
        conn.send(rawRequest("POST", "/api/state", port, {"Content-Length: 100000"}) + "["));
    // A few bytes every quarter of a second: never a stall (1 s), but far
    // below the least rate; for at most 10 s.
    bool cut = false;
    // Up to 40 rounds of 250 ms, about 10 s, each sending two bytes; the loop ends as soon as the
    // host answers or stops taking them.
    for (int i = 0; i < 40 && !cut; ++i) {
        cut = answered(conn, std::chrono::milliseconds(250)) || !conn.send("1,");
    }
    EXPECT_TRUE(cut) << "a trickling save was never cut off";
    // A cut-off trickle is refused as a broken body if its answer arrives, and its temporary file
    // goes either way.
    if (auto r = conn.read()) expectError(*r, 400, "INVALID_JSON");
    EXPECT_TRUE(eventually([&] { return temporaryFiles(host->dataDir()).empty(); }));
    EXPECT_EQ(stored(), "{\"keep\":1}");
}

TEST_F(ShortLimitsTest, ASaveBeyondTheCapOnBodiesInProgressIsAnswered503) {
    // The test build takes four bodies at once.
    std::vector<std::unique_ptr<HttpConnection>> held;
    for (int i = 0; i < 4; ++i) {
        held.push_back(std::make_unique<HttpConnection>(port));
        // Each save announces 9 bytes and sends 4, "[1,2"; ",3,4]" later completes "[1,2,3,4]",
        // exactly 9.
        ASSERT_TRUE(held.back()->send(
            rawRequest("POST", "/api/state", port, {"Content-Length: 9"}) + "[1,2"));
    }
    // Four temporary files show all four saves were taken before the fifth is tried.
    ASSERT_TRUE(eventually([&] { return temporaryFiles(host->dataDir()).size() == 4; }));
    // The fifth save at once is refused while a heartbeat still passes.
    expectError(post("/api/state", "[5]"), 503, "SERVER_BUSY");
    EXPECT_EQ(post("/api/heartbeat", "").body, "OK");
    // Once one of them is complete, a save is taken again.
    ASSERT_TRUE(held[0]->send(",3,4]"));
    auto r = held[0]->read();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
    EXPECT_EQ(post("/api/state", "[6]").status, 200);
    EXPECT_EQ(stored(), "[6]");
}

TEST_F(HostTest, HeartbeatsAreAnsweredWhileTheDiskThreadsWait) {
    const std::string doc = "{\"known\":1}";
    ASSERT_EQ(post("/api/state", doc).status, 200);
    // Another process holds the save lock: the two saves below wait for it
    // on both disk threads.
    HeldSaveLock lock(host->dataDir());
    ASSERT_TRUE(lock.held());
    HttpReply saved[2];
    std::thread savers[2];
    for (int i = 0; i < 2; ++i)
        savers[i] =
            std::thread([&, i] { saved[i] = post("/api/state", "[" + std::to_string(i) + "]"); });
    // Gives both saves time to reach the held lock before the heartbeat is sent.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    HttpConnection beat(port);
    setReceiveTimeout(beat, std::chrono::seconds(5));
    ASSERT_TRUE(beat.send(rawRequest("POST", "/api/heartbeat", port, {}, std::string())));
    // Read before the lock is released, so a heartbeat that waited for the disk threads would time
    // out after 5 s and fail.
    auto r = beat.read();
    lock.release();
    for (auto& t : savers) t.join();
    ASSERT_TRUE(r) << "the heartbeat waited for the disk threads";
    EXPECT_EQ(r->body, "OK");
    EXPECT_EQ(headerOf(*r, "X-State-ETag"), tagFor(doc));
    // Both waiting saves complete once the lock is released.
    for (const auto& s : saved) EXPECT_EQ(s.status, 200);
}

// The data directory on a small file system of its own: a tmpfs with `room`
// bytes beside the install copy, mounted (as root) in a mount namespace
// that this thread and the host it starts share, and nobody else.
class SmallDisk {
  public:
    SmallDisk(const HostProcess& host, std::size_t room) : dir_(host.dataDir()) {
        // unshare gives this thread a mount namespace of its own, and making "/" private
        // recursively keeps the tmpfs from showing anywhere else.
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            why_ = "no mount namespace of our own";
            return;
        }
        std::size_t binary = fs::file_size(HOST_BINARY);
        // The tmpfs holds the install copy plus `room`, with mode 0700 like the data directory it
        // covers.
        std::string options = "size=" + std::to_string(binary + room) + ",mode=0700";
        if (::mount("tmpfs", dir_.c_str(), "tmpfs", 0, options.c_str()) != 0) {
            why_ = "cannot mount a tmpfs";
            return;
        }
        mounted_ = true;
        // The mount hides the copy the HostProcess constructor made, so it is copied again onto
        // the tmpfs.
        fs::copy_file(HOST_BINARY, host.installCopy());
    }
    ~SmallDisk() {
        // MNT_DETACH unmounts lazily, even while files in it are still open.
        if (mounted_) ::umount2(dir_.c_str(), MNT_DETACH);
    }
    const std::string& why() const { return why_; }
    bool mounted() const { return mounted_; }

  private:
    fs::path dir_;
    std::string why_;
    bool mounted_ = false;
};

TEST(DiskFull, ASaveThatFindsTheDiskFullAnswers507AndKeepsTheStoredDocumentWhole) {
    const std::string mib = documentOfSize(1u << 20);
    const std::string more = "[\"" + std::string(2u << 20, 'm') + "\"]";
    struct Case {
        const char* what;
        bool byTodaysCopy;  // else another file takes the room
    };
    for (const Case& c : {Case{"another file took the room", false},
                          Case{"the day's backup copy took the room", true}}) {
        SCOPED_TRACE(c.what);
        HostProcess host(HOST_BINARY);
        // 7 << 19 is 3.5 MiB. The stored document plus the filler or the day's copy use about 2
        // MiB, so the next save of just over 2 MiB cannot fit.
        SmallDisk disk(host, 7u << 19);  // 3.5 MiB
        // Without root or mount namespaces the small disk cannot be built, and the test is
        // skipped.
        if (!disk.mounted()) GTEST_SKIP() << disk.why();
        std::string why;
        ASSERT_TRUE(host.start(&why)) << why;
        fs::path state = host.dataDir() / "state.json";
        // The first books; the next save keeps them as the day's copy.
        ASSERT_EQ(exchange(host.port(), "POST", "/api/state", {}, mib).status, 200);
        // In the day's-copy case the stored document is the first one wrapped in brackets, so
        // state.json and the day's copy hold different bytes.
        const std::string stored = c.byTodaysCopy ? "[" + mib + "]" : mib;
        if (c.byTodaysCopy)
            ASSERT_EQ(exchange(host.port(), "POST", "/api/state", {}, stored).status, 200);
        else
            std::ofstream(host.dataDir() / "filler.bin", std::ios::binary)
                << std::string(1u << 20, 'f');
        HttpReply r = exchange(host.port(), "POST", "/api/state", {}, more);
        expectError(r, 507, "DISK_FULL");
        if (c.byTodaysCopy) {
            ASSERT_TRUE(r.header("X-Backup-Today"));
            // The header gives the size of the day's copy, which is the first 1 MiB document.
            EXPECT_EQ(*r.header("X-Backup-Today"), std::to_string(mib.size()));
        } else {
            EXPECT_EQ(r.header("X-Backup-Today"), nullptr);
        }
        // After the 507 the stored document is whole on disk and as served, and no temporary file
        // remains.
        EXPECT_TRUE(readFileBytes(state) == stored);
        EXPECT_TRUE(exchange(host.port(), "GET", "/api/state").body == stored);
        EXPECT_TRUE(temporaryFiles(host.dataDir()).empty());
        // Stopped inside the loop, so the host is gone before `disk`, declared after it and so
        // destroyed first, unmounts the tmpfs.
        host.stop();
    }
}

TEST(DiskFull, AnArchiveThatFindsTheDiskFullAnswers507AndLeavesNoFile) {
    const std::string name = "books-2024-07_2025-06.json";
    HostProcess host(HOST_BINARY);
    // With 1 MiB of room the 2 MiB archive cannot fit; once its partial file is removed, an
    // 11-byte archive does.
    SmallDisk disk(host, 1u << 20);
    if (!disk.mounted()) GTEST_SKIP() << disk.why();
    std::string why;
    ASSERT_TRUE(host.start(&why)) << why;
    fs::path archives = host.dataDir() / "archives";
    HttpReply r =
        exchange(host.port(), "POST", "/api/archives/" + name, {}, documentOfSize(2u << 20));
    expectError(r, 507, "DISK_FULL");
    EXPECT_FALSE(fs::exists(archives / name));
    EXPECT_TRUE(temporaryFiles(archives).empty());
    // The room is back once the refused write has gone: a smaller year fits.
    r = exchange(host.port(), "POST", "/api/archives/" + name, {}, std::string(R"({"small":1})"));
    EXPECT_EQ(r.status, 201);
    EXPECT_EQ(readFileBytes(archives / name), R"({"small":1})");
    host.stop();
}

}  // namespace
