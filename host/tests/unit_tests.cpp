// The host's logic without sockets: paths, the watchdog, the data directory,
// content types, tags and the save.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "assets.hpp"
#include "content_hash.hpp"
#include "heartbeat.hpp"
#include "install.hpp"
#include "launcher.hpp"
#include "platform.hpp"
#include "server.hpp"
#include "state_store.hpp"

namespace fs = std::filesystem;

namespace {

// A temporary directory that becomes the environment's only data location,
// and the working directory, for one test.
class ScratchEnvironment : public ::testing::Test {
  protected:
    // The directory created by mkdtemp for one test; TearDown removes it.
    fs::path root;
    fs::path oldCwd;
    // Each variable's earlier value, or nullopt if it was unset. This keeps "unset" and "set but
    // empty" apart when TearDown restores them.
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;

    void SetUp() override {
        // mkdtemp replaces the XXXXXX in place, so after the call pattern holds the path of the
        // directory it created.
        std::string pattern = (fs::temp_directory_path() / "vesko-unit-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        oldCwd = fs::current_path();
        // The working directory moves into root, so the relative paths the lookups fall back to
        // are created inside the scratch directory.
        fs::current_path(root);
        // All six variables are cleared, so each test sees only the values it sets itself.
        for (const char* name : {"LOCALAPPDATA", "XDG_CONFIG_HOME", "HOME", "PATH", "PROGRAMFILES",
                                 "PROGRAMFILES(X86)"}) {
            const char* v = ::getenv(name);
            saved.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
            ::unsetenv(name);
        }
    }
    // The environment is restored and the old working directory re-entered before root is deleted,
    // so the process is not left inside a removed directory.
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
    // Returns only the permission bits, so results compare directly with octal values such as
    // 0700.
    static unsigned modeOf(const fs::path& p) {
        struct stat st {};
        ::stat(p.c_str(), &st);
        return st.st_mode & 0777;
    }
    // Reads in binary mode; a file that cannot be opened gives an empty string.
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
    // Empty input becomes "/" and repeated slashes collapse to one. "." segments are dropped, and
    // ".." removes the segment before it but never climbs above the root, so "/../../x" becomes
    // "/x". A trailing slash is kept, and "..." or "..b" are ordinary names.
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

// Hex escapes decode in either letter case, and "%2F" becomes a real slash. '+' is left as it is.
// A '%' without two hex digits after it makes the whole path nullopt.
TEST(Paths, PercentEscapesDecodeAndMalformedOnesFail) {
    EXPECT_EQ(decodePath("/a%20b%2Fc"), "/a b/c");
    EXPECT_EQ(decodePath("/%e0%a6%ad"), "/\xe0\xa6\xad");
    EXPECT_EQ(decodePath("/a+b"), "/a+b");
    for (const char* bad : {"/%", "/%4", "/%zz", "/%g0"})
        EXPECT_EQ(decodePath(bad), std::nullopt) << bad;
}

// Each byte of a space, '?', '#', '%' or a non-ASCII character becomes an upper-case escape, so
// "é" becomes two escapes, %C3%A9. The listed punctuation passes through unchanged.
TEST(Paths, LocationEscapesWhatAPathMustNotCarry) {
    EXPECT_EQ(escapePath("/a b/é?#%"), "/a%20b/%C3%A9%3F%23%25");
    EXPECT_EQ(escapePath("/keep-_.~$&+,/:;=@"), "/keep-_.~$&+,/:;=@");
}

// ------------------------------------------------------------ watchdog

TEST(Watchdog, MoreThanOneHundredWholeSecondsEndTheHost) {
    // heartbeatLost(now, last) is true only when now - last is greater than 100. A negative
    // difference, from a clock set back, never counts as lost.
    const std::pair<std::int64_t, bool> cases[] = {
        {0, false},  {15, false}, {99, false},   {100, false},
        {101, true}, {105, true}, {-300, false},  // the clock was set back: the end is postponed
    };
    for (const auto& [elapsed, lost] : cases)
        EXPECT_EQ(heartbeatLost(1700000000 + elapsed, 1700000000), lost) << elapsed;
}

// The watchdog's clocks for a test: the wall clock in whole seconds and the
// clock that counts on while the computer sleeps, in milliseconds. A tick
// moves both; a sleep moves the wall clock and the boot clock together, a
// change of the system time only the wall clock.
struct TestClocks {
    // Both clocks start at arbitrary values; only their changes matter.
    std::int64_t wall = 1700000000;
    std::int64_t bootMs = 5000;
    // An ordinary passing of time moves the wall clock and the boot clock by the same amount.
    void pass(std::int64_t seconds) {
        wall += seconds;
        bootMs += seconds * 1000;
    }
    // The lambdas capture this and read the fields on every call, so changes made inside a tick
    // are seen by the next check. The clocks must outlive the watchHeartbeats call.
    std::function<std::int64_t()> now() {
        return [this] { return wall; };
    }
    std::function<std::int64_t()> sinceBoot() {
        return [this] { return bootMs; };
    }
};

TEST(Watchdog, NoHeartbeatEverEndsTheHostAtTheSeventhCheck) {
    TestClocks clocks;
    std::atomic<std::int64_t> last{clocks.wall};
    // watchHeartbeats returns the number of ticks it ran. With no heartbeat, six ticks make 90 s
    // of silence and seven make 105 s, which is over 100.
    int ticks = watchHeartbeats([&] { clocks.pass(15); }, clocks.now(), clocks.sinceBoot(), last);
    EXPECT_EQ(ticks, 7);
}

TEST(Watchdog, HeartbeatsKeepTheHostUntilTheyStop) {
    // The page sends a heartbeat every 5 s until second 200, then is closed.
    TestClocks clocks;
    const std::int64_t start = clocks.wall;
    std::atomic<std::int64_t> last{start};
    int ticks = watchHeartbeats(
        [&] {
            clocks.pass(15);
            std::int64_t closedAt = start + 200;
            std::int64_t upTo = std::min(clocks.wall, closedAt);
            // Sets last to the most recent multiple of 5 s after start, no later than second 200.
            // At the third tick, wall is start+45, so last is start+45.
            last.store(upTo - (upTo - start) % 5);
        },
        clocks.now(), clocks.sinceBoot(), last);
    EXPECT_EQ(ticks, 21);  // 315 - 200 > 100 at the 21st check; 300 - 200 is not
}

TEST(Watchdog, ExactlyOneHundredSecondsAtACheckKeepTheHostAndOneHundredAndOneEndIt) {
    for (std::int64_t silence : {100, 101}) {
        // The last heartbeat `silence` seconds before the third check.
        TestClocks clocks;
        // The third check happens at wall+45. With 101 s of silence it ends the host there. With
        // 100 s it keeps it, and the fourth check sees 115 s.
        std::atomic<std::int64_t> last{clocks.wall + 45 - silence};
        int ticks =
            watchHeartbeats([&] { clocks.pass(15); }, clocks.now(), clocks.sinceBoot(), last);
        EXPECT_EQ(ticks, silence == 100 ? 4 : 3) << silence;
    }
}

TEST(Watchdog, ATickLateFromASleepStartsAFreshGraceAndAClockSetForwardDoesNot) {
    struct Case {
        const char* what;
        std::int64_t wallJump, bootJump;  // before the third tick, beyond its period
        bool heartbeatAfter;              // the page beats again 20 s after that tick
        int wantTicks;
    };
    // When the boot clock jumps as far as the wall clock, the late tick counts as a sleep and
    // gives fresh grace: after the 645 s tick, seven more ticks reach 105 s. A jump of the wall
    // clock alone leaves 645 s of silence. A 10 s delay puts tick 6 at exactly 100 s and tick 7 at
    // 115 s.
    const Case cases[] = {
        // Slept 10 minutes: the page too is woken and beats again; the host stays.
        {"slept, page beats again", 600, 600, true, 0},
        // Slept, and the page never beats again: 100 s of grace from the late
        // tick, so the end comes at the seventh tick after it.
        {"slept, page gone", 600, 600, false, 3 + 7},
        // The system time set forward by 10 minutes: the next check ends the host.
        {"clock set forward", 600, 0, true, 3},
        // A tick a little late (a busy machine) changes nothing.
        {"tick 10 s late", 10, 10, false, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestClocks clocks;
        std::atomic<std::int64_t> last{clocks.wall};
        std::optional<std::int64_t> beatAt;
        int tick = 0;
        int ticks = watchHeartbeats(
            [&] {
                ++tick;
                clocks.pass(15);
                // The jump is added after the tick's normal 15 s, so the third check sees both at
                // once.
                if (tick == 3) {
                    clocks.wall += c.wallJump;
                    clocks.bootMs += c.bootJump * 1000;
                    if (c.heartbeatAfter) beatAt = clocks.wall + 20;
                }
                // Tick 40 stops the heartbeats and moves last 1000 s back, so the check after it
                // ends the loop. A wantTicks of 0 therefore means exactly 40 ticks.
                if (tick == 40) beatAt.reset();  // the page closes at last
                // After the page woke, it beats every 5 s.
                if (beatAt && clocks.wall >= *beatAt)
                    last.store(clocks.wall - (clocks.wall - *beatAt) % 5);
                if (tick == 40) last.store(clocks.wall - 1000);  // ends the loop at once
            },
            clocks.now(), clocks.sinceBoot(), last);
        if (c.wantTicks == 0) {
            EXPECT_EQ(ticks, 40);  // still running until the test let it go
        } else {
            EXPECT_EQ(ticks, c.wantTicks);
        }
    }
}

// ------------------------------------------------------------ content types

TEST(ContentTypes, ByExtensionWithTheManifestFixed) {
    // The type comes from the text after the last dot in the final name only. A dot in a
    // directory, with either kind of slash, does not count, and a trailing dot gives the default
    // type.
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

// Each entry in the embedded table must be found again by name and must have at least one byte.
TEST(ClientFiles, EveryEmbeddedFileHasItsBytes) {
    ASSERT_GT(kEmbeddedFileCount, 0u);
    for (std::size_t i = 0; i < kEmbeddedFileCount; ++i) {
        auto name = kEmbeddedFiles[i].name;
        auto bytes = embeddedFile(name);
        ASSERT_TRUE(bytes) << name;
        EXPECT_FALSE(bytes->empty()) << name;
    }
}

// ------------------------------------------------------------ tags

TEST(ContentHash, GivesTheAlgorithmsKnownValuesWhateverThePieces) {
    // Published xxHash64 values (seed 0).
    const std::pair<std::string, std::uint64_t> known[] = {
        {"", 0xEF46DB3751D8E999ull},
        {"a", 0xD24EC4F1A98C6E5Bull},
        {"abc", 0x44BC2CF5AD770999ull},
    };
    // hashOf of the whole string must match these values.
    for (const auto& [text, want] : known) EXPECT_EQ(hashOf(text), want) << text;

    std::string text;
    // 1000 bytes taken modulo 251, so they cover many byte values rather than repeating a short
    // pattern.
    for (int i = 0; i < 1000; ++i) text += static_cast<char>(i * 31 % 251);
    std::uint64_t whole = hashOf(text);
    // The piece sizes sit just below, at and just above 32, plus 64. The 999 size leaves a final
    // piece of one byte. Feeding the text in any of these pieces must give the same digest as
    // hashing it whole.
    for (std::size_t piece : {1, 3, 7, 31, 32, 33, 64, 999}) {
        ContentHash hash;
        for (std::size_t at = 0; at < text.size(); at += piece)
            hash.update(std::string_view(text).substr(at, piece));
        EXPECT_EQ(hash.digest(), whole) << piece;
    }
    std::string changed = text;
    // Changing one bit in the middle must change the hash.
    changed[500] ^= 1;
    EXPECT_NE(hashOf(changed), whole);
    // The tag is the hash as sixteen lower-case, zero-padded hex digits inside double quotes.
    EXPECT_EQ(tagOf(0x0123456789abcdefull), "\"0123456789abcdef\"");
}

TEST(IfMatch, AcceptsTheStarOrAListNamingTheCurrentStrongTag) {
    const std::string current = "\"00000000000000aa\"";
    const std::pair<std::string, bool> cases[] = {
        {"*", true},
        {" * ", true},
        {current, true},
        {"\"x\", " + current, true},
        {current + ",\"y\"", true},
        {"\"00000000000000ab\"", false},
        {"W/" + current, false},
        {"00000000000000aa", false},
        {"\"0\"", false},
        {"", false},
        {"**", false},
        {"\"\"", false},
    };
    // The star is accepted alone, even with spaces around it. A comma list, with or without a
    // space, matches if any entry is the current tag. Weak tags, unquoted tags, other tags, empty
    // input, "**" and empty quotes are refused.
    for (const auto& [header, accepted] : cases)
        EXPECT_EQ(ifMatchAccepts(header, current), accepted) << header;
}

// ------------------------------------------------------------ data directory

using DataDirectory = ScratchEnvironment;

TEST_F(DataDirectory, FallsBackFromLocalAppDataToTheConfigDirectoryToTheWorkingDirectory) {
    fs::path local = root / "local", xdg = root / "xdg", home = root / "home";
    struct Case {
        std::optional<std::string> localAppData, xdgConfigHome, homeDir;
        fs::path want;
    };
    // An empty LOCALAPPDATA counts as unset. A relative XDG_CONFIG_HOME sends the lookup to the
    // working directory without trying HOME. The chosen path is normalized lexically, so "a/../b/"
    // ends up as root/b.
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
        // Setting to an empty string and unsetting are different cases here, so each is applied
        // exactly as the case gives it.
        auto set = [](const char* name, const std::optional<std::string>& v) {
            if (v)
                ::setenv(name, v->c_str(), 1);
            else
                ::unsetenv(name);
        };
        set("LOCALAPPDATA", c.localAppData);
        set("XDG_CONFIG_HOME", c.xdgConfigHome);
        set("HOME", c.homeDir);
        // findDataDir creates the directory as well as choosing it.
        fs::path dir = findDataDir();
        EXPECT_EQ(dir, c.want);
        EXPECT_TRUE(fs::is_directory(dir)) << dir;
        // The directory is made readable and writable by its owner only.
        EXPECT_EQ(modeOf(dir), 0700u) << dir;
    }
}

TEST_F(DataDirectory, IsFoundOnceAndUsedAsFound) {
    ::setenv("LOCALAPPDATA", (root / "one").c_str(), 1);
    fs::path dir = findDataDir();
    // A later change of the environment moves nothing.
    ::setenv("LOCALAPPDATA", (root / "two").c_str(), 1);
    // writeFile returns false on success. It writes under the directory it is given, so the later
    // change to the environment has no effect on it.
    ASSERT_FALSE(writeFile(dir, "state.json", "1"));
    EXPECT_EQ(bytesOf(root / "one" / "VeskoHardwareShop" / "state.json"), "1");
    EXPECT_FALSE(fs::exists(root / "two"));
    std::string got;
    // readFile also returns false on success and fills got with the file's bytes.
    EXPECT_FALSE(readFile(dir, "state.json", got));
    EXPECT_EQ(got, "1");
    // A data directory removed meanwhile is made again by the next save.
    fs::remove_all(dir);
    // Saving into a removed directory creates it again, with mode 0700 again.
    ASSERT_FALSE(writeFile(dir, "state.json", "2"));
    EXPECT_EQ(bytesOf(dir / "state.json"), "2");
    EXPECT_EQ(modeOf(dir), 0700u);
}

TEST_F(DataDirectory, UncreatableDirectoryFailsSavesAndReadsAsEmpty) {
    // A regular file sits where the data directory should be, so the directory can never be
    // created.
    std::ofstream(root / "blocker") << "a file where a directory should be";
    ::setenv("LOCALAPPDATA", (root / "blocker").c_str(), 1);
    fs::path dir = findDataDir();
    // The save fails (true), and the POST through the router reports that failure as 500.
    EXPECT_TRUE(writeFile(dir, "state.json", "{}"));
    Request post{"POST", "/api/state"};
    post.body = "{}";
    EXPECT_EQ(routeRequest(post, dir).status, 500);
    Response got = routeRequest(Request{"GET", "/api/state"}, dir);
    // A state that cannot be read is answered as the empty object with status 200, not as an
    // error.
    EXPECT_EQ(got.status, 200);
    EXPECT_EQ(got.body, "{}");
}

// ------------------------------------------------------------ saves

using Saves = ScratchEnvironment;

TEST_F(Saves, OverlappingSavesNeverMixTheirBytes) {
    ::setenv("LOCALAPPDATA", root.c_str(), 1);
    const fs::path dir = findDataDir();
    constexpr int kWriters = 6, kRounds = 8;
    std::vector<std::string> documents;
    for (int i = 0; i < kWriters; ++i)
        documents.push_back("\"" + std::string(1 << 20, static_cast<char>('a' + i)) + "\"");
    std::atomic<int> failures{0};
    std::vector<std::thread> writers;
    for (int i = 0; i < kWriters; ++i) {
        writers.emplace_back([&, i] {
            for (int r = 0; r < kRounds; ++r)
                if (writeFile(dir, "state.json", documents[i])) ++failures;
        });
    }
    for (auto& w : writers) w.join();
    EXPECT_EQ(failures.load(), 0);
    std::string stored = bytesOf(root / "VeskoHardwareShop" / "state.json");
    // After all 48 overlapping saves, the file must equal exactly one of the documents, and no
    // state.json.tmp may remain.
    EXPECT_NE(std::find(documents.begin(), documents.end(), stored), documents.end())
        << "the stored document is a mix of several saves";
    EXPECT_FALSE(fs::exists(root / "VeskoHardwareShop" / "state.json.tmp"));
}

// ------------------------------------------------------------ self-installation

TEST(InstallPath, ComparedWithoutRegardToLetterCase) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    const Case cases[] = {
        {"/home/rahim/.config/VeskoHardwareShop/VESKO-HARDWARE-SHOP.exe",
         "/HOME/Rahim/.CONFIG/veskohardwareshop/vesko-hardware-shop.EXE", true},
        {"/data/Σοφία/ς", "/DATA/ΣΟΦΊΑ/Σ", true},   // Greek, the final sigma too
        {"/Дом/Файл", "/дОМ/фАЙЛ", true},           // Cyrillic
        {"/\u212A/\u2126/\u212B", "/k/ω/å", true},  // Kelvin, ohm and angstrom signs
        {"/straße", "/STRASSE", false},             // no expansion under simple folding
        {"/\u0130", "/i", false},                   // the dotted capital I has no simple folding
        {"/দোকান's ডেটা", "/দোকান's ডেটা", true},   // Bengali has no case
        {"/দোকান", "/দোকন", false},
        {"/a/b", "/a/b/", false},
        {"/a", "/ab", false},
        {"/bad\xff", "/bad\xff", true},  // bytes that are no UTF-8 compare as they are
        {"/bad\xff", "/bad\xfe", false},
        {"/bad\xc3", "/bad\xc3\xa9", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::samePathIgnoringCase(c.a, c.b), c.same) << c.a << " vs " << c.b;
}

TEST(ShortcutCommand, DoublesEverySingleQuoteInBothPaths) {
    struct Case {
        const char* target;
        const char* workDir;
        const char* quotedTarget;
        const char* quotedWorkDir;
    };
    const Case cases[] = {
        {R"(C:\Users\Rahim\AppData\Local\VeskoHardwareShop\VESKO-HARDWARE-SHOP.exe)",
         R"(C:\Users\Rahim\AppData\Local\VeskoHardwareShop)",
         R"(C:\Users\Rahim\AppData\Local\VeskoHardwareShop\VESKO-HARDWARE-SHOP.exe)",
         R"(C:\Users\Rahim\AppData\Local\VeskoHardwareShop)"},
        {R"(C:\Users\O'Brien\দোকান\VESKO-HARDWARE-SHOP.exe)", R"(C:\Users\O'Brien\দোকান)",
         R"(C:\Users\O''Brien\দোকান\VESKO-HARDWARE-SHOP.exe)", R"(C:\Users\O''Brien\দোকান)"},
        {R"(D:\''\a'b'\x.exe)", R"(D:\'; Remove-Item x; ')", R"(D:\''''\a''b''\x.exe)",
         R"(D:\''; Remove-Item x; '')"},
    };
    // Both paths go into single-quoted PowerShell literals, where a quote is written by doubling
    // it. So "''" becomes "''''", and a folder name holding a quote and a semicolon stays text
    // inside the literal.
    for (const auto& c : cases) {
        std::string want = std::string(
                               "$d=[Environment]::GetFolderPath('Desktop'); "
                               "$w=New-Object -ComObject WScript.Shell; "
                               "$s=$w.CreateShortcut((Join-Path $d 'VESKO HARDWARE SHOP.lnk')); "
                               "$s.TargetPath='") +
                           c.quotedTarget + "'; $s.WorkingDirectory='" + c.quotedWorkDir +
                           "'; $s.Save()";
        EXPECT_EQ(shortcutCommand(c.target, c.workDir), want);
        const std::vector<std::string> args = {
            "-NoProfile", "-WindowStyle", "Hidden", "-ExecutionPolicy", "Bypass", "-Command", want};
        // The same command becomes the last single argument after fixed options that hide the
        // window and skip the profile.
        EXPECT_EQ(shortcutArguments(c.target, c.workDir), args);
    }
}

TEST(WindowsCommandLine, EachArgumentIsQuotedToReadBackUnchanged) {
    const std::pair<const char*, const char*> cases[] = {
        {"-NoProfile", "-NoProfile"},
        {"url.dll,FileProtocolHandler", "url.dll,FileProtocolHandler"},
        {R"(C:\plain\path.exe)", R"(C:\plain\path.exe)"},
        {"", R"("")"},
        {"two words", R"("two words")"},
        {"tab\there", "\"tab\there\""},
        {R"(C:\Program Files\dir\)", R"("C:\Program Files\dir\\")"},  // the closing quote stays one
        {R"(say "hi")", R"("say \"hi\"")"},
        {R"(a\\"b)", R"("a\\\\\"b")"},
        {R"q($s.TargetPath='C:\x y\z'; $s.Save())q", R"q("$s.TargetPath='C:\x y\z'; $s.Save()")q"},
        {"দোকান's ডেটা", "\"দোকান's ডেটা\""},
    };
    // Quotes are added only when the argument is empty or holds a space or tab. Backslashes are
    // doubled only before a quote or the closing quote: in a\\"b the two backslashes become four,
    // followed by \" for the quote.
    for (const auto& [arg, quoted] : cases)
        EXPECT_EQ(platform::quoteWindowsArgument(arg), quoted) << arg;
}

using ProgramSearch = ScratchEnvironment;

TEST_F(ProgramSearch, FindsTheFirstExecutableFileInAbsoluteDirectoriesOnly) {
    // Each call creates dir/tool with the given permissions, creating dir first if needed.
    auto tool = [&](const fs::path& dir, fs::perms perms) {
        fs::create_directories(dir);
        std::ofstream(dir / "tool") << "#!/bin/sh\n";
        fs::permissions(dir / "tool", perms);
    };
    tool(root, fs::perms::owner_all);  // the working directory: never searched
    tool(root / "rel", fs::perms::owner_all);
    fs::create_directories(root / "a" / "tool");                       // a directory of that name
    tool(root / "b", fs::perms::owner_read | fs::perms::owner_write);  // not executable
    tool(root / "c", fs::perms::owner_all);
    tool(root / "d", fs::perms::owner_all);
    // Empty, "." and "rel" are relative entries and are skipped, even though the working directory
    // and rel both hold an executable tool. In a the tool is a directory, and in b it is not
    // executable, so c gives the first match and d is never reached.
    std::string path = ":.:rel:" + (root / "a").string() + ":" + (root / "b").string() + ":" +
                       (root / "c").string() + ":" + (root / "d").string();
    ::setenv("PATH", path.c_str(), 1);
    EXPECT_EQ(platform::findProgram("tool"), std::optional<fs::path>(root / "c" / "tool"));
    EXPECT_EQ(platform::findProgram("missing"), std::nullopt);
    ::setenv("PATH", ":.:rel", 1);
    EXPECT_EQ(platform::findProgram("tool"), std::nullopt);
}

using InstallCopy = ScratchEnvironment;

TEST_F(InstallCopy, CopyKeepsTheBytesAndTheRunBits) {
    std::string bytes(300000, '\0');
    // 300000 bytes of varied values, including zeros, so text-mode or NUL handling would show in
    // the copy.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7919 % 251);
    const std::pair<fs::perms, unsigned> cases[] = {
        {fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec, 0100},
        {fs::perms::owner_read | fs::perms::owner_write, 0},
    };
    for (const auto& [sourcePerms, runBits] : cases) {
        std::ofstream(root / "source", std::ios::binary) << bytes;
        fs::permissions(root / "source", sourcePerms);
        // A longer file of the same name is truncated.
        std::ofstream(root / "copy.new") << std::string(400000, 'x');
        // copyFile returns false on success. The existing 400000-byte target must end up holding
        // exactly the source's bytes.
        ASSERT_FALSE(platform::copyFile(root / "source", root / "copy.new", 0600));
        EXPECT_EQ(bytesOf(root / "copy.new"), bytes);
        fs::remove(root / "copy.new");
        ASSERT_FALSE(platform::copyFile(root / "source", root / "copy.new", 0600));
        // The mode is checked on a freshly created target. The owner's run bit follows the source,
        // while the other bits come from the 0600 passed in.
        EXPECT_EQ(modeOf(root / "copy.new") & 0100, runBits);
        fs::remove(root / "copy.new");
    }
}

TEST_F(InstallCopy, FailedCopyLeavesNoTarget) {
    std::ofstream(root / "source") << "program";
    // A failure returns true, and a missing source creates no target file.
    EXPECT_TRUE(platform::copyFile(root / "missing", root / "target", 0666));
    EXPECT_FALSE(fs::exists(root / "target"));
    // Copying into a directory that does not exist fails, and copying onto an existing directory
    // fails without replacing it.
    EXPECT_TRUE(platform::copyFile(root / "source", root / "no-dir" / "target", 0666));
    fs::create_directory(root / "dir-target");
    EXPECT_TRUE(platform::copyFile(root / "source", root / "dir-target", 0666));
    EXPECT_TRUE(fs::is_directory(root / "dir-target"));
}

// ------------------------------------------------------------ app window

using BrowserCandidates = ScratchEnvironment;

TEST_F(BrowserCandidates, FormedFromTheThreeVariablesAnUnsetOneLeavingARelativePath) {
    ::setenv("PROGRAMFILES", "/pf/", 1);
    ::setenv("PROGRAMFILES(X86)", "/pf86", 1);
    ::setenv("LOCALAPPDATA", "/la/./x/..", 1);
    // Chrome under the two program folders and the local folder, then Edge under the two program
    // folders. Each root is normalized lexically, so "/pf/" gives no doubled slash and
    // "/la/./x/.." becomes "/la".
    const std::vector<fs::path> all = {
        "/pf/Google/Chrome/Application/chrome.exe", "/pf86/Google/Chrome/Application/chrome.exe",
        "/la/Google/Chrome/Application/chrome.exe", "/pf/Microsoft/Edge/Application/msedge.exe",
        "/pf86/Microsoft/Edge/Application/msedge.exe"};
    EXPECT_EQ(browserCandidates(), all);
    ::unsetenv("PROGRAMFILES");
    ::setenv("PROGRAMFILES(X86)", "", 1);
    const std::vector<fs::path> relative = {
        "Google/Chrome/Application/chrome.exe", "Google/Chrome/Application/chrome.exe",
        "/la/Google/Chrome/Application/chrome.exe", "Microsoft/Edge/Application/msedge.exe",
        "Microsoft/Edge/Application/msedge.exe"};
    // An unset or empty variable leaves its candidate relative. Duplicates are kept, so there are
    // still five entries in the same order.
    EXPECT_EQ(browserCandidates(), relative);
}

TEST(AppWindowArguments, TheAddressInAppModeAtTheFixedSizeInANewWindow) {
    const std::vector<std::string> want = {"--app=http://127.0.0.1:17843/",
                                           "--window-size=1280,820", "--new-window"};
    // The address passed in becomes the --app value, followed by a fixed window size and a request
    // for a new window.
    EXPECT_EQ(appWindowArguments("http://127.0.0.1:17843/"), want);
}
