#include "install.hpp"

#include <optional>

#include "platform.hpp"

namespace fs = std::filesystem;

namespace {

// The temporary install file's permission bits (Windows keeps only "not
// read-only"; on POSIX the copy keeps the source's execute bits as well).
constexpr unsigned kInstallMode = 0666;

std::string doubleSingleQuotes(std::string_view text) {
    std::string out;
    for (char c : text) {
        out += c;
        if (c == '\'') out += '\'';
    }
    return out;
}

// Runs the shortcut command and waits for it; what it does is not looked at.
void makeShortcut(const fs::path& target, const fs::path& workDir) {
    std::optional<fs::path> powershell = platform::findProgram("powershell.exe");
    if (!powershell) return;
    platform::ProcessOptions options;
    options.wait = true;
    options.hideWindow = true;
    platform::startProcess(*powershell,
                           shortcutArguments(platform::toUtf8(target), platform::toUtf8(workDir)),
                           options);
}

}  // namespace

std::string shortcutCommand(std::string_view target, std::string_view workDir) {
    std::string text = "$d=[Environment]::GetFolderPath('Desktop'); ";
    text += "$w=New-Object -ComObject WScript.Shell; ";
    text += "$s=$w.CreateShortcut((Join-Path $d '" + std::string(kShortcutName) + "')); ";
    text += "$s.TargetPath='" + doubleSingleQuotes(target) + "'; ";
    text += "$s.WorkingDirectory='" + doubleSingleQuotes(workDir) + "'; ";
    text += "$s.Save()";
    return text;
}

std::vector<std::string> shortcutArguments(std::string_view target, std::string_view workDir) {
    return {"-NoProfile",
            "-WindowStyle",
            "Hidden",
            "-ExecutionPolicy",
            "Bypass",
            "-Command",
            shortcutCommand(target, workDir)};
}

bool selfInstallAndRelaunch(const fs::path& dataDir) {
    std::optional<fs::path> self = platform::executablePath();
    if (!self) return false;
    fs::path running = platform::absoluteClean(*self);

    // The data directory made absolute, so that the shortcut's working
    // directory never depends on where this process was started.
    fs::path install = platform::absoluteClean(dataDir / platform::fromUtf8(kInstallName));
    fs::path directory = install.parent_path();
    if (platform::samePathIgnoringCase(running, install)) return false;  // this is the install copy

    fs::path temporary = install;
    temporary += ".new";
    if (platform::copyFile(running, temporary, kInstallMode)) return false;
    // A running install copy can neither be removed nor replaced (on Windows):
    // then the rename fails, and this process serves by itself.
    platform::removeFile(install);
    if (platform::replaceFile(temporary, install)) {
        platform::removeFile(temporary);
        return false;
    }

    makeShortcut(install, directory);
    return !platform::startProcess(install, {}).error;
}
