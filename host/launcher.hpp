// The app window that shows the page.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Chrome and Edge where their installers put them, in the order they are
// tried: under "PROGRAMFILES", "PROGRAMFILES(X86)" and "LOCALAPPDATA" as the
// environment has them now. An unset variable drops out of the join, leaving a
// path relative to the working directory.
std::vector<std::filesystem::path> browserCandidates();

// The browsers looked for on the program search path after the candidates,
// in this order (POSIX only; empty on Windows).
const std::vector<std::string>& searchPathBrowsers();

// The three arguments that open the page address in an app window.
std::vector<std::string> appWindowArguments(const std::string& address);

// Opens the page address in an app window of the first browser that starts,
// else in the system's default browser. Waits for nothing, reports nothing.
void openAppWindow(const std::string& address);
