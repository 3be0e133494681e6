// The data directory and the shop data document kept in it as state.json,
// with the tag that tells one stored version from another.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "content_hash.hpp"
#include "http_message.hpp"
#include "json_check.hpp"
#include "platform.hpp"

// At most this many bytes of a save's body are read (256 MiB; the server
// takes the figure from kLimits, where a test build may have a smaller one).
inline constexpr std::size_t kBodyLimit = 268435456;

// "VeskoHardwareShop" under LOCALAPPDATA, else under the per-user configuration
// directory, else under the working directory. Worked out afresh at every use,
// and created (0700) if missing; a failure to create is ignored.
std::filesystem::path dataDir();

// The whole contents of a file in the data directory.
std::error_code readFile(std::string_view name, std::string& out);

// Replaces a file in the data directory in one step (see FileSave).
// `beforeReplace`, when given, runs in the save's turn just before the rename.
std::error_code writeFile(std::string_view name, std::string_view bytes,
                          const std::function<void()>& beforeReplace = {});

// Tags, as the ETag header carries them: a quoted hash of the stored bytes in
// sixteen hex digits, and "0" for a document never saved.
inline constexpr std::string_view kMissingTag = "\"0\"";
std::string tagOf(std::uint64_t hash);

// The stored document as the body of an answer, sent from the open file as
// it is read, and the tag of exactly those bytes; a missing file gives "{}"
// with the missing tag. Any other failure is returned.
std::error_code openDocument(Response& res, std::string& tag);
// The stored document's tag. The file is read only when it is not the version
// whose tag this process already knows (another process has replaced it).
std::error_code currentTag(std::string& tag);
// The stored document's tag when this process knows it without reading the
// file (its identity is that of the version last read or stored here);
// nullopt otherwise.
std::optional<std::string> knownCurrentTag();

// Whether an If-Match header lets a save replace the document whose tag is
// `current`: "*", or a list of strong tags one of which is `current`.
bool ifMatchAccepts(std::string_view header, std::string_view current);

// One save of a file in the data directory. The bytes go to a temporary file
// of the save's own ("<name>.<random>.tmp", 0600, created exclusively and never
// through a link) as they come; commit flushes it to the disk and then, under
// the lock that every host process on this data directory shares, checks the
// tag and renames it over the file. A save that is not committed removes its
// temporary file.
class FileSave {
  public:
    enum class Result { Stored, Conflict, ReadFailed, SaveFailed, DiskFull };

    explicit FileSave(std::string_view name);
    ~FileSave();
    FileSave(const FileSave&) = delete;
    FileSave& operator=(const FileSave&) = delete;

    // Creates the temporary file.
    std::error_code begin();
    // Writes the next piece.
    std::error_code append(std::string_view piece);
    // Gives the save up: the temporary file is removed at once.
    void discard();
    // Puts the file in place, unless `ifMatch` is given and does not accept
    // the current document's tag. `beforeReplace`, when given, runs under the
    // lock just before the rename (the copy kept of the books it replaces).
    // `tag` receives the new document's tag.
    Result commit(const std::optional<std::string>& ifMatch, std::string& tag,
                  const std::function<void()>& beforeReplace = {});

  private:
    Result failed() const;
    std::string name_;
    std::filesystem::path dir_, temporary_;
    platform::File file_;
    ContentHash hash_;
    std::error_code error_;
    bool committed_ = false;
    std::uint64_t written_ = 0, writtenBack_ = 0;
};

// A save of the document while its body arrives: each piece is checked for
// well-formedness, hashed and written to the save's temporary file; once the
// body is complete and well-formed, the tag check and the rename follow under
// the lock (never held while the body arrives). A refused or broken body
// removes its temporary file and changes nothing.
class StateUpload : public BodySink {
  public:
    explicit StateUpload(const Request& head);
    ~StateUpload() override;
    // The well-formedness check, overlapping the write of the piece before.
    void inspect(std::string_view piece) override;
    void take(std::string_view piece) override;
    Response finish(bool bodyReadFailed) override;

  private:
    std::optional<std::string> ifMatch_;
    bool restore_;
    FileSave save_;
    JsonCheck check_;
    std::atomic<bool> refused_{false};  // a piece was not well-formed
    bool begun_ = false;
};

// The receiver of "/api/state": a POST's body goes to a StateUpload.
std::unique_ptr<BodySink> receiveState(const Request& head);

// Removes the temporary files that a save or a backup copy of an earlier
// process left behind (a crash, a power cut); those of saves still running
// are kept.
void removeStaleTemporaryFiles();

// Route "/api/state": GET returns the stored document ("{}" when there is
// none) with its ETag, POST replaces it with a well-formed body unless its
// If-Match names another version.
Response handleState(const Request& req);
