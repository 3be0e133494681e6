// Self-installation into the data directory.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The install copy's name in the data directory, and the desktop shortcut's.
inline constexpr std::string_view kInstallName = "VESKO-HARDWARE-SHOP.exe";
inline constexpr std::string_view kShortcutName = "VESKO HARDWARE SHOP.lnk";

// Copies the running executable into the data directory `dataDir`, puts the desktop
// shortcut in place and starts that copy. True exactly when the copy was
// started, so that this process ends; false when this process is the install
// copy or any step failed, and it serves by itself.
bool selfInstallAndRelaunch(const std::filesystem::path& dataDir);

// The PowerShell command text that creates (or overwrites) the desktop
// shortcut to `target` with the working directory `workDir` (UTF-8). Every
// single quote in the two paths is doubled, so that each stays one quoted
// PowerShell string.
std::string shortcutCommand(std::string_view target, std::string_view workDir);

// The arguments of "powershell.exe" that run that command, in their order.
std::vector<std::string> shortcutArguments(std::string_view target, std::string_view workDir);
