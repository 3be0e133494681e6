/*
 * Names, lists and prunes the daily and timed copies of state.json. parseBackupName and backupName
 * convert between the two fixed name patterns and BackupName, and ageKey orders copies by age.
 * keepBackup ties the parts together: it clears half-written temporaries, decides whether a copy
 * is due, copies state.json into a fresh temporary that is flushed and renamed into place, and
 * then removes what backupsToRemove selects. listBackups and holdsCopy read entries' own status,
 * so links are never counted as copies.
 */
#include "backups.hpp"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <tuple>

#include "platform.hpp"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kDailyDates = 30;  // the newest dates whose copies all stay
constexpr std::size_t kMonths = 12;      // older: the newest copy of this many months

bool digitsAt(std::string_view text, std::size_t at, std::size_t count, int& value) {
    if (at + count > text.size()) return false;
    value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

// Orders copies from oldest to newest: by date, a date's daily copy before
// its timed ones, timed copies by their time.
auto ageKey(const BackupName& n) {
    // Because false sorts before true, a date's daily copy counts as older than any timed copy of
    // that date.
    return std::make_tuple(n.when.year, n.when.month, n.when.day, n.timed, n.when.hour,
                           n.when.minute, n.when.second);
}

// Month 3, day 7 of year Y gives Y*10000 + 307, so integer order is calendar order and dividing by
// 100 yields a month key.
int dateKey(const BackupTime& t) {
    return t.year * 10000 + t.month * 100 + t.day;
}

std::string twoDigits(int n) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

std::string dateText(const BackupTime& t) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", t.year, t.month, t.day);
    return text;
}

// One second later within the same day; false at the day's last second.
bool laterSecond(BackupTime& t) {
    // The end-of-day check comes first, so the hour never passes 23; 10:59:59 becomes 11:00:00.
    if (t.hour == 23 && t.minute == 59 && t.second == 59) return false;
    if (++t.second == 60) {
        t.second = 0;
        if (++t.minute == 60) {
            t.minute = 0;
            ++t.hour;
        }
    }
    return true;
}

}  // namespace

std::optional<BackupName> parseBackupName(std::string_view name) {
    // state-YYYY-MM-DD.json or state-YYYY-MM-DD-HHMMSS.json
    constexpr std::string_view head = "state-", tail = ".json";
    // 21 is "state-" (6) plus the date (10) plus ".json" (5); a timed name adds "-HHMMSS" for 28.
    if (name.size() != 21 && name.size() != 28) return std::nullopt;
    if (name.substr(0, head.size()) != head || name.substr(name.size() - tail.size()) != tail)
        return std::nullopt;
    BackupName out;
    BackupTime& t = out.when;
    if (!digitsAt(name, 6, 4, t.year) || name[10] != '-' || !digitsAt(name, 11, 2, t.month) ||
        name[13] != '-' || !digitsAt(name, 14, 2, t.day))
        return std::nullopt;
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31) return std::nullopt;
    if (name.size() == 28) {
        out.timed = true;
        // After the date ends at 15, the dash is at 16 and the hour, minute and second start at
        // 17, 19 and 21.
        if (name[16] != '-' || !digitsAt(name, 17, 2, t.hour) || !digitsAt(name, 19, 2, t.minute) ||
            !digitsAt(name, 21, 2, t.second))
            return std::nullopt;
        if (t.hour > 23 || t.minute > 59 || t.second > 59) return std::nullopt;
    }
    return out;
}

std::string backupName(const BackupTime& when, bool timed) {
    std::string name = "state-" + dateText(when);
    if (timed) name += "-" + twoDigits(when.hour) + twoDigits(when.minute) + twoDigits(when.second);
    return name + ".json";
}

std::vector<std::string> backupsToRemove(const std::vector<std::string>& names,
                                         const BackupTime& today) {
    struct Copy {
        std::string name;
        BackupName parsed;
    };
    std::vector<Copy> copies;
    for (const auto& name : names)
        if (auto parsed = parseBackupName(name)) copies.push_back({name, *parsed});
    // Newest first.
    std::sort(copies.begin(), copies.end(),
              [](const Copy& a, const Copy& b) { return ageKey(a.parsed) > ageKey(b.parsed); });

    std::set<int> dates;   // the dates seen so far, going back in time
    std::set<int> months;  // the months of older copies that keep a copy
    std::vector<std::string> removed;
    for (const auto& copy : copies) {
        int date = dateKey(copy.parsed.when);
        dates.insert(date);
        // Dates are counted before the check, so a copy dated today or later still uses up one of
        // the 30 slots, and every copy of the 30 newest distinct dates stays.
        if (date >= dateKey(today) || dates.size() <= kDailyDates) continue;
        // An older copy: the first one met of its month is that month's newest.
        int month = date / 100;
        // Walking newest first, a month's first copy met is its newest and stays while fewer than
        // 12 months are kept; later copies of that month, and all copies once 12 months are taken,
        // are removed.
        if (months.count(month) == 0 && months.size() < kMonths) {
            months.insert(month);
            continue;
        }
        removed.push_back(copy.name);
    }
    return removed;
}

std::vector<BackupEntry> listBackups(const fs::path& dir) {
    std::vector<std::pair<BackupName, BackupEntry>> found;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        // A link planted here is no copy: never listed, served or pruned.
        std::error_code fileError;
        if (!fs::is_regular_file(it->symlink_status(fileError)) || fileError) continue;
        std::string name = platform::toUtf8(it->path().filename());
        auto parsed = parseBackupName(name);
        if (!parsed) continue;
        std::uintmax_t bytes = it->file_size(fileError);
        if (fileError) continue;
        const BackupTime& t = parsed->when;
        std::string date = dateText(t);
        if (parsed->timed)
            date += "T" + twoDigits(t.hour) + ":" + twoDigits(t.minute) + ":" + twoDigits(t.second);
        found.push_back({*parsed, {name, date, bytes}});
    }
    // Newest first by the same key as pruning, so within one date the timed copies come newest
    // first and the daily copy last.
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return ageKey(a.first) > ageKey(b.first); });
    std::vector<BackupEntry> entries;
    for (auto& f : found) entries.push_back(std::move(f.second));
    return entries;
}

std::uintmax_t bytesOfCopiesOf(const fs::path& dataDir, const BackupTime& day) {
    std::string date = dateText(day);
    std::uintmax_t bytes = 0;
    for (const auto& entry : listBackups(dataDir / "backups"))
        if (entry.date.compare(0, date.size(), date) == 0) bytes += entry.bytes;
    return bytes;
}

void removeCopyLeftovers(const fs::path& dir) {
    constexpr std::string_view tail = ".tmp";
    for (const std::string& name : platform::directoryNames(dir)) {
        // Only "<copy name>.tmp" qualifies: the part before ".tmp" must parse as a copy name.
        bool leftover =
            name.size() > tail.size() &&
            name.compare(name.size() - tail.size(), tail.size(), tail) == 0 &&
            parseBackupName(std::string_view(name).substr(0, name.size() - tail.size()));
        if (leftover) platform::removeUnheld(dir / platform::fromUtf8(name));
    }
}

namespace {

// Copies `from` into `to`, a file that must not exist yet, flushed to the disk.
std::error_code copyInto(const fs::path& from, const fs::path& to) {
    platform::File in, out;
    if (auto ec = platform::openForReading(from, in)) return ec;
    // createExclusive fails when the target already exists, which is why keepBackup clears
    // leftovers first.
    if (auto ec = platform::createExclusive(to, 0600, out)) return ec;
    std::string piece(1 << 20, '\0');
    std::error_code ec;
    for (;;) {
        std::size_t got = 0;
        if ((ec = in.read(piece.data(), piece.size(), got)) || got == 0) break;
        if ((ec = out.write(std::string_view(piece.data(), got)))) break;
    }
    if (!ec) ec = out.sync();
    std::error_code closed = out.close();
    if (!ec) ec = closed;
    // A close error is reported only when nothing failed earlier; on any error the partial file is
    // deleted, so no half copy stays under the temporary name.
    if (ec) platform::removeFile(to);
    return ec;
}

}  // namespace

bool keepBackup(const fs::path& dataDir, const BackupTime& now, bool replacing) {
    fs::path state = dataDir / "state.json";
    if (!platform::isFile(state)) return true;  // no books yet: nothing to keep
    fs::path dir = dataDir / "backups";
    if (platform::createDirectories(dir)) return false;
    removeCopyLeftovers(dir);
    std::vector<BackupEntry> existing = listBackups(dir);
    if (!replacing) {
        std::string today = dateText(now);
        // Any copy of today counts, so a timed copy made earlier today also makes the daily copy
        // unnecessary.
        for (const auto& entry : existing)
            if (entry.date.compare(0, today.size(), today) == 0) return true;
    }
    std::string name = backupName(now, replacing);
    // Two replacements within one second: the later copy takes the next
    // free second of the day instead of overwriting the earlier copy.
    auto taken = [&](const std::string& n) {
        return std::any_of(existing.begin(), existing.end(),
                           [&](const BackupEntry& e) { return e.name == n; });
    };
    // Runs only when replacing: if 10:15:30 is taken, 10:15:31 is tried next, and so on until a
    // name is free or the day ends.
    for (BackupTime t = now; replacing && taken(name) && laterSecond(t);)
        name = backupName(t, true);
    fs::path copy = dir / platform::fromUtf8(name);
    fs::path temporary = dir / platform::fromUtf8(name + ".tmp");
    if (copyInto(state, temporary)) return false;
    if (platform::replaceFile(temporary, copy)) {
        platform::removeFile(temporary);
        return false;
    }
    // The new copy's name goes first, and existing names are skipped if equal, so pruning sees
    // each copy once. Removal runs only after the new copy is in place, and its outcome does not
    // change the result.
    std::vector<std::string> names{name};
    for (const auto& entry : existing)
        if (entry.name != name) names.push_back(entry.name);
    for (const auto& old : backupsToRemove(names, now))
        platform::removeFile(dir / platform::fromUtf8(old));
    return true;
}

std::string listingJson(const std::vector<BackupEntry>& entries) {
    std::string body = "[";
    for (const auto& entry : entries) {
        if (body.size() > 1) body += ",";
        // Names and dates are digits, letters and punctuation of the
        // pattern only: nothing in them needs escaping.
        body += R"({"name":")" + entry.name + R"(","date":")" + entry.date + R"(","bytes":)" +
                std::to_string(entry.bytes) + "}";
    }
    return body + "]";
}

bool holdsCopy(const fs::path& dir, std::string_view name) {
    // Every character of a copy name is fixed by the pattern, so it holds no separator and the
    // joined path names an entry directly in `dir`.
    if (!parseBackupName(name)) return false;
    std::error_code ec;
    return fs::is_regular_file(fs::symlink_status(dir / platform::fromUtf8(name), ec));
}
