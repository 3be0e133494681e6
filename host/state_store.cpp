#include "state_store.hpp"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <random>
#include <vector>

#include "archives.hpp"
#include "backups.hpp"
#include "json_check.hpp"
#include "platform.hpp"

namespace fs = std::filesystem;

fs::path findDataDir() {
    std::optional<fs::path> base = platform::envPath("LOCALAPPDATA");
    if (!base) base = platform::userConfigDir();
    if (!base) base = fs::path(".");
    fs::path dir = (*base / "VeskoHardwareShop").lexically_normal();
    platform::createDirectories(dir);
    return dir;
}

std::error_code readFile(const fs::path& dir, std::string_view name, std::string& out) {
    return platform::readWholeFile(dir / platform::fromUtf8(name), out);
}

std::error_code writeFile(const fs::path& dir, std::string_view name, std::string_view bytes,
                          const std::function<void()>& beforeReplace) {
    FileSave save(dir, name);
    if (auto ec = save.begin()) return ec;
    if (auto ec = save.append(bytes)) return ec;
    std::string tag;
    if (save.commit(std::nullopt, tag, beforeReplace) != SaveResult::Stored)
        return std::make_error_code(std::errc::io_error);
    return {};
}

std::string tagOf(std::uint64_t hash) {
    static const char* hex = "0123456789abcdef";
    std::string tag(18, '"');
    for (int i = 0; i < 16; ++i) tag[1 + i] = hex[(hash >> (60 - 4 * i)) & 15];
    return tag;
}

namespace {

constexpr auto kReplacePatience = std::chrono::seconds(3);
constexpr std::size_t kReadPiece = 1 << 20;
constexpr std::uint64_t kWriteBackStep = 4 << 20;

// The tag of the one version of one file that this process last saw: a file
// whose identity is unchanged has the same bytes (files are only replaced).
struct KnownTag {
    std::mutex mutex;
    fs::path file;
    platform::FileIdentity identity;
    std::string tag;
};
KnownTag known;

std::optional<std::string> knownTag(const fs::path& file, const platform::FileIdentity& id) {
    std::lock_guard<std::mutex> lock(known.mutex);
    if (known.tag.empty() || known.file != file || known.identity != id) return std::nullopt;
    return known.tag;
}

void rememberTag(const fs::path& file, const platform::FileIdentity& id, const std::string& tag) {
    std::lock_guard<std::mutex> lock(known.mutex);
    known.file = file;
    known.identity = id;
    known.tag = tag;
}

fs::path stateFile(const fs::path& dir) {
    return dir / "state.json";
}

fs::path lockFileOf(const fs::path& file) {
    fs::path lock = file;
    lock += ".lock";
    return lock;
}

// Reads the open file `file` (whose identity is `id`) to its end and hashes
// it; its tag, remembered for that version, and the bytes read.
std::error_code hashOpenFile(const fs::path& file, platform::File& in,
                             const platform::FileIdentity& id, std::string& tag,
                             std::uint64_t& read) {
    std::string piece(kReadPiece, '\0');
    ContentHash hash;
    read = 0;
    for (;;) {
        std::size_t got = 0;
        if (auto ec = in.read(piece.data(), piece.size(), got)) return ec;
        if (got == 0) break;
        hash.update(std::string_view(piece.data(), got));
        read += got;
    }
    tag = tagOf(hash.digest());
    rememberTag(file, id, tag);
    return {};
}

// Whether a save that is between the two renames of a replace (Windows, with
// a reader holding the file, so that the file is missing for that moment)
// is over: it is once the lock is free. False when the lock cannot be had.
bool waitForReplace(const fs::path& file) {
    platform::FileLock lock;
    return !platform::lockFile(lockFileOf(file), lock);
}

// The tag of a file, read and hashed unless its version is known.
std::error_code tagOfFile(const fs::path& file, std::string& tag) {
    platform::FileIdentity id;
    if (auto ec = platform::identityOf(file, id)) {
        if (!platform::isMissing(ec)) return ec;
        tag = kMissingTag;
        return {};
    }
    if (auto cached = knownTag(file, id)) {
        tag = *cached;
        return {};
    }
    platform::File in;
    if (auto ec = platform::openForReading(file, in)) {
        if (!platform::isMissing(ec)) return ec;
        tag = kMissingTag;
        return {};
    }
    if (auto ec = in.identity(id)) return ec;
    std::uint64_t read = 0;
    return hashOpenFile(file, in, id, tag, read);
}

// A name of its own for each save's temporary file.
std::string uniqueSuffix() {
    static std::mutex mutex;
    static std::mt19937_64 random{
        std::random_device{}() ^
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())};
    std::lock_guard<std::mutex> lock(mutex);
    return tagOf(random()).substr(1, 16);
}

// Reads until `room` bytes are in or the file ends; `got` says how many came.
std::error_code readFull(platform::File& in, char* into, std::size_t room, std::size_t& got) {
    got = 0;
    while (got < room) {
        std::size_t n = 0;
        if (auto ec = in.read(into + got, room - got, n)) return ec;
        if (n == 0) break;
        got += n;
    }
    return {};
}

// Whether two files hold exactly the same bytes; neither is followed when it
// is a link (the error of opening it then).
std::error_code sameBytes(const fs::path& a, const fs::path& b, bool& same) {
    same = false;
    platform::File inA, inB;
    platform::FileIdentity idA, idB;
    if (auto ec = platform::openForReadingNoLink(a, inA)) return ec;
    if (auto ec = platform::openForReadingNoLink(b, inB)) return ec;
    if (auto ec = inA.identity(idA)) return ec;
    if (auto ec = inB.identity(idB)) return ec;
    if (idA.size != idB.size) return {};
    std::string pieceA(kReadPiece, '\0'), pieceB(kReadPiece, '\0');
    for (;;) {
        std::size_t gotA = 0, gotB = 0;
        if (auto ec = readFull(inA, pieceA.data(), kReadPiece, gotA)) return ec;
        if (auto ec = readFull(inB, pieceB.data(), kReadPiece, gotB)) return ec;
        if (gotA != gotB || pieceA.compare(0, gotA, pieceB, 0, gotB) != 0) return {};
        if (gotA == 0) break;
    }
    same = true;
    return {};
}

bool isTemporaryName(std::string_view name, std::string_view file) {
    return name.size() >= file.size() + 4 && name.compare(0, file.size(), file) == 0 &&
           name[file.size()] == '.' && name.compare(name.size() - 4, 4, ".tmp") == 0;
}

}  // namespace

std::error_code openDocument(const fs::path& dir, StoredDocument& out) {
    fs::path file = stateFile(dir);
    platform::File in;
    auto ec = platform::openForReading(file, in);
    if (platform::isMissing(ec) && waitForReplace(file)) ec = platform::openForReading(file, in);
    if (ec) {
        if (!platform::isMissing(ec)) return ec;
        out.tag = kMissingTag;
        return {};
    }
    // The open file keeps its bytes even when a save replaces it meanwhile
    // (files are only ever replaced whole), so its tag is the tag of what
    // is sent.
    platform::FileIdentity id;
    if (auto ec = in.identity(id)) return ec;
    out.size = id.size;
    if (auto cached = knownTag(file, id)) {
        out.tag = *cached;
    } else {
        if (auto ec = hashOpenFile(file, in, id, out.tag, out.size)) return ec;
        if (auto ec = in.rewind()) return ec;
    }
    out.file = std::move(in);
    return {};
}

std::error_code currentTag(const fs::path& dir, std::string& tag) {
    fs::path file = stateFile(dir);
    auto ec = tagOfFile(file, tag);
    if (ec || tag != kMissingTag || !waitForReplace(file)) return ec;
    return tagOfFile(file, tag);
}

std::optional<std::string> knownCurrentTag(const fs::path& dir) {
    fs::path file = stateFile(dir);
    platform::FileIdentity id;
    if (platform::identityOf(file, id)) return std::nullopt;
    return knownTag(file, id);
}

FileSave::FileSave(fs::path dir, std::string_view name, fs::path lock)
    : name_(name),
      dir_(std::move(dir)),
      lock_(lock.empty() ? lockFileOf(dir_ / platform::fromUtf8(name_)) : std::move(lock)) {}

FileSave::~FileSave() {
    discard();
}

void FileSave::discard() {
    if (committed_ || temporary_.empty()) return;
    file_.close();
    platform::removeFile(temporary_);
    temporary_.clear();
    if (!error_) error_ = std::make_error_code(std::errc::operation_canceled);
}

std::error_code FileSave::begin() {
    // The data directory is made again should it have gone meanwhile.
    platform::createDirectories(dir_);
    // Created under the lock, so that a host starting meanwhile (which
    // removes the temporary files nobody holds) finds this one held.
    platform::FileLock lock;
    if ((error_ = platform::lockFile(lock_, lock, kReplacePatience))) return error_;
    for (int attempt = 0; attempt < 4; ++attempt) {
        fs::path candidate = dir_ / platform::fromUtf8(name_ + "." + uniqueSuffix() + ".tmp");
        error_ = platform::createExclusive(candidate, 0600, file_, kReplacePatience);
        if (!error_) {
            temporary_ = candidate;
            return {};
        }
        if (error_ != std::errc::file_exists) break;
    }
    return error_;
}

std::error_code FileSave::append(std::string_view piece) {
    if (error_) return error_;
    if (!file_.isOpen()) return error_ = std::make_error_code(std::errc::bad_file_descriptor);
    hash_.update(piece);
    if ((error_ = file_.write(piece))) return error_;
    // The disk writes while the rest of the body arrives.
    written_ += piece.size();
    if (written_ - writtenBack_ >= kWriteBackStep) {
        file_.startWriteBack(writtenBack_, written_ - writtenBack_);
        writtenBack_ = written_;
    }
    return {};
}

SaveResult FileSave::failed() const {
    return platform::isDiskFull(error_) ? SaveResult::DiskFull : SaveResult::SaveFailed;
}

SaveResult FileSave::commit(const AcceptedVersions& accepted, std::string& tag,
                            const std::function<void()>& beforeReplace) {
    if (error_ || !file_.isOpen()) return failed();
    // The slow part, the flush, is done before the lock is taken.
    if ((error_ = file_.sync())) return failed();
    fs::path final = dir_ / platform::fromUtf8(name_);
    platform::FileLock lock;
    if ((error_ = platform::lockFile(lock_, lock, kReplacePatience))) return SaveResult::SaveFailed;
    if (accepted) {
        std::string current;
        if ((error_ = tagOfFile(final, current))) return SaveResult::ReadFailed;
        if (std::find(accepted->begin(), accepted->end(), current) == accepted->end())
            return SaveResult::Conflict;
    }
    if ((error_ = file_.close())) return failed();
    if (beforeReplace) beforeReplace();
    if ((error_ = platform::replaceFile(temporary_, final, kReplacePatience, true)))
        return SaveResult::SaveFailed;
    committed_ = true;
    tag = tagOf(hash_.digest());
    platform::FileIdentity id;
    if (!platform::identityOf(final, id)) rememberTag(final, id, tag);
    return SaveResult::Stored;
}

NewFileResult FileSave::commitNew() {
    auto failedNew = [this] {
        return failed() == SaveResult::DiskFull ? NewFileResult::DiskFull
                                                : NewFileResult::SaveFailed;
    };
    if (error_ || !file_.isOpen()) return failedNew();
    if ((error_ = file_.sync()) || (error_ = file_.close())) return failedNew();
    fs::path final = dir_ / platform::fromUtf8(name_);
    // No lock: of two writes of one name, the rename of the one decides.
    error_ = platform::renameNoReplace(temporary_, final, kReplacePatience);
    if (!error_) {
        committed_ = true;
        return NewFileResult::Created;
    }
    if (error_ != std::errc::file_exists) return failedNew();
    bool same = false;
    if (sameBytes(temporary_, final, same)) return NewFileResult::SaveFailed;
    return same ? NewFileResult::AlreadyThere : NewFileResult::Taken;
}

void removeStaleTemporaryFiles(const fs::path& dir) {
    fs::path file = stateFile(dir);
    platform::FileLock lock;
    if (platform::lockFile(lockFileOf(file), lock)) return;
    platform::restoreAside(file);
    for (const std::string& name : platform::directoryNames(dir))
        if (isTemporaryName(name, "state.json"))
            platform::removeUnheld(dir / platform::fromUtf8(name));
    removeCopyLeftovers(dir / "backups");
    removeArchiveLeftovers(archivesDir(dir));
}

CheckedBody::CheckedBody(fs::path dir, std::string_view name, bool objectOnly, fs::path lock)
    : save_(std::move(dir), name, std::move(lock)), objectOnly_(objectOnly) {}

void CheckedBody::inspect(std::string_view piece) {
    if (refused_.load()) return;
    if (!check_.feed(piece)) {
        refused_ = true;
        return;
    }
    // Well-formed so far: its first character tells the value's kind.
    if (!objectOnly_ || started_) return;
    std::size_t first = piece.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return;
    started_ = true;
    if (piece[first] != '{') refused_ = true;
}

void CheckedBody::take(std::string_view piece) {
    if (refused_.load()) {
        // Refused: the rest is not written, and the temporary file goes at once.
        save_.discard();
        return;
    }
    if (!begun_) {
        begun_ = true;
        save_.begin();
    }
    save_.append(piece);
}

bool CheckedBody::complete(bool bodyBroken) {
    if (!bodyBroken && !refused_.load() && check_.finish()) return true;
    save_.discard();
    return false;
}

StateUpload::StateUpload(fs::path dir, AcceptedVersions accepted, bool restore)
    : dir_(std::move(dir)),
      accepted_(std::move(accepted)),
      restore_(restore),
      body_(dir_, "state.json") {}

SaveOutcome StateUpload::finish(bool bodyBroken) {
    SaveOutcome outcome;
    if (!body_.complete(bodyBroken)) {
        outcome.result = SaveResult::NotWellFormed;
        return outcome;
    }
    // The books as they stood are copied first, in the save's turn just
    // before the rename; a copy that fails never stops the save, but the
    // outcome says so.
    auto keepCopy = [&] {
        platform::LocalTime t = platform::localTimeNow();
        BackupTime now{t.year, t.month, t.day, t.hour, t.minute, t.second};
        outcome.backupFailed = !keepBackup(dir_, now, restore_);
    };
    outcome.result = body_.save().commit(accepted_, outcome.tag, keepCopy);
    if (outcome.result == SaveResult::DiskFull) {
        platform::LocalTime t = platform::localTimeNow();
        outcome.copiesToday = bytesOfCopiesOf(dir_, {t.year, t.month, t.day});
    }
    return outcome;
}

ArchiveUpload::ArchiveUpload(const fs::path& dataDir, std::string_view name)
    : body_(archivesDir(dataDir), name, true, lockFileOf(stateFile(dataDir))) {}

ArchiveResult ArchiveUpload::finish(bool bodyBroken) {
    if (!body_.complete(bodyBroken)) return ArchiveResult::NotWellFormed;
    switch (body_.save().commitNew()) {
        case NewFileResult::Created:
            return ArchiveResult::Written;
        case NewFileResult::AlreadyThere:
            return ArchiveResult::AlreadyThere;
        case NewFileResult::Taken:
            return ArchiveResult::Taken;
        case NewFileResult::DiskFull:
            return ArchiveResult::DiskFull;
        case NewFileResult::SaveFailed:
            break;
    }
    return ArchiveResult::SaveFailed;
}
