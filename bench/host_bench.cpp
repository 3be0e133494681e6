// Benchmark of the host's document path: a save (POST until the answer) and a
// load (GET until the last byte) against a real host process, each beside a
// floor measured in this program with the same bytes (write, flush and rename;
// read the file and send it over a plain loopback socket), and the
// well-formedness check beside memcpy.
//
//   host_bench [--tiny] [--runs N] [--size BYTES]
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "host_process.hpp"
#include "platform.hpp"
#include "shop_document.hpp"
#include "state_store.hpp"

namespace {

using Clock = std::chrono::steady_clock;

double medianMs(int runs, const std::function<void()>& once) {
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        auto t0 = Clock::now();
        once();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

void row(const char* what, double ms, std::size_t bytes) {
    double mbps = bytes / 1e6 / (ms / 1e3);
    std::printf("| %-46s | %10.2f | %10.0f |\n", what, ms, mbps);
}

// CPU time the process has used so far, in milliseconds (user and system).
double cpuMsOf(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string skip;
    for (int i = 3; i < 14; ++i) fields >> skip;  // fields 3..13
    double user = 0, system = 0;
    fields >> user >> system;
    return (user + system) * 1000.0 / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

[[noreturn]] void die(const std::string& why) {
    std::fprintf(stderr, "host_bench: %s\n", why.c_str());
    std::exit(1);
}

// Sends the bytes from one thread and reads them all on another, over loopback.
void sendOverLoopback(const std::string& bytes) {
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
        int c = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (::connect(c, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) die("connect");
        std::vector<char> buf(1 << 16);
        std::size_t total = 0;
        ssize_t n;
        while ((n = ::recv(c, buf.data(), buf.size(), 0)) > 0) total += static_cast<std::size_t>(n);
        if (total != bytes.size()) die("short loopback read");
        ::close(c);
    });
    int s = ::accept(listener, nullptr, nullptr);
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        ssize_t n = ::send(s, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) die("loopback send");
        sent += static_cast<std::size_t>(n);
    }
    ::close(s);
    reader.join();
    ::close(listener);
}

}  // namespace

int main(int argc, char** argv) {
    std::size_t size = 30u << 20;
    int runs = 5;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--tiny") {
            size = 64 << 10;
            runs = 1;
        } else if (a == "--runs" && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else if (a == "--size" && i + 1 < argc) {
            size = std::max<std::size_t>(256, std::strtoull(argv[++i], nullptr, 10));
        } else {
            std::fprintf(stderr, "usage: host_bench [--tiny] [--runs N] [--size BYTES]\n");
            return 2;
        }
    }
    if (size > kBodyLimit) die("the size is above the body limit");

    const std::string doc = makeShopDocument(size);
    if (!isWellFormedJson(doc)) die("the generated document is not well-formed");

    HostProcess host(HOST_BINARY);
    std::string why;
    if (!host.start(&why)) die(why);

    std::printf("Document: %zu bytes (%.1f MiB); median of %d run(s); host on port %u\n\n",
                doc.size(), doc.size() / 1048576.0, runs, host.port());
    std::printf("| %-46s | %10s | %10s |\n", "what", "ms", "MB/s");
    std::printf("|%s|%s|%s|\n", std::string(48, '-').c_str(), std::string(12, '-').c_str(),
                std::string(12, '-').c_str());

    double cpu0 = cpuMsOf(host.pid());
    double post = medianMs(runs, [&] {
        HttpReply r = exchange(host.port(), "POST", "/api/state", {}, doc);
        if (r.status != 200) die("POST answered " + std::to_string(r.status));
    });
    double postCpu = (cpuMsOf(host.pid()) - cpu0) / runs;
    row("save: host POST /api/state until the answer", post, doc.size());

    fs::path floorDir = host.root() / "floor";
    fs::create_directories(floorDir);
    double save = medianMs(runs, [&] {
        if (platform::writeFileDurable(floorDir / "state.json.tmp", doc, 0600) ||
            platform::replaceFile(floorDir / "state.json.tmp", floorDir / "state.json"))
            die("floor save failed");
    });
    row("  floor: write, flush and rename", save, doc.size());

    cpu0 = cpuMsOf(host.pid());
    double get = medianMs(runs, [&] {
        HttpReply r = exchange(host.port(), "GET", "/api/state");
        if (r.status != 200 || r.body.size() != doc.size()) die("GET did not return the document");
    });
    double getCpu = (cpuMsOf(host.pid()) - cpu0) / runs;
    row("load: host GET /api/state until the last byte", get, doc.size());

    double load = medianMs(runs, [&] {
        std::string bytes;
        if (platform::readWholeFile(floorDir / "state.json", bytes)) die("floor read failed");
        sendOverLoopback(bytes);
    });
    row("  floor: read the file, send it over loopback", load, doc.size());

    volatile bool verdict = false;
    double check = medianMs(std::max(runs, 5), [&] { verdict = isWellFormedJson(doc); });
    row("well-formedness check", check, doc.size());
    std::string copy(doc.size(), '\0');
    double copyMs = medianMs(std::max(runs, 5), [&] {
        std::memcpy(copy.data(), doc.data(), doc.size());
        verdict = copy[copy.size() / 2] == 'x';
    });
    row("  floor: memcpy of the same bytes", copyMs, doc.size());
    std::printf("\nHost CPU time (user and system) per save: %.0f ms; per load: %.0f ms\n", postCpu,
                getCpu);
    return 0;
}
