// A real host process for tests and benchmarks: started as its install copy
// under a fresh temporary LOCALAPPDATA, with do-nothing browsers first on its
// PATH, found on the port it actually bound, stopped by its process id. Plus a
// small HTTP client that sees the bytes.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

class HostProcess {
  public:
    // Copies the binary to <LOCALAPPDATA>/VeskoHardwareShop/VESKO-HARDWARE-SHOP.exe
    // in a new temporary directory (HOME and XDG_CONFIG_HOME point into it too);
    // LOCALAPPDATA is its folder `localFolder` (UTF-8; Bengali letters, say).
    explicit HostProcess(const fs::path& binary, const std::string& localFolder = "local");
    // A second host process on the data directory and install copy of
    // `first` (as when the app is started twice); `first` owns the directory.
    struct SameDataDirectory {};
    HostProcess(const HostProcess& first, SameDataDirectory);
    ~HostProcess();
    HostProcess(const HostProcess&) = delete;
    HostProcess& operator=(const HostProcess&) = delete;

    // Starts the copy and waits until it listens. False (with a reason) if it
    // ended or did not listen in time.
    bool start(std::string* why = nullptr);
    // SIGTERM, then SIGKILL after a grace period; waits for the process.
    void stop();
    // Waits for the process to end by itself; its exit status, or nullopt on timeout.
    std::optional<int> waitForExit(std::chrono::milliseconds timeout);

    std::uint16_t port() const { return port_; }
    pid_t pid() const { return pid_; }
    const fs::path& root() const { return root_; }
    fs::path localAppData() const { return root_ / localFolder_; }
    fs::path dataDir() const { return localAppData() / "VeskoHardwareShop"; }
    const fs::path& installCopy() const { return installCopy_; }
    // Stand-ins, first on the host's PATH, for every program that it opens its
    // page with (and for PowerShell): each exits at once.
    fs::path stubDir() const { return root_ / "bin"; }
    // The environment the host is started with: this process's own, with
    // LOCALAPPDATA, HOME and XDG_CONFIG_HOME in the temporary directory, the
    // stand-ins first on PATH and no APPDATA.
    std::vector<std::string> environment() const;

  private:
    fs::path root_;
    std::string localFolder_;
    fs::path installCopy_;
    pid_t pid_ = -1;
    std::uint16_t port_ = 0;
    bool ownsRoot_ = true;
};

// This process's environment ("NAME=VALUE" entries) with each named variable
// set to its value, or removed where the value is nullopt.
std::vector<std::string> environmentWith(
    const std::map<std::string, std::optional<std::string>>& changes);

// Starts args[0] (a path) with the arguments and the environment in the
// working directory; standard output and error go to `output` when one is
// given. Returns once the program runs: its process id, or -1 (with a reason)
// when it could not be started.
pid_t startProgram(const std::vector<std::string>& args, const std::vector<std::string>& env,
                   const fs::path& workDir, const fs::path& output = {},
                   std::string* why = nullptr);

// Waits for a child process to end; its exit status (128 + the signal when a
// signal ended it), or nullopt on timeout.
std::optional<int> waitForExit(pid_t pid, std::chrono::milliseconds timeout);

// SIGTERM, then SIGKILL when the process has not ended after 3 s; waits for it.
void stopProcess(pid_t pid);

// The loopback port on which a process listens, if any.
std::optional<std::uint16_t> listeningPortOf(pid_t pid);

// A TCP connection to 127.0.0.1:<port> with Nagle's delay off; -1 on failure.
int connectLoopback(std::uint16_t port);

struct HttpReply {
    int status = 0;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    const std::string* header(const std::string& name) const;  // first of that name, or nullptr
    int count(const std::string& name) const;
};

// One client connection to 127.0.0.1:<port>.
class HttpConnection {
  public:
    explicit HttpConnection(std::uint16_t port);
    ~HttpConnection();
    HttpConnection(const HttpConnection&) = delete;
    HttpConnection& operator=(const HttpConnection&) = delete;

    bool connected() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    // Sends raw bytes; false when the peer no longer takes them.
    bool send(const std::string& bytes);
    // Reads one response (the body by its Content-Length, none for HEAD).
    std::optional<HttpReply> read(bool head = false);
    // True when the server has closed the connection (reads end-of-file).
    bool closedByPeer();

  private:
    int fd_ = -1;
    std::string pending_;
    bool fill();
};

// A raw request: the request line, Host "127.0.0.1:<port>" (unless the extra
// headers carry their own Host, or "Host:" alone to send none), the extra
// header lines, "Content-Length" for a body, "Connection: close".
std::string rawRequest(const std::string& method, const std::string& target, std::uint16_t port,
                       const std::vector<std::string>& extraHeaders = {},
                       const std::optional<std::string>& body = std::nullopt);

// Sends one request on a new connection and reads its response.
HttpReply exchange(std::uint16_t port, const std::string& method, const std::string& target,
                   const std::vector<std::string>& extraHeaders = {},
                   const std::optional<std::string>& body = std::nullopt);

std::string readFileBytes(const fs::path& file);
