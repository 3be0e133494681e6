// Automatic copies of the shop's document: before a save replaces state.json,
// the books as they stood are copied into the folder "backups" of the data
// directory, once a day and before every wholesale replacement, and old copies
// are thinned out by a fixed rule.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A local calendar date and time of day.
struct BackupTime {
    int year = 0, month = 0, day = 0;
    int hour = 0, minute = 0, second = 0;
};

// What a copy's name says: its date, and its time when it is a copy made
// before a wholesale replacement ("state-YYYY-MM-DD-HHMMSS.json"); the daily
// copy ("state-YYYY-MM-DD.json") has none.
struct BackupName {
    BackupTime when;
    bool timed = false;
};

// The name read, or nullopt when it is not exactly one of the two patterns
// (with a month 01-12, a day 01-31, an hour 00-23, minutes and seconds 00-59).
std::optional<BackupName> parseBackupName(std::string_view name);

// "state-YYYY-MM-DD.json", or with "-HHMMSS" before ".json" when `timed`.
std::string backupName(const BackupTime& when, bool timed);

// The names among `names` that the rule removes, given today's date: the
// copies of the 30 newest dates stay (a date's daily and timed copies
// together); of the older copies, the newest of each calendar month stays for
// the 12 newest such months; the rest go. Copies of today or later always
// stay. Names outside the pattern are never chosen.
std::vector<std::string> backupsToRemove(const std::vector<std::string>& names,
                                         const BackupTime& today);

// One copy in the folder, as the listing shows it.
struct BackupEntry {
    std::string name;
    std::string date;  // "YYYY-MM-DD", or "YYYY-MM-DDTHH:MM:SS" for a timed copy
    std::uintmax_t bytes = 0;
};

// The copies (regular files with a pattern name, never links) in `dir`, newest first: by
// date, then a date's timed copies newest first, then its daily copy (made
// by the day's first save, so before any timed copy of that day).
std::vector<BackupEntry> listBackups(const std::filesystem::path& dir);

// The bytes of the copies in dataDir/backups made on `day` (its date only).
std::uintmax_t bytesOfCopiesOf(const std::filesystem::path& dataDir, const BackupTime& day);

// Removes what copies cut off half-way left in `dir` ("<copy name>.tmp"),
// never following a link. Call it where no copy is being made (under the
// data directory's lock).
void removeCopyLeftovers(const std::filesystem::path& dir);

// Called with `dataDir` just before a save replaces its state.json. Copies
// the current state.json into dataDir/backups when the folder holds no copy of
// `now`'s date yet (a daily copy), or always when `replacing` (a timed copy),
// through a temporary file of its own (never written through a link) that is
// flushed and renamed into place, then removes the copies the rule no longer
// keeps and what earlier copies cut off half-way left behind. Nothing is copied when there is
// no state.json. A timed copy whose name is taken (a second replacement
// within the same second) takes the next free second of the day. False when
// a copy was due and could not be made.
bool keepBackup(const std::filesystem::path& dataDir, const BackupTime& now, bool replacing);

// The listing as a JSON array of {"name","date","bytes"}, in the given order.
std::string listingJson(const std::vector<BackupEntry>& entries);

// Whether `name` names a copy that `dir` holds (a regular file, never a link).
bool holdsCopy(const std::filesystem::path& dir, std::string_view name);
