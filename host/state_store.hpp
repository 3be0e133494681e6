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
    BadSplice,      // a save sent as a difference whose steps are no difference (splice.hpp)
};

// How a save of a file written once ended (FileSave::commitNew).
enum class NewFileResult {
    Created,
    AlreadyThere,  // the file was there with exactly the bytes written
    Taken,         // the file was there with other bytes, and stays so
    SaveFailed,    // the disk refused the save, or what has the name is no file to compare
    DiskFull,      // ...because it is full
};

// One save of a file in the data directory. The bytes go to a temporary file
// of the save's own ("<name>.<random>.tmp", 0600, created exclusively and never
// through a link) as they come; commit flushes it to the disk and then, under
// the lock that every host process on this data directory shares, checks the
// tag and renames it over the file. A save that is not committed removes its
// temporary file. The lock is "<dir>/<name>.lock" unless `lock` names
// another lock file.
class FileSave {
  public:
    FileSave(std::filesystem::path dir, std::string_view name, std::filesystem::path lock = {});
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
    // Flushes the file and puts it in place only where nothing has its name
    // yet, never replacing what is there (a file written once); when the
    // name is taken, the file there is compared with the bytes written.
    NewFileResult commitNew();

  private:
    SaveResult failed() const;
    std::string name_;
    std::filesystem::path dir_, lock_, temporary_;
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

// A body on its way to a FileSave while it arrives: each piece is checked for
// well-formedness (inspect, overlapping the write of the piece before) and
// written to the save's temporary file (take), which is created with the
// first piece. A refused piece stops the writing and removes the temporary
// file at once. With `objectOnly`, a value other than an object is refused.
class CheckedBody {
  public:
    CheckedBody(std::filesystem::path dir, std::string_view name, bool objectOnly = false,
                std::filesystem::path lock = {});
    void inspect(std::string_view piece);
    void take(std::string_view piece);
    // True when the body came whole and was accepted; otherwise the save is
    // given up and its temporary file removed.
    bool complete(bool bodyBroken);
    FileSave& save() { return save_; }

  private:
    FileSave save_;
    JsonCheck check_;
    bool objectOnly_;
    bool started_ = false;              // the value's first character was seen (inspect's)
    std::atomic<bool> refused_{false};  // a piece was refused
    bool begun_ = false;                // the temporary file was created (take's)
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
    void inspect(std::string_view piece) { body_.inspect(piece); }
    void take(std::string_view piece) { body_.take(piece); }
    SaveOutcome finish(bool bodyBroken);

  private:
    std::filesystem::path dir_;
    AcceptedVersions accepted_;
    bool restore_;
    CheckedBody body_;
};

// How the write of an archive ended.
enum class ArchiveResult {
    Written,        // a new archive
    AlreadyThere,   // the archive was there with exactly these bytes (a close run again)
    Taken,          // the archive was there with other bytes, and stays so
    NotWellFormed,  // the body is not one JSON object, or it was broken off
    SaveFailed,
    DiskFull,
};

// The write of a closed year's archive `name` (an archive name, see
// archives.hpp) into the data directory's folder "archives" while its body
// arrives: checked and written as a save of the document is, then put in
// place without replacing anything (created with the folder if missing).
// The temporary file is created under the data directory's lock, so that a
// host starting meanwhile never takes it for a leftover.
class ArchiveUpload {
  public:
    ArchiveUpload(const std::filesystem::path& dataDir, std::string_view name);
    void inspect(std::string_view piece) { body_.inspect(piece); }
    void take(std::string_view piece) { body_.take(piece); }
    ArchiveResult finish(bool bodyBroken);

  private:
    CheckedBody body_;
};

// Removes the temporary files that a save, a backup copy or the write of an
// archive of an earlier process left behind in `dir` (a crash, a power cut);
// those of saves still running are kept.
void removeStaleTemporaryFiles(const std::filesystem::path& dir);
