// holdfile.exe: a test tool that stands in for another Windows program (a
// scanner, a backup program, an editor) holding a file open without sharing
// it. Usage: holdfile.exe FILE MILLISECONDS READY
// Opens FILE for reading and writing with no sharing at all, creates the file
// READY once it holds it, keeps it for MILLISECONDS and exits with 0 (1 when
// FILE cannot be opened).
#include <windows.h>

#include <cwchar>

int wmain(int argc, wchar_t** argv) {
    if (argc != 4) return 2;
    HANDLE held = ::CreateFileW(argv[1], GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (held == INVALID_HANDLE_VALUE) return 1;
    HANDLE ready = ::CreateFileW(argv[3], GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
    if (ready != INVALID_HANDLE_VALUE) ::CloseHandle(ready);
    ::Sleep(static_cast<DWORD>(std::wcstoul(argv[2], nullptr, 10)));
    ::CloseHandle(held);
    return 0;
}
