// A fast 64-bit hash of a byte stream (the xxHash64 algorithm), fed in pieces
// of any size: the stored document's tag is worked out while its bytes go by.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class ContentHash {
  public:
    ContentHash();
    void update(std::string_view bytes);
    std::uint64_t digest() const;

  private:
    std::uint64_t lanes_[4];
    std::uint64_t total_ = 0;
    unsigned char held_[32];
    std::size_t heldSize_ = 0;
};

// The hash of a whole text.
std::uint64_t hashOf(std::string_view bytes);
