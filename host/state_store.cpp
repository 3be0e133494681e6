#include "state_store.hpp"

#include <cstdint>
#include <cstring>
#include <mutex>
#include <vector>

#include "backups.hpp"
#include "platform.hpp"

namespace fs = std::filesystem;

fs::path dataDir() {
    std::optional<fs::path> base = platform::envPath("LOCALAPPDATA");
    if (!base) base = platform::userConfigDir();
    if (!base) base = fs::path(".");
    fs::path dir = (*base / "VeskoHardwareShop").lexically_normal();
    platform::createDirectories(dir);
    return dir;
}

std::error_code readFile(std::string_view name, std::string& out) {
    return platform::readWholeFile(dataDir() / platform::fromUtf8(name), out);
}

std::error_code writeFile(std::string_view name, std::string_view bytes,
                          const std::function<void()>& beforeReplace) {
    // One save at a time: overlapping saves would share the temporary file.
    static std::mutex saving;
    std::lock_guard<std::mutex> lock(saving);
    fs::path temporary = dataDir() / platform::fromUtf8(std::string(name) + ".tmp");
    fs::path final = dataDir() / platform::fromUtf8(name);
    if (auto ec = platform::writeFileDurable(temporary, bytes, 0600)) return ec;
    if (beforeReplace) beforeReplace();
    return platform::replaceFile(temporary, final);
}

namespace {

// The check is a loop over the bytes with the open arrays and objects kept on
// a heap stack: no recursion, so no nesting depth can exhaust the C stack.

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

void skipSpace(const Byte*& p, const Byte* end) {
    while (p < end && isSpace(*p)) ++p;
}

// One UTF-8 sequence beginning with a byte of 0x80 or above: well-formed, not
// overlong, no surrogate, at most U+10FFFF.
bool skipUtf8(const Byte*& p, const Byte* end) {
    Byte c = *p;
    int more;
    Byte lo = 0x80, hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        more = 1;
    } else if (c >= 0xE0 && c <= 0xEF) {
        more = 2;
        if (c == 0xE0) lo = 0xA0;
        if (c == 0xED) hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        more = 3;
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;
    } else {
        return false;
    }
    if (end - p <= more) return false;
    if (p[1] < lo || p[1] > hi) return false;
    for (int i = 2; i <= more; ++i)
        if (p[i] < 0x80 || p[i] > 0xBF) return false;
    p += more + 1;
    return true;
}

// True when none of the eight bytes ends a run of plain string text: no
// quote, no backslash, no control character, nothing from 0x80 up. A byte
// below 0x20 lends a borrow to its neighbour, which can only add a false
// alarm where there is a true one already.
bool eightPlainBytes(const Byte* p) {
    constexpr std::uint64_t ones = 0x0101010101010101ull;
    constexpr std::uint64_t highs = 0x8080808080808080ull;
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    std::uint64_t quote = w ^ (ones * '"');
    std::uint64_t backslash = w ^ (ones * '\\');
    std::uint64_t marks = ((quote - ones) & ~quote) | ((backslash - ones) & ~backslash) |
                          (w - ones * 0x20) | w;
    return (marks & highs) == 0;
}

// A string, with p on its opening quote. Plain text is passed eight bytes at
// a time, and a run of multi-byte characters (Bengali text) without going
// back to the plain scan between them.
bool skipString(const Byte*& p, const Byte* end) {
    ++p;
    for (;;) {
        while (end - p >= 8 && eightPlainBytes(p)) p += 8;
        while (p < end && *p >= 0x20 && *p < 0x80 && *p != '"' && *p != '\\') ++p;
        if (p == end) return false;
        Byte c = *p;
        if (c == '"') {
            ++p;
            return true;
        }
        if (c == '\\') {
            if (end - p < 2) return false;
            switch (p[1]) {
                case '"':
                case '\\':
                case '/':
                case 'b':
                case 'f':
                case 'n':
                case 'r':
                case 't':
                    p += 2;
                    break;
                case 'u':
                    if (end - p < 6 || !isHex(p[2]) || !isHex(p[3]) || !isHex(p[4]) || !isHex(p[5]))
                        return false;
                    p += 6;
                    break;
                default:
                    return false;
            }
        } else if (c < 0x20) {
            return false;
        } else {
            do {
                if (!skipUtf8(p, end)) return false;
            } while (p < end && *p >= 0x80);
        }
    }
}

// -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
bool skipNumber(const Byte*& p, const Byte* end) {
    if (p < end && *p == '-') ++p;
    if (p == end) return false;
    if (*p == '0') {
        ++p;
    } else if (isDigit(*p)) {
        while (p < end && isDigit(*p)) ++p;
    } else {
        return false;
    }
    if (p < end && *p == '.') {
        ++p;
        if (p == end || !isDigit(*p)) return false;
        while (p < end && isDigit(*p)) ++p;
    }
    if (p < end && (*p == 'e' || *p == 'E')) {
        ++p;
        if (p < end && (*p == '+' || *p == '-')) ++p;
        if (p == end || !isDigit(*p)) return false;
        while (p < end && isDigit(*p)) ++p;
    }
    return true;
}

bool skipWord(const Byte*& p, const Byte* end, std::string_view word) {
    if (static_cast<std::size_t>(end - p) < word.size() ||
        std::string_view(reinterpret_cast<const char*>(p), word.size()) != word)
        return false;
    p += word.size();
    return true;
}

// A member name and its colon, with p on the name's opening quote.
bool skipKey(const Byte*& p, const Byte* end) {
    if (p == end || *p != '"' || !skipString(p, end)) return false;
    skipSpace(p, end);
    if (p == end || *p != ':') return false;
    ++p;
    skipSpace(p, end);
    return true;
}

}  // namespace

bool isWellFormedJson(std::string_view bytes) {
    const Byte* p = reinterpret_cast<const Byte*>(bytes.data());
    const Byte* end = p + bytes.size();
    std::vector<Byte> open;  // '[' or '{' for every enclosing value
    skipSpace(p, end);
    for (;;) {
        // A value begins at p.
        if (p == end) return false;
        bool scalar = true;
        switch (*p) {
            case '{':
                ++p;
                skipSpace(p, end);
                if (p < end && *p == '}') {
                    ++p;
                    break;
                }
                if (!skipKey(p, end)) return false;
                open.push_back('{');
                scalar = false;
                break;
            case '[':
                ++p;
                skipSpace(p, end);
                if (p < end && *p == ']') {
                    ++p;
                    break;
                }
                open.push_back('[');
                scalar = false;
                break;
            case '"':
                if (!skipString(p, end)) return false;
                break;
            case 't':
                if (!skipWord(p, end, "true")) return false;
                break;
            case 'f':
                if (!skipWord(p, end, "false")) return false;
                break;
            case 'n':
                if (!skipWord(p, end, "null")) return false;
                break;
            default:
                if (!skipNumber(p, end)) return false;
        }
        if (!scalar) continue;  // the first element or member value follows

        // A value has ended: close what it completes, then find the next one.
        for (;;) {
            skipSpace(p, end);
            if (open.empty()) return p == end;
            if (p == end) return false;
            if (*p == ',') {
                ++p;
                skipSpace(p, end);
                if (open.back() == '{' && !skipKey(p, end)) return false;
                break;
            }
            if (*p != (open.back() == '[' ? ']' : '}')) return false;
            open.pop_back();
            ++p;
        }
    }
}

Response handleState(const Request& req) {
    if (req.method == "GET") {
        Response res;
        res.setHeader("Content-Type", "application/json; charset=utf-8");
        if (readFile("state.json", res.body)) res.body = "{}";
        return res;
    }
    if (req.method == "POST") {
        if (req.bodyReadFailed || !isWellFormedJson(req.body))
            return errorResponse(400, "INVALID_JSON");
        // The books as they stood are copied first; a copy that fails never
        // stops the save, but the answer says so.
        bool backupFailed = false;
        auto keepCopy = [&] {
            platform::LocalTime t = platform::localTimeNow();
            BackupTime now{t.year, t.month, t.day, t.hour, t.minute, t.second};
            backupFailed = !keepBackup(dataDir(), now, req.restore);
        };
        if (writeFile("state.json", req.body, keepCopy)) return errorResponse(500, "SAVE_FAILED");
        Response res;
        res.setHeader("Content-Type", "application/json; charset=utf-8");
        if (backupFailed) res.setHeader("X-Backup", "failed");
        res.body = R"({"ok":true})";
        return res;
    }
    return errorResponse(405, "METHOD_NOT_ALLOWED");
}
