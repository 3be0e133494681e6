// The part of the platform layer that is the same on every system.
#include <algorithm>

#include "platform.hpp"

namespace platform {

fs::path absoluteClean(const fs::path& path) {
    std::error_code ec;
    fs::path full = fs::absolute(path, ec);
    if (ec) full = path;
    full.make_preferred();
    return full.lexically_normal();
}

File::~File() {
    close();
}

File& File::operator=(File&& other) noexcept {
    if (this != &other) {
        close();
        handle_ = other.handle_;
        other.handle_ = kNone;
    }
    return *this;
}

bool isFile(const fs::path& path) {
    std::error_code ec;
    fs::file_status status = fs::status(path, ec);
    return !ec && fs::exists(status) && !fs::is_directory(status);
}

void restoreAside(const fs::path& to) {
    fs::path dir = to.parent_path();
    std::string prefix = toUtf8(to.filename()) + ".";
    std::vector<fs::path> asides;
    for (const std::string& name : directoryNames(dir)) {
        bool aside = name.size() == prefix.size() + 16 + 4 &&
                     name.compare(0, prefix.size(), prefix) == 0 &&
                     name.compare(name.size() - 4, 4, ".old") == 0;
        if (!aside) continue;
        fs::path path = dir / fromUtf8(name);
        std::error_code ec;
        // Only a plain file is put back; anything else of that name goes.
        if (fs::is_regular_file(fs::symlink_status(path, ec)))
            asides.push_back(path);
        else
            removeUnheld(path);
    }
    FileIdentity id;
    if (!asides.empty() && isMissing(identityOf(to, id))) {
        // The newest of them was the document when the replace was cut off.
        auto newest = std::max_element(
            asides.begin(), asides.end(), [](const fs::path& a, const fs::path& b) {
                std::error_code ea, eb;
                return fs::last_write_time(a, ea) < fs::last_write_time(b, eb);
            });
        if (!replaceFile(*newest, to)) asides.erase(newest);
    }
    for (const fs::path& aside : asides) removeUnheld(aside);
}

std::string quoteWindowsArgument(std::string_view arg) {
    if (!arg.empty() && arg.find_first_of(" \t\n\v\"") == std::string_view::npos)
        return std::string(arg);
    // Backslashes count only in front of a double quote (or the closing one):
    // there each is doubled, and the quote gets one more.
    std::string out = "\"";
    std::size_t backslashes = 0;
    for (char c : arg) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        out.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
        backslashes = 0;
        out += c;
    }
    out.append(backslashes * 2, '\\');
    out += '"';
    return out;
}

}  // namespace platform
