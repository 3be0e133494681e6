// The page's heartbeat and the watchdog that ends the host once it stops.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

#include "http_message.hpp"

// Wall-clock time of the last accepted heartbeat, in whole Unix seconds.
extern std::atomic<std::int64_t> lastHeartbeat;

// The current wall-clock time in whole Unix seconds.
std::int64_t unixNow();

// Route "/api/heartbeat": a POST records the time and answers "OK", with the
// stored document's tag in "X-State-ETag" so that an idle page learns of a
// save made from another window.
Response handleHeartbeat(const Request& req, const std::filesystem::path& dataDir);
// The same answer at once, without the disk, when the host knows the stored
// document's tag already (it does once it has read or stored that version);
// nullopt when only handleHeartbeat can tell it.
std::optional<Response> heartbeatAtOnce(const Request& req, const std::filesystem::path& dataDir);

// True when more than 100 whole seconds have passed since the last heartbeat.
bool heartbeatLost(std::int64_t now, std::int64_t last);

// The watchdog's period, and how late a tick may come before the watchdog
// takes it that the computer slept (the process was suspended) meanwhile.
inline constexpr std::int64_t kTickSeconds = 15;
inline constexpr std::int64_t kSleptAfterSeconds = 2 * kTickSeconds;

// The watchdog loop: waits for each tick, then compares the wall clock with
// the last heartbeat, and returns once the heartbeats are lost. A tick that
// comes more than kSleptAfterSeconds after the one before, on the clock that
// counts on while the computer sleeps (`sinceBootMs`), starts a fresh grace of
// 100 s from that tick: a page that was asleep too gets time for its next
// heartbeat. Returns the number of ticks it waited for.
int watchHeartbeats(const std::function<void()>& waitForTick,
                    const std::function<std::int64_t()>& now,
                    const std::function<std::int64_t()>& sinceBootMs,
                    const std::atomic<std::int64_t>& last);
