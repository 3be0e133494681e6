// A save sent as its difference from the stored version, against a real host:
// the document the steps make is stored exactly as a whole save would store
// it, and a step that does not fit the stored version changes nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content_hash.hpp"
#include "host_process.hpp"
#include "state_store.hpp"

namespace {

// The exact body a successful splice replies with; the error replies are checked through
// expectError instead.
const std::string kOk = R"({"ok":true})";

// The stored version the steps refer to: Bengali text, so that offsets are
// bytes and not characters.
const std::string kBase =
    "{\"sales\":[{\"id\":\"S2\",\"customer\":\"\xE0\xA6\xA6\xE0\xA7\x8B\xE0\xA6\x95\xE0\xA6\xBE\xE0\xA6\xA8\","
    "\"total\":50},{\"id\":\"S1\",\"total\":20}],\"settings\":{\"shopName\":\"x\"}}";

// The tag the host sends as ETag and takes in If-Match: tagOf wraps the 64-bit hash in double
// quotes as sixteen hex digits.
std::string tagFor(const std::string& bytes) {
    return tagOf(hashOf(bytes));
}

// A copy step takes bytes from the stored version. copyStep(10, 5) is "c10,5\n", which copies
// bytes 10 through 14.
std::string copyStep(std::size_t offset, std::size_t length) {
    return "c" + std::to_string(offset) + "," + std::to_string(length) + "\n";
}

// An insert step gives its length in bytes, then the bytes themselves with no line feed after
// them. insertStep("}") is "i1\n}", and the next step starts straight after the brace.
std::string insertStep(const std::string& bytes) {
    return "i" + std::to_string(bytes.size()) + "\n" + bytes;
}

// A missing header becomes "(none)", so a failing comparison prints something readable instead of
// dereferencing a null pointer.
std::string headerOf(const HttpReply& r, const std::string& name) {
    const std::string* value = r.header(name);
    return value ? *value : "(none)";
}

// Error replies carry the error code followed by one line feed and nothing else.
void expectError(const HttpReply& r, int status, const std::string& text) {
    EXPECT_EQ(r.status, status);
    EXPECT_EQ(r.body, text + "\n");
}

// Lists leftover ".tmp" files. The error_code overloads make an unreadable or missing directory
// give an empty list rather than throw, and the size check keeps a file named only ".tmp" out of
// the list.
std::vector<std::string> temporaryFiles(const fs::path& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".tmp") == 0) names.push_back(name);
    }
    return names;
}

// Each test starts its own host and saves kBase whole before it runs, so every splice refers to a
// known stored version and no test sees another test's data.
class SpliceTest : public ::testing::Test {
  protected:
    std::unique_ptr<HostProcess> host;
    std::uint16_t port = 0;

    void SetUp() override {
        host = std::make_unique<HostProcess>(HOST_BINARY);
        std::string why;
        ASSERT_TRUE(host->start(&why)) << why;
        port = host->port();
        // A splice has to refer to a stored version, so the whole save comes first and must
        // succeed.
        ASSERT_EQ(post("/api/state", kBase).status, 200);
    }
    // Destroying the HostProcess here means each test's host is gone before the next test creates
    // its own.
    void TearDown() override { host.reset(); }

    HttpReply post(const std::string& target, const std::string& body,
                   const std::vector<std::string>& headers = {}) {
        return exchange(port, "POST", target, headers, body);
    }
    // The version the steps refer to is named in If-Match, never in the body.
    HttpReply splice(const std::string& body, const std::string& version) {
        return post("/api/state/splice", body, {"If-Match: " + version});
    }
    // Reads state.json straight from the host's data directory, so the checks see what is on disk,
    // not what the host replies.
    std::string stored() const { return readFileBytes(host->dataDir() / "state.json"); }
};

}  // namespace

TEST_F(SpliceTest, TheStepsMakeTheNewDocumentWhichIsStoredWithItsTag) {
    // A new sale in front, the rest of the list copied, the settings changed.
    const std::size_t listStart = kBase.find('[') + 1;
    const std::size_t settings = kBase.find(",\"settings\"");
    const std::string sale = "{\"id\":\"S3\",\"total\":7},";
    const std::string next =
        kBase.substr(0, listStart) + sale + kBase.substr(listStart, settings - listStart) + ",\"settings\":{\"shopName\":\"y\"}}";
    // The steps copy everything up to and including '[', insert the new sale with its trailing
    // comma, copy the old list up to (but not including) ",\"settings\"", then insert the new
    // settings and the closing braces.
    const std::string body = copyStep(0, listStart) + insertStep(sale) + copyStep(listStart, settings - listStart) +
                             insertStep(",\"settings\":{\"shopName\":\"y\"}}");
    HttpReply r = splice(body, tagFor(kBase));
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, kOk);
    ASSERT_TRUE(r.header("ETag"));
    // The ETag is the tag of the document that was built, not of the one the steps referred to.
    EXPECT_EQ(*r.header("ETag"), tagFor(next));
    EXPECT_EQ(stored(), next);
    EXPECT_EQ(exchange(port, "GET", "/api/state").body, next);

    // The next difference refers to the version just stored: copies may go
    // back and forth and repeat.
    HttpReply r2 = splice(copyStep(0, next.size() - 1) + copyStep(10, 5) + insertStep("}"), tagFor(next));
    // r2's steps copy all of next except its last byte, repeat bytes 10 to 14, then add "}". The
    // result is well-formed steps but not one JSON value, so the host refuses it and keeps next.
    expectError(r2, 400, "INVALID_JSON");
    EXPECT_EQ(stored(), next);
    // Two copies of the whole stored version from offset 0 show that one range may be used more
    // than once.
    const std::string third = "{\"a\":" + next + ",\"b\":" + next + "}";
    HttpReply r3 = splice(insertStep("{\"a\":") + copyStep(0, next.size()) + insertStep(",\"b\":") +
                              copyStep(0, next.size()) + insertStep("}"),
                          tagFor(next));
    EXPECT_EQ(r3.status, 200);
    EXPECT_EQ(stored(), third);
    // No save in this test leaves a temporary file behind.
    EXPECT_TRUE(temporaryFiles(host->dataDir()).empty());
}

TEST_F(SpliceTest, ALargeDocumentOfManyStepsArrivingInPiecesIsMadeWhole) {
    // A list of 20,000 records of about 100 bytes: every tenth replaced, the
    // rest copied, so that steps and inserts straddle the pieces the body
    // arrives in.
    auto record = [](int i, const std::string& mark) {
        return "{\"id\":\"S" + std::to_string(i) + "\",\"note\":\"" + mark + std::string(80, 'n') + "\"}";
    };
    // Each of the three strings starts with the same prefix; the body copies that prefix from
    // offset 0.
    std::string base = "{\"sales\":[", next = base, body = copyStep(0, base.size());
    for (int i = 0; i < 20000; ++i) {
        std::string sep = i ? "," : "";
        std::string old = sep + record(i, "old");
        // Records 0, 10, 20 and so on are inserted with their separator. Every other record is
        // copied from base.size(), which is where that record starts in base before it is
        // appended.
        if (i % 10 == 0) {
            std::string fresh = sep + record(i, "\xE0\xA6\xA8\xE0\xA6\xA4\xE0\xA7\x81\xE0\xA6\xA8");
            next += fresh;
            body += insertStep(fresh);
        } else {
            next += old;
            body += copyStep(base.size(), old.size());
        }
        base += old;
    }
    base += "]}";
    next += "]}";
    // The closing "]}" is the last two bytes of base.
    body += copyStep(base.size() - 2, 2);
    ASSERT_EQ(post("/api/state", base).status, 200);
    HttpReply r = splice(body, tagFor(base));
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(headerOf(r, "ETag"), tagFor(next));
    // Comparing with == keeps a failure from printing two documents of about two megabytes each.
    EXPECT_TRUE(stored() == next);
}

TEST_F(SpliceTest, StepsThatDoNotFitTheStoredVersionChangeNothing) {
    const std::string tag = tagFor(kBase);
    const std::string whole = copyStep(0, kBase.size());
    struct Case {
        std::string what, body;
        std::vector<std::string> headers;
        int status;
        std::string error;
    };
    // Only another document's tag gives 409. A splice needs exactly one named version, so no
    // If-Match, "*" or a list of two all give 400, even though ifMatchAccepts takes the star and
    // lists. A copy from past the end fails even with length 0. The cut-short insert declares 10
    // bytes but carries 2.
    const Case cases[] = {
        {"another version named", whole, {"If-Match: " + tagFor("{}")}, 409, "STATE_CONFLICT"},
        {"no version named", whole, {}, 400, "BAD_SPLICE"},
        {"any version", whole, {"If-Match: *"}, 400, "BAD_SPLICE"},
        {"two versions", whole, {"If-Match: " + tag + ", " + tagFor("{}")}, 400, "BAD_SPLICE"},
        {"a copy past the end", copyStep(0, kBase.size() + 1), {"If-Match: " + tag}, 400, "BAD_SPLICE"},
        {"a copy from past the end", copyStep(kBase.size() + 1, 0) + whole, {"If-Match: " + tag}, 400, "BAD_SPLICE"},
        {"an insert cut short", whole.substr(0, whole.size() - 1) + "\n" + "i10\n{}", {"If-Match: " + tag}, 400, "BAD_SPLICE"},
        {"an unknown step", "x1\n" + whole, {"If-Match: " + tag}, 400, "BAD_SPLICE"},
        {"a signed number", "c+0," + std::to_string(kBase.size()) + "\n", {"If-Match: " + tag}, 400, "BAD_SPLICE"},
        {"a leading zero", "c00," + std::to_string(kBase.size()) + "\n", {"If-Match: " + tag}, 400, "BAD_SPLICE"},
        {"a number too long", "c0,1000000000000000000000\n", {"If-Match: " + tag}, 400, "BAD_SPLICE"},
        {"a last line without its line feed", whole + "c0,1", {"If-Match: " + tag}, 400, "BAD_SPLICE"},
        {"no steps at all", "", {"If-Match: " + tag}, 400, "BAD_SPLICE"},
        {"a document that is not one value", whole + whole, {"If-Match: " + tag}, 400, "INVALID_JSON"},
    };
    // Every refusal must leave the stored bytes and the data directory just as they were.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        expectError(post("/api/state/splice", c.body, c.headers), c.status, c.error);
        EXPECT_EQ(stored(), kBase);
        EXPECT_TRUE(temporaryFiles(host->dataDir()).empty());
    }
    // A copy of nothing is a step like any other.
    EXPECT_EQ(splice(copyStep(0, 0) + whole, tag).status, 200);
    // An empty copy followed by a copy of the whole rebuilds kBase byte for byte.
    EXPECT_EQ(stored(), kBase);
}

// GET, PUT and DELETE on the splice path are each answered with 405 and change nothing.
TEST_F(SpliceTest, OnlyAPostIsTaken) {
    for (const char* method : {"GET", "PUT", "DELETE"}) {
        SCOPED_TRACE(method);
        expectError(exchange(port, method, "/api/state/splice"), 405, "METHOD_NOT_ALLOWED");
    }
    EXPECT_EQ(stored(), kBase);
}

TEST_F(SpliceTest, ADocumentNeverSavedHasNothingToSpliceOnto) {
    // With state.json gone there is no stored version. Any named tag conflicts, and the refused
    // splice does not create the file.
    fs::remove(host->dataDir() / "state.json");
    expectError(splice(insertStep("{}"), "\"0\""), 409, "STATE_CONFLICT");
    EXPECT_FALSE(fs::exists(host->dataDir() / "state.json"));
}
