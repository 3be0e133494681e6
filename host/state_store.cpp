#include "state_store.hpp"

#include <boost/json/basic_parser_impl.hpp>
#include <boost/json/src.hpp>
#include <limits>
#include <mutex>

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
    // One save at a time: overlapping saves would share the temporary file.
    static std::mutex saving;
    std::lock_guard<std::mutex> lock(saving);
    fs::path temporary = dataDir() / platform::fromUtf8(std::string(name) + ".tmp");
    fs::path final = dataDir() / platform::fromUtf8(name);
    if (auto ec = platform::writeFileDurable(temporary, bytes, 0600)) return ec;
    return platform::replaceFile(temporary, final);
}

namespace {

// A parse handler that builds nothing: the check only needs the verdict.
struct NullHandler {
    using ec = boost::json::error_code;
    using sv = boost::json::string_view;
    static constexpr std::size_t max_object_size = std::size_t(-1);
    static constexpr std::size_t max_array_size = std::size_t(-1);
    static constexpr std::size_t max_key_size = std::size_t(-1);
    static constexpr std::size_t max_string_size = std::size_t(-1);
    bool on_document_begin(ec&) { return true; }
    bool on_document_end(ec&) { return true; }
    bool on_array_begin(ec&) { return true; }
    bool on_array_end(std::size_t, ec&) { return true; }
    bool on_object_begin(ec&) { return true; }
    bool on_object_end(std::size_t, ec&) { return true; }
    bool on_string_part(sv, std::size_t, ec&) { return true; }
    bool on_string(sv, std::size_t, ec&) { return true; }
    bool on_key_part(sv, std::size_t, ec&) { return true; }
    bool on_key(sv, std::size_t, ec&) { return true; }
    bool on_number_part(sv, ec&) { return true; }
    bool on_int64(std::int64_t, sv, ec&) { return true; }
    bool on_uint64(std::uint64_t, sv, ec&) { return true; }
    bool on_double(double, sv, ec&) { return true; }
    bool on_bool(bool, ec&) { return true; }
    bool on_null(ec&) { return true; }
    bool on_comment_part(sv, ec&) { return true; }
    bool on_comment(sv, ec&) { return true; }
};

}  // namespace

bool isWellFormedJson(std::string_view bytes) {
    boost::json::parse_options options;
    // The parser keeps its nesting on the heap, so any depth is safe.
    options.max_depth = std::numeric_limits<std::size_t>::max();
    boost::json::basic_parser<NullHandler> parser(options);
    boost::json::error_code ec;
    std::size_t used = parser.write_some(false, bytes.data(), bytes.size(), ec);
    return !ec && used == bytes.size();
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
        if (writeFile("state.json", req.body)) return errorResponse(500, "SAVE_FAILED");
        Response res;
        res.setHeader("Content-Type", "application/json; charset=utf-8");
        res.body = R"({"ok":true})";
        return res;
    }
    return errorResponse(405, "METHOD_NOT_ALLOWED");
}
