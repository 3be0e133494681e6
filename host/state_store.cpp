#include "state_store.hpp"

#include <chrono>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <random>
#include <vector>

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

std::error_code writeFile(std::string_view name, std::string_view bytes) {
    FileSave save(name);
    if (auto ec = save.begin()) return ec;
    if (auto ec = save.append(bytes)) return ec;
    std::string tag;
    if (save.commit(std::nullopt, tag) != FileSave::Result::Stored)
        return std::make_error_code(std::errc::io_error);
    return {};
}

std::string tagOf(std::uint64_t hash) {
    static const char* hex = "0123456789abcdef";
    std::string tag(18, '"');
    for (int i = 0; i < 16; ++i) tag[1 + i] = hex[(hash >> (60 - 4 * i)) & 15];
    return tag;
}

namespace {

constexpr auto kReplacePatience = std::chrono::seconds(3);
constexpr std::size_t kReadPiece = 1 << 20;

// The tag of the one version of one file that this process last saw: a file
// whose identity is unchanged has the same bytes (files are only replaced).
struct KnownTag {
    std::mutex mutex;
    fs::path file;
    platform::FileIdentity identity;
    std::string tag;
};
KnownTag known;

std::optional<std::string> knownTag(const fs::path& file, const platform::FileIdentity& id) {
    std::lock_guard<std::mutex> lock(known.mutex);
    if (known.tag.empty() || known.file != file || known.identity != id) return std::nullopt;
    return known.tag;
}

void rememberTag(const fs::path& file, const platform::FileIdentity& id, const std::string& tag) {
    std::lock_guard<std::mutex> lock(known.mutex);
    known.file = file;
    known.identity = id;
    known.tag = tag;
}

fs::path stateFile(const fs::path& dir) {
    return dir / "state.json";
}

fs::path lockFileOf(const fs::path& file) {
    fs::path lock = file;
    lock += ".lock";
    return lock;
}

// Reads an open file to its end, hashing it; `keep` receives the bytes when given.
std::error_code readAll(platform::File& in, ContentHash& hash, std::string* keep) {
    std::string piece(keep ? 0 : kReadPiece, '\0');
    for (;;) {
        char* into;
        std::size_t room = kReadPiece;
        if (keep) {
            std::size_t old = keep->size();
            keep->resize(old + room);
            into = keep->data() + old;
        } else {
            into = piece.data();
        }
        std::size_t got = 0;
        auto ec = in.read(into, room, got);
        if (keep) keep->resize(keep->size() - room + got);
        if (ec) return ec;
        if (got == 0) return {};
        hash.update(std::string_view(into, got));
    }
}

// The tag of a file, read and hashed unless its version is known.
std::error_code tagOfFile(const fs::path& file, std::string& tag) {
    platform::FileIdentity id;
    if (auto ec = platform::identityOf(file, id)) {
        if (!platform::isMissing(ec)) return ec;
        tag = kMissingTag;
        return {};
    }
    if (auto cached = knownTag(file, id)) {
        tag = *cached;
        return {};
    }
    platform::File in;
    if (auto ec = platform::openForReading(file, in)) {
        if (!platform::isMissing(ec)) return ec;
        tag = kMissingTag;
        return {};
    }
    if (auto ec = in.identity(id)) return ec;
    ContentHash hash;
    if (auto ec = readAll(in, hash, nullptr)) return ec;
    tag = tagOf(hash.digest());
    rememberTag(file, id, tag);
    return {};
}

// A name of its own for each save's temporary file.
std::string uniqueSuffix() {
    static std::mutex mutex;
    static std::mt19937_64 random{
        std::random_device{}() ^
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())};
    std::lock_guard<std::mutex> lock(mutex);
    return tagOf(random()).substr(1, 16);
}

bool isTemporaryName(std::string_view name, std::string_view file) {
    return name.size() >= file.size() + 4 && name.compare(0, file.size(), file) == 0 &&
           name[file.size()] == '.' && name.compare(name.size() - 4, 4, ".tmp") == 0;
}

}  // namespace

std::error_code loadDocument(std::string& bytes, std::string& tag) {
    bytes.clear();
    fs::path file = stateFile(dataDir());
    platform::File in;
    if (auto ec = platform::openForReading(file, in)) {
        if (!platform::isMissing(ec)) return ec;
        bytes = "{}";
        tag = kMissingTag;
        return {};
    }
    platform::FileIdentity id;
    if (auto ec = in.identity(id)) return ec;
    bytes.reserve(static_cast<std::size_t>(id.size));
    ContentHash hash;
    if (auto ec = readAll(in, hash, &bytes)) {
        bytes.clear();
        return ec;
    }
    tag = tagOf(hash.digest());
    rememberTag(file, id, tag);
    return {};
}

std::error_code currentTag(std::string& tag) {
    return tagOfFile(stateFile(dataDir()), tag);
}

bool ifMatchAccepts(std::string_view header, std::string_view current) {
    auto trim = [](std::string_view s) {
        while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
        while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
        return s;
    };
    if (trim(header) == "*") return true;
    while (!header.empty()) {
        std::size_t comma = header.find(',');
        std::string_view entry = trim(header.substr(0, comma));
        // Strong comparison: a weak tag (W/"...") never matches.
        if (entry.size() >= 2 && entry.front() == '"' && entry == current) return true;
        if (comma == std::string_view::npos) break;
        header.remove_prefix(comma + 1);
    }
    return false;
}

FileSave::FileSave(std::string_view name) : name_(name) {}

FileSave::~FileSave() {
    if (committed_ || temporary_.empty()) return;
    file_.close();
    platform::removeFile(temporary_);
}

std::error_code FileSave::begin() {
    dir_ = dataDir();
    fs::path final = dir_ / platform::fromUtf8(name_);
    // Created under the lock, so that a host starting meanwhile (which
    // removes the temporary files nobody holds) finds this one held.
    platform::FileLock lock;
    if ((error_ = platform::lockFile(lockFileOf(final), lock))) return error_;
    for (int attempt = 0; attempt < 4; ++attempt) {
        fs::path candidate = dir_ / platform::fromUtf8(name_ + "." + uniqueSuffix() + ".tmp");
        error_ = platform::createExclusive(candidate, 0600, file_);
        if (!error_) {
            temporary_ = candidate;
            return {};
        }
        if (error_ != std::errc::file_exists) break;
    }
    return error_;
}

std::error_code FileSave::append(std::string_view piece) {
    if (error_) return error_;
    if (!file_.isOpen()) return error_ = std::make_error_code(std::errc::bad_file_descriptor);
    hash_.update(piece);
    return error_ = file_.write(piece);
}

FileSave::Result FileSave::commit(const std::optional<std::string>& ifMatch, std::string& tag) {
    if (error_ || !file_.isOpen()) return Result::SaveFailed;
    // The slow part, the flush, is done before the lock is taken.
    if ((error_ = file_.sync())) return Result::SaveFailed;
    fs::path final = dir_ / platform::fromUtf8(name_);
    platform::FileLock lock;
    if ((error_ = platform::lockFile(lockFileOf(final), lock))) return Result::SaveFailed;
    if (ifMatch) {
        std::string current;
        if ((error_ = tagOfFile(final, current))) return Result::ReadFailed;
        if (!ifMatchAccepts(*ifMatch, current)) return Result::Conflict;
    }
    if ((error_ = file_.close())) return Result::SaveFailed;
    if ((error_ = platform::replaceFile(temporary_, final, kReplacePatience)))
        return Result::SaveFailed;
    committed_ = true;
    tag = tagOf(hash_.digest());
    platform::FileIdentity id;
    if (!platform::identityOf(final, id)) rememberTag(final, id, tag);
    return Result::Stored;
}

void removeStaleTemporaryFiles() {
    fs::path dir = dataDir();
    fs::path file = stateFile(dir);
    platform::FileLock lock;
    if (platform::lockFile(lockFileOf(file), lock)) return;
    for (const std::string& name : platform::directoryNames(dir))
        if (isTemporaryName(name, "state.json"))
            platform::removeUnheld(dir / platform::fromUtf8(name));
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
    std::uint64_t marks =
        ((quote - ones) & ~quote) | ((backslash - ones) & ~backslash) | (w - ones * 0x20) | w;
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
        std::string tag;
        if (loadDocument(res.body, tag)) return errorResponse(500, "READ_FAILED");
        res.setHeader("Content-Type", "application/json; charset=utf-8");
        res.setHeader("ETag", tag);
        return res;
    }
    if (req.method == "POST") {
        if (req.bodyReadFailed || !isWellFormedJson(req.body))
            return errorResponse(400, "INVALID_JSON");
        FileSave save("state.json");
        std::string tag;
        FileSave::Result result = FileSave::Result::SaveFailed;
        if (!save.begin() && !save.append(req.body)) result = save.commit(req.ifMatch, tag);
        switch (result) {
            case FileSave::Result::Conflict:
                return errorResponse(409, "STATE_CONFLICT");
            case FileSave::Result::ReadFailed:
                return errorResponse(500, "READ_FAILED");
            case FileSave::Result::SaveFailed:
                return errorResponse(500, "SAVE_FAILED");
            case FileSave::Result::Stored:
                break;
        }
        Response res;
        res.setHeader("Content-Type", "application/json; charset=utf-8");
        res.setHeader("ETag", tag);
        res.body = R"({"ok":true})";
        return res;
    }
    return errorResponse(405, "METHOD_NOT_ALLOWED");
}
