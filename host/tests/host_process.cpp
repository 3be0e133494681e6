/*
 * Runs the host under test as a child process inside a throwaway directory tree and talks to it
 * over loopback HTTP. HostProcess prepares the tree and an install copy in its constructor.
 * start() spawns that copy through startProgram and polls listeningPortOf until a port shows or
 * the child exits; listeningPortOf matches the child's socket descriptors in /proc against
 * /proc/net/tcp. stop() and the destructor end the child through stopProcess. The client half
 * writes requests as raw bytes and parses replies by hand, so tests see exact status codes,
 * repeated headers and any bytes left after an announced body.
 */
#include "host_process.hpp"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "http_message.hpp"
#include "launcher.hpp"

extern char** environ;

std::string readFileBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

HostProcess::HostProcess(const fs::path& binary, const std::string& localFolder)
    : localFolder_(localFolder) {
    // mkdtemp fills in XXXXXX in the string's own buffer. When it fails, root_ stays empty,
    // start() reports "no temporary directory" and the destructor removes nothing.
    std::string pattern = (fs::temp_directory_path() / "vesko-host-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return;
    root_ = pattern;
    fs::create_directories(root_ / "home" / ".config");
    fs::create_directories(dataDir());
    fs::permissions(dataDir(), fs::perms::owner_all);  // as the host itself creates it
    installCopy_ = dataDir() / "VESKO-HARDWARE-SHOP.exe";
    fs::copy_file(binary, installCopy_, fs::copy_options::overwrite_existing);
    // The host opens its page with these: nothing real opens during tests.
    fs::create_directories(stubDir());
    std::vector<std::string> names = searchPathBrowsers();
    names.insert(names.end(), {"xdg-open", "powershell.exe"});
    for (const auto& name : names) {
        std::ofstream(stubDir() / name) << "#!/bin/sh\nexit 0\n";
        fs::permissions(stubDir() / name, fs::perms::owner_all);
    }
}

// Shares the tree and the install copy but starts with its own pid_ and port_. ownsRoot_ false
// keeps its destructor from removing the tree, so `first` must outlive it.
HostProcess::HostProcess(const HostProcess& first, SameDataDirectory)
    : root_(first.root_),
      localFolder_(first.localFolder_),
      installCopy_(first.installCopy_),
      ownsRoot_(false) {}

HostProcess::~HostProcess() {
    stop();
    std::error_code ec;
    if (ownsRoot_ && !root_.empty()) fs::remove_all(root_, ec);
}

std::vector<std::string> HostProcess::environment() const {
    const char* path = std::getenv("PATH");
    return environmentWith({
        {"LOCALAPPDATA", localAppData().string()},
        {"HOME", (root_ / "home").string()},
        {"XDG_CONFIG_HOME", (root_ / "home" / ".config").string()},
        {"PATH", stubDir().string() + ":" + (path ? path : "/usr/bin:/bin")},
        {"APPDATA", std::nullopt},
    });
}

bool HostProcess::start(std::string* why) {
    auto fail = [&](const std::string& reason) {
        if (why) *why = reason;
        return false;
    };
    if (root_.empty()) return fail("no temporary directory");
    // The working directory is root_ and no output file is given, so the host writes to the test's
    // own streams; on -1 startProgram has already filled *why.
    pid_ = startProgram({installCopy_.string()}, environment(), root_, {}, why);
    if (pid_ < 0) return false;

    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        if (auto port = listeningPortOf(pid_)) {
            port_ = *port;
            return true;
        }
        if (auto status = waitForExit(std::chrono::milliseconds(0)))
            return fail("the host ended with status " + std::to_string(*status));
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return fail("the host did not listen within 10 s");
}

void HostProcess::stop() {
    stopProcess(pid_);
    pid_ = -1;
}

std::optional<int> HostProcess::waitForExit(std::chrono::milliseconds timeout) {
    // pid_ is cleared only when the child was reaped, so a later stop() does nothing instead of
    // signalling a process id that may since belong to another process.
    std::optional<int> status = ::waitForExit(pid_, timeout);
    if (status) pid_ = -1;
    return status;
}

std::vector<std::string> environmentWith(
    const std::map<std::string, std::optional<std::string>>& changes) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        // The name is the text before the first '=' (the whole entry when there is none);
        // inherited entries whose name is in `changes` are dropped, so no name appears twice.
        if (changes.count(entry.substr(0, entry.find('='))) == 0) env.push_back(entry);
    }
    for (const auto& [name, value] : changes)
        if (value) env.push_back(name + "=" + *value);
    return env;
}

pid_t startProgram(const std::vector<std::string>& args, const std::vector<std::string>& env,
                   const fs::path& workDir, const fs::path& output, std::string* why) {
    auto fail = [&](const std::string& reason) {
        if (why) *why = reason;
        return pid_t(-1);
    };
    if (args.empty()) return fail("no program");
    // execve takes non-const char* arrays, so the strings are copied and pointed into. Everything
    // the child uses is built before the fork, so between fork and exec it calls only open, dup2,
    // chdir, execve, write and _exit.
    std::vector<std::string> a = args, e = env;
    std::vector<char*> argv, envp;
    for (auto& s : a) argv.push_back(s.data());
    argv.push_back(nullptr);
    for (auto& s : e) envp.push_back(s.data());
    envp.push_back(nullptr);
    std::string dir = workDir.string(), out = output.string();

    // The child holds the parent's descriptors until it has started the
    // program, so its sockets are looked at only after the exec (the pipe
    // closes then).
    int execPipe[2];
    // O_CLOEXEC closes the child's write end when execve succeeds, so the parent reads
    // end-of-file; when chdir or execve fails, the child writes its errno first.
    if (::pipe2(execPipe, O_CLOEXEC) != 0) return fail("pipe failed");
    pid_t pid = ::fork();
    if (pid < 0) {
        ::close(execPipe[0]);
        ::close(execPipe[1]);
        return fail("fork failed");
    }
    if (pid == 0) {
        if (!out.empty()) {
            int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
            if (fd >= 0) {
                ::dup2(fd, 1);
                ::dup2(fd, 2);
            }
        }
        if (::chdir(dir.c_str()) == 0) ::execve(argv[0], argv.data(), envp.data());
        int error = errno;
        ssize_t ignored = ::write(execPipe[1], &error, sizeof error);
        (void)ignored;
        ::_exit(127);
    }
    ::close(execPipe[1]);
    int execError = 0;
    ssize_t got;
    // With the parent's own write end closed, read returns 0 after a successful exec and
    // sizeof(int) after a failed one; reads cut short by a signal are retried.
    while ((got = ::read(execPipe[0], &execError, sizeof execError)) < 0 && errno == EINTR) {
    }
    ::close(execPipe[0]);
    // The failed child has exited with 127; waitpid reaps it, and the reason carries its errno
    // text, e.g. "cannot start /x: No such file or directory".
    if (got > 0) {
        ::waitpid(pid, nullptr, 0);
        return fail("cannot start " + args[0] + ": " + std::strerror(execError));
    }
    return pid;
}

std::optional<int> waitForExit(pid_t pid, std::chrono::milliseconds timeout) {
    if (pid <= 0) return std::nullopt;
    auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        int status = 0;
        // WNOHANG keeps each check from blocking, and a zero timeout checks once. A death by
        // signal maps above 128, e.g. SIGKILL (9) gives 137.
        if (::waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

void stopProcess(pid_t pid) {
    // kill with -1 would signal every process it may reach and 0 the whole process group, so an
    // unset pid returns here.
    if (pid <= 0) return;
    ::kill(pid, SIGTERM);
    if (!waitForExit(pid, std::chrono::seconds(3))) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
}

std::optional<std::uint16_t> listeningPortOf(pid_t pid) {
    std::set<std::string> inodes;
    std::error_code ec;
    fs::path fdDir = fs::path("/proc") / std::to_string(pid) / "fd";
    for (fs::directory_iterator it(fdDir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code linkError;
        std::string target = fs::read_symlink(it->path(), linkError).string();
        if (!linkError && target.rfind("socket:[", 0) == 0)
            inodes.insert(target.substr(8, target.size() - 9));
    }
    if (inodes.empty()) return std::nullopt;
    std::ifstream tcp("/proc/net/tcp");
    std::string line;
    std::getline(tcp, line);  // column names
    while (std::getline(tcp, line)) {
        std::istringstream fields(line);
        std::string slot, local, remote, state, queues, timer, retransmits, uid, timeout, inode;
        fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> uid >>
            timeout >> inode;
        if (state != "0A" || inodes.count(inode) == 0) continue;  // 0A: listening
        if (local.rfind("0100007F:", 0) != 0) continue;           // 127.0.0.1
        // The port is the hex after the colon, e.g. "0100007F:45B1" gives 0x45B1 = 17841.
        return static_cast<std::uint16_t>(std::stoul(local.substr(9), nullptr, 16));
    }
    return std::nullopt;
}

const std::string* HttpReply::header(const std::string& name) const {
    for (const auto& [n, v] : headers)
        if (equalsIgnoreCase(n, name)) return &v;
    return nullptr;
}

int HttpReply::count(const std::string& name) const {
    int n = 0;
    for (const auto& h : headers) n += equalsIgnoreCase(h.first, name) ? 1 : 0;
    return n;
}

int connectLoopback(std::uint16_t port) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd);
        return -1;
    }
    int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    return fd;
}

HttpConnection::HttpConnection(std::uint16_t port) : fd_(connectLoopback(port)) {
    if (fd_ < 0) return;
    // After 30 s without data, recv fails with EAGAIN, which fill, read and closedByPeer treat as
    // a failed read.
    timeval tv{30, 0};  // a test that hangs fails instead
    ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
}

HttpConnection::~HttpConnection() {
    if (fd_ >= 0) ::close(fd_);
}

bool HttpConnection::send(const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // MSG_NOSIGNAL turns a write to a closed connection into an EPIPE failure instead of a
        // SIGPIPE that would end the test process.
        ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

bool HttpConnection::fill() {
    char chunk[1 << 16];
    for (;;) {
        ssize_t n = ::recv(fd_, chunk, sizeof chunk, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        pending_.append(chunk, static_cast<std::size_t>(n));
        return true;
    }
}

std::optional<HttpReply> HttpConnection::read(bool head) {
    std::size_t end;
    // Only the head is parsed. It is erased together with its four-byte end, so any bytes after
    // it, a body or the next reply, stay in pending_.
    while ((end = pending_.find("\r\n\r\n")) == std::string::npos)
        if (!fill()) return std::nullopt;
    HttpReply reply;
    std::istringstream lines(pending_.substr(0, end));
    pending_.erase(0, end + 4);
    std::string line;
    std::getline(lines, line);
    if (line.rfind("HTTP/1.1 ", 0) != 0) return std::nullopt;
    reply.status = std::stoi(line.substr(9, 3));
    while (std::getline(lines, line)) {
        // getline splits on '\n' only, so each line's '\r' is dropped here; a line without a colon
        // fails the whole reply.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::size_t colon = line.find(':');
        if (colon == std::string::npos) return std::nullopt;
        std::string value = line.substr(colon + 1);
        value.erase(0, value.find_first_not_of(' '));
        reply.headers.emplace_back(line.substr(0, colon), value);
    }
    if (head) return reply;
    std::size_t length = 0;
    if (const std::string* cl = reply.header("Content-Length")) length = std::stoul(*cl);
    // The body goes straight into the reply: no buffer grows on the way.
    std::size_t have = std::min(length, pending_.size());
    // Sized once: buffered bytes come first, then recv writes straight into place. For example,
    // Content-Length 10 with 4 bytes buffered copies 4 and receives 6. Without Content-Length the
    // body is empty.
    reply.body.resize(length);
    pending_.copy(reply.body.data(), have);
    pending_.erase(0, have);
    while (have < length) {
        ssize_t n = ::recv(fd_, reply.body.data() + have, length - have, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return std::nullopt;
        have += static_cast<std::size_t>(n);
    }
    return reply;
}

bool HttpConnection::closedByPeer() {
    if (!pending_.empty()) return false;
    char c;
    for (;;) {
        ssize_t n = ::recv(fd_, &c, 1, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n == 1) pending_ += c;
        // A received byte is kept for a later read. End-of-file or a reset counts as closed and a
        // timeout as open, so on an open, silent connection this waits up to the receive timeout.
        return n == 0 || (n < 0 && errno == ECONNRESET);
    }
}

std::string rawRequest(const std::string& method, const std::string& target, std::uint16_t port,
                       const std::vector<std::string>& extraHeaders,
                       const std::optional<std::string>& body) {
    std::string req = method + " " + target + " HTTP/1.1\r\n";
    bool ownHost = false;
    for (const auto& h : extraHeaders)
        ownHost = ownHost || equalsIgnoreCase(h.substr(0, 5), "host:");
    if (!ownHost) req += "Host: 127.0.0.1:" + std::to_string(port) + "\r\n";
    // A bare "Host:" counts as the caller's own Host yet is never written, which sends no Host
    // header at all.
    for (const auto& h : extraHeaders)
        if (h != "Host:") req += h + "\r\n";
    // Any body, even an empty one, gets a Content-Length: "" gives "Content-Length: 0".
    if (body) req += "Content-Length: " + std::to_string(body->size()) + "\r\n";
    req += "Connection: close\r\n\r\n";
    if (body) req += *body;
    return req;
}

HttpReply exchange(std::uint16_t port, const std::string& method, const std::string& target,
                   const std::vector<std::string>& extraHeaders,
                   const std::optional<std::string>& body) {
    HttpConnection conn(port);
    if (!conn.connected() || !conn.send(rawRequest(method, target, port, extraHeaders, body)))
        return {};
    auto reply = conn.read(method == "HEAD");
    if (!reply) return {};
    if (!conn.closedByPeer()) reply->status = -1;  // the answer had more bytes than it announced
    return *reply;
}
