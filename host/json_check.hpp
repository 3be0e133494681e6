// The well-formedness check of a JSON text, fed in pieces as they arrive: a
// loop over the bytes with the open arrays and objects kept on a heap stack
// of at most kJsonDepthLimit entries, so no body can exhaust the C stack or
// make the stack grow with its size, and every state kept between
// pieces, so a piece may end anywhere (inside a string, an escape, a UTF-8
// sequence, a number or a word).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// Arrays and objects nested deeper than this are refused: no document of the
// shop comes near it, and the check's memory stays this small.
inline constexpr std::size_t kJsonDepthLimit = 10'000;

class JsonCheck {
  public:
    // Takes the next piece. False as soon as the bytes so far can no longer
    // begin one well-formed value; later pieces are then refused at once.
    bool feed(std::string_view piece);
    // True when everything fed is exactly one JSON value (in UTF-8) with
    // optional white space around it.
    bool finish() const;

  private:
    enum class State : std::uint8_t {
        Value,        // a value begins (white space first)
        ArrayFirst,   // after "[": a value or "]"
        ObjectFirst,  // after "{": a name or "}"
        Name,         // after "," in an object: a name
        Colon,        // after a name
        AfterValue,   // "," or a closing bracket; at the top only white space
        String,
        Escape,        // after a backslash
        Unicode,       // inside \uXXXX
        Utf8,          // inside a multi-byte character
        Word,          // inside true, false or null
        Minus,         // after "-"
        Zero,          // a leading 0
        Integer,       // digits of the whole part
        Point,         // after "."
        Fraction,      // digits after "."
        Exponent,      // after "e"
        ExponentSign,  // after "e+" or "e-"
        ExponentDigits,
        Failed,
    };
    State state_ = State::Value;
    bool inName_ = false;                    // the string being read is an object member's name
    std::uint8_t left_ = 0;                  // hex digits, continuation bytes or letters still due
    std::uint8_t low_ = 0x80, high_ = 0xBF;  // the range of the next continuation byte
    const char* word_ = nullptr;             // the rest of true, false or null
    std::vector<std::uint8_t> open_;         // '[' or '{' for every enclosing value
    std::size_t depth_ = 0;  // arrays and objects open, the empty one being read too

    void endValue() { state_ = State::AfterValue; }
};

// True when the bytes are exactly one JSON value (in UTF-8) with optional
// white space around it.
bool isWellFormedJson(std::string_view bytes);
