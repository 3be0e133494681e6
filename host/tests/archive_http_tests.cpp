// The closed years' archives as a real host writes and serves them: a data
// directory made before the start, requests over loopback, the folder read
// byte for byte.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <thread>

#include "host_process.hpp"

namespace {

// The exact reply bodies for an archive written or found unchanged, and for a name that already
// holds other bytes; replies are compared byte for byte, so spacing in these strings matters.
const std::string kOk = R"({"ok":true})";
const std::string kExists = R"({"ok":false,"error":"ARCHIVE_EXISTS"})";
// The archive name most tests use. Other tests show which variants count as archive names: a "-2"
// suffix is one, while a changed case, a month 13, or a "-1" or "-1000" suffix is not.
const std::string kName = "books-2024-07_2025-06.json";
// The body limit of the test build of the host.
constexpr std::size_t kShortLimit = 1 << 20;

// A closed year with Bengali text and odd spacing: an archive is the body's
// bytes, not a re-encoding.
const std::string kYear =
    "{ \"sales\" : [ "
    "{\"customer\":\"\xE0\xA6\xA6\xE0\xA7\x8B\xE0\xA6\x95\xE0\xA6\xBE\xE0\xA6\xA8\","
    "\"total\":1250.5} ],\n\t\"period\":{\"from\":\"2024-07-01\",\"to\":\"2025-06-30\"} }\n";

// Used only before the host starts, to plant files. A failed write is not checked here and shows
// up only in the test's later expectations.
void writeBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Sorting makes the result independent of directory order, so tests can compare listings with
// exact vectors.
std::vector<std::string> namesIn(const fs::path& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    // The error_code overloads never throw. A missing folder stops the loop at once and gives an
    // empty list, which lets tests check "no archives" whether or not the folder exists.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Only the permission bits are kept. A failed stat leaves the zeroed struct, so a missing path
// reads as mode 0 and fails any mode comparison.
unsigned modeOf(const fs::path& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st.st_mode & 0777;
}

// ASSERT inside a void helper returns from the helper only: a missing header ends these checks,
// but the calling test goes on.
void expectJsonHeaders(const HttpReply& r) {
    ASSERT_TRUE(r.header("Content-Type"));
    EXPECT_EQ(*r.header("Content-Type"), "application/json; charset=utf-8");
    ASSERT_TRUE(r.header("X-Content-Type-Options"));
    EXPECT_EQ(*r.header("X-Content-Type-Options"), "nosniff");
}

// A JSON answer must match in status, exact body and both headers.
void expectAnswer(const HttpReply& r, int status, const std::string& body) {
    EXPECT_EQ(r.status, status);
    EXPECT_EQ(r.body, body);
    expectJsonHeaders(r);
}

// Error answers are a plain code followed by a newline; their headers are not checked.
void expectError(const HttpReply& r, int status, const std::string& text) {
    EXPECT_EQ(r.status, status);
    EXPECT_EQ(r.body, text + "\n");
}

// Each test starts its own host. A test that calls startWith more than once resets `host` in
// between, so every start gets a fresh data directory.
class ArchiveHostTest : public ::testing::Test {
  protected:
    std::unique_ptr<HostProcess> host;
    std::uint16_t port = 0;

    // The data directory exists before the start; `prepare` fills it.
    void startWith(const std::function<void(const fs::path&)>& prepare = {},
                   const char* binary = HOST_BINARY, const std::string& localFolder = "local") {
        // The HostProcess exists before start so that `prepare` can fill its data directory while
        // nothing runs. The port is known only after a successful start.
        host = std::make_unique<HostProcess>(binary, localFolder);
        if (prepare) prepare(host->dataDir());
        std::string why;
        // A failed start stops the test and prints the host's reason.
        ASSERT_TRUE(host->start(&why)) << why;
        port = host->port();
    }
    void TearDown() override { host.reset(); }

    fs::path dir() const { return host->dataDir() / "archives"; }
    HttpReply get(const std::string& target) { return exchange(port, "GET", target); }
    HttpReply post(const std::string& target, const std::string& body,
                   const std::vector<std::string>& headers = {}) {
        return exchange(port, "POST", target, headers, body);
    }
    // Every archive write is an unadorned POST, with no Origin or Sec-Fetch-Site header.
    HttpReply write(const std::string& name, const std::string& body) {
        return post("/api/archives/" + name, body);
    }
};

}  // namespace

TEST_F(ArchiveHostTest, AnArchiveIsWrittenOnceAndTheSameBytesAgainAreNoChange) {
    startWith();
    // The folder does not exist until the first write, which creates it.
    EXPECT_FALSE(fs::exists(dir()));

    // New: the folder is made, the file holds the body's bytes, privately.
    expectAnswer(write(kName, kYear), 201, kOk);
    // A single name means no temporary file remains beside the archive.
    EXPECT_EQ(namesIn(dir()), std::vector<std::string>({kName}));
    EXPECT_EQ(readFileBytes(dir() / kName), kYear);
    // Both the folder and the file are private to the user: 0700 and 0600.
    EXPECT_EQ(modeOf(dir()), 0700u);
    EXPECT_EQ(modeOf(dir() / kName), 0600u);

    // A close run again after a cut: the same bytes are no change.
    expectAnswer(write(kName, kYear), 200, kOk);
    // A second write of identical bytes answers 200 and adds no file.
    EXPECT_EQ(namesIn(dir()), std::vector<std::string>({kName}));

    // Other bytes never replace it, however they differ.
    const std::string others[] = {
        kYear.substr(0, kYear.size() - 1),       // shorter
        kYear + " ",                             // longer
        std::string(kYear).replace(1, 1, "\t"),  // same size
        R"({"sales":[]})",
    };
    // Each variant, including one of the same size that differs in a single byte, is refused with
    // 409. The stored bytes and the listing stay exactly as before.
    for (const auto& other : others) {
        SCOPED_TRACE(other);
        expectAnswer(write(kName, other), 409, kExists);
        EXPECT_EQ(readFileBytes(dir() / kName), kYear);
        EXPECT_EQ(namesIn(dir()), std::vector<std::string>({kName}));
    }

    // The year closed again after a reopen has a name of its own.
    expectAnswer(write("books-2024-07_2025-06-2.json", R"({"again":true})"), 201, kOk);
    // The "-2" name counts as a separate archive and is written as new with 201.
    EXPECT_EQ(readFileBytes(dir() / "books-2024-07_2025-06-2.json"), R"({"again":true})");

    // Served back byte for byte.
    HttpReply back = get("/api/archives/" + kName);
    // The served body equals the uploaded bytes, Bengali text and odd white space included.
    expectAnswer(back, 200, kYear);

    // Saves of the working document, their automatic copies included, never
    // touch the archives, and the copies never go into their folder.
    ASSERT_EQ(post("/api/state", R"({"year":2025})").status, 200);
    // X-Restore marks a wholesale restore, which keeps a backup copy of the replaced document
    // first.
    ASSERT_EQ(post("/api/state", R"({"year":2026})", {"X-Restore: 1"}).status, 200);
    // Sorted by name, the "-2" archive comes first, because '-' (0x2D) sorts before '.' (0x2E) at
    // the first position where the two names differ.
    EXPECT_EQ(namesIn(dir()), std::vector<std::string>({"books-2024-07_2025-06-2.json", kName}));
    EXPECT_EQ(readFileBytes(dir() / kName), kYear);
    // rfind with position 0 tests a prefix: every backup is named "state-…", so none looks like an
    // archive.
    for (const auto& name : namesIn(host->dataDir() / "backups"))
        EXPECT_EQ(name.rfind("state-", 0), 0u) << name;
}

TEST_F(ArchiveHostTest, TheListingHoldsOnlyArchiveFilesSortedByName) {
    startWith();
    // With no folder, the listing is an empty JSON array rather than an error.
    expectAnswer(get("/api/archives"), 200, "[]");  // no folder yet
    // The host is restarted so that the folder can be planted before the next start.
    host.reset();

    fs::path secret;
    startWith([&](const fs::path& data) {
        fs::create_directories(data / "archives");
        fs::path a = data / "archives";
        writeBytes(a / "books-2024-07_2025-06.json", "{\"b\":22}");
        writeBytes(a / "books-2023-07_2024-06.json", "{\"a\":1}");
        // Not archives: other names, a leftover of a cut-off write, a
        // directory, and a link planted under an archive's name.
        writeBytes(a / "notes.json", "{}");
        writeBytes(a / "books-2019-07_2020-06.json.0123456789abcdef.tmp", "{\"half\":");
        writeBytes(a / "BOOKS-2022-07_2023-06.json", "{}");
        writeBytes(a / "books-2022-07_2023-06.JSON", "{}");
        writeBytes(a / "state-2024-01-01.json", "{}");
        fs::create_directories(a / "books-2021-07_2022-06.json");
        // The secret file lies two levels above the data directory, outside anything the host
        // serves.
        secret = data.parent_path().parent_path() / "secret.json";
        writeBytes(secret, R"({"secret":1})");
        fs::create_symlink(secret, a / "books-2020-07_2021-06.json");
    });

    // Only the two real archive files are listed, sorted by name, each with its byte count:
    // {"a":1} is 7 bytes and {"b":22} is 8. Everything else planted in the folder is left out.
    expectAnswer(get("/api/archives"), 200,
                 R"([{"name":"books-2023-07_2024-06.json","bytes":7},)"
                 R"({"name":"books-2024-07_2025-06.json","bytes":8}])");
    expectAnswer(get("/api/archives/books-2023-07_2024-06.json"), 200, "{\"a\":1}");
    // A link, a directory and an absent name all answer 404 alike, and no reply body reveals the
    // secret.
    for (const char* name : {"books-2020-07_2021-06.json", "books-2021-07_2022-06.json",
                             "books-2018-07_2019-06.json"}) {
        SCOPED_TRACE(name);
        HttpReply r = get(std::string("/api/archives/") + name);
        expectError(r, 404, "NOT_FOUND");
        EXPECT_EQ(r.body.find("secret"), std::string::npos);
    }
    // A write never goes through the planted link.
    expectError(write("books-2020-07_2021-06.json", R"({"new":1})"), 500, "SAVE_FAILED");
    // The rename refuses to replace the existing link. The comparison then opens neither path
    // through a link, so it fails, and the write answers SAVE_FAILED. The secret stays intact and
    // the link stays in place.
    EXPECT_EQ(readFileBytes(secret), R"({"secret":1})");
    EXPECT_TRUE(fs::is_symlink(dir() / "books-2020-07_2021-06.json"));
}

TEST_F(ArchiveHostTest, NamesThatAreNotArchiveNamesAreNotFoundAndNothingIsWritten) {
    // A secret state.json lets the test check that no archive path reaches the working document.
    startWith([](const fs::path& data) { writeBytes(data / "state.json", R"({"secret":1})"); });
    const char* targets[] = {
        "/api/archives/",
        "/api/archives/state.json",
        "/api/archives/notes.json",
        "/api/archives/books-2024-07_2025-06",
        "/api/archives/books-2024-07_2025-06.txt",
        "/api/archives/books-2024-07_2025-06.json.tmp",
        "/api/archives/BOOKS-2024-07_2025-06.json",
        "/api/archives/books-2024-07_2025-06.JSON",
        "/api/archives/books-2024-13_2025-06.json",
        "/api/archives/books-2024-07_2025-06-1.json",
        "/api/archives/books-2024-07_2025-06-1000.json",
        "/api/archives/books-2024-07_2025-06.json/",
        "/api/archives/books-2024-07_2025-06.json/x",
        "/api/archives/x/books-2024-07_2025-06.json",
        "/api/archives/..%5Cbooks-2024-07_2025-06.json",
        "/api/archives/books-2024-07_2025-06.json%00",
        "/api/archives/books-2024-07_2025-06.json%2F",
        "/api/archives/books-2024-07_2025-06.json%25",
        "/api/archives/books%2D2024-07_2025-06.json%20",
        "/api/archives/..%2F..%2Fstate.json",
        "/api/archives/../state.json",
        "/api/archives/%E0%A6%A6.json",
    };
    // Each target is tried with GET and with POST, each carrying a well-formed body, so a refusal
    // cannot come from the body.
    for (const char* target : targets) {
        for (const char* method : {"GET", "POST"}) {
            SCOPED_TRACE(std::string(method) + " " + target);
            HttpReply r = exchange(port, method, target, {}, std::string(R"({"x":1})"));
            // A path with dot segments is first sent to its clean form;
            // what that names is no archive either.
            if (r.status == 301) r = exchange(port, method, *r.header("Location"), {}, "{}");
            EXPECT_EQ(r.status, 404);
            EXPECT_EQ(r.body.find("secret"), std::string::npos);
        }
    }
    // No archive folder exists afterwards, so no POST wrote anything.
    EXPECT_FALSE(fs::exists(dir()));
    EXPECT_EQ(readFileBytes(host->dataDir() / "state.json"), R"({"secret":1})");
}

TEST_F(ArchiveHostTest, OtherMethodsAreRefusedAndChangeNothing) {
    startWith([](const fs::path& data) {
        fs::create_directories(data / "archives");
        writeBytes(data / "archives" / kName, "{}");
    });
    const std::string targets[] = {"/api/archives", "/api/archives/" + kName,
                                   "/api/archives/books-2023-07_2024-06.json"};
    for (const auto& target : targets) {
        // Lower-case "post" and mixed-case "Get" are refused like any other method, because method
        // names are case-sensitive.
        for (const char* method : {"PUT", "DELETE", "HEAD", "OPTIONS", "PATCH", "post", "Get"}) {
            SCOPED_TRACE(std::string(method) + " " + target);
            EXPECT_EQ(exchange(port, method, target, {}, std::string(R"({"x":1})")).status, 405);
        }
    }
    // POST is refused on the listing itself; only named archives accept writes.
    EXPECT_EQ(post("/api/archives", "{}").status, 405);
    EXPECT_EQ(namesIn(dir()), std::vector<std::string>({kName}));
    EXPECT_EQ(readFileBytes(dir() / kName), "{}");
}

TEST_F(ArchiveHostTest, BodiesThatAreNotOneJsonObjectAreRefusedAndLeaveNoFile) {
    startWith([](const fs::path& data) {
        fs::create_directories(data / "archives");
        writeBytes(data / "archives" / kName, "{}");
    });
    // The bodies cover: empty, white space only, unclosed, two values, a trailing comma, arrays, a
    // number, a string, null, trailing text, a string holding byte 0xFF, and 100000 open brackets.
    const std::string bodies[] = {
        "",  " ",      "{",    "{} {}", "{\"a\":1,}", "[]",       "[{}]",
        "1", "\"{}\"", "null", " \n[",  "{\"a\":1}x", "\"\xff\"", std::string(100000, '['),
    };
    for (const auto& body : bodies) {
        SCOPED_TRACE(body.substr(0, 20));
        // Each body is sent both to the existing name and to a new one. The refusal comes before
        // any comparison with the existing file, so the reply is 400 in both cases and nothing
        // changes.
        for (const std::string name : {kName, std::string("books-2025-07_2026-06.json")}) {
            expectError(write(name, body), 400, "INVALID_JSON");
            EXPECT_EQ(namesIn(dir()), std::vector<std::string>({kName}));
            EXPECT_EQ(readFileBytes(dir() / kName), "{}");
        }
    }
    // White space around an object is part of its bytes.
    expectAnswer(write("books-2025-07_2026-06.json", " \n{}\n"), 201, kOk);
}

TEST_F(ArchiveHostTest, AWriteFromAPageOfAnotherSiteIsRefused) {
    startWith();
    // Each of these headers alone marks a request from another site: a foreign origin, the "null"
    // origin, or a fetch from outside the same origin.
    const std::vector<std::vector<std::string>> foreign = {
        {"Origin: http://evil.example"},
        {"Origin: null"},
        {"Sec-Fetch-Site: cross-site"},
        {"Sec-Fetch-Site: same-site"},
    };
    for (const auto& headers : foreign) {
        SCOPED_TRACE(headers.front());
        expectError(post("/api/archives/" + kName, "{}", headers), 403, "FORBIDDEN_ORIGIN");
    }
    // No refused request created the folder.
    EXPECT_FALSE(fs::exists(dir()));
    // The page's own origin writes.
    std::string own = "Origin: http://127.0.0.1:" + std::to_string(port);
    // The host's own loopback origin, with its port, together with a same-origin fetch header, is
    // allowed to write.
    expectAnswer(post("/api/archives/" + kName, "{}", {own, "Sec-Fetch-Site: same-origin"}), 201,
                 kOk);
}

TEST_F(ArchiveHostTest, ABodyOverTheLimitIsRefused413AndLeavesNoFile) {
    startWith({}, SHORT_LIMITS_HOST_BINARY);
    // Six bytes of {"a":" plus limit−8 x's plus two bytes of "} come to exactly the limit. The
    // `over` body is one x longer, so it exceeds the limit by a single byte.
    std::string atLimit = "{\"a\":\"" + std::string(kShortLimit - 8, 'x') + "\"}";
    ASSERT_EQ(atLimit.size(), kShortLimit);
    std::string over = "{\"a\":\"" + std::string(kShortLimit - 7, 'x') + "\"}";
    expectError(write(kName, over), 413, "BODY_TOO_LARGE");
    // The refused body left neither a folder nor a file.
    EXPECT_TRUE(namesIn(dir()).empty());
    expectAnswer(write(kName, atLimit), 201, kOk);
    // Because this uses EXPECT_TRUE, a failure does not print both strings of a megabyte each.
    EXPECT_TRUE(readFileBytes(dir() / kName) == atLimit);
}

TEST_F(ArchiveHostTest, AnArchiveThatCannotBeWrittenAnswersAnErrorAndLeavesNoHalfFile) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> block;
    };
    // In each case something stands where the host must create the folder or the archive.
    const Case cases[] = {
        {"a file where the folder must go",
         [](const fs::path& data) { writeBytes(data / "archives", "not a folder"); }},
        {"a directory where the archive must go",
         [](const fs::path& data) { fs::create_directories(data / "archives" / kName / "in"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts its own host; the reset at the end of the loop ends it before the next
        // case.
        startWith(c.block);
        expectError(write(kName, kYear), 500, "SAVE_FAILED");
        // Nothing half-written beside what was in the way.
        std::vector<std::string> names = namesIn(dir());
        // The folder case leaves `dir()` a plain file, so what is checked depends on which
        // obstacle was planted.
        if (fs::is_directory(dir())) {
            EXPECT_EQ(names, std::vector<std::string>({kName}));
            EXPECT_TRUE(fs::is_directory(dir() / kName / "in"));
        } else {
            EXPECT_EQ(readFileBytes(dir()), "not a folder");
        }
        std::error_code ec;
        // The whole data directory is scanned for a leftover temporary file with the ".tmp"
        // extension.
        for (fs::recursive_directory_iterator it(host->dataDir(), ec), end; !ec && it != end;
             it.increment(ec))
            EXPECT_NE(it->path().extension(), ".tmp") << it->path();
        // A directory that has the archive's name is not served as an archive.
        expectError(get("/api/archives/" + kName), 404, "NOT_FOUND");
        host.reset();
    }
}

TEST_F(ArchiveHostTest, TwoWritesOfOneNewArchiveAtTheSameMomentLeaveOneWholeFile) {
    startWith();
    // Bodies large enough that the two writes overlap on the disk threads.
    auto body = [](char fill) { return "{\"a\":\"" + std::string(2u << 20, fill) + "\"}"; };
    for (int round = 0; round < 6; ++round) {
        // Even rounds send the same bytes twice, and odd rounds send two different bodies. Each
        // round uses its own year, so no round sees another round's file.
        bool same = round % 2 == 0;
        std::string name = "books-" + std::to_string(2000 + round) + "-01_" +
                           std::to_string(2000 + round) + "-12.json";
        SCOPED_TRACE(name);
        std::string bodies[2] = {body('x'), body(same ? 'x' : 'y')};
        HttpConnection a(port), b(port);
        ASSERT_TRUE(a.connected() && b.connected());
        // One request is sent from a thread while the other is sent from the main thread, so both
        // uploads are in flight at once.
        std::thread sendA(
            [&] { a.send(rawRequest("POST", "/api/archives/" + name, port, {}, bodies[0])); });
        ASSERT_TRUE(b.send(rawRequest("POST", "/api/archives/" + name, port, {}, bodies[1])));
        sendA.join();
        auto ra = a.read(), rb = b.read();
        ASSERT_TRUE(ra && rb);
        std::vector<int> statuses = {ra->status, rb->status};
        std::sort(statuses.begin(), statuses.end());
        // With equal bodies, one write creates the file (201) and the other finds the same bytes
        // (200). With different bodies, it is 201 and 409.
        EXPECT_EQ(statuses, std::vector<int>({same ? 200 : 201, same ? 201 : 409}));
        // The winner's bytes, whole.
        std::string stored = readFileBytes(dir() / name);
        // The winner is whichever request got 201; the stored file must be exactly that request's
        // body.
        bool aWon = ra->status == 201;
        EXPECT_TRUE(stored == bodies[aWon ? 0 : 1]);
        EXPECT_EQ((aWon ? rb : ra)->body, same ? kOk : kExists);
    }
    std::vector<std::string> names = namesIn(dir());
    // One file per round, and no temporary file left by the loser.
    EXPECT_EQ(names.size(), 6u);
    for (const auto& name : names) EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
}

TEST_F(ArchiveHostTest, LeftoversOfCutOffWritesAreRemovedAtStartUpNeverFollowingLinks) {
    fs::path victim;
    startWith([&](const fs::path& data) {
        fs::path a = data / "archives";
        fs::create_directories(a);
        writeBytes(a / kName, "{}");
        // A leftover temporary file of the "<name>.<16 hex>.tmp" form.
        writeBytes(a / (kName + ".0123456789abcdef.tmp"), "{\"half\":");
        writeBytes(a / "books-2023-07_2024-06-2.json.tmp", "{");
        victim = data.parent_path().parent_path() / "victim.txt";
        writeBytes(victim, "another file");
        // A link under a temporary file's name, pointing outside the data directory.
        fs::create_symlink(victim, a / "books-2022-07_2023-06.json.fedcba9876543210.tmp");
        // A ".tmp" file whose name does not begin with an archive name is left alone.
        writeBytes(a / "notes.tmp", "not ours");
    });
    // The removal runs as the host starts serving: wait for it.
    std::vector<std::string> expected = {kName, "notes.tmp"};
    // The removal runs while the host starts serving, so the test polls every 20 ms for up to 5 s
    // instead of checking once.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (namesIn(dir()) != expected && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(namesIn(dir()), expected);
    // The link was removed without being followed: its target is unchanged.
    EXPECT_EQ(readFileBytes(victim), "another file");
    EXPECT_EQ(readFileBytes(dir() / kName), "{}");
}

TEST_F(ArchiveHostTest, ArchivesAreWrittenAndServedInADataDirectoryWithBengaliLetters) {
    // LOCALAPPDATA "দোকান's ডেটা".
    const std::string local =
        "\xE0\xA6\xA6\xE0\xA7\x8B\xE0\xA6\x95\xE0\xA6\xBE\xE0\xA6\xA8's "
        "\xE0\xA6\xA1\xE0\xA7\x87\xE0\xA6\x9F\xE0\xA6\xBE";
    // The third argument passes this folder name as the local application data folder.
    startWith({}, HOST_BINARY, local);
    // Makes sure the Bengali name really is part of the data directory's path.
    ASSERT_NE(host->dataDir().string().find(local), std::string::npos);
    expectAnswer(write(kName, kYear), 201, kOk);
    EXPECT_EQ(readFileBytes(dir() / kName), kYear);
    expectAnswer(write(kName, kYear), 200, kOk);
    // The listing counts UTF-8 bytes, not characters: kYear.size() includes three bytes for each
    // Bengali letter.
    expectAnswer(get("/api/archives"), 200,
                 R"([{"name":")" + kName + R"(","bytes":)" + std::to_string(kYear.size()) + "}]");
    expectAnswer(get("/api/archives/" + kName), 200, kYear);
}
