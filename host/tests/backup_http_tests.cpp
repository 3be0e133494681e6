// The automatic copies as a real host makes and serves them: a data directory
// made before the start, saves over loopback, the folder read byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <functional>
#include <memory>
#include <thread>

#include "host_process.hpp"

namespace {

const std::string kOk = R"({"ok":true})";

// The local date as the host names its copies ("YYYY-MM-DD"): the host runs
// in this process's time zone.
std::string localDate() {
    std::time_t now = std::time(nullptr);
    struct tm t {};
    ::localtime_r(&now, &t);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &t);
    return text;
}

void writeBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

std::vector<std::string> namesIn(const fs::path& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class BackupHostTest : public ::testing::Test {
  protected:
    std::unique_ptr<HostProcess> host;
    std::uint16_t port = 0;

    // The data directory exists before the start; `prepare` fills it.
    void startWith(const std::function<void(const fs::path&)>& prepare) {
        host = std::make_unique<HostProcess>(HOST_BINARY);
        prepare(host->dataDir());
        std::string why;
        ASSERT_TRUE(host->start(&why)) << why;
        port = host->port();
    }
    void TearDown() override { host.reset(); }

    fs::path dir() const { return host->dataDir() / "backups"; }
    HttpReply save(const std::string& body, bool restore = false) {
        std::vector<std::string> headers;
        if (restore) headers.push_back("X-Restore: 1");
        return exchange(port, "POST", "/api/state", headers, body);
    }
    HttpReply get(const std::string& target, const std::vector<std::string>& headers = {}) {
        return exchange(port, "GET", target, headers);
    }
};

void expectSaved(const HttpReply& r) {
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, kOk);
    EXPECT_EQ(r.header("X-Backup"), nullptr);
}

void expectJson(const HttpReply& r) {
    EXPECT_EQ(r.status, 200);
    ASSERT_TRUE(r.header("Content-Type"));
    EXPECT_EQ(*r.header("Content-Type"), "application/json; charset=utf-8");
    ASSERT_TRUE(r.header("X-Content-Type-Options"));
    EXPECT_EQ(*r.header("X-Content-Type-Options"), "nosniff");
    ASSERT_TRUE(r.header("Referrer-Policy"));
    EXPECT_EQ(*r.header("Referrer-Policy"), "strict-origin-when-cross-origin");
}

// Bengali text and odd spacing: a copy is the file's bytes, not a re-encoding.
const std::string kBefore =
    "{ \"settings\" : "
    "{\"businessName\":\"\xE0\xA6\xA6\xE0\xA7\x8B\xE0\xA6\x95\xE0\xA6\xBE\xE0\xA6\xA8\"},"
    "\n\"sales\":[1,2]}";

}  // namespace

TEST_F(BackupHostTest, FirstSaveOfTheDayKeepsTheBooksAsTheyStoodAndLaterSavesOnlyWhenReplacing) {
    startWith([](const fs::path& data) { writeBytes(data / "state.json", kBefore); });
    std::string today = localDate();
    std::string daily = "state-" + today + ".json";

    expectJson(get("/api/backups"));
    EXPECT_EQ(get("/api/backups").body, "[]");

    expectSaved(save(R"({"step":1})"));
    EXPECT_EQ(namesIn(dir()), std::vector<std::string>({daily}));
    EXPECT_EQ(readFileBytes(dir() / daily), kBefore);

    // The day has its copy: the next save makes none.
    expectSaved(save(R"({"step":2})"));
    EXPECT_EQ(namesIn(dir()), std::vector<std::string>({daily}));
    EXPECT_EQ(readFileBytes(dir() / daily), kBefore);

    // A wholesale replacement keeps what it replaces, whatever the day holds.
    expectSaved(save(R"({"step":3})", true));
    auto names = namesIn(dir());
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[1], daily);
    const std::string timed = names[0];
    ASSERT_EQ(timed.size(), daily.size() + 7);
    EXPECT_EQ(timed.substr(0, 17), "state-" + today + "-");
    EXPECT_EQ(timed.find_first_not_of("0123456789", 17), 23u);
    EXPECT_EQ(readFileBytes(dir() / timed), R"({"step":2})");
    EXPECT_EQ(readFileBytes(host->dataDir() / "state.json"), R"({"step":3})");
    for (const auto& name : names)
        EXPECT_EQ(fs::status(dir() / name).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write)
            << name;

    // The listing, newest first, and each copy's bytes.
    HttpReply list = get("/api/backups");
    expectJson(list);
    std::string timedDate =
        today + "T" + timed.substr(17, 2) + ":" + timed.substr(19, 2) + ":" + timed.substr(21, 2);
    EXPECT_EQ(list.body, R"([{"name":")" + timed + R"(","date":")" + timedDate +
                             R"(","bytes":10},)" + R"({"name":")" + daily + R"(","date":")" +
                             today + R"(","bytes":)" + std::to_string(kBefore.size()) + "}]");
    HttpReply copy = get("/api/backups/" + daily);
    expectJson(copy);
    EXPECT_EQ(copy.body, kBefore);
    EXPECT_EQ(get("/api/backups/" + timed).body, R"({"step":2})");

    // A second replacement at once (most often within the same second)
    // keeps a copy of its own beside the first.
    expectSaved(save(R"({"step":4})", true));
    names = namesIn(dir());
    ASSERT_EQ(names.size(), 3u);
    EXPECT_GT(names[1], timed);
    EXPECT_EQ(names[1].substr(0, 17), "state-" + today + "-");
    EXPECT_EQ(readFileBytes(dir() / timed), R"({"step":2})");
    EXPECT_EQ(readFileBytes(dir() / names[1]), R"({"step":3})");
}

TEST_F(BackupHostTest, NothingIsCopiedBeforeTheFirstBooksExist) {
    startWith([](const fs::path&) {});
    expectSaved(save(R"({"first":true})"));
    expectSaved(save(R"({"first":false})", true));
    auto names = namesIn(dir());
    // The first save had nothing to keep; the replacement kept the first books.
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(readFileBytes(dir() / names[0]), R"({"first":true})");
    // That timed copy is the day's copy: the next plain save makes no other.
    expectSaved(save(R"({"first":null})"));
    EXPECT_EQ(namesIn(dir()), names);
}

TEST_F(BackupHostTest, ASaveThinsOutOldCopiesAndLeavesOtherFilesAlone) {
    // Copies of long ago (all older than today): every other day from
    // January 1st to March 30th, 2020, and files that are not copies.
    std::vector<std::string> made;
    for (int m = 1; m <= 3; ++m)
        for (int d = (m == 1 ? 1 : 2); d <= (m == 2 ? 28 : 31); d += 2) {
            char name[32];
            std::snprintf(name, sizeof name, "state-2020-%02d-%02d.json", m, d);
            made.push_back(name);
        }
    ASSERT_EQ(made.size(), 45u);
    const std::vector<std::string> strangers = {"notes.txt", "state-2020-01-01.json.bak",
                                                "state-2020-01-03.json.old"};
    startWith([&](const fs::path& data) {
        writeBytes(data / "state.json", "{}");
        fs::create_directories(data / "backups");
        for (const auto& name : made) writeBytes(data / "backups" / name, "[\"" + name + "\"]");
        for (const auto& name : strangers) writeBytes(data / "backups" / name, "x");
    });
    expectSaved(save("[]"));

    // Today's copy and the 29 newest old dates (March and February) stay;
    // of the older January copies only the newest, the 31st, stays.
    std::vector<std::string> kept(made.begin() + 15, made.end());
    std::string today = "state-" + localDate() + ".json";
    std::vector<std::string> expected = kept;
    expected.push_back(today);
    expected.insert(expected.end(), strangers.begin(), strangers.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(namesIn(dir()), expected);
    ASSERT_EQ(kept.front(), "state-2020-01-31.json");
    ASSERT_EQ(kept[1], "state-2020-02-02.json");

    // The listing: exactly the copies, newest first.
    std::string body = R"([{"name":")" + today + R"(","date":")" + localDate() + R"(","bytes":2})";
    for (auto it = kept.rbegin(); it != kept.rend(); ++it)
        body += R"(,{"name":")" + *it + R"(","date":")" + it->substr(6, 10) + R"(","bytes":)" +
                std::to_string(it->size() + 4) + "}";
    EXPECT_EQ(get("/api/backups").body, body + "]");
}

TEST_F(BackupHostTest, NamesOutsideThePatternOrWithoutACopyAreNotFound) {
    startWith([](const fs::path& data) {
        writeBytes(data / "state.json", R"({"secret":1})");
        fs::create_directories(data / "backups" / "state-2020-02-02.json");
        writeBytes(data / "backups" / "notes.json", "{}");
        writeBytes(data / "backups" / "state-2020-01-01.json", "{}");
    });
    const char* targets[] = {
        "/api/backups/notes.json",
        "/api/backups/state.json",
        "/api/backups/..%5Cstate.json",
        "/api/backups/..%2f..%2fstate.json/",
        "/api/backups/state-2020-01-01.json%00",
        "/api/backups/state-2020-01-01.json.tmp",
        "/api/backups/state-2020-01-1.json",
        "/api/backups/state-2019-01-01.json",  // no such copy
        "/api/backups/state-2020-02-02.json",  // a directory, not a copy
        "/api/backups/state-2020-01-01.json/x",
        "/api/backups/",
    };
    for (const char* target : targets) {
        SCOPED_TRACE(target);
        HttpReply r = get(target);
        // A path with dot segments is first sent to its clean form; what
        // that names is no copy either.
        if (r.status == 301) r = get(*r.header("Location"));
        EXPECT_EQ(r.status, 404);
        EXPECT_EQ(r.body.find("secret"), std::string::npos);
    }
    EXPECT_EQ(get("/api/backups/state-2020-01-01.json").status, 200);
}

TEST_F(BackupHostTest, OtherMethodsAreRefusedAndForeignHostsTooAndNothingChanges) {
    startWith([](const fs::path& data) {
        fs::create_directories(data / "backups");
        writeBytes(data / "backups" / "state-2020-01-01.json", "{}");
    });
    for (const char* target :
         {"/api/backups", "/api/backups/state-2020-01-01.json", "/api/backups/nothing"}) {
        for (const char* method : {"POST", "PUT", "DELETE", "HEAD", "OPTIONS", "PATCH"}) {
            SCOPED_TRACE(std::string(method) + " " + target);
            HttpReply r = exchange(port, method, target, {}, std::string("{}"));
            EXPECT_EQ(r.status, 405);
        }
        SCOPED_TRACE(target);
        EXPECT_EQ(get(target, {"Host: evil.example:" + std::to_string(port)}).status, 403);
    }
    EXPECT_EQ(namesIn(dir()), std::vector<std::string>({"state-2020-01-01.json"}));
}

TEST_F(BackupHostTest, ACopyThatCannotBeMadeNeverStopsTheSaveButTheAnswerSaysSo) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> block;
        bool timedCopyFails;
    };
    const Case cases[] = {
        // The timed copy has a name of its own and is made.
        {"a directory where today's copy must go",
         [](const fs::path& data) {
             fs::create_directories(data / "backups" / ("state-" + localDate() + ".json") /
                                    "in-the-way");
         },
         false},
        {"a file where the folder must go",
         [](const fs::path& data) { writeBytes(data / "backups", "x"); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        startWith([&](const fs::path& data) {
            writeBytes(data / "state.json", R"({"old":1})");
            c.block(data);
        });
        for (bool restore : {false, true}) {
            HttpReply r = save(restore ? R"({"new":2})" : R"({"new":1})", restore);
            EXPECT_EQ(r.status, 200);
            EXPECT_EQ(r.body, kOk);
            if (restore && !c.timedCopyFails) {
                EXPECT_EQ(r.header("X-Backup"), nullptr);
            } else {
                ASSERT_TRUE(r.header("X-Backup"));
                EXPECT_EQ(*r.header("X-Backup"), "failed");
            }
            EXPECT_EQ(readFileBytes(host->dataDir() / "state.json"),
                      restore ? R"({"new":2})" : R"({"new":1})");
        }
        host.reset();
    }
}

TEST_F(BackupHostTest, LeftoversOfCutOffCopiesAreRemovedAtStartUpAndByEveryLaterCopy) {
    const std::string today = "state-" + localDate() + ".json";
    fs::path victim;
    startWith([&](const fs::path& data) {
        writeBytes(data / "state.json", kBefore);
        fs::create_directories(data / "backups");
        // A previous day's copy cut off half-way, and today's.
        writeBytes(data / "backups" / "state-2020-01-01.json.tmp", std::string(1u << 20, '['));
        writeBytes(data / "backups" / (today + ".tmp"), "{\"half\":");
        // A link under a leftover's name is removed itself, never followed.
        victim = data.parent_path().parent_path() / "victim.txt";
        writeBytes(victim, "another file");
        fs::create_symlink(victim, data / "backups" / "state-2020-01-02-120000.json.tmp");
        writeBytes(data / "backups" / "state-2020-01-03.json", "[]");
        writeBytes(data / "backups" / "notes.tmp", "not ours");
    });
    // Removed by the start-up, which goes on beside the first requests.
    const std::vector<std::string> kept = {"notes.tmp", "state-2020-01-03.json"};
    for (int i = 0; i < 500 && namesIn(dir()) != kept; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(namesIn(dir()), kept);
    EXPECT_EQ(readFileBytes(victim), "another file");

    // A copy cut off while the host runs (by another host on this data
    // directory, say): the next copy removes it.
    writeBytes(dir() / "state-2020-01-04.json.tmp", "[1,");
    expectSaved(save(R"({"next":1})"));
    EXPECT_EQ(namesIn(dir()),
              std::vector<std::string>({"notes.tmp", "state-2020-01-03.json", today}));
}

TEST_F(BackupHostTest, LinksPlantedInBackupsAreNeverFollowed) {
    const std::string today = "state-" + localDate() + ".json";
    fs::path secret, victim;
    startWith([&](const fs::path& data) {
        writeBytes(data / "state.json", kBefore);
        fs::create_directories(data / "backups");
        fs::path outside = data.parent_path().parent_path();
        secret = outside / "secret.json";
        victim = outside / "victim.json";
        writeBytes(secret, R"({"secret":1})");
        writeBytes(victim, R"({"victim":1})");
        fs::create_symlink(secret, data / "backups" / "state-2020-01-01.json");
        fs::create_symlink(victim, data / "backups" / today);
    });
    // Neither listed nor served.
    EXPECT_EQ(get("/api/backups").body, "[]");
    EXPECT_EQ(get("/api/backups/state-2020-01-01.json").status, 404);
    EXPECT_EQ(get("/api/backups/" + today).status, 404);
    // The day's copy is made as a file of its own in place of the link.
    expectSaved(save(R"({"next":1})"));
    EXPECT_FALSE(fs::is_symlink(dir() / today));
    EXPECT_EQ(readFileBytes(dir() / today), kBefore);
    EXPECT_EQ(readFileBytes(victim), R"({"victim":1})");
    EXPECT_EQ(readFileBytes(secret), R"({"secret":1})");
    EXPECT_TRUE(fs::is_symlink(dir() / "state-2020-01-01.json"));
}
