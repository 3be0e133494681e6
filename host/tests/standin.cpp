// standin.exe: a test tool that stands in for the programs the host starts
// (powershell.exe, chrome.exe, msedge.exe, rundll32.exe) when the Windows
// executable runs under Wine. It appends one line to the file that
// VESKO_STANDIN_LOG names: its own full path, then each argument as
// CommandLineToArgvW splits its command line, every field UTF-8 and followed
// by the unit separator 0x1F. Then it exits with 0.
#include <windows.h>
// shellapi.h needs windows.h before it.
#include <shellapi.h>

#include <string>

namespace {

std::string utf8(const wchar_t* text) {
    int n = ::WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (n <= 1) return {};
    std::string out(static_cast<std::size_t>(n - 1), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), n, nullptr, nullptr);
    return out;
}

}  // namespace

int wmain() {
    wchar_t log[32768];
    if (::GetEnvironmentVariableW(L"VESKO_STANDIN_LOG", log, 32768) == 0) return 0;
    wchar_t self[32768];
    DWORD n = ::GetModuleFileNameW(nullptr, self, 32768);
    self[n < 32768 ? n : 0] = L'\0';

    std::string line = utf8(self) + '\x1f';
    int argc = 0;
    wchar_t** argv = ::CommandLineToArgvW(::GetCommandLineW(), &argc);
    for (int i = 1; argv != nullptr && i < argc; ++i) line += utf8(argv[i]) + '\x1f';
    line += '\n';

    HANDLE h = ::CreateFileW(log, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                             OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return 0;
    DWORD wrote = 0;
    ::WriteFile(h, line.data(), static_cast<DWORD>(line.size()), &wrote, nullptr);
    ::CloseHandle(h);
    return 0;
}
