/*
 * Computes a 64-bit hash of a byte stream fed in pieces. Four lanes take in whole 32-byte stripes,
 * fewer than 32 leftover bytes wait in held_, and digest mixes the lanes, the total length and the
 * held bytes into the result. Bytes are absorbed strictly in stream order, so any split of the
 * same bytes across update calls gives the same digest. digest is const, so it can be taken
 * mid-stream and feeding can continue afterwards.
 */
#include "content_hash.hpp"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::uint64_t kPrime1 = 0x9E3779B185EBCA87ull;
constexpr std::uint64_t kPrime2 = 0xC2B2AE3D27D4EB4Full;
constexpr std::uint64_t kPrime3 = 0x165667B19E3779F9ull;
constexpr std::uint64_t kPrime4 = 0x85EBCA77C2B2AE63ull;
constexpr std::uint64_t kPrime5 = 0x27D4EB2F165667C5ull;

inline std::uint64_t rotl(std::uint64_t x, int r) {
    return (x << r) | (x >> (64 - r));
}

inline std::uint64_t read64(const unsigned char* p) {
    std::uint64_t v;
    std::memcpy(&v, p, 8);
    return v;  // little-endian on every machine the host is built for
}

inline std::uint32_t read32(const unsigned char* p) {
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

inline std::uint64_t round(std::uint64_t acc, std::uint64_t input) {
    acc += input * kPrime2;
    acc = rotl(acc, 31);
    return acc * kPrime1;
}

inline std::uint64_t merge(std::uint64_t acc, std::uint64_t lane) {
    acc ^= round(0, lane);
    return acc * kPrime1 + kPrime4;
}

// Four lanes over whole 32-byte stripes; returns the bytes consumed.
std::size_t stripes(std::uint64_t* lanes, const unsigned char* p, std::size_t n) {
    std::uint64_t a = lanes[0], b = lanes[1], c = lanes[2], d = lanes[3];
    const unsigned char* start = p;
    // Rounds down to whole stripes: for n = 70 this consumes 64 bytes and leaves 6.
    const unsigned char* end = p + (n & ~std::size_t(31));
    for (; p < end; p += 32) {
        a = round(a, read64(p));
        b = round(b, read64(p + 8));
        c = round(c, read64(p + 16));
        d = round(d, read64(p + 24));
    }
    lanes[0] = a, lanes[1] = b, lanes[2] = c, lanes[3] = d;
    return static_cast<std::size_t>(p - start);
}

}  // namespace

ContentHash::ContentHash()
    : lanes_{kPrime1 + kPrime2, kPrime2, 0, std::uint64_t(0) - kPrime1}, held_{} {}

void ContentHash::update(std::string_view bytes) {
    auto p = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t n = bytes.size();
    total_ += n;
    if (heldSize_ > 0) {
        // Held bytes are first topped up to a full stripe so stripes stay aligned with the stream;
        // with 20 held and a 5-byte piece, 25 are held and nothing is absorbed yet.
        std::size_t take = std::min(n, 32 - heldSize_);
        std::memcpy(held_ + heldSize_, p, take);
        heldSize_ += take;
        p += take;
        n -= take;
        if (heldSize_ < 32) return;
        stripes(lanes_, held_, 32);
        heldSize_ = 0;
    }
    std::size_t used = stripes(lanes_, p, n);
    std::memcpy(held_, p + used, n - used);
    heldSize_ = n - used;
}

std::uint64_t ContentHash::digest() const {
    std::uint64_t h;
    // Below 32 bytes in total no stripe was ever absorbed, so the lanes still hold their starting
    // values and are skipped.
    if (total_ >= 32) {
        h = rotl(lanes_[0], 1) + rotl(lanes_[1], 7) + rotl(lanes_[2], 12) + rotl(lanes_[3], 18);
        for (std::uint64_t lane : lanes_) h = merge(h, lane);
    } else {
        h = lanes_[2] + kPrime5;  // the third lane still holds the seed
    }
    h += total_;
    const unsigned char* p = held_;
    std::size_t n = heldSize_;
    // Held bytes are folded in eight at a time, then four, then singly; 13 held bytes take one
    // step of each.
    for (; n >= 8; p += 8, n -= 8) {
        h ^= round(0, read64(p));
        h = rotl(h, 27) * kPrime1 + kPrime4;
    }
    if (n >= 4) {
        h ^= static_cast<std::uint64_t>(read32(p)) * kPrime1;
        h = rotl(h, 23) * kPrime2 + kPrime3;
        p += 4;
        n -= 4;
    }
    for (; n > 0; ++p, --n) {
        h ^= *p * kPrime5;
        h = rotl(h, 11) * kPrime1;
    }
    h ^= h >> 33;
    h *= kPrime2;
    h ^= h >> 29;
    h *= kPrime3;
    h ^= h >> 32;
    return h;
}

std::uint64_t hashOf(std::string_view bytes) {
    ContentHash hash;
    hash.update(bytes);
    return hash.digest();
}
