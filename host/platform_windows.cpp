// Windows side of the platform layer: wide-character APIs only; UTF-8 appears
// only where text leaves or enters the host.
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <limits>
#include <vector>

#include "platform.hpp"

namespace platform {

namespace {

std::error_code lastError() {
    return {static_cast<int>(::GetLastError()), std::system_category()};
}

std::wstring widen(std::string_view text) {
    if (text.empty()) return {};
    int n =
        ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n);
    return out;
}

std::string narrow(std::wstring_view text) {
    if (text.empty()) return {};
    int n = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr,
                                  0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(n), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n,
                          nullptr, nullptr);
    return out;
}

std::optional<std::wstring> envWide(const wchar_t* name) {
    std::wstring value(256, L'\0');
    for (;;) {
        DWORD n = ::GetEnvironmentVariableW(name, value.data(), static_cast<DWORD>(value.size()));
        if (n == 0) {
            return std::nullopt;  // unset, or set to the empty text
        }
        if (n < value.size()) {
            value.resize(n);
            return value;
        }
        value.resize(n);
    }
}

bool isTransientMoveError(DWORD error) {
    return error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED ||
           error == ERROR_LOCK_VIOLATION;
}

}  // namespace

std::string toUtf8(const fs::path& path) {
    return narrow(path.native());
}
fs::path fromUtf8(std::string_view text) {
    return fs::path(widen(text));
}

std::optional<fs::path> envPath(const char* name) {
    auto value = envWide(widen(name).c_str());
    if (!value) return std::nullopt;
    return fs::path(*value);
}

std::optional<fs::path> userConfigDir() {
    return envPath("AppData");
}

std::optional<fs::path> executablePath() {
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        DWORD n = ::GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (n == 0) return std::nullopt;
        if (n < buffer.size()) {
            buffer.resize(n);
            return fs::path(buffer);
        }
        if (buffer.size() >= 32768) return std::nullopt;
        buffer.resize(buffer.size() * 2);
    }
}

bool samePathIgnoringCase(const fs::path& a, const fs::path& b) {
    const std::wstring& x = a.native();
    const std::wstring& y = b.native();
    return ::CompareStringOrdinal(x.data(), static_cast<int>(x.size()), y.data(),
                                  static_cast<int>(y.size()), TRUE) == CSTR_EQUAL;
}

std::error_code createDirectories(const fs::path& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) return ec;
    if (!fs::is_directory(dir, ec))
        return ec ? ec : std::make_error_code(std::errc::not_a_directory);
    return {};
}

// Any failure clears `out`, so a caller never sees part of a file. The share modes let other
// programs write, rename or delete the file during the read. Reading goes on until ReadFile
// returns zero bytes, so a file that grows meanwhile is still read to its end.
std::error_code readWholeFile(const fs::path& file, std::string& out) {
    out.clear();
    HANDLE h = ::CreateFileW(file.c_str(), GENERIC_READ,
                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                             OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return lastError();
    LARGE_INTEGER size{};
    // The size only reserves room; a failed size query or an empty file just skips the
    // reservation.
    if (::GetFileSizeEx(h, &size) && size.QuadPart > 0)
        out.reserve(static_cast<std::size_t>(size.QuadPart));
    std::error_code result;
    // A 64 KiB buffer on the stack; each successful read appends exactly the bytes it got.
    char chunk[1 << 16];
    for (;;) {
        DWORD got = 0;
        if (!::ReadFile(h, chunk, sizeof chunk, &got, nullptr)) {
            result = lastError();
            break;
        }
        if (got == 0) break;
        out.append(chunk, got);
    }
    ::CloseHandle(h);
    if (result) out.clear();
    return result;
}

// With no sharing and CREATE_ALWAYS, any old content is truncated and no one else can open the
// file until it is closed. Success is reported only after the flush and the close both succeed, so
// the bytes are on the disk when this returns.
std::error_code writeFileDurable(const fs::path& file, std::string_view bytes, unsigned mode) {
    // Windows knows only the read-only attribute of the permission bits.
    DWORD attributes = (mode & 0200) ? FILE_ATTRIBUTE_NORMAL : FILE_ATTRIBUTE_READONLY;
    HANDLE h =
        ::CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, attributes, nullptr);
    if (h == INVALID_HANDLE_VALUE) return lastError();
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        // WriteFile takes a DWORD count, so the data goes out in pieces of at most 1 GiB, advanced
        // by what each call actually wrote.
        DWORD piece = static_cast<DWORD>(left < (1u << 30) ? left : (1u << 30));
        DWORD wrote = 0;
        if (!::WriteFile(h, p, piece, &wrote, nullptr)) {
            auto ec = lastError();
            ::CloseHandle(h);
            return ec;
        }
        p += wrote;
        left -= wrote;
    }
    if (!::FlushFileBuffers(h)) {
        auto ec = lastError();
        ::CloseHandle(h);
        return ec;
    }
    if (!::CloseHandle(h)) return lastError();
    return {};
}

namespace {

// Growing pauses for a file held by another program: a scanner lets go
// within milliseconds, a backup program may hold the file for seconds.
class Patience {
  public:
    // The clock starts at construction, so the budget covers the first attempt as well as the
    // pauses.
    explicit Patience(std::chrono::milliseconds patience)
        : start_(::GetTickCount64()), patience_(static_cast<ULONGLONG>(patience.count())) {}
    // Waits a little longer each time; false once the patience is used up.
    bool wait() {
        // With 1000 ms of patience, the pauses run 10, 20, 40, 80, 160 and 320 ms (630 ms in all),
        // then 370 ms clipped to what is left, then false. With zero patience, the first call
        // returns false without sleeping.
        ULONGLONG waited = ::GetTickCount64() - start_;
        if (waited >= patience_) return false;
        ::Sleep(static_cast<DWORD>(std::min<ULONGLONG>(pause_, patience_ - waited)));
        // The doubling stops at 400 ms, so a long patience is spent in steady 400 ms steps.
        pause_ = std::min<DWORD>(pause_ * 2, 400);
        return true;
    }

  private:
    ULONGLONG start_, patience_;
    // Grows with each wait; a new Patience starts again from 10 ms.
    DWORD pause_ = 10;
};

// Runs `attempt` (0, or the error it met) again with growing pauses while it
// fails because another program holds the file, for up to `patience`; the
// error of the last attempt, or 0.
template <class Attempt>
DWORD whileHeld(std::chrono::milliseconds patience, Attempt attempt) {
    // `attempt` always runs at least once, even with zero patience; only the three errors in
    // isTransientMoveError earn a retry.
    Patience patient(patience);
    for (;;) {
        DWORD error = attempt();
        if (error == 0 || !isTransientMoveError(error) || !patient.wait()) return error;
    }
}

// Maps 0 to the empty error_code, so whileHeld results can be returned unchanged.
std::error_code systemError(DWORD error) {
    return error == 0 ? std::error_code()
                      : std::error_code(static_cast<int>(error), std::system_category());
}

// A rename with POSIX semantics (Windows 10 from 1709, on NTFS): it replaces
// a file that readers hold open with delete sharing, and they go on reading
// the bytes they opened. 0, or the error.
DWORD renameReplacingOpenFile(const fs::path& from, const fs::path& to) {
    // Shared by every thread. Once one call sees an error marking the feature as absent, every
    // later call in this process returns ERROR_NOT_SUPPORTED without touching the file.
    static std::atomic<bool> unsupported{false};
    if (unsupported.load()) return ERROR_NOT_SUPPORTED;
    // The rename goes through a handle on `from`, which must be opened with DELETE access; full
    // sharing keeps it from conflicting with other holders.
    HANDLE h = ::CreateFileW(from.c_str(), DELETE | SYNCHRONIZE,
                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                             OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return ::GetLastError();
    // With no RootDirectory, the target is given as a full path.
    std::wstring target = fs::absolute(to).native();
    // FileNameLength counts bytes, not characters, and the name is copied without a terminating
    // null.
    std::size_t bytes = target.size() * sizeof(wchar_t);
    // sizeof(FILE_RENAME_INFO) already includes the first FileName character, so the buffer has a
    // little spare room at the end.
    std::vector<char> room(sizeof(FILE_RENAME_INFO) + bytes);
    auto* info = reinterpret_cast<FILE_RENAME_INFO*>(room.data());
    info->Flags = FILE_RENAME_FLAG_REPLACE_IF_EXISTS | FILE_RENAME_FLAG_POSIX_SEMANTICS;
    info->RootDirectory = nullptr;
    info->FileNameLength = static_cast<DWORD>(bytes);
    std::memcpy(info->FileName, target.data(), bytes);
    // FileRenameInfoEx, which the headers name only for newer targets.
    const auto renameInfoEx = static_cast<FILE_INFO_BY_HANDLE_CLASS>(22);
    DWORD error = 0;
    if (!::SetFileInformationByHandle(h, renameInfoEx, info, static_cast<DWORD>(room.size())))
        error = ::GetLastError();
    ::CloseHandle(h);
    // Any other error, such as a sharing violation, leaves the feature marked usable, so later
    // calls try it again.
    if (error == ERROR_INVALID_PARAMETER || error == ERROR_NOT_SUPPORTED ||
        error == ERROR_INVALID_FUNCTION)
        unsupported = true;  // an older system, another file system, Wine
    return error;
}

// "<to>.<16 hex digits>.old", a name of its own for each use.
fs::path asideName(const fs::path& to) {
    static std::atomic<std::uint64_t> count{0};
    // The process id and the per-process counter keep names apart between processes and between
    // calls in the same tick.
    std::uint64_t x = (::GetTickCount64() << 20) ^
                      (static_cast<std::uint64_t>(::GetCurrentProcessId()) << 40) ^
                      (count.fetch_add(1) * 0x9E3779B97F4A7C15ull);
    x ^= x >> 31;
    x *= 0xBF58476D1CE4E5B9ull;
    x ^= x >> 29;
    wchar_t digits[17];
    // Position 0 takes bits 60–63 and position 15 the lowest four bits, so the digits spell x in
    // hexadecimal, most significant first.
    for (int i = 0; i < 16; ++i) digits[i] = L"0123456789abcdef"[(x >> (60 - 4 * i)) & 15];
    digits[16] = L'\0';
    fs::path aside = to;
    aside += L".";
    aside += digits;
    aside += L".old";
    return aside;
}

// Where neither rename replaces a file that a reader holds open, the file is
// renamed aside first (allowed while every holder shares delete access), the
// new one put in its place and the old one removed, to vanish once its last
// reader closes it. False, with `to` as it was, when that cannot be done.
bool replaceThroughAside(const fs::path& from, const fs::path& to,
                         std::chrono::milliseconds patience) {
    // No MOVEFILE_REPLACE_EXISTING, so none of the three moves here ever overwrites a file.
    const DWORD flags = MOVEFILE_WRITE_THROUGH;
    fs::path aside = asideName(to);
    // If this first move fails, nothing has changed yet, so `to` stays as it was.
    if (!::MoveFileExW(to.c_str(), aside.c_str(), flags)) return false;
    if (::MoveFileExW(from.c_str(), to.c_str(), flags)) {
        ::DeleteFileW(aside.c_str());
        return true;
    }
    // The old file goes back; restoreAside does it at the next start if
    // even that fails now.
    Patience again(patience);
    // Moves the old file back, retrying with growing pauses until it works or the patience is
    // spent.
    while (!::MoveFileExW(aside.c_str(), to.c_str(), flags) && again.wait()) {
    }
    return false;
}

}  // namespace

// Each attempt tries a plain replacing move first. On a sharing, access or lock error, and with
// `besideReaders`, it then tries the POSIX rename, then the move aside. If all of them fail, the
// first move's error is what whileHeld sees and retries on.
std::error_code replaceFile(const fs::path& from, const fs::path& to,
                            std::chrono::milliseconds patience, bool besideReaders) {
    const DWORD flags = MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH;
    return systemError(whileHeld(patience, [&]() -> DWORD {
        if (::MoveFileExW(from.c_str(), to.c_str(), flags)) return 0;
        DWORD error = ::GetLastError();
        if (besideReaders && isTransientMoveError(error)) {
            // Perhaps a reader (a load of the document, say) holds `to`.
            if (renameReplacingOpenFile(from, to) == 0) return 0;
            if (replaceThroughAside(from, to, patience)) return 0;
        }
        return error;
    }));
}

// ERROR_ALREADY_EXISTS and ERROR_FILE_EXISTS are not transient, so a taken name ends the retries
// at once. Both are mapped to errc::file_exists, so callers can test for it portably.
std::error_code renameNoReplace(const fs::path& from, const fs::path& to,
                                std::chrono::milliseconds patience) {
    // Without MOVEFILE_REPLACE_EXISTING the move fails on any taken name.
    DWORD error = whileHeld(patience, [&]() -> DWORD {
        return ::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH) ? 0
                                                                               : ::GetLastError();
    });
    if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS)
        return std::make_error_code(std::errc::file_exists);
    return systemError(error);
}

// The target is opened with no sharing and CREATE_ALWAYS. On any read, write, flush or close
// failure, the partly written target is deleted, so only a complete copy is left behind.
std::error_code copyFile(const fs::path& from, const fs::path& to, unsigned mode) {
    HANDLE in = ::CreateFileW(from.c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (in == INVALID_HANDLE_VALUE) return lastError();
    // Windows knows only the read-only attribute of the permission bits.
    DWORD attributes = (mode & 0200) ? FILE_ATTRIBUTE_NORMAL : FILE_ATTRIBUTE_READONLY;
    HANDLE out = ::CreateFileW(to.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                               attributes, nullptr);
    if (out == INVALID_HANDLE_VALUE) {
        auto ec = lastError();
        ::CloseHandle(in);
        return ec;
    }
    std::error_code result;
    std::vector<char> chunk(1 << 16);
    for (;;) {
        DWORD got = 0;
        if (!::ReadFile(in, chunk.data(), static_cast<DWORD>(chunk.size()), &got, nullptr)) {
            result = lastError();
            break;
        }
        if (got == 0) break;
        DWORD wrote = 0;
        if (!::WriteFile(out, chunk.data(), got, &wrote, nullptr) || wrote != got) {
            result = lastError();
            break;
        }
    }
    if (!result && !::FlushFileBuffers(out)) result = lastError();
    // An error from closing the target counts only when nothing failed earlier, so the first error
    // is the one reported.
    if (!::CloseHandle(out) && !result) result = lastError();
    ::CloseHandle(in);
    if (result) ::DeleteFileW(to.c_str());
    return result;
}

std::error_code removeFile(const fs::path& file) {
    if (!::DeleteFileW(file.c_str())) return lastError();
    return {};
}

namespace {

HANDLE handleOf(const File& file) {
    return reinterpret_cast<HANDLE>(file.handle());
}

FileIdentity identityFromInfo(const BY_HANDLE_FILE_INFORMATION& info) {
    FileIdentity id;
    id.volume = info.dwVolumeSerialNumber;
    // Each 64-bit value is put together from its high and low 32-bit halves.
    id.index = (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    id.size = (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    // FILETIME counts of 100 ns ticks since 1601, stored as signed numbers. `changed` holds the
    // creation time.
    id.modified = static_cast<std::int64_t>(
        (static_cast<std::uint64_t>(info.ftLastWriteTime.dwHighDateTime) << 32) |
        info.ftLastWriteTime.dwLowDateTime);
    id.changed = static_cast<std::int64_t>(
        (static_cast<std::uint64_t>(info.ftCreationTime.dwHighDateTime) << 32) |
        info.ftCreationTime.dwLowDateTime);
    return id;
}

}  // namespace

std::error_code File::read(char* into, std::size_t room, std::size_t& got) {
    got = 0;
    DWORD n = 0;
    // A request above 1 GiB is cut to 1 GiB, since ReadFile takes a DWORD. A result of zero bytes
    // with no error means end of file.
    DWORD piece = static_cast<DWORD>(room < (1u << 30) ? room : (1u << 30));
    if (!::ReadFile(handleOf(*this), into, piece, &n, nullptr)) return lastError();
    got = n;
    return {};
}

// Never reads here; it always reports that a read would wait, so callers must fall back to read.
std::error_code File::readIfCached(char*, std::size_t, std::size_t& got, bool& wouldWait) {
    got = 0;
    wouldWait = true;
    return {};
}

// SetFilePointerEx takes a signed 64-bit offset, so larger values are refused before the call.
std::error_code File::seek(std::uint64_t offset) {
    if (offset > static_cast<std::uint64_t>(std::numeric_limits<LONGLONG>::max()))
        return std::make_error_code(std::errc::invalid_argument);
    LARGE_INTEGER at{};
    at.QuadPart = static_cast<LONGLONG>(offset);
    if (!::SetFilePointerEx(handleOf(*this), at, nullptr, FILE_BEGIN)) return lastError();
    return {};
}

std::error_code File::write(std::string_view bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    // Same 1 GiB pieces as writeFileDurable, without a flush; durability needs a separate sync
    // call.
    while (left > 0) {
        DWORD piece = static_cast<DWORD>(left < (1u << 30) ? left : (1u << 30));
        DWORD wrote = 0;
        if (!::WriteFile(handleOf(*this), p, piece, &wrote, nullptr)) return lastError();
        p += wrote;
        left -= wrote;
    }
    return {};
}

// Nothing to start on this side; sync does all the flushing.
void File::startWriteBack(std::uint64_t, std::uint64_t) {}

std::error_code File::sync() {
    if (!::FlushFileBuffers(handleOf(*this))) return lastError();
    return {};
}

std::error_code File::identity(FileIdentity& out) const {
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(handleOf(*this), &info)) return lastError();
    out = identityFromInfo(info);
    return {};
}

// The stored handle is cleared before CloseHandle, so closing again returns success even when the
// first close failed.
std::error_code File::close() {
    if (handle_ == kNone) return {};
    HANDLE h = handleOf(*this);
    handle_ = kNone;
    if (!::CloseHandle(h)) return lastError();
    return {};
}

namespace {

// Both refusals below return invalid_argument and close the handle, so `out` is set only for a
// regular disk file.
std::error_code openRegular(const fs::path& file, DWORD flags, File& out) {
    HANDLE h = ::CreateFileW(file.c_str(), GENERIC_READ,
                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                             OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | flags, nullptr);
    if (h == INVALID_HANDLE_VALUE) return lastError();
    BY_HANDLE_FILE_INFORMATION info{};
    // With FILE_FLAG_OPEN_REPARSE_POINT, the handle is on the link itself, so a link shows up here
    // and is refused. An attribute query that fails is treated as a link too.
    bool link = (flags & FILE_FLAG_OPEN_REPARSE_POINT) &&
                (!::GetFileInformationByHandle(h, &info) ||
                 (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT));
    // GetFileType rejects pipes, consoles and character devices that CreateFileW can also open.
    if (link || ::GetFileType(h) != FILE_TYPE_DISK) {
        ::CloseHandle(h);
        return std::make_error_code(std::errc::invalid_argument);
    }
    out = File(reinterpret_cast<std::intptr_t>(h));
    return {};
}

}  // namespace

std::error_code openForReading(const fs::path& file, File& out) {
    return openRegular(file, 0, out);
}

std::error_code openForReadingNoLink(const fs::path& file, File& out) {
    return openRegular(file, FILE_FLAG_OPEN_REPARSE_POINT, out);
}

std::error_code createExclusive(const fs::path& file, unsigned mode, File& out,
                                std::chrono::milliseconds patience) {
    // Windows knows only the read-only attribute of the permission bits.
    DWORD attributes = (mode & 0200) ? FILE_ATTRIBUTE_NORMAL : FILE_ATTRIBUTE_READONLY;
    // CREATE_NEW fails on any existing name, a link included. Without delete
    // sharing, no other process can remove the file while it is written.
    HANDLE h = INVALID_HANDLE_VALUE;
    // Retries only while another program holds the name. An existing file gives ERROR_FILE_EXISTS,
    // which ends the retries at once.
    DWORD error = whileHeld(patience, [&]() -> DWORD {
        h = ::CreateFileW(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                          attributes, nullptr);
        return h == INVALID_HANDLE_VALUE ? ::GetLastError() : 0;
    });
    if (error) return systemError(error);
    out = File(reinterpret_cast<std::intptr_t>(h));
    return {};
}

std::error_code removeUnheld(const fs::path& file) {
    // DeleteFileW removes a link itself, and fails on a file that another
    // process holds open without delete sharing.
    if (!::DeleteFileW(file.c_str())) return lastError();
    return {};
}

// Returns the names as UTF-8, in the order FindNextFileW gives them, without "." and "..". Any
// failure to open the directory, a missing one included, yields an empty list.
std::vector<std::string> directoryNames(const fs::path& dir) {
    std::vector<std::string> names;
    WIN32_FIND_DATAW found{};
    HANDLE h = ::FindFirstFileW((dir / L"*").c_str(), &found);
    if (h == INVALID_HANDLE_VALUE) return names;
    do {
        std::wstring name = found.cFileName;
        if (name != L"." && name != L"..") names.push_back(narrow(name));
    } while (::FindNextFileW(h, &found));
    ::FindClose(h);
    return names;
}

std::error_code identityOf(const fs::path& file, FileIdentity& out) {
    // FILE_FLAG_BACKUP_SEMANTICS lets a directory be opened too. Only attribute access is asked
    // for, and links are followed, so the identity is that of the target.
    HANDLE h = ::CreateFileW(file.c_str(), FILE_READ_ATTRIBUTES,
                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                             OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) return lastError();
    BY_HANDLE_FILE_INFORMATION info{};
    bool ok = ::GetFileInformationByHandle(h, &info);
    std::error_code ec = ok ? std::error_code() : lastError();
    ::CloseHandle(h);
    if (ok) out = identityFromInfo(info);
    return ec;
}

// Only codes in the system category match, so an error made with std::make_error_code is never
// seen as missing.
bool isMissing(const std::error_code& ec) {
    return ec.category() == std::system_category() &&
           (ec.value() == ERROR_FILE_NOT_FOUND || ec.value() == ERROR_PATH_NOT_FOUND);
}

bool isDiskFull(const std::error_code& ec) {
    return ec.category() == std::system_category() &&
           (ec.value() == ERROR_DISK_FULL || ec.value() == ERROR_HANDLE_DISK_FULL);
}

FileLock::~FileLock() {
    if (!file_.isOpen()) return;
    // Unlocks the whole range that lockFile locked, with the same zero offset in the OVERLAPPED.
    OVERLAPPED whole{};
    ::UnlockFileEx(handleOf(file_), 0, MAXDWORD, MAXDWORD, &whole);
}

std::error_code lockFile(const fs::path& file, FileLock& out, std::chrono::milliseconds patience) {
    HANDLE h = INVALID_HANDLE_VALUE;
    DWORD error = whileHeld(patience, [&]() -> DWORD {
        // OPEN_ALWAYS creates the lock file when it is absent; only opening the file is retried,
        // not the locking.
        h = ::CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE,
                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                          OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        return h == INVALID_HANDLE_VALUE ? ::GetLastError() : 0;
    });
    if (error) return systemError(error);
    // A lock belongs to its handle: two threads of this process, each with a
    // handle of its own, wait for each other as two processes do.
    OVERLAPPED whole{};
    // Without LOCKFILE_FAIL_IMMEDIATELY, this blocks until the lock is granted. An offset of 0
    // with a length of MAXDWORD:MAXDWORD covers every byte, even past the end of the file.
    if (!::LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD, MAXDWORD, &whole)) {
        auto ec = lastError();
        ::CloseHandle(h);
        return ec;
    }
    out.file_ = File(reinterpret_cast<std::intptr_t>(h));
    return {};
}

std::int64_t sinceBootMs() {
    // Counts on while the computer sleeps (the "unbiased" times do not).
    return static_cast<std::int64_t>(::GetTickCount64());
}

// Windows has no descriptor limit to raise here.
void raiseDescriptorLimit() {}

// Searches only absolute entries of PATH, so the current directory is never searched. A name with
// no extension gets ".exe"; for example, "git" with PATH `C:\a;"C:\b c";rel` tries C:\a\git.exe,
// then C:\b c\git.exe, and skips rel.
std::optional<fs::path> findProgram(std::string_view name) {
    auto searchPath = envWide(L"PATH");
    if (!searchPath) return std::nullopt;
    fs::path file = fromUtf8(name);
    if (!file.has_extension()) file += L".exe";
    std::size_t begin = 0;
    // The `<=` lets an empty last entry after a trailing ';' be visited; the check below then
    // skips it.
    while (begin <= searchPath->size()) {
        std::size_t end = searchPath->find(L';', begin);
        if (end == std::wstring::npos) end = searchPath->size();
        std::wstring entry = searchPath->substr(begin, end - begin);
        begin = end + 1;
        if (entry.size() >= 2 && entry.front() == L'"' && entry.back() == L'"')
            entry = entry.substr(1, entry.size() - 2);
        fs::path dir(entry);
        if (entry.empty() || !dir.is_absolute()) continue;
        fs::path candidate = dir / file;
        if (isFile(candidate)) return candidate;
    }
    return std::nullopt;
}

ProcessResult startProcess(const fs::path& program, const std::vector<std::string>& args,
                           const ProcessOptions& options) {
    ProcessResult result;
    // Every part is quoted in UTF-8 and the whole line widened once. CreateProcessW may write into
    // its command-line buffer, so `line` must stay a writable string.
    std::string text = quoteWindowsArgument(narrow(program.native()));
    for (const auto& arg : args) {
        text += ' ';
        text += quoteWindowsArgument(arg);
    }
    std::wstring line = widen(text);

    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    // With no directory part, CreateProcessW looks the program up itself (the
    // application directory, the system directories, then PATH).
    const wchar_t* application = program.has_parent_path() ? program.c_str() : nullptr;
    // With no environment block passed, the child inherits this process's environment; FALSE keeps
    // handles from being inherited.
    DWORD flags = CREATE_UNICODE_ENVIRONMENT | (options.hideWindow ? CREATE_NO_WINDOW : 0);
    if (!::CreateProcessW(application, line.data(), nullptr, nullptr, FALSE, flags, nullptr,
                          nullptr, &si, &pi)) {
        result.error = lastError();
        return result;
    }
    ::CloseHandle(pi.hThread);
    // Without waiting, exitCode keeps its default. If the wait fails, the error is set and
    // exitCode is 0.
    if (options.wait) {
        DWORD code = 0;
        if (::WaitForSingleObject(pi.hProcess, INFINITE) != WAIT_OBJECT_0 ||
            !::GetExitCodeProcess(pi.hProcess, &code))
            result.error = lastError();
        result.exitCode = static_cast<int>(code);
    }
    ::CloseHandle(pi.hProcess);
    return result;
}

LocalTime localTimeNow() {
    SYSTEMTIME t{};
    ::GetLocalTime(&t);
    return {t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond};
}

}  // namespace platform
