/*
 * Checks JSON well-formedness with a byte-driven state machine that can stop at the end of any
 * piece and resume with the next. feed loops over the bytes, and a switch on state_ takes one step
 * at a time: each step consumes bytes and sets the next state, returns true when the piece runs
 * out, or moves to Failed, which then refuses everything after. Containers push '[' or '{' on
 * open_ and are counted in depth_. Strings move into the Escape, Unicode or Utf8 states only when
 * a piece ends inside a sequence. finish accepts only a completed top-level value with no
 * container left open.
 */
#include "json_check.hpp"

#include <cstring>

namespace {

using Byte = unsigned char;

bool isSpace(Byte c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
bool isDigit(Byte c) {
    return c >= '0' && c <= '9';
}
bool isHex(Byte c) {
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
bool isShortEscape(Byte c) {
    return c == '"' || c == '\\' || c == '/' || c == 'b' || c == 'f' || c == 'n' || c == 'r' ||
           c == 't';
}

// True when none of the eight bytes ends a run of plain string text: no
// quote, no backslash, no control character, nothing from 0x80 up. A byte
// below 0x20 lends a borrow to its neighbour, which can only add a false
// alarm where there is a true one already.
bool eightPlainBytes(const Byte* p) {
    constexpr std::uint64_t ones = 0x0101010101010101ull;
    constexpr std::uint64_t highs = 0x8080808080808080ull;
    std::uint64_t w;
    // memcpy reads the eight bytes from any alignment of p.
    std::memcpy(&w, p, sizeof w);
    // The XOR leaves a zero byte exactly where w holds a quote; (quote - ones) & ~quote then sets
    // that byte's high bit.
    std::uint64_t quote = w ^ (ones * '"');
    std::uint64_t backslash = w ^ (ones * '\\');
    // Subtracting 0x20 wraps a control byte past zero and sets its high bit (0x0A gives 0xEA), and
    // or-ing w itself flags every byte from 0x80 up.
    std::uint64_t marks =
        ((quote - ones) & ~quote) | ((backslash - ones) & ~backslash) | (w - ones * 0x20) | w;
    return (marks & highs) == 0;
}

// A byte that begins a UTF-8 sequence: how many continuation bytes follow and
// the range of the first one (no overlong form, no surrogate, nothing above
// U+10FFFF). False for a byte that cannot begin one.
bool utf8Lead(Byte c, std::uint8_t& more, Byte& low, Byte& high) {
    // Continuation bytes default to 80..BF; only the first one after E0, ED, F0 or F4 is narrowed
    // below.
    low = 0x80, high = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        more = 1;
    } else if (c >= 0xE0 && c <= 0xEF) {
        more = 2;
        // E0 80..9F would encode below U+0800, and ED A0..BF would encode the surrogates
        // U+D800..DFFF.
        if (c == 0xE0) low = 0xA0;
        if (c == 0xED) high = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        more = 3;
        // F0 80..8F would encode below U+10000, and F4 90 and up would go past U+10FFFF.
        if (c == 0xF0) low = 0x90;
        if (c == 0xF4) high = 0x8F;
    } else {
        return false;
    }
    return true;
}

void skipSpace(const Byte*& p, const Byte* end) {
    while (p < end && isSpace(*p)) ++p;
}

}  // namespace

bool JsonCheck::feed(std::string_view piece) {
    // Unsigned bytes let the comparisons against 0x80 and above work whatever the signedness of
    // char.
    const Byte* p = reinterpret_cast<const Byte*>(piece.data());
    const Byte* const end = p + piece.size();
    // Setting Failed makes every later call return false at once through the first case.
    auto fail = [this] {
        state_ = State::Failed;
        return false;
    };
    // Each pass runs one state's step; a step returns true where p reaches end, leaving the state
    // for the next piece to resume.
    for (;;) {
        switch (state_) {
            case State::Failed:
                return false;

            case State::Value:
                skipSpace(p, end);
                if (p == end) return true;
                switch (*p++) {
                    case '{':
                        // depth_ is counted before anything is pushed, and an empty container is
                        // counted but never pushed, so open_ never holds more than kJsonDepthLimit
                        // entries; the 10001st nested '[' fails here.
                        if (++depth_ > kJsonDepthLimit) return fail();
                        state_ = State::ObjectFirst;
                        break;
                    case '[':
                        if (++depth_ > kJsonDepthLimit) return fail();
                        state_ = State::ArrayFirst;
                        break;
                    case '"':
                        // With inName_ false, the closing quote ends a value instead of leading to
                        // a colon.
                        inName_ = false;
                        state_ = State::String;
                        break;
                    case 't':
                        // The first letter is consumed already; word_ holds only the letters still
                        // to match.
                        word_ = "rue";
                        state_ = State::Word;
                        break;
                    case 'f':
                        word_ = "alse";
                        state_ = State::Word;
                        break;
                    case 'n':
                        word_ = "ull";
                        state_ = State::Word;
                        break;
                    case '-':
                        state_ = State::Minus;
                        break;
                    case '0':
                        state_ = State::Zero;
                        break;
                    default:
                        // p[-1] is the byte the switch just consumed; here only 1 to 9 can begin a
                        // value.
                        if (!isDigit(p[-1])) return fail();
                        state_ = State::Integer;
                }
                break;

            case State::ArrayFirst:
                skipSpace(p, end);
                if (p == end) return true;
                // An empty array closes at once: depth_ drops back and it becomes a finished value
                // without touching open_.
                if (*p == ']') {
                    ++p;
                    --depth_;
                    endValue();
                    break;
                }
                // The byte is not consumed here; the Value step reads it next.
                open_.push_back('[');
                state_ = State::Value;
                break;

            case State::ObjectFirst:
                skipSpace(p, end);
                if (p == end) return true;
                if (*p == '}') {
                    ++p;
                    --depth_;
                    endValue();
                    break;
                }
                open_.push_back('{');
                state_ = State::Name;
                break;

            case State::Name:
                skipSpace(p, end);
                if (p == end) return true;
                if (*p++ != '"') return fail();
                inName_ = true;
                state_ = State::String;
                break;

            case State::Colon:
                skipSpace(p, end);
                if (p == end) return true;
                if (*p++ != ':') return fail();
                state_ = State::Value;
                break;

            case State::AfterValue:
                skipSpace(p, end);
                if (p == end) return true;
                // With no container open, anything but white space after the top-level value is
                // refused, as in "1 2".
                if (open_.empty()) return fail();  // a second value, or anything else
                if (*p == ',') {
                    ++p;
                    // So "[1,]" fails when the Value step meets ']', and "{"a":1,}" fails in the
                    // Name step.
                    state_ = open_.back() == '[' ? State::Value : State::Name;
                    break;
                }
                // The closing bracket must match the innermost opener; "[1}" fails here.
                if (*p != (open_.back() == '[' ? ']' : '}')) return fail();
                ++p;
                // The state stays AfterValue, so the enclosing container's comma or bracket comes
                // next.
                open_.pop_back();
                --depth_;
                break;

            case State::String: {
                // Plain text eight bytes at a time; escapes and whole UTF-8
                // sequences (a run of Bengali letters) without leaving the
                // loop; the slow states only where a piece ends inside one.
                bool ended = false;
                // Each pass skips plain text, then handles one quote, escape, control byte or
                // UTF-8 sequence.
                while (!ended) {
                    while (end - p >= 8 && eightPlainBytes(p)) p += 8;
                    while (p < end && *p >= 0x20 && *p < 0x80 && *p != '"' && *p != '\\') ++p;
                    if (p == end) return true;
                    Byte c = *p;
                    if (c == '"') {
                        ++p;
                        if (inName_) {
                            state_ = State::Colon;
                        } else {
                            endValue();
                        }
                        ended = true;
                    } else if (c == '\\') {
                        if (end - p >= 2 && p[1] != 'u') {
                            if (!isShortEscape(p[1])) return fail();
                            p += 2;
                            continue;
                        }
                        ++p;
                        state_ = State::Escape;
                        ended = true;
                    } else if (c < 0x20) {
                        return fail();
                    } else {
                        std::uint8_t more;
                        Byte low, high;
                        if (!utf8Lead(c, more, low, high)) return fail();
                        // The lead and all `more` continuation bytes lie in this piece; a
                        // three-byte letter (more 2) needs at least three bytes left.
                        if (end - p > more) {
                            if (p[1] < low || p[1] > high) return fail();
                            for (int i = 2; i <= more; ++i)
                                if (p[i] < 0x80 || p[i] > 0xBF) return fail();
                            p += more + 1;
                            continue;
                        }
                        // The lead is consumed; left_, low_ and high_ carry the sequence into the
                        // next piece.
                        ++p;
                        left_ = more;
                        low_ = low;
                        high_ = high;
                        state_ = State::Utf8;
                        ended = true;
                    }
                }
                break;
            }

            case State::Escape:
                if (p == end) return true;
                if (*p == 'u') {
                    ++p;
                    left_ = 4;
                    state_ = State::Unicode;
                    break;
                }
                if (!isShortEscape(*p++)) return fail();
                state_ = State::String;
                break;

            case State::Unicode:
                for (; left_ > 0; --left_, ++p) {
                    if (p == end) return true;
                    if (!isHex(*p)) return fail();
                }
                state_ = State::String;
                break;

            case State::Utf8:
                for (; left_ > 0; --left_, ++p) {
                    if (p == end) return true;
                    if (*p < low_ || *p > high_) return fail();
                    // Only the first continuation byte has the narrowed range; the rest take
                    // 80..BF.
                    low_ = 0x80, high_ = 0xBF;
                }
                state_ = State::String;
                break;

            case State::Word:
                // word_ advances across pieces, so "tr" followed by "ue" is accepted.
                for (; *word_ != '\0'; ++word_, ++p) {
                    if (p == end) return true;
                    if (*p != static_cast<Byte>(*word_)) return fail();
                }
                endValue();
                break;

            // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)? ; a number ends at
            // the first byte that cannot go on with it, which is then looked
            // at again as what follows the value.
            case State::Minus:
                if (p == end) return true;
                if (!isDigit(*p)) return fail();
                // "-0" goes to Zero, where no further digit may follow: in "01" the number ends at
                // '1', and AfterValue then refuses that byte.
                state_ = *p++ == '0' ? State::Zero : State::Integer;
                break;

            case State::Integer:
                while (p < end && isDigit(*p)) ++p;
                // After the digits, the whole part's end is checked for '.', 'e' or the value's
                // end, just as after a lone zero.
                [[fallthrough]];
            case State::Zero:
                if (p == end) return true;
                if (*p == '.') {
                    ++p;
                    state_ = State::Point;
                } else if (*p == 'e' || *p == 'E') {
                    ++p;
                    state_ = State::Exponent;
                } else {
                    // The byte is not consumed; AfterValue looks at it next.
                    endValue();
                }
                break;

            case State::Point:
                if (p == end) return true;
                if (!isDigit(*p++)) return fail();
                state_ = State::Fraction;
                break;

            case State::Fraction:
                while (p < end && isDigit(*p)) ++p;
                if (p == end) return true;
                if (*p == 'e' || *p == 'E') {
                    ++p;
                    state_ = State::Exponent;
                } else {
                    endValue();
                }
                break;

            case State::Exponent:
                if (p == end) return true;
                if (*p == '+' || *p == '-') {
                    ++p;
                    state_ = State::ExponentSign;
                    break;
                }
                // Without a sign, the ExponentSign step reads the exponent's first digit.
                [[fallthrough]];
            case State::ExponentSign:
                if (p == end) return true;
                if (!isDigit(*p++)) return fail();
                state_ = State::ExponentDigits;
                break;

            case State::ExponentDigits:
                while (p < end && isDigit(*p)) ++p;
                if (p == end) return true;
                endValue();
                break;
        }
    }
}

// A number can end the text with no byte after it, so the number states that already hold a
// complete number count as finished; "1." and "1e" stop in Point or Exponent and fail.
bool JsonCheck::finish() const {
    switch (state_) {
        case State::AfterValue:
        case State::Zero:
        case State::Integer:
        case State::Fraction:
        case State::ExponentDigits:
            // Refuses a text cut off inside a container: "[1" ends in Integer with '[' still on
            // open_.
            return open_.empty();
        default:
            return false;
    }
}

// The whole text is fed as one piece; finish runs only when feed has not failed.
bool isWellFormedJson(std::string_view bytes) {
    JsonCheck check;
    return check.feed(bytes) && check.finish();
}
