// Benchmark of the host against real host processes, every figure beside a
// floor measured in this same run:
//   - save of the 30 MiB document (POST until the answer) beside sending the
//     same bytes over loopback plus writing them with flush and rename in
//     this program; the same for 1 MB;
//   - load (GET until the last byte) beside reading the file 256 KiB at a time
//     and sending each piece over a plain loopback socket;
//   - the well-formedness check beside memcpy, and as a share of the save;
//   - heartbeat and asset requests under wrk load beside nginx serving the
//     same files from disk;
//   - idle memory, peak memory over a 30 MiB save and five loads, start to first answer of
//     the install copy, and the size of the Windows executable.
// The documents come from bench/generate.mjs. Prints Markdown table rows:
// | figure | value | floor | ratio | target | verdict |
//
//   - the same save and load of a document of over 200 MiB;
//   - the heartbeat's latency while two saves and two loads of 30 MiB run at
//     once, during a save near the body limit, and when 500 loads start
//     together;
//   - a crowd of 2,000 idle connections, 300 trickling 30 MiB saves and an
//     endless chunk extension: the heartbeat's latency, the host's memory,
//     and when each connection was closed beside its deadline (with
//     --short-deadlines, on the test build of the host, whose deadlines are
//     seconds, not a minute).
//
//   host_bench --docs DIR --client DIR [--windows-exe FILE] [--runs N]
//              [--wrk-seconds S] [--wrk-runs N] [--short-deadlines]
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "content_hash.hpp"
#include "host_process.hpp"
#include "limits.hpp"
#include "platform.hpp"
#include "server.hpp"
#include "state_store.hpp"

namespace {

using Clock = std::chrono::steady_clock;

// Processes started here that must not outlive a run that gives up.
std::vector<pid_t> running;

[[noreturn]] void die(const std::string& why) {
    std::fprintf(stderr, "host_bench: %s\n", why.c_str());
    for (pid_t pid : running) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    std::exit(1);
}

// A process started here has ended: its id may be given to another one.
void forget(pid_t pid) {
    running.erase(std::remove(running.begin(), running.end(), pid), running.end());
}

double msSince(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double medianMs(int runs, const std::function<void()>& once) {
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        auto t0 = Clock::now();
        once();
        ms.push_back(msSince(t0));
    }
    return median(ms);
}

std::string fmt(const char* format, double value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, format, value);
    return buf;
}

// One row of the table. An empty floor or target leaves its cells blank.
void row(const std::string& figure, const std::string& value, const std::string& floor,
         const std::string& ratio, const std::string& target, const std::string& verdict) {
    std::printf("| %s | %s | %s | %s | %s | %s |\n", figure.c_str(), value.c_str(), floor.c_str(),
                ratio.c_str(), target.c_str(), verdict.c_str());
    std::fflush(stdout);
}

const char* verdict(bool met) {
    return met ? "met" : "MISSED";
}

std::string readBytes(const fs::path& file) {
    std::string bytes;
    if (platform::readWholeFile(file, bytes)) die("cannot read " + file.string());
    return bytes;
}

// ---------------------------------------------------------------- a lean client

bool sendAll(int fd, std::string_view head, std::string_view body) {
    std::size_t done = 0, total = head.size() + body.size();
    while (done < total) {
        iovec parts[2];
        int n = 0;
        if (done < head.size()) {
            parts[n++] = {const_cast<char*>(head.data() + done), head.size() - done};
            parts[n++] = {const_cast<char*>(body.data()), body.size()};
        } else {
            std::size_t at = done - head.size();
            parts[n++] = {const_cast<char*>(body.data() + at), body.size() - at};
        }
        msghdr msg{};
        msg.msg_iov = parts;
        msg.msg_iovlen = static_cast<std::size_t>(n);
        ssize_t sent = ::sendmsg(fd, &msg, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent <= 0) return false;
        done += static_cast<std::size_t>(sent);
    }
    return true;
}

struct Answer {
    int status = 0;
    std::size_t bodyBytes = 0;
};

// One request on a new connection, the answer read to its end and counted,
// not kept: what a browser's network stack would do before handing it on.
Answer request(std::uint16_t port, const std::string& method, const std::string& target,
               std::string_view body = {}) {
    Answer answer;
    int fd = connectLoopback(port);
    if (fd < 0) return answer;
    std::string head =
        method + " " + target + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) + "\r\n";
    if (method == "POST") head += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    head += "Connection: close\r\n\r\n";
    if (!sendAll(fd, head, body)) {
        ::close(fd);
        return answer;
    }
    static thread_local std::vector<char> buf(1 << 18);
    std::string header;
    std::size_t length = 0;
    bool inBody = false;
    ssize_t n;
    while ((n = ::recv(fd, buf.data(), buf.size(), 0)) > 0) {
        if (inBody) {
            answer.bodyBytes += static_cast<std::size_t>(n);
        } else {
            header.append(buf.data(), static_cast<std::size_t>(n));
            std::size_t end = header.find("\r\n\r\n");
            if (end == std::string::npos) continue;
            inBody = true;
            answer.bodyBytes = header.size() - end - 4;
            header.resize(end);
            if (header.rfind("HTTP/1.1 ", 0) == 0) answer.status = std::atoi(header.c_str() + 9);
            std::size_t cl = header.find("Content-Length: ");
            if (cl != std::string::npos)
                length = std::strtoull(header.c_str() + cl + 16, nullptr, 10);
        }
        if (inBody && answer.bodyBytes >= length) break;
    }
    ::close(fd);
    if (answer.bodyBytes != length) answer.status = 0;
    return answer;
}

// ---------------------------------------------------------------- floors

// Writes `expected` bytes (by `write`, given the sending socket) from one
// thread and reads them all on another over a plain loopback connection, the
// reader counting them as the lean client does.
void overLoopback(std::size_t expected, const std::function<void(int)>& write) {
    int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (::bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(listener, 1) != 0 ||
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
        die("cannot listen on loopback");
    std::thread reader([&] {
        int c = connectLoopback(ntohs(addr.sin_port));
        if (c < 0) die("connect");
        std::vector<char> buf(1 << 18);
        std::size_t total = 0;
        ssize_t n;
        while ((n = ::recv(c, buf.data(), buf.size(), 0)) > 0) total += static_cast<std::size_t>(n);
        if (total != expected) die("short loopback read");
        ::close(c);
    });
    int s = ::accept(listener, nullptr, nullptr);
    write(s);
    ::close(s);
    reader.join();
    ::close(listener);
}

void sendOverLoopback(const std::string& bytes) {
    overLoopback(bytes.size(), [&](int s) {
        if (!sendAll(s, {}, bytes)) die("loopback send");
    });
}

// Reads a file a piece at a time into one buffer and sends each piece over
// loopback: the least work of a load.
void readAndSendOverLoopback(const fs::path& file, std::size_t size) {
    static std::vector<char> piece(256 * 1024);  // as the host reads
    overLoopback(size, [&](int s) {
        platform::File in;
        if (platform::openForReading(file, in)) die("the floor's read failed");
        for (;;) {
            std::size_t got = 0;
            if (in.read(piece.data(), piece.size(), got)) die("the floor's read failed");
            if (got == 0) break;
            if (!sendAll(s, {}, std::string_view(piece.data(), got))) die("loopback send");
        }
    });
}

// ---------------------------------------------------------------- processes

// A field of /proc/<pid>/status in KiB (VmRSS, VmHWM).
long statusKiB(pid_t pid, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field + ":", 0) == 0) return std::atol(line.c_str() + field.size() + 1);
    return -1;
}

// Starts a program with arguments and an environment; its process id.
pid_t spawn(const std::vector<std::string>& args, const std::vector<std::string>& env,
            const fs::path& workDir, const fs::path& output = "/dev/null") {
    std::string why;
    pid_t pid = startProgram(args, env, workDir, output, &why);
    if (pid < 0) die(why);
    return pid;
}

// From starting the install copy to its first successful answer, in ms.
double startToFirstAnswer(const fs::path& binary) {
    HostProcess layout(binary);  // the data directory, install copy and stand-ins
    std::vector<std::string> env = layout.environment();
    auto t0 = Clock::now();
    pid_t pid = spawn({layout.installCopy().string()}, env, layout.root());
    running.push_back(pid);
    double ms = -1;
    while (msSince(t0) < 10000) {
        if (auto port = listeningPortOf(pid)) {
            if (request(*port, "GET", "/").status == 200) {
                ms = msSince(t0);
                break;
            }
        }
        if (::waitpid(pid, nullptr, WNOHANG) == pid) {
            pid = -1;
            break;
        }
    }
    stopProcess(pid);
    forget(running.back());
    if (ms < 0) die("the install copy gave no answer");
    return ms;
}

// ---------------------------------------------------------------- wrk and nginx

struct WrkFigures {
    double requestsPerSecond = 0;
    double p99Ms = 0;
    long errors = 0;
};

double wrkTimeMs(const std::string& text) {
    double value = std::atof(text.c_str());
    if (text.find("us") != std::string::npos) return value / 1000;
    if (text.find("ms") != std::string::npos) return value;
    if (text.find('m') != std::string::npos) return value * 60000;
    return value * 1000;  // seconds
}

WrkFigures runWrk(const std::string& url, const fs::path& script, int seconds,
                  const fs::path& scratch) {
    fs::path out = scratch / "wrk.out";
    std::vector<std::string> args = {"/usr/bin/wrk", "-t2", "-c50",
                                     "-d" + std::to_string(seconds) + "s", "--latency"};
    if (!script.empty()) args.insert(args.end(), {"-s", script.string()});
    args.push_back(url);
    pid_t pid = spawn(args, environmentWith({}), scratch, out);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) die("wrk failed on " + url);

    WrkFigures f;
    std::ifstream in(out);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string first;
        words >> first;
        if (first == "99%") {
            std::string t;
            words >> t;
            f.p99Ms = wrkTimeMs(t);
        } else if (first == "Requests/sec:") {
            words >> f.requestsPerSecond;
        } else if (first == "Non-2xx") {
            f.errors += std::atol(line.substr(line.rfind(':') + 1).c_str());
        } else if (first == "Socket") {
            // Socket errors: connect 0, read 0, write 0, timeout 0
            std::string word;
            long n;
            char comma;
            words >> word;  // "errors:"
            while (words >> word >> n) {
                f.errors += n;
                words >> comma;
            }
        }
    }
    return f;
}

WrkFigures medianWrk(int runs, const std::function<WrkFigures()>& once) {
    std::vector<double> rps, p99;
    long errors = 0;
    for (int i = 0; i < runs; ++i) {
        WrkFigures f = once();
        rps.push_back(f.requestsPerSecond);
        p99.push_back(f.p99Ms);
        errors += f.errors;
    }
    return {median(rps), median(p99), errors};
}

std::uint16_t freePort() {
    for (;;) {
        int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        ::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len);
        ::close(s);
        std::uint16_t port = ntohs(addr.sin_port);
        if (port < kFirstPort || port > kLastPort) return port;
    }
}

// nginx serving the client's files from disk on a loopback port of its own,
// and answering the heartbeat path with "OK", as a floor for the host.
struct Nginx {
    pid_t pid = -1;
    std::uint16_t port = 0;

    bool start(const fs::path& clientDir, const fs::path& scratch) {
        port = freePort();
        fs::path prefix = scratch / "nginx";
        fs::create_directories(prefix / "logs");
        std::ofstream conf(prefix / "nginx.conf");
        conf << "daemon off;\nworker_processes auto;\npid " << (prefix / "nginx.pid").string()
             << ";\nerror_log " << (prefix / "logs" / "error.log").string()
             << " warn;\nevents { worker_connections 1024; }\nhttp {\n"
             << "  include /etc/nginx/mime.types;\n  access_log off;\n  sendfile on;\n"
             << "  tcp_nodelay on;\n  keepalive_requests 1000000;\n"
             << "  client_body_temp_path " << (prefix / "body").string() << ";\n"
             << "  proxy_temp_path " << (prefix / "proxy").string() << ";\n"
             << "  fastcgi_temp_path " << (prefix / "fastcgi").string() << ";\n"
             << "  uwsgi_temp_path " << (prefix / "uwsgi").string() << ";\n"
             << "  scgi_temp_path " << (prefix / "scgi").string() << ";\n"
             << "  server {\n    listen 127.0.0.1:" << port << ";\n"
             << "    root " << fs::absolute(clientDir).string() << ";\n"
             << "    location = /api/heartbeat { default_type text/plain; return 200 \"OK\"; }\n"
             << "  }\n}\n";
        conf.close();
        pid =
            spawn({"/usr/sbin/nginx", "-p", prefix.string(), "-c", (prefix / "nginx.conf").string(),
                   "-e", (prefix / "logs" / "error.log").string()},
                  environmentWith({}), prefix, prefix / "logs" / "stdout.log");
        running.push_back(pid);
        for (int i = 0; i < 500; ++i) {
            if (request(port, "GET", "/hardware-app.js").status == 200) return true;
            if (::waitpid(pid, nullptr, WNOHANG) == pid) {
                forget(pid);
                pid = -1;
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    ~Nginx() {
        // SIGQUIT: the master ends its workers and then itself.
        if (pid <= 0) return;
        ::kill(pid, SIGQUIT);
        if (!waitForExit(pid, std::chrono::seconds(3))) stopProcess(pid);
        forget(pid);
    }
};

// The document `copies` times over in one JSON array.
constexpr int kBigCopies = 7;
std::string manyCopies(const std::string& doc, int copies) {
    std::string out;
    out.reserve(doc.size() * copies + copies + 1);
    out += '[';
    for (int i = 0; i < copies; ++i) {
        if (i) out += ',';
        out += doc;
    }
    out += ']';
    return out;
}

double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    std::size_t at = static_cast<std::size_t>(p * (values.size() - 1) + 0.5);
    return values[std::min(at, values.size() - 1)];
}

// Waits up to `ms` for a connection to have something to read (or to be closed).
bool readable(int fd, int ms) {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, ms) == 1;
}

// Heartbeats on new connections, one every 5 ms, until `done` is set: the
// latency of each.
std::vector<double> beatsUntil(std::uint16_t port, const std::atomic<bool>& done) {
    std::vector<double> beats;
    while (!done) {
        auto t0 = Clock::now();
        if (request(port, "POST", "/api/heartbeat").status != 200)
            die("a heartbeat was not answered");
        beats.push_back(msSince(t0));
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return beats;
}

// The heartbeat's latency while `load` runs on other threads.
std::vector<double> beatsDuring(std::uint16_t port, const std::function<void()>& load) {
    std::atomic<bool> done{false};
    std::vector<double> beats;
    std::thread beating([&] { beats = beatsUntil(port, done); });
    load();
    done = true;
    beating.join();
    return beats;
}

// Sends, on connections of its own and one after another, a chunked save
// whose chunk-size line never ends (a chunk extension without end), until
// `stop` is set: each time the host refuses one, the next one starts.
void endlessChunkExtension(std::uint16_t port, const std::atomic<bool>& stop) {
    const std::string head = "POST /api/state HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) +
                             "\r\nTransfer-Encoding: chunked\r\n\r\n1;x=";
    const std::string more(64 * 1024, 'e');
    while (!stop) {
        int fd = connectLoopback(port);
        if (fd < 0) die("the endless chunk extension could not connect");
        timeval tv{0, 200000};
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
        bool going = sendAll(fd, head, {});
        while (going && !stop && !readable(fd, 0)) going = sendAll(fd, more, {});
        ::close(fd);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

// A fresh host with 2,000 idle kept-alive connections (each served one
// heartbeat), 300 saves that declare the 30 MiB document, send part of it
// and then trickle two bytes at a time (every 10 s; every 0.5 s on the test
// build), and an endless chunk extension: heartbeats on new connections
// meanwhile, the host's memory, and when the host closed each connection
// beside its deadline (a save that trickles: its least rate).
void crowd(std::size_t declared, const char* binary, bool shortDeadlines) {
    constexpr int kIdle = 2000, kTrickling = 300, kBeats = 300;
    // The deadlines of that build (limits.cpp).
    const double idleDeadline = shortDeadlines ? 3000 : 60000;
    const double leastRateDue =
        std::max(shortDeadlines ? 3000.0 : 60000.0, declared / 1048576.0 * 1000);
    const auto trickleEvery = std::chrono::milliseconds(shortDeadlines ? 500 : 10000);
    const std::size_t sentFirst = std::min<std::size_t>(4u << 20, declared / 2);
    const double slack = 1000;
    platform::raiseDescriptorLimit();
    HostProcess host(binary);
    std::string why;
    if (!host.start(&why)) die(why);
    running.push_back(host.pid());
    const std::uint16_t port = host.port();
    const std::string hostLine = "Host: 127.0.0.1:" + std::to_string(port) + "\r\n";

    struct Conn {
        int fd;
        bool trickling;
        Clock::time_point quiet;  // idle: the answer; trickling: the first byte
        double closedAfter = -1;  // ms from `quiet` to the host's close
        bool refused = false;     // a save answered at once (the server is busy)
    };
    std::vector<Conn> conns;
    conns.reserve(kIdle + kTrickling);
    for (int i = 0; i < kIdle; ++i) {
        int fd = connectLoopback(port);
        if (fd < 0) die("cannot open the idle connections");
        std::string beat =
            "POST /api/heartbeat HTTP/1.1\r\n" + hostLine + "Content-Length: 0\r\n\r\n";
        if (!sendAll(fd, beat, {})) die("cannot send on an idle connection");
        // The answer's head and its body, "OK".
        char buf[1024];
        std::string got;
        while (got.size() < 6 || got.compare(got.size() - 6, 6, "\r\n\r\nOK") != 0) {
            ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0) die("an idle connection's heartbeat was not answered");
            got.append(buf, static_cast<std::size_t>(n));
        }
        conns.push_back({fd, false, Clock::now()});
    }
    const std::string part = "[\"" + std::string(sentFirst - 2, 'p');
    for (int i = 0; i < kTrickling; ++i) {
        int fd = connectLoopback(port);
        if (fd < 0) die("cannot open the trickling saves");
        std::string head = "POST /api/state HTTP/1.1\r\n" + hostLine +
                           "Content-Length: " + std::to_string(declared) + "\r\n\r\n";
        auto began = Clock::now();
        if (!sendAll(fd, head, {})) die("cannot send a trickling save");
        // A save the host takes gets its first part; one it refuses, nothing more.
        if (!readable(fd, 20)) {
            timeval tv{1, 0};
            ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
            sendAll(fd, part, {});
        }
        conns.push_back({fd, true, began});
    }
    std::atomic<bool> stopAttack{false};
    std::thread attacker([&] { endlessChunkExtension(port, stopAttack); });

    std::vector<double> beats;
    for (int i = 0; i < kBeats; ++i) {
        auto t0 = Clock::now();
        if (request(port, "POST", "/api/heartbeat").status != 200)
            die("a heartbeat was not answered");
        beats.push_back(msSince(t0));
    }
    long rss = statusKiB(host.pid(), "VmRSS");

    // When each connection is closed: read until the end (a save may be
    // answered first), trickling meanwhile, for at most the longest deadline
    // and its slack.
    auto start = Clock::now();
    auto nextTrickle = start + trickleEvery;
    std::size_t open = conns.size();
    std::vector<pollfd> fds;
    const double watch = std::max(idleDeadline, leastRateDue) + 2 * slack;
    while (open > 0 && msSince(start) < watch) {
        if (Clock::now() >= nextTrickle) {
            nextTrickle += trickleEvery;
            for (const Conn& c : conns)
                if (c.trickling && c.closedAfter < 0)
                    ::send(c.fd, "pp", 2, MSG_NOSIGNAL | MSG_DONTWAIT);
        }
        fds.clear();
        for (const Conn& c : conns) fds.push_back({c.closedAfter < 0 ? c.fd : -1, POLLIN, 0});
        rss = std::max(rss, statusKiB(host.pid(), "VmRSS"));
        if (::poll(fds.data(), fds.size(), 100) <= 0) continue;
        for (std::size_t i = 0; i < conns.size(); ++i) {
            if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            char buf[4096];
            ssize_t n = ::recv(conns[i].fd, buf, sizeof buf, MSG_DONTWAIT);
            if (n > 0 && std::string_view(buf, static_cast<std::size_t>(n)).find(" 503 ") !=
                             std::string_view::npos)
                conns[i].refused = true;
            if (n > 0 || (n < 0 && (errno == EAGAIN || errno == EINTR))) continue;
            conns[i].closedAfter =
                std::chrono::duration<double, std::milli>(Clock::now() - conns[i].quiet).count();
            --open;
        }
    }
    stopAttack = true;
    attacker.join();
    // VmHWM is brought up to date only now and then: the larger of it and
    // the samples taken meanwhile.
    long peak = std::max(rss, statusKiB(host.pid(), "VmHWM"));
    double idleLatest = 0, trickleLatest = 0;
    int idleLeft = 0, trickleLeft = 0, refused = 0;
    for (const Conn& c : conns) {
        ::close(c.fd);
        refused += c.refused ? 1 : 0;
        if (c.closedAfter < 0)
            ++(c.trickling ? trickleLeft : idleLeft);
        else if (c.trickling && !c.refused)
            trickleLatest = std::max(trickleLatest, c.closedAfter);
        else if (!c.trickling)
            idleLatest = std::max(idleLatest, c.closedAfter);
    }
    host.stop();
    forget(running.back());

    const std::string what =
        std::to_string(kIdle) + " idle connections, " + std::to_string(kTrickling) + " trickling " +
        fmt("%.1f MiB", declared / 1048576.0) + " saves and an endless chunk extension";
    double p99 = percentile(beats, 0.99);
    row("heartbeat (a new connection each) with " + what,
        fmt("p99 %.1f ms", p99) + fmt(", median %.1f ms", percentile(beats, 0.5)) + ", " +
            std::to_string(kBeats) + " beats",
        "", "", "p99 < 50 ms", verdict(p99 < 50));
    row("host memory with " + what, fmt("peak %.1f MiB", peak / 1024.0), "", "", "< 64 MiB",
        verdict(peak < 64 * 1024));
    std::string build = shortDeadlines ? " (test build of the host: deadlines of 3 s)" : "";
    row("trickling saves closed (beyond the saves taken at once: 503 at once; the rest at their "
        "least rate)" +
            build,
        trickleLeft ? std::to_string(trickleLeft) + " never closed"
                    : std::to_string(refused) + " refused at once" +
                          fmt(", the rest closed, the last %.0f ms", trickleLatest) +
                          fmt(" after its first byte (due %.0f ms)", leastRateDue),
        "", "", "within the due time",
        verdict(!trickleLeft && trickleLatest <= leastRateDue + slack));
    row("idle connections closed (beyond the cap at once, the rest when idle too long)" + build,
        idleLeft ? std::to_string(idleLeft) + " never closed"
                 : fmt("all, the last %.0f ms", idleLatest) +
                       fmt(" after its last byte (deadline %.0f ms)", idleDeadline),
        "", "", "within the deadline", verdict(!idleLeft && idleLatest <= idleDeadline + slack));
}

// The heartbeat answered while the disk threads are busy: two saves and two
// loads of the 30 MiB document at once, a save near the body limit, and 500
// loads started together.
void heartbeatUnderLoad(const std::string& doc, const std::string& nearLimit) {
    HostProcess host(HOST_BINARY);
    std::string why;
    if (!host.start(&why)) die(why);
    running.push_back(host.pid());
    const std::uint16_t port = host.port();
    if (request(port, "POST", "/api/state", doc).status != 200) die("the save was refused");

    auto savesAndLoads = [&] {
        std::vector<std::thread> work;
        for (int i = 0; i < 4; ++i)
            work.emplace_back([&, i] {
                for (int round = 0; round < 3; ++round) {
                    Answer a = i < 2 ? request(port, "POST", "/api/state", doc)
                                     : request(port, "GET", "/api/state");
                    if (a.status != 200) die("a save or load under load failed");
                }
            });
        for (auto& t : work) t.join();
    };
    auto bigSave = [&] {
        if (request(port, "POST", "/api/state", nearLimit).status != 200)
            die("the save near the limit was refused");
    };
    auto loadsTogether = [&] {
        std::vector<int> fds;
        std::string get = "GET /api/state HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) +
                          "\r\nConnection: close\r\n\r\n";
        for (int i = 0; i < 500; ++i) {
            int fd = connectLoopback(port);
            if (fd < 0) die("cannot open the loads");
            fds.push_back(fd);
        }
        for (int fd : fds)
            if (!sendAll(fd, get, {})) die("cannot send a load");
        // Each has begun to be answered (or 10 s have passed).
        auto until = Clock::now() + std::chrono::seconds(10);
        for (int fd : fds) {
            int left = static_cast<int>(
                std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now())
                    .count());
            readable(fd, std::max(0, left));
            ::close(fd);
        }
    };
    std::vector<double> a = beatsDuring(port, savesAndLoads);
    std::vector<double> b = beatsDuring(port, bigSave);
    // The 500 loads are of the shop's document again.
    if (request(port, "POST", "/api/state", doc).status != 200) die("the save was refused");
    std::vector<double> c = beatsDuring(port, loadsTogether);
    host.stop();
    forget(running.back());
    double pa = percentile(a, 0.99), pb = percentile(b, 0.99), pc = percentile(c, 0.99);
    row("heartbeat p99 (a new connection every 5 ms) during two saves and two loads of " +
            fmt("%.1f MiB", doc.size() / 1048576.0) + "; a save of " +
            fmt("%.1f MiB", nearLimit.size() / 1048576.0) + "; 500 loads started together",
        fmt("%.1f ms", pa) + fmt("; %.1f ms", pb) + fmt("; %.1f ms", pc) + " (" +
            std::to_string(a.size() + b.size() + c.size()) + " beats)",
        "", "", "p99 < 50 ms each", verdict(pa < 50 && pb < 50 && pc < 50));
}

std::string clientVersionQuery() {
    return "?v=" + std::string(PROJECT_VERSION);
}

}  // namespace

int main(int argc, char** argv) {
    fs::path docs, clientDir, windowsExe;
    int runs = 5, wrkSeconds = 10, wrkRuns = 1;
    bool shortDeadlines = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&]() -> std::string {
            if (i + 1 >= argc) die("missing value after " + a);
            return argv[++i];
        };
        if (a == "--docs")
            docs = next();
        else if (a == "--client")
            clientDir = next();
        else if (a == "--windows-exe")
            windowsExe = next();
        else if (a == "--runs")
            runs = std::max(1, std::atoi(next().c_str()));
        else if (a == "--wrk-seconds")
            wrkSeconds = std::max(1, std::atoi(next().c_str()));
        else if (a == "--wrk-runs")
            wrkRuns = std::max(1, std::atoi(next().c_str()));
        else if (a == "--short-deadlines")
            shortDeadlines = true;
        else
            die("usage: host_bench --docs DIR --client DIR [--windows-exe FILE] [--runs N] "
                "[--wrk-seconds S] [--wrk-runs N] [--short-deadlines]");
    }
    if (docs.empty() || clientDir.empty()) die("--docs and --client are needed");

    const std::string doc = readBytes(docs / "shop-30mib.json");
    const std::string small = readBytes(docs / "shop-1mb.json");
    if (doc.size() > kBodyLimit) die("the 30 MiB document is above the body limit");
    if (!isWellFormedJson(doc) || !isWellFormedJson(small)) die("a document is not well-formed");
    const std::string mib = fmt("%.1f MiB", doc.size() / 1048576.0);
    const std::string mb = fmt("%.1f MB", small.size() / 1e6);

    HostProcess host(HOST_BINARY);
    std::string why;
    if (!host.start(&why)) die(why);
    const pid_t hostPid = host.pid();
    running.push_back(hostPid);
    const std::uint16_t port = host.port();
    fs::path scratch = host.root() / "bench";
    fs::create_directories(scratch);

    // The well-formedness check beside memcpy.
    volatile bool sink = false;
    int checkRuns = std::max(runs, 5);
    double check = medianMs(checkRuns, [&] { sink = isWellFormedJson(doc); });
    std::string copy(doc.size(), '\0');
    double copyMs = medianMs(checkRuns, [&] {
        std::memcpy(copy.data(), doc.data(), doc.size());
        sink = copy[copy.size() / 2] == 'x';
    });
    // Save and load, each beside its floor. The save's floor is what any
    // save must do: move the bytes over loopback, then write, flush and
    // rename them; the load's, read the file and send it over loopback.
    const std::string big = manyCopies(doc, kBigCopies);
    const std::string bigSize = fmt("%.1f MiB", big.size() / 1048576.0);
    double saveShare = 0, loadShare = 0;
    for (const std::string* bytes : {&doc, &small, &big}) {
        const bool target = bytes != &small;
        const int n = bytes == &big ? std::min(runs, 3) : runs;
        const std::string size = bytes == &doc   ? mib
                                 : bytes == &big ? bigSize + " (" + std::to_string(kBigCopies) +
                                                       " copies of the shop in one array)"
                                                 : mb;
        double save = medianMs(n, [&] {
            if (request(port, "POST", "/api/state", *bytes).status != 200)
                die("the save was refused");
        });
        double write = medianMs(n, [&] {
            if (platform::writeFileDurable(scratch / "state.json.tmp", *bytes, 0600) ||
                platform::replaceFile(scratch / "state.json.tmp", scratch / "state.json"))
                die("the floor's save failed");
        });
        double send = medianMs(n, [&] { sendOverLoopback(*bytes); });
        double floor = write + send;
        row("save of " + size + " (POST until the answer)", fmt("%.1f ms", save),
            fmt("%.1f ms send over loopback", send) + fmt(" + %.1f ms write, flush, rename", write),
            fmt("%.2f x", save / floor), target ? "<= 1.5 x" : "",
            target ? verdict(save <= 1.5 * floor) : "");
        if (bytes == &doc) {
            saveShare = save;
            // The save's own steps one after the other, each timed alone.
            double parts = send + check + write;
            row("  its steps in sequence: loopback send, check, write", fmt("%.1f ms", parts),
                fmt("%.1f ms", send) + fmt(" + %.1f ms", check) + fmt(" + %.1f ms", write),
                fmt("%.2f x", parts / floor), "", "");
        }

        double load = medianMs(n, [&] {
            Answer a = request(port, "GET", "/api/state");
            if (a.status != 200 || a.bodyBytes != bytes->size())
                die("the load did not return the document");
        });
        floor =
            medianMs(n, [&] { readAndSendOverLoopback(scratch / "state.json", bytes->size()); });
        if (bytes == &doc) loadShare = load;
        row("load of " + size + " (GET until the last byte)", fmt("%.1f ms", load),
            fmt("%.1f ms read, send over loopback 256 KiB at a time", floor),
            fmt("%.2f x", load / floor), target ? "<= 1.3 x" : "",
            target ? verdict(load <= 1.3 * floor) : "");
    }
    // The large document goes: what follows saves the shop again.
    std::error_code gone;
    fs::remove(scratch / "state.json", gone);

    // The tag: the hash of the stored bytes, worked out while a save writes
    // them and while a load of an unknown version reads them.
    double tagMs = medianMs(checkRuns, [&] { sink = hashOf(doc) == 0; });
    row("tag (hash) of " + mib,
        fmt("%.1f ms", tagMs) + fmt(" (%.0f MB/s)", doc.size() / 1e3 / tagMs), "", "", "", "");
    row("tag as a share of the save of " + mib, fmt("%.1f %%", 100 * tagMs / saveShare), "", "",
        "< 5 %", verdict(tagMs < 0.05 * saveShare));
    // A load hashes the file only when this host has neither read nor
    // stored that version (another process replaced it): then it costs this
    // much more.
    row("tag as a share of the load of " + mib + " (when the version is new to the host)",
        fmt("%.1f %%", 100 * tagMs / loadShare), "", "", "< 5 %",
        verdict(tagMs < 0.05 * loadShare));

    row("well-formedness check of " + mib,
        fmt("%.1f ms", check) + fmt(" (%.0f MB/s)", doc.size() / 1e3 / check),
        fmt("%.1f ms memcpy", copyMs) + fmt(" (%.0f MB/s)", doc.size() / 1e3 / copyMs),
        fmt("%.1f x", check / copyMs), "", "");
    row("well-formedness check as a share of the save", fmt("%.0f %%", 100 * check / saveShare), "",
        "", "<= 25 %", verdict(check <= 0.25 * saveShare));

    // Heartbeat and asset under load, beside nginx.
    fs::path postScript = scratch / "post.lua";
    std::ofstream(postScript) << "wrk.method = \"POST\"\n";
    Nginx nginx;
    if (!nginx.start(clientDir, scratch)) die("nginx did not start");
    const std::string asset = "/hardware-app.js" + clientVersionQuery();
    auto hostUrl = [&](const std::string& path) {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    };
    auto nginxUrl = [&](const std::string& path) {
        return "http://127.0.0.1:" + std::to_string(nginx.port) + path;
    };
    WrkFigures beat = medianWrk(wrkRuns, [&] {
        return runWrk(hostUrl("/api/heartbeat"), postScript, wrkSeconds, scratch);
    });
    WrkFigures beatFloor = medianWrk(wrkRuns, [&] {
        return runWrk(nginxUrl("/api/heartbeat"), postScript, wrkSeconds, scratch);
    });
    WrkFigures file =
        medianWrk(wrkRuns, [&] { return runWrk(hostUrl(asset), {}, wrkSeconds, scratch); });
    WrkFigures fileFloor =
        medianWrk(wrkRuns, [&] { return runWrk(nginxUrl(asset), {}, wrkSeconds, scratch); });
    auto load = [](const WrkFigures& f) {
        return fmt("%.0f req/s", f.requestsPerSecond) + fmt(", p99 %.2f ms", f.p99Ms) + ", " +
               std::to_string(f.errors) + " errors";
    };
    row("heartbeat POST under wrk (50 connections)", load(beat), "nginx: " + load(beatFloor),
        fmt("%.2f x", beat.requestsPerSecond / beatFloor.requestsPerSecond),
        "no errors, p99 < 2 ms", verdict(beat.errors == 0 && beat.p99Ms < 2));
    row("asset GET " + asset + " under wrk (50 connections)", load(file),
        "nginx: " + load(fileFloor),
        fmt("%.2f x", file.requestsPerSecond / fileFloor.requestsPerSecond),
        "no errors, p99 < 2 ms, >= 0.5 x nginx",
        verdict(file.errors == 0 && file.p99Ms < 2 &&
                file.requestsPerSecond >= 0.5 * fileFloor.requestsPerSecond));
    host.stop();
    forget(hostPid);

    // Memory: idle after start-up, and the peak of a fresh process over one
    // save and five loads.
    {
        HostProcess fresh(HOST_BINARY);
        if (!fresh.start(&why)) die(why);
        const pid_t freshPid = fresh.pid();
        running.push_back(freshPid);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));  // past opening the page
        long idle = statusKiB(fresh.pid(), "VmRSS");
        if (request(fresh.port(), "POST", "/api/state", doc).status != 200)
            die("the save was refused");
        for (int i = 0; i < 5; ++i)
            if (request(fresh.port(), "GET", "/api/state").bodyBytes != doc.size())
                die("a load failed");
        long peak = statusKiB(fresh.pid(), "VmHWM");
        double bodyKiB = doc.size() / 1024.0;
        row("idle memory (VmRSS after start-up)", fmt("%.1f MiB", idle / 1024.0), "", "",
            "<= 8 MiB", verdict(idle <= 8 * 1024));
        row("peak memory over a " + mib + " save and five loads (VmHWM)",
            fmt("%.1f MiB", peak / 1024.0), mib + " body",
            fmt("body %+.1f MiB", (peak - bodyKiB) / 1024.0), "<= body + 16 MiB",
            verdict(peak <= bodyKiB + 16 * 1024));
        fresh.stop();
        forget(freshPid);
    }

    // A save as near the body limit as copies of the shop come.
    int nearCopies = std::max<int>(1, static_cast<int>(kBodyLimit / (doc.size() + 1)));
    heartbeatUnderLoad(doc, manyCopies(doc, nearCopies));
    crowd(doc.size(), shortDeadlines ? SHORT_LIMITS_HOST_BINARY : HOST_BINARY, shortDeadlines);

    // Start to first answer of the install copy.
    std::vector<double> starts;
    for (int i = 0; i < 2 * runs + 1; ++i) starts.push_back(startToFirstAnswer(HOST_BINARY));
    double start = median(starts);
    row("start to first answer (Linux, install copy)", fmt("%.1f ms", start), "", "", "<= 50 ms",
        verdict(start <= 50));

    if (!windowsExe.empty() && fs::exists(windowsExe)) {
        double mibs = fs::file_size(windowsExe) / 1048576.0;
        row("Windows executable size", fmt("%.2f MiB", mibs), "", "", "<= 3 MiB",
            verdict(mibs <= 3));
    } else {
        row("Windows executable size", "not built", "", "", "<= 3 MiB", "");
    }
    return 0;
}
