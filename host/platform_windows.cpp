// Windows side of the platform layer: wide-character APIs only; UTF-8 appears
// only where text leaves or enters the host.
#include <windows.h>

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

std::error_code readWholeFile(const fs::path& file, std::string& out) {
    out.clear();
    HANDLE h = ::CreateFileW(file.c_str(), GENERIC_READ,
                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                             OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return lastError();
    LARGE_INTEGER size{};
    if (::GetFileSizeEx(h, &size) && size.QuadPart > 0)
        out.reserve(static_cast<std::size_t>(size.QuadPart));
    std::error_code result;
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

std::error_code writeFileDurable(const fs::path& file, std::string_view bytes, unsigned mode) {
    // Windows knows only the read-only attribute of the permission bits.
    DWORD attributes = (mode & 0200) ? FILE_ATTRIBUTE_NORMAL : FILE_ATTRIBUTE_READONLY;
    HANDLE h =
        ::CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, attributes, nullptr);
    if (h == INVALID_HANDLE_VALUE) return lastError();
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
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

std::error_code replaceFile(const fs::path& from, const fs::path& to) {
    const DWORD flags = MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH;
    for (int attempt = 0;; ++attempt) {
        if (::MoveFileExW(from.c_str(), to.c_str(), flags)) return {};
        DWORD error = ::GetLastError();
        if (attempt >= 5 || !isTransientMoveError(error))
            return {static_cast<int>(error), std::system_category()};
        ::Sleep(100);
    }
}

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
    if (!::CloseHandle(out) && !result) result = lastError();
    ::CloseHandle(in);
    if (result) ::DeleteFileW(to.c_str());
    return result;
}

std::error_code removeFile(const fs::path& file) {
    if (!::DeleteFileW(file.c_str())) return lastError();
    return {};
}

std::optional<fs::path> findProgram(std::string_view name) {
    auto searchPath = envWide(L"PATH");
    if (!searchPath) return std::nullopt;
    fs::path file = fromUtf8(name);
    if (!file.has_extension()) file += L".exe";
    std::size_t begin = 0;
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
    DWORD flags = CREATE_UNICODE_ENVIRONMENT | (options.hideWindow ? CREATE_NO_WINDOW : 0);
    if (!::CreateProcessW(application, line.data(), nullptr, nullptr, FALSE, flags, nullptr,
                          nullptr, &si, &pi)) {
        result.error = lastError();
        return result;
    }
    ::CloseHandle(pi.hThread);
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
