// The page's heartbeat and the watchdog that ends the host once it stops.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

#include "http_message.hpp"

// Wall-clock time of the last accepted heartbeat, in whole Unix seconds.
extern std::atomic<std::int64_t> lastHeartbeat;

// The current wall-clock time in whole Unix seconds.
std::int64_t unixNow();

// Route "/api/heartbeat": a POST records the time and answers "OK".
Response handleHeartbeat(const Request& req);

// True when more than 100 whole seconds have passed since the last heartbeat.
bool heartbeatLost(std::int64_t now, std::int64_t last);

// The watchdog loop: waits for each tick, then compares the clock with the
// last heartbeat, and returns once the heartbeats are lost. Returns the number
// of ticks it waited for.
int watchHeartbeats(const std::function<void()>& waitForTick,
                    const std::function<std::int64_t()>& now,
                    const std::atomic<std::int64_t>& last);
