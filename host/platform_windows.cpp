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

// Quotes one argument so that CommandLineToArgvW and the C runtime read it back unchanged.
void appendQuoted(std::wstring& line, const std::wstring& arg) {
    if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
        line += arg;
        return;
    }
    line += L'"';
    std::size_t backslashes = 0;
    for (wchar_t c : arg) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        if (c == L'"')
            line.append(backslashes * 2 + 1, L'\\');
        else
            line.append(backslashes, L'\\');
        backslashes = 0;
        line += c;
    }
    line.append(backslashes * 2, L'\\');
    line += L'"';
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

ProcessResult startProcess(const fs::path& program, const std::vector<std::string>& args,
                           const ProcessOptions& options) {
    ProcessResult result;
    std::wstring line;
    appendQuoted(line, program.native());
    for (const auto& arg : args) {
        line += L' ';
        appendQuoted(line, widen(arg));
    }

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

}  // namespace platform
