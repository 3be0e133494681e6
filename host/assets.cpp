/*
 * Serves the client's files from a table built into the program: a request path becomes a bare
 * name, is looked up by a linear scan of kEmbeddedFiles, and is answered with the stored bytes, a
 * content type chosen by extension and headers that forbid caching; an unknown name gets a 404.
 */
#include "assets.hpp"

#include <utility>

namespace {

// The content types the client is built for, by extension.
constexpr std::pair<std::string_view, std::string_view> kTypesByExtension[] = {
    {".css", "text/css; charset=utf-8"},
    {".gif", "image/gif"},
    {".htm", "text/html; charset=utf-8"},
    {".html", "text/html; charset=utf-8"},
    {".ico", "image/vnd.microsoft.icon"},
    {".jpeg", "image/jpeg"},
    {".jpg", "image/jpeg"},
    {".js", "text/javascript; charset=utf-8"},
    {".json", "application/json"},
    {".mjs", "text/javascript; charset=utf-8"},
    {".png", "image/png"},
    {".svg", "image/svg+xml"},
    {".txt", "text/plain; charset=utf-8"},
    {".wasm", "application/wasm"},
    {".webmanifest", "application/manifest+json"},
    {".webp", "image/webp"},
    {".xml", "text/xml; charset=utf-8"},
};

// The extension of a name: from its last "." to the end, unless a "/" or a
// backslash follows that dot.
std::string_view extensionOf(std::string_view name) {
    // Scans from the end: "app.min.js" gives ".js", while "a.b/c" meets the "/" first and has no
    // extension.
    for (std::size_t i = name.size(); i-- > 0;) {
        if (name[i] == '/' || name[i] == '\\') return {};
        if (name[i] == '.') return name.substr(i);
    }
    return {};
}

}  // namespace

std::optional<std::string_view> embeddedFile(std::string_view name) {
    for (std::size_t i = 0; i < kEmbeddedFileCount; ++i)
        if (kEmbeddedFiles[i].name == name) return kEmbeddedFiles[i].bytes;
    return std::nullopt;
}

std::string contentTypeFor(std::string_view name) {
    if (name == "manifest.webmanifest") return "application/manifest+json";
    std::string_view ext = extensionOf(name);
    // Matching is exact and case-sensitive, so ".PNG" falls through to the generic type.
    for (const auto& [e, type] : kTypesByExtension)
        if (e == ext) return std::string(type);
    return "application/octet-stream";
}

Response handleAsset(const Request& req) {
    std::string_view name = req.path;
    if (!name.empty() && name.front() == '/') name.remove_prefix(1);
    // The root and both index names all serve app.html.
    if (name.empty() || name == "index.php" || name == "index.html") name = "app.html";

    auto bytes = embeddedFile(name);
    if (!bytes) return errorResponse(404, "404 page not found");

    Response res;
    res.setHeader("Content-Type", contentTypeFor(name));
    res.setHeader("Cache-Control", "no-store, no-cache, must-revalidate");
    res.staticBody = *bytes;
    return res;
}
