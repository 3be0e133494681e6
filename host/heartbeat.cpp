/*
 * Records each page heartbeat's wall-clock second in the shared atomic lastHeartbeat and answers
 * with the stored document's tag. The tag comes either from the disk (handleHeartbeat) or at once
 * from what the host already knows (heartbeatAtOnce). watchHeartbeats reads that same atomic on
 * every tick, and its loop ends once more than 100 seconds have passed since the later of the last
 * beat and the last tick that followed a sleep.
 */
#include "heartbeat.hpp"

#include <algorithm>
#include <chrono>
#include <optional>

#include "state_store.hpp"

std::atomic<std::int64_t> lastHeartbeat{0};

std::int64_t unixNow() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

namespace {

Response beat(const std::optional<std::string>& tag) {
    lastHeartbeat.store(unixNow());
    Response res;
    res.setHeader("Content-Type", "text/plain; charset=utf-8");
    if (tag) res.setHeader("X-State-ETag", *tag);
    res.body = "OK";
    return res;
}

}  // namespace

Response handleHeartbeat(const Request& req, const std::filesystem::path& dataDir) {
    if (req.method != "POST") return errorResponse(405, "METHOD_NOT_ALLOWED");
    std::string tag;
    // A truthy result from currentTag still records the beat, but the answer then carries no
    // X-State-ETag header.
    if (currentTag(dataDir, tag)) return beat(std::nullopt);
    return beat(tag);
}

std::optional<Response> heartbeatAtOnce(const Request& req, const std::filesystem::path& dataDir) {
    if (req.method != "POST") return errorResponse(405, "METHOD_NOT_ALLOWED");
    std::optional<std::string> tag = knownCurrentTag(dataDir);
    // The caller must then fall back to handleHeartbeat; the beat has not been recorded yet on
    // this path.
    if (!tag) return std::nullopt;
    return beat(tag);
}

bool heartbeatLost(std::int64_t now, std::int64_t last) {
    // Strictly greater: with last at 1000, a now of 1100 is still alive and 1101 is lost.
    return now - last > 100;
}

int watchHeartbeats(const std::function<void()>& waitForTick,
                    const std::function<std::int64_t()>& now,
                    const std::function<std::int64_t()>& sinceBootMs,
                    const std::atomic<std::int64_t>& last) {
    std::int64_t previousTick = sinceBootMs();
    std::optional<std::int64_t> graceFrom;  // wall-clock time of the last tick after a sleep
    // ticks starts at 1, so the count returned includes the tick that found the loss.
    for (int ticks = 1;; ++ticks) {
        waitForTick();
        std::int64_t tick = sinceBootMs();
        std::int64_t wall = now();
        // A gap of over 30000 ms on the clock that runs during sleep marks a sleep; ticks at 15000
        // and 95000 ms set graceFrom to the second tick's wall time.
        if (tick - previousTick > kSleptAfterSeconds * 1000) graceFrom = wall;
        previousTick = tick;
        // graceFrom stays set for all later ticks; the max lets any newer heartbeat move the
        // reference forward.
        std::int64_t since = graceFrom ? std::max(*graceFrom, last.load()) : last.load();
        if (heartbeatLost(wall, since)) return ticks;
    }
}
