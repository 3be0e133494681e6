// The closed years' books: one file a year in the folder "archives" of the
// data directory, written once by the page when it closes a year and never
// replaced, pruned or copied by the host. Their names, the listing and what
// an archive cut off half-way leaves; the write itself is a save of its own
// (ArchiveUpload, state_store.hpp).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The folder of the archives in the data directory `dataDir`.
std::filesystem::path archivesDir(const std::filesystem::path& dataDir);

// True when `name` is exactly "books-YYYY-MM_YYYY-MM.json", or
// "books-YYYY-MM_YYYY-MM-N.json" with N from 2 to 999 without leading zeros
// (a year closed again after a reopen); months 01-12, digits and the
// pattern's lower-case letters only.
bool isArchiveName(std::string_view name);

// One archive in the folder, as the listing shows it.
struct ArchiveEntry {
    std::string name;
    std::uintmax_t bytes = 0;
};

// The archives (regular files with an archive name, never links) in `dir`,
// by name ascending; none when the folder is missing.
std::vector<ArchiveEntry> listArchives(const std::filesystem::path& dir);

// The listing as a JSON array of {"name","bytes"}, in the given order.
std::string archiveListingJson(const std::vector<ArchiveEntry>& entries);

// Whether `name` names an archive that `dir` holds (a regular file, never a link).
bool holdsArchive(const std::filesystem::path& dir, std::string_view name);

// True when `name` is what a write of an archive uses on its way
// ("<archive name>.<random>.tmp", or "<archive name>.tmp").
bool isArchiveTemporaryName(std::string_view name);

// Removes what writes of archives cut off half-way left in `dir`, never
// following a link and never a file that a running write holds. Call it
// under the data directory's lock (where no write can be starting).
void removeArchiveLeftovers(const std::filesystem::path& dir);
