// How long the server waits for a peer and how much it takes from one. The
// shipped program is built with the values in limits.cpp; the test build of
// the host (the compile definition VESKO_SHORT_LIMITS, never shipped) has
// short deadlines, a small body limit and small caps, so that the HTTP tests
// can watch each of them act within seconds.
#pragma once

#include <chrono>
#include <cstddef>

// The most a save's body may hold: 256 MiB, kept in package.json
// ("bodyLimit"), where the page's build reads it too (it warns at 80 %).
inline constexpr std::size_t kBodyLimit = VESKO_BODY_LIMIT;

struct Limits {
    std::chrono::milliseconds idle;         // a kept-alive connection with no request
    std::chrono::milliseconds header;       // from the first byte of a request to its last header
    std::chrono::milliseconds bodyStall;    // a request body that makes no progress
    std::chrono::milliseconds bodyAtLeast;  // a body may always take this long in all...
    std::size_t bodyRate;                   // ...or as long as its size at this many bytes a second
    std::chrono::milliseconds answerUnread;  // an answer the peer does not read
    std::size_t bodyLimit;                   // bytes of a save's body, at most (kBodyLimit)
    std::size_t connections;                 // open connections before the oldest idle one goes
    std::size_t uploads;                     // bodies received at once; beyond, a save is refused
    std::size_t uploadMemory;                // bytes of all bodies between the sockets and the disk
};

extern const Limits kLimits;
