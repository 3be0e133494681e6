#include "heartbeat.hpp"

#include <chrono>

std::atomic<std::int64_t> lastHeartbeat{0};

std::int64_t unixNow() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

Response handleHeartbeat(const Request& req) {
    if (req.method != "POST") return errorResponse(405, "METHOD_NOT_ALLOWED");
    lastHeartbeat.store(unixNow());
    Response res;
    res.setHeader("Content-Type", "text/plain; charset=utf-8");
    res.body = "OK";
    return res;
}

bool heartbeatLost(std::int64_t now, std::int64_t last) {
    return now - last > 100;
}

int watchHeartbeats(const std::function<void()>& waitForTick,
                    const std::function<std::int64_t()>& now,
                    const std::atomic<std::int64_t>& last) {
    for (int ticks = 1;; ++ticks) {
        waitForTick();
        if (heartbeatLost(now(), last.load())) return ticks;
    }
}
