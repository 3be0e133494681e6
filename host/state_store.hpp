// The data directory and the shop data document kept in it as state.json,
// with the tag that tells one stored version from another. In the store's own
// terms: values and kinds of failure; server.cpp turns them into HTTP.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "content_hash.hpp"
#include "json_check.hpp"
#include "platform.hpp"

// "VeskoHardwareShop" under LOCALAPPDATA, else under the per-user
// configuration directory, else under the working directory, created (0700)
// if missing (a failure to create is ignored). Found once, at start-up, and
// handed to whoever needs it.
std::filesystem::path findDataDir();

// The whole contents of a file in the data directory `dir`.
std::error_code readFile(const std::filesystem::path& dir, std::string_view name, std::string& out);

// Replaces a file in the data directory `dir` in one step (see FileSave).
// `beforeReplace`, when given, runs in the save's turn just before the rename.
std::error_code writeFile(const std::filesystem::path& dir, std::string_view name,
                          std::string_view bytes, const std::function<void()>& beforeReplace = {});

// Tags: a quoted hash of the stored bytes in sixteen hex digits, and "0" for
// a document never saved.
inline constexpr std::string_view kMissingTag = "\"0\"";
std::string tagOf(std::uint64_t hash);

// The stored document, open for reading: `size` bytes from `file`, whose tag
// is `tag`. A missing document leaves `file` closed, with the missing tag.
struct StoredDocument {
    platform::File file;
    std::uint64_t size = 0;
    std::string tag;
};
// Opens the stored document in `dir`; the error when it exists and cannot be
// read (never to be taken for a missing one).
std::error_code openDocument(const std::filesystem::path& dir, StoredDocument& out);
// The stored document's tag. The file is read only when it is not the version
// whose tag this process already knows (another process has replaced it).
std::error_code currentTag(const std::filesystem::path& dir, std::string& tag);
// The stored document's tag when this process knows it without reading the
// file (its identity is that of the version last read or stored here);
// nullopt otherwise.
std::optional<std::string> knownCurrentTag(const std::filesystem::path& dir);

// The versions (tags) that a save may replace; nullopt: whatever is stored.
using AcceptedVersions = std::optional<std::vector<std::string>>;

// How a save ended.
enum class SaveResult {
    Stored,
    NotWellFormed,  // the body is not one JSON value, or it was broken off
    Conflict,       // the stored version is not one the save may replace
    ReadFailed,     // the stored document exists and cannot be read
    SaveFailed,     // the disk refused the save
    DiskFull,       // ...because it is full
};

// One save of a file in the data directory. The bytes go to a temporary file
// of the save's own ("<name>.<random>.tmp", 0600, created exclusively and never
// through a link) as they come; commit flushes it to the disk and then, under
// the lock that every host process on this data directory shares, checks the
// tag and renames it over the file. A save that is not committed removes its
// temporary file.
class FileSave {
  public:
    FileSave(std::filesystem::path dir, std::string_view name);
    ~FileSave();
    FileSave(const FileSave&) = delete;
    FileSave& operator=(const FileSave&) = delete;

    // Creates the temporary file (and the data directory, if it is missing).
    std::error_code begin();
    // Writes the next piece.
    std::error_code append(std::string_view piece);
    // Gives the save up: the temporary file is removed at once.
    void discard();
    // Puts the file in place, unless `accepted` does not name the current
    // document's tag. `beforeReplace`, when given, runs under the lock just
    // before the rename (the copy kept of the books it replaces). `tag`
    // receives the new document's tag.
    SaveResult commit(const AcceptedVersions& accepted, std::string& tag,
                      const std::function<void()>& beforeReplace = {});

  private:
    SaveResult failed() const;
    std::string name_;
    std::filesystem::path dir_, temporary_;
    platform::File file_;
    ContentHash hash_;
    std::error_code error_;
    bool committed_ = false;
    std::uint64_t written_ = 0, writtenBack_ = 0;
};

// What a save of the document came to.
struct SaveOutcome {
    SaveResult result = SaveResult::SaveFailed;
    std::string tag;                 // the new document's, when stored
    bool backupFailed = false;       // the copy of the books it replaced could not be made
    std::uintmax_t copiesToday = 0;  // bytes of the day's automatic copies (kept for DiskFull)
};

// A save of the document while its body arrives: each piece is checked for
// well-formedness, hashed and written to the save's temporary file; once the
// body is complete and well-formed, the tag check and the rename follow under
// the lock (never held while the body arrives). A refused or broken body
// removes its temporary file and changes nothing. `restore` marks a save that
// replaces the books wholesale (a copy of them is always kept first).
class StateUpload {
  public:
    StateUpload(std::filesystem::path dir, AcceptedVersions accepted, bool restore);
    // The well-formedness check, overlapping the write of the piece before.
    void inspect(std::string_view piece);
    void take(std::string_view piece);
    SaveOutcome finish(bool bodyBroken);

  private:
    std::filesystem::path dir_;
    AcceptedVersions accepted_;
    bool restore_;
    FileSave save_;
    JsonCheck check_;
    std::atomic<bool> refused_{false};  // a piece was not well-formed
    bool begun_ = false;
};

// Removes the temporary files that a save or a backup copy of an earlier
// process left behind in `dir` (a crash, a power cut); those of saves still
// running are kept.
void removeStaleTemporaryFiles(const std::filesystem::path& dir);
