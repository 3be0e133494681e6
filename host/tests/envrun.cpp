// envrun.exe: a test tool for running Windows programs under Wine with an
// environment of the test's choosing (Wine rebuilds LOCALAPPDATA and its kin
// from its registry, so exported values never reach a program started from
// Linux).
//
//   envrun.exe [--wait] [NAME=VALUE]... [--] PROGRAM [ARG]...
//
// Sets each variable in this process (an empty VALUE removes it), then starts
// PROGRAM with the ARGs; the program inherits the environment and the working
// directory. With --wait it waits for the program and exits with its exit
// code; without, it exits at once with 0. A start that fails exits with 127.
#include <windows.h>

#include <string>
#include <vector>

#include "platform.hpp"

namespace {

std::string narrow(const std::wstring& text) {
    return platform::toUtf8(std::filesystem::path(text));
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    bool wait = false;
    int i = 1;
    if (i < argc && std::wstring(argv[i]) == L"--wait") {
        wait = true;
        ++i;
    }
    for (; i < argc; ++i) {
        std::wstring arg = argv[i];
        if (arg == L"--") {
            ++i;
            break;
        }
        std::size_t eq = arg.find(L'=');
        if (eq == std::wstring::npos || eq == 0) break;
        std::wstring name = arg.substr(0, eq), value = arg.substr(eq + 1);
        ::SetEnvironmentVariableW(name.c_str(), value.empty() ? nullptr : value.c_str());
    }
    if (i >= argc) {
        ::fputws(L"usage: envrun.exe [--wait] [NAME=VALUE]... [--] PROGRAM [ARG]...\n", stderr);
        return 2;
    }
    std::filesystem::path program(argv[i++]);
    std::vector<std::string> args;
    for (; i < argc; ++i) args.push_back(narrow(argv[i]));

    platform::ProcessOptions options;
    options.wait = wait;
    platform::ProcessResult result = platform::startProcess(program, args, options);
    if (result.error) return 127;
    return wait ? result.exitCode : 0;
}
