// The host's logic without sockets: paths, the watchdog, the data directory,
// content types, the well-formedness check and the save.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

#include "assets.hpp"
#include "heartbeat.hpp"
#include "server.hpp"
#include "state_store.hpp"

namespace fs = std::filesystem;

namespace {

// A temporary directory that becomes the environment's only data location,
// and the working directory, for one test.
class ScratchEnvironment : public ::testing::Test {
  protected:
    fs::path root;
    fs::path oldCwd;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;

    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "vesko-unit-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        oldCwd = fs::current_path();
        fs::current_path(root);
        for (const char* name : {"LOCALAPPDATA", "XDG_CONFIG_HOME", "HOME"}) {
            const char* v = ::getenv(name);
            saved.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
            ::unsetenv(name);
        }
    }
    void TearDown() override {
        for (const auto& [name, value] : saved) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
        fs::current_path(oldCwd);
        fs::remove_all(root);
    }
    static unsigned modeOf(const fs::path& p) {
        struct stat st {};
        ::stat(p.c_str(), &st);
        return st.st_mode & 0777;
    }
    static std::string bytesOf(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
};

}  // namespace

// ------------------------------------------------------------ paths

TEST(Paths, CleaningFollowsTheRouterRules) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "/"},
        {"/", "/"},
        {"/app.html", "/app.html"},
        {"app.html", "/app.html"},
        {"//app.html", "/app.html"},
        {"/a//b///c", "/a/b/c"},
        {"/./", "/"},
        {"/.", "/"},
        {"/a/./b", "/a/b"},
        {"/a/../b", "/b"},
        {"/..", "/"},
        {"/../../x", "/x"},
        {"/a/b/..", "/a"},
        {"/a/b/../", "/a/"},
        {"/x/", "/x/"},
        {"/x//", "/x/"},
        {"/api/state/", "/api/state/"},
        {"/...", "/..."},
        {"/a/..b/./c", "/a/..b/c"},
    };
    for (const auto& [in, want] : cases) EXPECT_EQ(cleanPath(in), want) << "'" << in << "'";
}

TEST(Paths, PercentEscapesDecodeAndMalformedOnesFail) {
    EXPECT_EQ(decodePath("/a%20b%2Fc"), "/a b/c");
    EXPECT_EQ(decodePath("/%e0%a6%ad"), "/\xe0\xa6\xad");
    EXPECT_EQ(decodePath("/a+b"), "/a+b");
    for (const char* bad : {"/%", "/%4", "/%zz", "/%g0"})
        EXPECT_EQ(decodePath(bad), std::nullopt) << bad;
}

TEST(Paths, LocationEscapesWhatAPathMustNotCarry) {
    EXPECT_EQ(escapePath("/a b/é?#%"), "/a%20b/%C3%A9%3F%23%25");
    EXPECT_EQ(escapePath("/keep-_.~$&+,/:;=@"), "/keep-_.~$&+,/:;=@");
}

// ------------------------------------------------------------ watchdog

TEST(Watchdog, MoreThanOneHundredWholeSecondsEndTheHost) {
    const std::pair<std::int64_t, bool> cases[] = {
        {0, false},  {15, false}, {99, false},   {100, false},
        {101, true}, {105, true}, {-300, false},  // the clock was set back: the end is postponed
    };
    for (const auto& [elapsed, lost] : cases)
        EXPECT_EQ(heartbeatLost(1700000000 + elapsed, 1700000000), lost) << elapsed;
}

TEST(Watchdog, NoHeartbeatEverEndsTheHostAtTheSeventhCheck) {
    std::atomic<std::int64_t> last{1700000000};
    std::int64_t clock = 1700000000;
    int ticks = watchHeartbeats([&] { clock += 15; }, [&] { return clock; }, last);
    EXPECT_EQ(ticks, 7);
}

TEST(Watchdog, HeartbeatsKeepTheHostUntilTheyStop) {
    // The page sends a heartbeat every 5 s until second 200, then is closed.
    const std::int64_t start = 1700000000;
    std::atomic<std::int64_t> last{start};
    std::int64_t clock = start;
    int ticks = watchHeartbeats(
        [&] {
            clock += 15;
            std::int64_t closedAt = start + 200;
            last.store(std::min(clock, closedAt) - (std::min(clock, closedAt) - start) % 5);
        },
        [&] { return clock; }, last);
    EXPECT_EQ(ticks, 21);  // 315 - 200 > 100 at the 21st check; 300 - 200 is not
}

// ------------------------------------------------------------ content types

TEST(ContentTypes, ByExtensionWithTheManifestFixed) {
    const std::pair<const char*, const char*> cases[] = {
        {"app.html", "text/html; charset=utf-8"},
        {"hardware-app.js", "text/javascript; charset=utf-8"},
        {"sw.js", "text/javascript; charset=utf-8"},
        {"hardware-icon.svg", "image/svg+xml"},
        {"manifest.webmanifest", "application/manifest+json"},
        {"data.json", "application/json"},
        {"noextension", "application/octet-stream"},
        {"file.unknownext", "application/octet-stream"},
        {"dir.d/file", "application/octet-stream"},
        {"dir.d\\file", "application/octet-stream"},
        {"trailing.", "application/octet-stream"},
    };
    for (const auto& [name, type] : cases) EXPECT_EQ(contentTypeFor(name), type) << name;
}

TEST(ClientFiles, TheFiveNamesAreEmbedded) {
    for (auto name : kClientFiles) {
        auto bytes = embeddedFile(name);
        ASSERT_TRUE(bytes) << name;
        EXPECT_FALSE(bytes->empty()) << name;
    }
}

// ------------------------------------------------------------ well-formedness

TEST(WellFormedJson, OneValueWithOptionalSpacePasses) {
    const char* good[] = {
        "{}",
        "[]",
        "null",
        "true",
        "false",
        "0",
        "-0",
        "1.5e-3",
        "-12E+2",
        "\"\"",
        " \t\r\n{\"a\" : [1, {\"b\": null}] }\n ",
        "\"\\u00e9\\n\\\"\"",
        "\"ভেস্কো\"",
        "\"\xf0\x9f\x94\xa8\"",
        "[[[[[]]]]]",
        "{\"a\":{\"a\":{}}}",
    };
    for (const char* text : good) EXPECT_TRUE(isWellFormedJson(text)) << text;
}

TEST(WellFormedJson, AnythingElseFails) {
    const char* bad[] = {
        "",
        " ",
        "{} {}",
        "1 2",
        "{",
        "[1,]",
        "{\"a\":1,}",
        "{\"a\"}",
        "{a:1}",
        "[01]",
        "[1.]",
        "[.5]",
        "[1e]",
        "[+1]",
        "nul",
        "True",
        "'x'",
        "\"\\x\"",
        "\"\\u12\"",
        "\"a\nb\"",
        "\"\xff\"",
        "\"\xc0\x80\"",
        "\"\xed\xa0\x80\"",
        "\"\xf4\x90\x80\x80\"",
        "[1]]",
        "]",
        "{\"a\":1}}",
        "[\"a\",]",
        "\"abc",
    };
    for (const char* text : bad) EXPECT_FALSE(isWellFormedJson(text)) << text;
}

TEST(WellFormedJson, DepthIsCheckedWithoutRecursion) {
    const std::size_t depth = 10'000'000;
    std::string open(depth, '[');
    EXPECT_FALSE(isWellFormedJson(open));
    EXPECT_TRUE(isWellFormedJson(open + std::string(depth, ']')));
    std::string objects;
    for (int i = 0; i < 1'000'000; ++i) objects += "{\"a\":";
    EXPECT_FALSE(isWellFormedJson(objects + "1"));
    EXPECT_TRUE(isWellFormedJson(objects + "1" + std::string(1'000'000, '}')));
}

// ------------------------------------------------------------ data directory

using DataDirectory = ScratchEnvironment;

TEST_F(DataDirectory, FallsBackFromLocalAppDataToTheConfigDirectoryToTheWorkingDirectory) {
    fs::path local = root / "local", xdg = root / "xdg", home = root / "home";
    struct Case {
        std::optional<std::string> localAppData, xdgConfigHome, homeDir;
        fs::path want;
    };
    const Case cases[] = {
        {local.string(), xdg.string(), home.string(), local / "VeskoHardwareShop"},
        {"", xdg.string(), home.string(), xdg / "VeskoHardwareShop"},
        {std::nullopt, xdg.string(), home.string(), xdg / "VeskoHardwareShop"},
        {std::nullopt, std::nullopt, home.string(), home / ".config" / "VeskoHardwareShop"},
        {std::nullopt, "relative/xdg", home.string(), "VeskoHardwareShop"},
        {std::nullopt, std::nullopt, std::nullopt, "VeskoHardwareShop"},
        {(root / "a" / ".." / "b/").string(), std::nullopt, std::nullopt,
         root / "b" / "VeskoHardwareShop"},
    };
    for (const auto& c : cases) {
        auto set = [](const char* name, const std::optional<std::string>& v) {
            if (v)
                ::setenv(name, v->c_str(), 1);
            else
                ::unsetenv(name);
        };
        set("LOCALAPPDATA", c.localAppData);
        set("XDG_CONFIG_HOME", c.xdgConfigHome);
        set("HOME", c.homeDir);
        fs::path dir = dataDir();
        EXPECT_EQ(dir, c.want);
        EXPECT_TRUE(fs::is_directory(dir)) << dir;
        EXPECT_EQ(modeOf(dir), 0700u) << dir;
    }
}

TEST_F(DataDirectory, IsWorkedOutAfreshAtEveryUse) {
    ::setenv("LOCALAPPDATA", (root / "one").c_str(), 1);
    ASSERT_FALSE(writeFile("state.json", "1"));
    ::setenv("LOCALAPPDATA", (root / "two").c_str(), 1);
    ASSERT_FALSE(writeFile("state.json", "2"));
    EXPECT_EQ(bytesOf(root / "one" / "VeskoHardwareShop" / "state.json"), "1");
    EXPECT_EQ(bytesOf(root / "two" / "VeskoHardwareShop" / "state.json"), "2");
    std::string got;
    EXPECT_FALSE(readFile("state.json", got));
    EXPECT_EQ(got, "2");
}

TEST_F(DataDirectory, UncreatableDirectoryFailsSavesAndReadsAsEmpty) {
    std::ofstream(root / "blocker") << "a file where a directory should be";
    ::setenv("LOCALAPPDATA", (root / "blocker").c_str(), 1);
    EXPECT_TRUE(writeFile("state.json", "{}"));
    Request post{"POST", "/api/state"};
    post.body = "{}";
    EXPECT_EQ(handleState(post).status, 500);
    Response got = handleState(Request{"GET", "/api/state"});
    EXPECT_EQ(got.status, 200);
    EXPECT_EQ(got.body, "{}");
}

// ------------------------------------------------------------ saves

using Saves = ScratchEnvironment;

TEST_F(Saves, OverlappingSavesNeverMixTheirBytes) {
    ::setenv("LOCALAPPDATA", root.c_str(), 1);
    constexpr int kWriters = 6, kRounds = 8;
    std::vector<std::string> documents;
    for (int i = 0; i < kWriters; ++i)
        documents.push_back("\"" + std::string(1 << 20, static_cast<char>('a' + i)) + "\"");
    std::atomic<int> failures{0};
    std::vector<std::thread> writers;
    for (int i = 0; i < kWriters; ++i) {
        writers.emplace_back([&, i] {
            for (int r = 0; r < kRounds; ++r)
                if (writeFile("state.json", documents[i])) ++failures;
        });
    }
    for (auto& w : writers) w.join();
    EXPECT_EQ(failures.load(), 0);
    std::string stored = bytesOf(root / "VeskoHardwareShop" / "state.json");
    EXPECT_NE(std::find(documents.begin(), documents.end(), stored), documents.end())
        << "the stored document is a mix of several saves";
    EXPECT_FALSE(fs::exists(root / "VeskoHardwareShop" / "state.json.tmp"));
}
