// POSIX side of the platform layer.
#include <dirent.h>
#include <fcntl.h>
#include <locale.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>
#include <wctype.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <thread>

#include "platform.hpp"

// The process environment, passed to every spawned child so that it inherits it unchanged.
extern char** environ;

namespace platform {

namespace {

std::error_code lastError() {
    // errno in the generic category, so callers can compare the result with std::errc values, as
    // isMissing does.
    return {errno, std::generic_category()};
}

int closeFd(int fd) {
    // POSIX leaves the descriptor's state open after EINTR; Linux always closes it.
    return ::close(fd) == 0 || errno == EINTR ? 0 : -1;
}

// Loops over short writes and retries interrupted ones. On false, errno still holds the write's
// error for lastError.
bool writeAll(int fd, const char* p, std::size_t left) {
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// The next code point of UTF-8 text. A byte that does not begin a well-formed
// sequence stands for itself, as a value above every code point.
char32_t nextCodePoint(const std::string& text, std::size_t& i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char c = byte(i);
    // The count of continuation bytes is chosen by the lead byte. 0xC0, 0xC1 and 0xF5 and up are
    // never lead bytes, since they could only begin overlong or out-of-range sequences. A stray
    // continuation byte (0x80 to 0xBF) gets -1 as well.
    int more = c < 0x80                 ? 0
               : c >= 0xC2 && c <= 0xDF ? 1
               : c >= 0xE0 && c <= 0xEF ? 2
               : c >= 0xF0 && c <= 0xF4 ? 3
                                        : -1;
    // The sequence's last byte would lie past the end of the text, so only this one byte is
    // consumed.
    if (more < 0 || i + more >= text.size()) return 0x110000 + byte(i++);
    // The lead byte keeps 5, 4 or 3 payload bits. For example, 0xC3 0xA9 gives 0xC3 & 0x1F = 0x03,
    // then (0x03 << 6) | 0x29 = 0xE9, which is U+00E9.
    char32_t cp = more == 0 ? c : c & (0x3F >> more);
    for (int k = 1; k <= more; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0x110000 + byte(i++);
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    static const char32_t least[] = {0, 0x80, 0x800, 0x10000};
    // Overlong forms, values above U+10FFFF and surrogates are rejected. Like every bad byte, they
    // advance one byte, so the scan always makes progress and a bad byte compares equal only to
    // the same bad byte.
    if (cp < least[more] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0x110000 + byte(i++);
    i += static_cast<std::size_t>(more) + 1;
    return cp;
}

// Unicode simple case folding of one code point: the lower case of its upper
// case, from the C library's Unicode tables. The dotted capital I and the
// dotless small i have no simple folding and stay as they are.
char32_t foldCase(char32_t c) {
    // Created once per process. If "C.UTF-8" is not available, it stays null and folding falls
    // back to ASCII below.
    static locale_t unicode = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    // Values above U+10FFFF are the bad-byte markers from nextCodePoint and are compared as they
    // are.
    if (c > 0x10FFFF || c == 0x130 || c == 0x131) return c;
    if (unicode == nullptr) return c < 0x80 ? static_cast<char32_t>(std::tolower(c)) : c;
    // Taking the lower case of the upper case makes letters that share an upper case fold to one
    // value, not only the plain capital and small pairs.
    return static_cast<char32_t>(
        ::towlower_l(::towupper_l(static_cast<wint_t>(c), unicode), unicode));
}

}  // namespace

// POSIX paths are byte strings and are taken to hold UTF-8 already, so neither direction converts
// anything.
std::string toUtf8(const fs::path& path) {
    return path.string();
}
fs::path fromUtf8(std::string_view text) {
    return fs::path(std::string(text));
}

std::optional<fs::path> envPath(const char* name) {
    const char* value = std::getenv(name);
    // An empty value counts as unset.
    if (value == nullptr || *value == '\0') return std::nullopt;
    return fs::path(value);
}

std::optional<fs::path> userConfigDir() {
    if (auto xdg = envPath("XDG_CONFIG_HOME")) {
        // A relative XDG_CONFIG_HOME gives no directory at all, rather than falling back to HOME.
        if (!xdg->is_absolute()) return std::nullopt;
        return xdg;
    }
    if (auto home = envPath("HOME")) return *home / ".config";
    return std::nullopt;
}

std::optional<fs::path> executablePath() {
    std::error_code ec;
    // The procfs link of the running process. Where /proc is not mounted, the result is nullopt.
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return std::nullopt;
    return self;
}

bool samePathIgnoringCase(const fs::path& a, const fs::path& b) {
    const std::string& x = a.native();
    const std::string& y = b.native();
    std::size_t i = 0, j = 0;
    while (i < x.size() && j < y.size())
        if (foldCase(nextCodePoint(x, i)) != foldCase(nextCodePoint(y, j))) return false;
    // Both texts must run out together, so a path that is a case-folded prefix of the other is not
    // the same.
    return i == x.size() && j == y.size();
}

std::error_code createDirectories(const fs::path& dir) {
    fs::path partial;
    for (const auto& part : dir) {
        partial /= part;
        // The root itself is never created.
        if (partial == partial.root_path()) continue;
        // EEXIST is accepted even when the existing thing is a file. A file in the middle of the
        // path makes the next mkdir fail with ENOTDIR.
        if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) return lastError();
    }
    struct stat st {};
    if (::stat(dir.c_str(), &st) != 0) return lastError();
    // The final stat catches a non-directory at the full path itself, which the EEXIST tolerance
    // above let through.
    if (!S_ISDIR(st.st_mode)) return std::make_error_code(std::errc::not_a_directory);
    return {};
}

std::error_code readWholeFile(const fs::path& file, std::string& out) {
    out.clear();
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return lastError();
    struct stat st {};
    // The size is only a capacity hint. The loop reads until end of file however much that turns
    // out to be.
    if (::fstat(fd, &st) == 0 && st.st_size > 0) out.reserve(static_cast<std::size_t>(st.st_size));
    std::error_code result;
    char chunk[1 << 16];
    for (;;) {
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            result = lastError();
            break;
        }
        if (n == 0) break;
        out.append(chunk, static_cast<std::size_t>(n));
    }
    closeFd(fd);
    // A failed read never leaves partial content in out.
    if (result) out.clear();
    return result;
}

std::error_code writeFileDurable(const fs::path& file, std::string_view bytes, unsigned mode) {
    // The mode applies only when the file is created. An existing file keeps its bits and is
    // truncated.
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0) return lastError();
    if (!writeAll(fd, bytes.data(), bytes.size())) {
        auto ec = lastError();
        closeFd(fd);
        return ec;
    }
    if (::fsync(fd) != 0) {
        auto ec = lastError();
        closeFd(fd);
        return ec;
    }
    // A failed close is reported too, since a deferred write error may surface only there.
    if (closeFd(fd) != 0) return lastError();
    return {};
}

namespace {

// Makes a rename into the file's directory durable. The file is in place
// either way, so a directory that cannot be flushed (some file systems
// refuse) is no error.
void syncDirectoryOf(const fs::path& file) {
    fs::path dir = file.parent_path();
    // A bare file name lives in the working directory, so that directory is the one flushed.
    if (dir.empty()) dir = ".";
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        closeFd(fd);
    }
}

}  // namespace

std::error_code replaceFile(const fs::path& from, const fs::path& to, std::chrono::milliseconds,
                            bool) {
    // rename replaces `to` in one step, even while readers hold it open.
    if (::rename(from.c_str(), to.c_str()) != 0) return lastError();
    syncDirectoryOf(to);
    return {};
}

std::error_code renameNoReplace(const fs::path& from, const fs::path& to,
                                std::chrono::milliseconds) {
    // RENAME_NOREPLACE refuses a taken name with EEXIST, and that error is returned as is. Only
    // EINVAL, ENOSYS and ENOTSUP, which mean the flag or the call is not supported, lead to the
    // hard-link path.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0) {
        // A file system without the flag: a hard link fails as well on a
        // taken name, and the temporary name is dropped once it holds.
        if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return lastError();
        // After the link succeeds, the file has both names until the unlink drops the old one.
        if (::link(from.c_str(), to.c_str()) != 0) return lastError();
        ::unlink(from.c_str());
    }
    syncDirectoryOf(to);
    return {};
}

std::error_code copyFile(const fs::path& from, const fs::path& to, unsigned mode) {
    int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return lastError();
    struct stat st {};
    // The source's execute bits are added to the requested mode. If fstat fails, none are added.
    mode_t runBits = ::fstat(in, &st) == 0 ? (st.st_mode & 0111) : 0;
    int out = ::open(to.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, mode | runBits);
    if (out < 0) {
        auto ec = lastError();
        closeFd(in);
        return ec;
    }
    std::error_code result;
    std::vector<char> chunk(1 << 16);
    for (;;) {
        ssize_t n = ::read(in, chunk.data(), chunk.size());
        if (n < 0 && errno == EINTR) continue;
        // A read error and a write error end the copy the same way, each with its own errno.
        if (n < 0 || (n > 0 && !writeAll(out, chunk.data(), static_cast<std::size_t>(n)))) {
            result = lastError();
            break;
        }
        if (n == 0) break;
    }
    // The flush is tried only after a clean copy.
    if (!result && ::fsync(out) != 0) result = lastError();
    // A close error is reported unless an earlier error is already being returned.
    if (closeFd(out) != 0 && !result) result = lastError();
    closeFd(in);
    // On any failure the half-written target is removed.
    if (result) ::unlink(to.c_str());
    return result;
}

std::error_code removeFile(const fs::path& file) {
    if (::unlink(file.c_str()) != 0) return lastError();
    return {};
}

namespace {

FileIdentity identityFromStat(const struct stat& st) {
    FileIdentity id;
    id.volume = static_cast<std::uint64_t>(st.st_dev);
    id.index = static_cast<std::uint64_t>(st.st_ino);
    id.size = static_cast<std::uint64_t>(st.st_size);
    // Times are stored as whole nanoseconds, so two versions differing by a sub-second change
    // still compare unequal.
    id.modified = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    id.changed = static_cast<std::int64_t>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return id;
}

int fdOf(const File& file) {
    return static_cast<int>(file.handle());
}

}  // namespace

// Interrupted reads are retried. A result may be shorter than room, and got is 0 only at the end
// of the file.
std::error_code File::read(char* into, std::size_t room, std::size_t& got) {
    got = 0;
    for (;;) {
        ssize_t n = ::read(static_cast<int>(handle_), into, room);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return lastError();
        got = static_cast<std::size_t>(n);
        return {};
    }
}

std::error_code File::readIfCached(char* into, std::size_t room, std::size_t& got,
                                   bool& wouldWait) {
    got = 0;
    // The default answer is "would wait", which covers builds without RWF_NOWAIT as well.
    wouldWait = true;
#if defined(__linux__) && defined(RWF_NOWAIT)
    // Set once the kernel or file system refuses RWF_NOWAIT. It is shared by every file in the
    // process, so later calls skip the attempt entirely.
    static std::atomic<bool> unsupported{false};
    if (unsupported.load()) return {};
    iovec part{into, room};
    for (;;) {
        // Offset -1 reads at the current file position and moves it, as read does.
        ssize_t n = ::preadv2(static_cast<int>(handle_), &part, 1, -1, RWF_NOWAIT);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno == EAGAIN) return {};
        if (n < 0 && (errno == EOPNOTSUPP || errno == ENOSYS || errno == EINVAL)) {
            unsupported = true;
            return {};
        }
        // From here on the call really answered, with data, end of file or an error.
        wouldWait = false;
        if (n < 0) return lastError();
        got = static_cast<std::size_t>(n);
        return {};
    }
#else
    (void)into;
    (void)room;
    return {};
#endif
}

std::error_code File::seek(std::uint64_t offset) {
    // A larger offset would turn negative when cast to off_t.
    if (offset > static_cast<std::uint64_t>(std::numeric_limits<off_t>::max()))
        return std::make_error_code(std::errc::invalid_argument);
    if (::lseek(static_cast<int>(handle_), static_cast<off_t>(offset), SEEK_SET) < 0) return lastError();
    return {};
}

std::error_code File::write(std::string_view bytes) {
    if (!writeAll(static_cast<int>(handle_), bytes.data(), bytes.size())) return lastError();
    return {};
}

// Starts write-back of the range without waiting, and reports no errors. Durability still needs
// sync.
void File::startWriteBack(std::uint64_t offset, std::uint64_t length) {
#ifdef __linux__
    ::sync_file_range(static_cast<int>(handle_), static_cast<off_t>(offset),
                      static_cast<off_t>(length), SYNC_FILE_RANGE_WRITE);
#else
    (void)offset;
    (void)length;
#endif
}

std::error_code File::sync() {
    if (::fsync(static_cast<int>(handle_)) != 0) return lastError();
    return {};
}

std::error_code File::identity(FileIdentity& out) const {
    struct stat st {};
    if (::fstat(static_cast<int>(handle_), &st) != 0) return lastError();
    out = identityFromStat(st);
    return {};
}

std::error_code File::close() {
    if (handle_ == kNone) return {};
    int fd = static_cast<int>(handle_);
    // The handle is cleared before closing, so the destructor never closes it a second time, even
    // when this close fails.
    handle_ = kNone;
    if (closeFd(fd) != 0) return lastError();
    return {};
}

namespace {

std::error_code openRegular(const fs::path& file, int flags, File& out) {
    // Non-blocking, so that a pipe in the file's place cannot hold the open.
    int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | flags);
    if (fd < 0) return lastError();
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        // When fstat itself fails, st stays zeroed and the error reads as invalid_argument.
        auto ec = S_ISDIR(st.st_mode) ? std::make_error_code(std::errc::is_a_directory)
                                      : std::make_error_code(std::errc::invalid_argument);
        closeFd(fd);
        return ec;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    out = File(fd);
    return {};
}

}  // namespace

std::error_code openForReading(const fs::path& file, File& out) {
    return openRegular(file, 0, out);
}

std::error_code openForReadingNoLink(const fs::path& file, File& out) {
    // O_NOFOLLOW refuses only a link in the last component. The open then fails with ELOOP.
    return openRegular(file, O_NOFOLLOW, out);
}

std::error_code createExclusive(const fs::path& file, unsigned mode, File& out,
                                std::chrono::milliseconds) {
    // O_EXCL together with O_NOFOLLOW fails on any existing name, a dangling link included.
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                    static_cast<mode_t>(mode));
    if (fd < 0) return lastError();
    // The file's own lock tells removeUnheld that it is in use.
    ::flock(fd, LOCK_EX | LOCK_NB);
    out = File(fd);
    return {};
}

std::error_code removeUnheld(const fs::path& file) {
    // Opened non-blocking, so a pipe with the name cannot hold this up. If the open fails (a link,
    // a missing file), the code goes straight to unlink.
    int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
        // Only EWOULDBLOCK means another open file holds the lock. Other flock errors count as not
        // held. The probe's own lock ends with the close.
        bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        closeFd(fd);
        if (held) return std::make_error_code(std::errc::device_or_resource_busy);
    }
    // A link (the open failed with ELOOP) is removed itself.
    if (::unlink(file.c_str()) != 0) return lastError();
    return {};
}

std::vector<std::string> directoryNames(const fs::path& dir) {
    std::vector<std::string> names;
    DIR* d = ::opendir(dir.c_str());
    if (d == nullptr) return names;
    // Names come in readdir's order, which is unspecified.
    while (dirent* e = ::readdir(d)) {
        std::string name = e->d_name;
        if (name != "." && name != "..") names.push_back(std::move(name));
    }
    ::closedir(d);
    return names;
}

std::error_code identityOf(const fs::path& file, FileIdentity& out) {
    struct stat st {};
    // stat follows links, so this is the identity of the target, unlike File::identity on an open
    // file.
    if (::stat(file.c_str(), &st) != 0) return lastError();
    out = identityFromStat(st);
    return {};
}

bool isMissing(const std::error_code& ec) {
    // ENOTDIR counts as missing too: some component on the way is a file, so nothing of that name
    // can exist below it.
    return ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory;
}

bool isDiskFull(const std::error_code& ec) {
    // EDQUOT is compared by value, since std::errc has no member for a quota.
    return ec == std::errc::no_space_on_device || ec.value() == EDQUOT;
}

FileLock::~FileLock() {
    // Unlocks explicitly. file_ is closed afterwards by its own destructor, since members are
    // destroyed after this body runs.
    if (file_.isOpen()) ::flock(fdOf(file_), LOCK_UN);
}

std::error_code lockFile(const fs::path& file, FileLock& out, std::chrono::milliseconds) {
    // Created with mode 0600 when missing. An existing file keeps its bits.
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return lastError();
    // flock belongs to the open file, so two threads of this process that
    // each open the lock file wait for each other as two processes do.
    while (::flock(fd, LOCK_EX) != 0) {
        if (errno == EINTR) continue;
        auto ec = lastError();
        closeFd(fd);
        return ec;
    }
    out.file_ = File(fd);
    return {};
}

std::int64_t sinceBootMs() {
    timespec ts{};
    ::clock_gettime(CLOCK_BOOTTIME, &ts);
    // Example: 12 s and 345678901 ns give 12 * 1000 + 345 = 12345 ms, with the sub-millisecond
    // part dropped.
    return static_cast<std::int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

void raiseDescriptorLimit() {
    rlimit limit{};
    // Nothing is done when the soft limit already equals the hard one or the limits cannot be
    // read.
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= limit.rlim_max) return;
    limit.rlim_cur = limit.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &limit);
}

std::optional<fs::path> findProgram(std::string_view name) {
    const char* value = std::getenv("PATH");
    // An unset PATH falls back to "/bin:/usr/bin". A set but empty PATH is one empty entry, so
    // nothing is searched.
    std::string searchPath = value != nullptr ? value : "/bin:/usr/bin";
    std::size_t begin = 0;
    // The <= lets an empty last entry after a trailing colon be seen (and skipped). For example,
    // "/usr/bin::bin" searches only "/usr/bin".
    while (begin <= searchPath.size()) {
        std::size_t end = searchPath.find(':', begin);
        if (end == std::string::npos) end = searchPath.size();
        fs::path dir = searchPath.substr(begin, end - begin);
        begin = end + 1;
        if (!dir.is_absolute()) continue;  // the empty entry too: never the working directory
        fs::path candidate = dir / std::string(name);
        // The candidate must be a non-directory that this process may execute.
        if (isFile(candidate) && ::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return std::nullopt;
}

ProcessResult startProcess(const fs::path& program, const std::vector<std::string>& args,
                           const ProcessOptions& options) {
    ProcessResult result;
    std::vector<std::string> argvText;
    argvText.push_back(program.string());
    argvText.insert(argvText.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : argvText) argv.push_back(a.data());
    argv.push_back(nullptr);

    pid_t pid = 0;
    // A program without a directory part is searched for on PATH by posix_spawnp.
    bool search = !program.has_parent_path();
    int rc = search ? ::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ)
                    : ::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
    if (rc != 0) {
        // posix_spawn returns its error number rather than setting errno, so rc itself is wrapped.
        result.error = {rc, std::generic_category()};
        return result;
    }
    if (!options.wait) {
        // Reap the child when it ends, so that it leaves no zombie behind.
        std::thread([pid] {
            int status = 0;
            while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
        }).detach();
        return result;
    }
    int status = 0;
    pid_t got;
    while ((got = ::waitpid(pid, &status, 0)) < 0 && errno == EINTR) {
    }
    if (got < 0) {
        result.error = lastError();
        return result;
    }
    if (WIFEXITED(status))
        result.exitCode = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        result.exitCode = 128 + WTERMSIG(status);
    return result;
}

LocalTime localTimeNow() {
    std::time_t now = std::time(nullptr);
    struct tm t {};
    ::localtime_r(&now, &t);
    // tm_year counts from 1900 and tm_mon from 0, so both are shifted to LocalTime's calendar year
    // and month 1-12.
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

}  // namespace platform
