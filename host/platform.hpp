// The few operating-system facilities the host needs, as plain functions.
// platform_posix.cpp and platform_windows.cpp implement them; the Windows side
// uses the wide-character APIs only and converts to UTF-8 at the edges.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace platform {

namespace fs = std::filesystem;

// Text and paths. Paths stay std::filesystem::path (wide on Windows); UTF-8
// text appears only where a path meets a byte string (HTTP, command lines).
std::string toUtf8(const fs::path& path);
fs::path fromUtf8(std::string_view text);

// The process environment.
// The value of an environment variable as a path; nullopt when it is unset or empty.
std::optional<fs::path> envPath(const char* name);
// The per-user configuration directory: "AppData" on Windows, $XDG_CONFIG_HOME
// (absolute only) or $HOME/.config elsewhere; nullopt when neither can be had.
std::optional<fs::path> userConfigDir();
// The full path of the running executable, as the system reports it.
std::optional<fs::path> executablePath();

// Paths, without touching the file system beyond the working directory.
// The path made absolute against the working directory (left as it is if that
// fails) and cleaned lexically; on Windows forward slashes become backslashes.
fs::path absoluteClean(const fs::path& path);
// True when two paths are the same text apart from letter case, under Unicode
// simple case folding (on Windows the system's own file-name comparison).
bool samePathIgnoringCase(const fs::path& a, const fs::path& b);

// Files.
// Creates a directory and every missing parent (permission bits 0700 where
// the system has them). An existing directory is no error.
std::error_code createDirectories(const fs::path& dir);
// Reads a whole file.
std::error_code readWholeFile(const fs::path& file, std::string& out);
// Creates or truncates a file, writes the bytes, flushes them to the disk and
// closes it. Any failure, the flush included, is returned.
std::error_code writeFileDurable(const fs::path& file, std::string_view bytes, unsigned mode);
// Renames a file over another one, replacing it, so that the change survives a
// power cut (write-through on Windows, retried with growing pauses for up to
// `patience` while either file is held by a scanner, indexer or backup
// program; the directory flushed on POSIX). A reader that has `to` open keeps
// reading the bytes it opened. On Windows an open file cannot be replaced
// unless the system has POSIX renames; with `besideReaders` the file being
// read (with delete sharing) is then renamed aside to "<to>.<16 hex
// digits>.old" and removed once the new one is in place, so that `to` is
// missing for that moment only (see restoreAside). Without it, such a `to`
// (a running program, say) is never replaced.
std::error_code replaceFile(const fs::path& from, const fs::path& to,
                            std::chrono::milliseconds patience = std::chrono::milliseconds(500),
                            bool besideReaders = false);
// Renames a file to a name that nothing has yet, never replacing what has it
// (a file, a link, a directory): std::errc::file_exists then, with both left
// as they were. Two such renames to one name at the same moment: one wins,
// the other finds the name taken. Durable as replaceFile (write-through on
// Windows, retried while the file is held for up to `patience`; the
// directory flushed on POSIX).
std::error_code renameNoReplace(
    const fs::path& from, const fs::path& to,
    std::chrono::milliseconds patience = std::chrono::milliseconds(500));
// Puts back the file that a replaceFile cut off between its two renames left
// aside (a crash, a power cut) when `to` is missing, and removes the other
// aside files that nobody holds. Call it where no replaceFile of `to` runs.
void restoreAside(const fs::path& to);
// Copies a whole file into a new or truncated file created with the permission
// bits `mode` (on POSIX the source's execute bits are kept as well, so that a
// copied program still runs), flushes it to the disk and closes it. A failure
// after the target was opened removes the target again.
std::error_code copyFile(const fs::path& from, const fs::path& to, unsigned mode);
// Removes a file.
std::error_code removeFile(const fs::path& file);
// True when the path names something that exists and is not a directory; any
// error of the lookup counts as false.
bool isFile(const fs::path& path);

// What tells one version of a file from another without reading it: the
// volume and file number, size and times. Files are replaced by a rename,
// never rewritten in place, so a new version has a new identity.
struct FileIdentity {
    std::uint64_t volume = 0, index = 0, size = 0;
    std::int64_t modified = 0, changed = 0;
    bool operator==(const FileIdentity& o) const {
        return volume == o.volume && index == o.index && size == o.size && modified == o.modified &&
               changed == o.changed;
    }
    bool operator!=(const FileIdentity& o) const { return !(*this == o); }
};

// An open file, closed when it goes out of scope.
class File {
  public:
    File() = default;
    ~File();
    File(File&& other) noexcept : handle_(other.handle_) { other.handle_ = kNone; }
    File& operator=(File&& other) noexcept;
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    bool isOpen() const { return handle_ != kNone; }
    // Reads up to `room` bytes into `into`; `got` is 0 at the end of the file.
    std::error_code read(char* into, std::size_t room, std::size_t& got);
    // Reads as read does, but only what the system holds in memory already:
    // `wouldWait` is set (and nothing read) when the disk would be needed,
    // and always where the system cannot tell (Windows).
    std::error_code readIfCached(char* into, std::size_t room, std::size_t& got, bool& wouldWait);
    // Goes back to the file's first byte.
    std::error_code rewind() { return seek(0); }
    // Goes to the byte at `offset` from the file's start; reads go on from there.
    std::error_code seek(std::uint64_t offset);
    // Writes all the bytes.
    std::error_code write(std::string_view bytes);
    // Flushes what was written to the disk.
    std::error_code sync();
    // Starts writing `length` bytes from `offset` out to the disk without
    // waiting for them, so that the sync at the end has less left to do
    // (Linux; nothing elsewhere).
    void startWriteBack(std::uint64_t offset, std::uint64_t length);
    std::error_code identity(FileIdentity& out) const;
    // Closes the file; the error of the close, if any.
    std::error_code close();

    // The system's handle (a descriptor on POSIX, a HANDLE on Windows).
    static constexpr std::intptr_t kNone = -1;
    explicit File(std::intptr_t handle) : handle_(handle) {}
    std::intptr_t handle() const { return handle_; }

  private:
    std::intptr_t handle_ = kNone;
};

// Opens an existing file for reading. Anything but a regular file (a
// directory, a pipe) is refused without blocking. Other processes may go on
// reading, writing, renaming and removing it meanwhile.
std::error_code openForReading(const fs::path& file, File& out);
// The same, refusing a link (a symbolic link, or a reparse point on Windows)
// instead of opening what it points to.
std::error_code openForReadingNoLink(const fs::path& file, File& out);
// Creates a new file with the permission bits `mode`, failing when anything
// already has that name (never writing through a link). While it is open no
// other process's removeUnheld removes it. On Windows a sharing violation or
// an access denial (a scanner busy in the directory) is retried with growing
// pauses for up to `patience`.
std::error_code createExclusive(const fs::path& file, unsigned mode, File& out,
                                std::chrono::milliseconds patience = std::chrono::milliseconds(0));
// Removes a file that an earlier process left behind, unless a running
// process still holds it (through createExclusive). A link is removed itself,
// never what it points to.
std::error_code removeUnheld(const fs::path& file);
// The names in a directory (UTF-8); empty when it cannot be listed.
std::vector<std::string> directoryNames(const fs::path& dir);
// The identity of the file a path names.
std::error_code identityOf(const fs::path& file, FileIdentity& out);
// True when an error of opening a file means that there is no such file (or
// no such directory on the way to it).
bool isMissing(const std::error_code& ec);
// True when an error of writing means that the disk (or the user's share of
// it) is full.
bool isDiskFull(const std::error_code& ec);

// A lock shared with every process of this machine: held from lockFile until
// the object goes out of scope. Threads of one process exclude each other too.
class FileLock {
  public:
    FileLock() = default;
    ~FileLock();
    FileLock(FileLock&& other) noexcept : file_(std::move(other.file_)) {}
    FileLock& operator=(FileLock&&) = delete;
    bool held() const { return file_.isOpen(); }

  private:
    friend std::error_code lockFile(const fs::path& file, FileLock& out,
                                    std::chrono::milliseconds patience);
    File file_;
};
// Opens (creating it if missing) the lock file and waits for its lock. On
// Windows an open refused by a program holding the lock file without sharing
// it is retried with growing pauses for up to `patience`.
std::error_code lockFile(const fs::path& file, FileLock& out,
                         std::chrono::milliseconds patience = std::chrono::milliseconds(0));

// Time.
// Milliseconds on a clock that keeps counting while the computer sleeps and
// is never set: it tells how long the process was suspended.
std::int64_t sinceBootMs();
struct LocalTime {
    int year = 0, month = 0, day = 0;  // month 1-12, day 1-31
    int hour = 0, minute = 0, second = 0;
};
// The current date and time of day in the system's local time zone.
LocalTime localTimeNow();

// Processes.
// Raises this process's limit of open descriptors to the most the system
// allows it (POSIX; nothing to do on Windows).
void raiseDescriptorLimit();
struct ProcessOptions {
    bool wait = false;        // wait for the program to end; its exit code is returned
    bool hideWindow = false;  // Windows: start a console program without a console window
};
struct ProcessResult {
    std::error_code error;  // the start failed (or the wait did)
    int exitCode = 0;       // when waited for
};
// The full path of a program found in the directories of the program search
// path (PATH), in their order. Only absolute directories are searched, never
// the working directory. On Windows a name without an extension is looked for
// with ".exe"; on POSIX the file must be executable.
std::optional<fs::path> findProgram(std::string_view name);
// How a Windows program's command line carries one argument, so that
// CommandLineToArgvW and the C runtime read it back unchanged (UTF-8 in, out).
std::string quoteWindowsArgument(std::string_view arg);
// Starts a program with arguments (UTF-8). A program given without a directory
// part is looked up through the system's program search path. The child
// inherits the working directory and the environment.
ProcessResult startProcess(const fs::path& program, const std::vector<std::string>& args,
                           const ProcessOptions& options = {});

}  // namespace platform
