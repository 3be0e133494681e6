// Self-installation and the app window on the Linux build: real host
// processes started from a "downloads" folder or as the install copy, with
// shell stand-ins for PowerShell and the browsers that record how they were
// started (their path and each argument).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <thread>

#include "host_process.hpp"

namespace {

using namespace std::chrono_literals;

// One program start that a stand-in recorded.
struct Started {
    std::string program;
    std::vector<std::string> args;
};

std::string threeArgs(const std::string& address) {
    return "--app=" + address + " | --window-size=1280,820 | --new-window";
}

std::string joined(const std::vector<std::string>& args) {
    std::string out;
    for (const auto& a : args) out += (out.empty() ? "" : " | ") + a;
    return out;
}

// A desk of its own for one test: a data location whose path holds Bengali
// letters and an apostrophe, program folders, a downloads folder, and a PATH
// of recording stand-ins. Every process it starts (and every install copy
// those start, which comes to this process once its parent ends) is stopped
// by its id at the end.
class Desk {
  public:
    fs::path root, bin, local, programFiles, programFilesX86, downloads, log;
    std::map<std::string, std::optional<std::string>> env;

    Desk() {
        // Orphans of the processes started here (the relaunched install copy)
        // become this process's children, so they can be waited for.
        ::prctl(PR_SET_CHILD_SUBREAPER, 1);
        std::string pattern = (fs::temp_directory_path() / "vesko-install-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) return;
        root = pattern;
        bin = root / "bin";
        local = root / "দোকান's data";
        programFiles = root / "pf";
        programFilesX86 = root / "pf86";
        downloads = root / "downloads";
        log = root / "started.log";
        for (const auto& d :
             {bin, local, programFiles, programFilesX86, downloads, root / "home" / ".config"})
            fs::create_directories(d);
        for (const char* name : {"powershell.exe", "google-chrome", "chromium", "chromium-browser",
                                 "microsoft-edge", "xdg-open"})
            standIn(bin / name);
        env = {
            {"LOCALAPPDATA", local.string()},
            {"PROGRAMFILES", programFiles.string()},
            {"PROGRAMFILES(X86)", programFilesX86.string()},
            {"HOME", (root / "home").string()},
            {"XDG_CONFIG_HOME", (root / "home" / ".config").string()},
            {"PATH", bin.string()},  // no real browser can be found
            {"VESKO_STANDIN_LOG", log.string()},
            {"APPDATA", std::nullopt},
        };
    }
    ~Desk() {
        for (pid_t pid : pids_) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        std::error_code ec;
        if (!root.empty()) fs::remove_all(root, ec);
    }

    fs::path dataDir() const { return local / "VeskoHardwareShop"; }
    fs::path installCopy() const { return dataDir() / "VESKO-HARDWARE-SHOP.exe"; }
    fs::path chrome(const fs::path& base) const {
        return base / "Google" / "Chrome" / "Application" / "chrome.exe";
    }
    fs::path edge(const fs::path& base) const {
        return base / "Microsoft" / "Edge" / "Application" / "msedge.exe";
    }

    // A program that records its start and exits with `status`.
    void standIn(const fs::path& file, int status = 0) {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "#!/bin/sh\n"
                               "line=$(printf '%s\\037' \"$0\" \"$@\")\n"
                               "printf '%s\\n' \"$line\" >> \"$VESKO_STANDIN_LOG\"\n"
                               "exit "
                            << status << "\n";
        fs::permissions(file, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
    }

    // The host binary copied to the downloads folder.
    fs::path download() {
        fs::path exe = downloads / "VESKO-HARDWARE-SHOP.exe";
        fs::copy_file(HOST_BINARY, exe, fs::copy_options::overwrite_existing);
        return exe;
    }
    // The host binary put in place as the install copy.
    void placeInstallCopy() {
        fs::create_directories(dataDir());
        fs::copy_file(HOST_BINARY, installCopy(), fs::copy_options::overwrite_existing);
    }

    // Starts a program with this desk's environment, in its root folder.
    pid_t start(const fs::path& exe) {
        pid_t pid = startProgram({exe.string()}, environmentWith(env), root);
        if (pid > 0) pids_.push_back(pid);
        return pid;
    }

    // The exit status of a process started here, or nullopt if it runs on.
    std::optional<int> waitExit(pid_t pid, std::chrono::milliseconds timeout) {
        std::optional<int> status = waitForExit(pid, timeout);
        if (status) pids_.erase(std::remove(pids_.begin(), pids_.end(), pid), pids_.end());
        return status;
    }

    // A child of this process (an adopted one included) running `exe`.
    std::optional<pid_t> childRunning(const fs::path& exe) {
        auto deadline = std::chrono::steady_clock::now() + 10s;
        while (std::chrono::steady_clock::now() < deadline) {
            std::error_code ec;
            for (fs::directory_iterator it("/proc", ec), end; !ec && it != end; it.increment(ec)) {
                std::string name = it->path().filename().string();
                if (name.find_first_not_of("0123456789") != std::string::npos) continue;
                std::ifstream stat(it->path() / "stat");
                std::string line;
                // A process that ended meanwhile has no stat left to read.
                if (!std::getline(stat, line) || line.rfind(')') == std::string::npos) continue;
                std::istringstream fields(line.substr(line.rfind(')') + 2));
                std::string state;
                pid_t parent = 0;
                fields >> state >> parent;
                std::error_code linkError;
                fs::path running = fs::read_symlink(it->path() / "exe", linkError);
                if (parent == ::getpid() && !linkError && running == exe) {
                    pid_t pid = std::stoi(name);
                    if (std::find(pids_.begin(), pids_.end(), pid) == pids_.end())
                        pids_.push_back(pid);
                    return pid;
                }
            }
            std::this_thread::sleep_for(20ms);
        }
        return std::nullopt;
    }

    // The loopback port on which a process listens, once it does.
    std::optional<std::uint16_t> portOf(pid_t pid) {
        auto deadline = std::chrono::steady_clock::now() + 10s;
        while (std::chrono::steady_clock::now() < deadline) {
            if (auto port = listeningPortOf(pid)) return port;
            std::this_thread::sleep_for(10ms);
        }
        return std::nullopt;
    }

    // Every start recorded so far, in order.
    std::vector<Started> started() const {
        std::vector<Started> all;
        std::ifstream in(log);
        std::string line;
        while (std::getline(in, line)) {
            Started s;
            std::size_t begin = 0, end;
            bool first = true;
            while ((end = line.find('\x1f', begin)) != std::string::npos) {
                std::string field = line.substr(begin, end - begin);
                if (first)
                    s.program = field;
                else
                    s.args.push_back(field);
                first = false;
                begin = end + 1;
            }
            all.push_back(s);
        }
        return all;
    }
    std::vector<Started> startsOf(const std::string& program) const {
        std::vector<Started> of;
        for (const auto& s : started())
            if (s.program == program) of.push_back(s);
        return of;
    }
    // Waits until some start has been recorded that `match` accepts.
    std::optional<Started> waitForStart(const std::function<bool(const Started&)>& match) const {
        auto deadline = std::chrono::steady_clock::now() + 10s;
        while (std::chrono::steady_clock::now() < deadline) {
            for (const auto& s : started())
                if (match(s)) return s;
            std::this_thread::sleep_for(20ms);
        }
        return std::nullopt;
    }
    // The first start of a browser or of the default browser's opener: the
    // launcher starts at most one of them.
    std::optional<Started> waitForWindow() const {
        return waitForStart(
            [](const Started& s) { return fs::path(s.program).filename() != "powershell.exe"; });
    }

  private:
    std::vector<pid_t> pids_;
};

std::string address(std::uint16_t port) {
    return "http://127.0.0.1:" + std::to_string(port) + "/";
}

}  // namespace

// ------------------------------------------------------------ installation

TEST(SelfInstallation, FirstStartFromElsewhereInstallsMakesTheShortcutAndRelaunches) {
    Desk desk;
    desk.standIn(desk.chrome(desk.programFiles));
    desk.standIn(desk.chrome(desk.programFilesX86));
    fs::path downloaded = desk.download();

    pid_t first = desk.start(downloaded);
    EXPECT_EQ(desk.waitExit(first, 20s), std::optional<int>(0)) << "the first process ends with 0";

    // The install copy is the downloaded executable, byte for byte, and runs.
    ASSERT_TRUE(fs::exists(desk.installCopy()));
    EXPECT_EQ(readFileBytes(desk.installCopy()), readFileBytes(downloaded));
    struct stat st {};
    ASSERT_EQ(::stat(desk.installCopy().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0111, 0111u);
    EXPECT_FALSE(fs::exists(desk.installCopy().string() + ".new"));

    // The shortcut command: seven arguments, the apostrophe of the data
    // directory doubled in both paths.
    const std::string dir = desk.root.string() + "/দোকান''s data/VeskoHardwareShop";
    const std::vector<std::string> want = {
        "-NoProfile",
        "-WindowStyle",
        "Hidden",
        "-ExecutionPolicy",
        "Bypass",
        "-Command",
        "$d=[Environment]::GetFolderPath('Desktop'); $w=New-Object -ComObject WScript.Shell; "
        "$s=$w.CreateShortcut((Join-Path $d 'VESKO HARDWARE SHOP.lnk')); $s.TargetPath='" +
            dir + "/VESKO-HARDWARE-SHOP.exe'; $s.WorkingDirectory='" + dir + "'; $s.Save()",
    };
    auto shortcut = desk.startsOf((desk.bin / "powershell.exe").string());
    ASSERT_EQ(shortcut.size(), 1u);
    EXPECT_EQ(shortcut[0].args, want);

    // The install copy serves and opens the page with the Chrome under
    // PROGRAMFILES, although there is one under PROGRAMFILES(X86) too.
    auto installed = desk.childRunning(desk.installCopy());
    ASSERT_TRUE(installed) << "the install copy does not run";
    auto port = desk.portOf(*installed);
    ASSERT_TRUE(port) << "the install copy does not listen";
    EXPECT_EQ(exchange(*port, "GET", "/").status, 200);
    auto window = desk.waitForWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->program, desk.chrome(desk.programFiles).string());
    EXPECT_EQ(joined(window->args), threeArgs(address(*port)));
    EXPECT_EQ(desk.started().size(), 2u) << "the shortcut command and one browser";
}

TEST(SelfInstallation, TheInstallCopyInstallsNothingAndServes) {
    Desk desk;
    desk.placeInstallCopy();
    // A temporary install file left over from an interrupted start: only an
    // installation would overwrite it.
    const fs::path leftover = desk.installCopy().string() + ".new";
    std::ofstream(leftover) << "left over";

    pid_t pid = desk.start(desk.installCopy());
    auto port = desk.portOf(pid);
    ASSERT_TRUE(port) << "the install copy does not listen";
    ASSERT_TRUE(desk.waitForWindow());
    EXPECT_TRUE(desk.startsOf((desk.bin / "powershell.exe").string()).empty());
    EXPECT_EQ(readFileBytes(leftover), "left over");
}

TEST(SelfInstallation, MissingOrFailingShortcutCommandStillRelaunches) {
    for (bool present : {false, true}) {
        SCOPED_TRACE(present ? "PowerShell fails" : "no PowerShell");
        Desk desk;
        if (present)
            desk.standIn(desk.bin / "powershell.exe", 1);
        else
            fs::remove(desk.bin / "powershell.exe");

        pid_t first = desk.start(desk.download());
        EXPECT_EQ(desk.waitExit(first, 20s), std::optional<int>(0));
        EXPECT_EQ(desk.startsOf((desk.bin / "powershell.exe").string()).size(), present ? 1u : 0u);
        auto installed = desk.childRunning(desk.installCopy());
        ASSERT_TRUE(installed) << "the install copy does not run";
        EXPECT_TRUE(desk.portOf(*installed));
    }
}

TEST(SelfInstallation, FailedCopyOrReplaceLeavesTheStartedProcessServing) {
    struct Case {
        const char* what;
        std::function<void(Desk&)> block;
        bool installPathIsDirectory;
    };
    const Case cases[] = {
        {"the temporary file cannot be created",
         [](Desk& d) { fs::create_directories(d.installCopy().string() + ".new/in-the-way"); },
         false},
        {"the install copy cannot be replaced",
         [](Desk& d) { fs::create_directories(d.installCopy() / "in-the-way"); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Desk desk;
        c.block(desk);
        pid_t pid = desk.start(desk.download());
        auto port = desk.portOf(pid);
        ASSERT_TRUE(port) << "the started process does not serve";
        EXPECT_EQ(exchange(*port, "GET", "/api/state").status, 200);
        auto window = desk.waitForWindow();
        ASSERT_TRUE(window);
        EXPECT_EQ(joined(window->args), threeArgs(address(*port)));
        EXPECT_TRUE(desk.startsOf((desk.bin / "powershell.exe").string()).empty());
        EXPECT_EQ(fs::exists(desk.installCopy()), c.installPathIsDirectory);
        EXPECT_EQ(fs::is_directory(desk.installCopy()), c.installPathIsDirectory);
        if (c.installPathIsDirectory) {
            EXPECT_FALSE(fs::exists(desk.installCopy().string() + ".new"))
                << "the temporary file is removed again";
        }
    }
}

// ------------------------------------------------------------ app window

TEST(AppWindow, CandidatesInOrderThenBrowsersOnThePathThenTheDefaultBrowser) {
    struct Case {
        const char* what;
        std::function<void(Desk&)> prepare;
        std::function<std::string(const Desk&)> program;
        bool appMode;
    };
    const Case cases[] = {
        {"a directory with Chrome's name is passed over; only Edge, under PROGRAMFILES(X86)",
         [](Desk& d) {
             fs::create_directories(d.chrome(d.programFiles));
             d.standIn(d.edge(d.programFilesX86));
         },
         [](const Desk& d) { return d.edge(d.programFilesX86).string(); }, true},
        {"a Chrome that cannot be started gives way to the next",
         [](Desk& d) {
             d.standIn(d.chrome(d.programFiles));
             fs::permissions(d.chrome(d.programFiles), fs::perms::owner_read);
             d.standIn(d.chrome(d.programFilesX86));
         },
         [](const Desk& d) { return d.chrome(d.programFilesX86).string(); }, true},
        {"Chrome under LOCALAPPDATA comes before Edge",
         [](Desk& d) {
             d.standIn(d.chrome(d.local));
             d.standIn(d.edge(d.programFiles));
         },
         [](const Desk& d) { return d.chrome(d.local).string(); }, true},
        {"an unset PROGRAMFILES leaves a path under the working directory",
         [](Desk& d) {
             d.env["PROGRAMFILES"] = std::nullopt;
             d.standIn(d.chrome(d.root));
         },
         [](const Desk&) { return std::string("Google/Chrome/Application/chrome.exe"); }, true},
        {"no candidate: Chrome on the program search path", [](Desk&) {},
         [](const Desk& d) { return (d.bin / "google-chrome").string(); }, true},
        {"no browser at all: the default browser",
         [](Desk& d) {
             for (const char* name :
                  {"google-chrome", "chromium", "chromium-browser", "microsoft-edge"})
                 fs::remove(d.bin / name);
         },
         [](const Desk& d) { return (d.bin / "xdg-open").string(); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Desk desk;
        desk.placeInstallCopy();
        c.prepare(desk);
        pid_t pid = desk.start(desk.installCopy());
        auto port = desk.portOf(pid);
        ASSERT_TRUE(port);
        auto window = desk.waitForWindow();
        ASSERT_TRUE(window);
        EXPECT_EQ(window->program, c.program(desk));
        EXPECT_EQ(joined(window->args), c.appMode ? threeArgs(address(*port)) : address(*port));
        std::this_thread::sleep_for(200ms);
        EXPECT_EQ(desk.started().size(), 1u) << "one window only";
    }
}
