/*
 * Recognizes archive names by fixed character positions, lists the matching regular files of a
 * folder as name and size entries sorted by name, renders that listing as JSON, checks one name
 * against the folder, and clears temporaries left by interrupted archive writes. Every name check
 * goes through isArchiveName, so listing, lookup and cleanup accept the same names. Listing and
 * lookup read the entry's own status, so a link is never taken for an archive.
 */
#include "archives.hpp"

#include <algorithm>

#include "platform.hpp"

namespace fs = std::filesystem;

namespace {

// Reads exactly `count` digits from `at` into `value`; false when the text is too short or a
// character is not a digit, leaving `value` partly built.
bool digitsAt(std::string_view text, std::size_t at, std::size_t count, int& value) {
    if (at + count > text.size()) return false;
    value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

// "YYYY-MM" at `at`, with a month 01-12.
bool monthAt(std::string_view text, std::size_t at) {
    int year = 0, month = 0;
    return digitsAt(text, at, 4, year) && text.size() > at + 4 && text[at + 4] == '-' &&
           digitsAt(text, at + 5, 2, month) && month >= 1 && month <= 12;
}

// The number of a year closed again: "2" to "999", no leading zero.
bool isRepeatNumber(std::string_view digits) {
    if (digits.empty() || digits.size() > 3 || digits.front() == '0') return false;
    int n = 0;
    return digitsAt(digits, 0, digits.size(), n) && n >= 2;
}

bool endsWith(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

}  // namespace

fs::path archivesDir(const fs::path& dataDir) {
    return dataDir / "archives";
}

bool isArchiveName(std::string_view name) {
    // books-YYYY-MM_YYYY-MM.json, or books-YYYY-MM_YYYY-MM-N.json
    constexpr std::string_view head = "books-", tail = ".json";
    // Six for "books-", seven for each "YYYY-MM", one for "_" and five for ".json".
    constexpr std::size_t plain = 26;  // the length without "-N"
    if (name.size() < plain || name.substr(0, head.size()) != head || !endsWith(name, tail))
        return false;
    // The months sit at 6-12 and 14-20 with "_" at 13, so a repeat suffix's dash is at 21; in
    // "books-YYYY-MM_YYYY-MM-12.json" (29 characters) the number is the two characters from 22.
    if (!monthAt(name, 6) || name[13] != '_' || !monthAt(name, 14)) return false;
    if (name.size() == plain) return true;
    return name[21] == '-' && isRepeatNumber(name.substr(22, name.size() - 22 - tail.size()));
}

std::vector<ArchiveEntry> listArchives(const fs::path& dir) {
    std::vector<ArchiveEntry> entries;
    std::error_code ec;
    // A missing or unreadable folder sets `ec` before the first step, so the result is simply
    // empty.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        // A link planted here is no archive: never listed or served.
        std::error_code fileError;
        if (!fs::is_regular_file(it->symlink_status(fileError)) || fileError) continue;
        std::string name = platform::toUtf8(it->path().filename());
        if (!isArchiveName(name)) continue;
        std::uintmax_t bytes = it->file_size(fileError);
        if (fileError) continue;
        entries.push_back({name, bytes});
    }
    // Plain string order: the fixed-width digits sort by the first month, then the second, and
    // since "-" sorts before ".", a "-N" copy comes before the plain name.
    std::sort(entries.begin(), entries.end(),
              [](const ArchiveEntry& a, const ArchiveEntry& b) { return a.name < b.name; });
    return entries;
}

std::string archiveListingJson(const std::vector<ArchiveEntry>& entries) {
    std::string body = "[";
    for (const auto& entry : entries) {
        if (body.size() > 1) body += ",";
        // Names are digits, lower-case letters and the pattern's punctuation
        // only: nothing in them needs escaping.
        body += R"({"name":")" + entry.name + R"(","bytes":)" + std::to_string(entry.bytes) + "}";
    }
    return body + "]";
}

bool holdsArchive(const fs::path& dir, std::string_view name) {
    if (!isArchiveName(name)) return false;
    std::error_code ec;
    return fs::is_regular_file(fs::symlink_status(dir / platform::fromUtf8(name), ec));
}

bool isArchiveTemporaryName(std::string_view name) {
    constexpr std::string_view tail = ".tmp";
    if (!endsWith(name, tail)) return false;
    std::string_view rest = name.substr(0, name.size() - tail.size());
    if (isArchiveName(rest)) return true;
    // Only one extra segment is allowed: for "<archive>.a.b.tmp" the last dot leaves
    // "<archive>.a", which is not an archive name.
    std::size_t dot = rest.rfind('.');
    return dot != std::string_view::npos && isArchiveName(rest.substr(0, dot));
}

void removeArchiveLeftovers(const fs::path& dir) {
    for (const std::string& name : platform::directoryNames(dir))
        if (isArchiveTemporaryName(name)) platform::removeUnheld(dir / platform::fromUtf8(name));
}
