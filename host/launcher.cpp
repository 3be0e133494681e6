/*
 * Opens the page address in a browser window, trying several browsers in turn. The list starts
 * with installer locations built from environment variables, followed by programs found by name on
 * the search path. Each existing file is started with the app-window arguments, and the first
 * start that reports no error ends the search. When every candidate is missing or fails to start,
 * the address goes to the system's default opener, and nothing is checked after that.
 */
#include "launcher.hpp"

#include <optional>

#include "platform.hpp"

namespace fs = std::filesystem;

std::vector<fs::path> browserCandidates() {
    struct Place {
        const char* variable;
        const char* vendor;
        const char* product;
        const char* program;
    };
    static const Place places[] = {
        {"PROGRAMFILES", "Google", "Chrome", "chrome.exe"},
        {"PROGRAMFILES(X86)", "Google", "Chrome", "chrome.exe"},
        {"LOCALAPPDATA", "Google", "Chrome", "chrome.exe"},
        {"PROGRAMFILES", "Microsoft", "Edge", "msedge.exe"},
        {"PROGRAMFILES(X86)", "Microsoft", "Edge", "msedge.exe"},
    };
    std::vector<fs::path> candidates;
    for (const Place& place : places) {
        // An unset or empty variable gives an empty base, so the joined path is relative and is
        // later looked up against the working directory.
        fs::path base = platform::envPath(place.variable).value_or(fs::path());
        candidates.push_back((base / place.vendor / place.product / "Application" / place.program)
                                 .lexically_normal());
    }
    return candidates;
}

const std::vector<std::string>& searchPathBrowsers() {
#ifdef _WIN32
    static const std::vector<std::string> names;
#else
    static const std::vector<std::string> names = {"google-chrome", "chromium", "chromium-browser",
                                                   "microsoft-edge"};
#endif
    return names;
}

std::vector<std::string> appWindowArguments(const std::string& address) {
    return {"--app=" + address, "--window-size=1280,820", "--new-window"};
}

void openAppWindow(const std::string& address) {
    // Every candidate is formed before any is looked at.
    std::vector<fs::path> browsers = browserCandidates();
    for (const std::string& name : searchPathBrowsers())
        if (std::optional<fs::path> found = platform::findProgram(name)) browsers.push_back(*found);

    for (const fs::path& browser : browsers) {
        // Missing candidates are skipped without trying to start them.
        if (browser.empty() || !platform::isFile(browser)) continue;
        // Only a failure to start moves on. Once a process is started, its later exit is not
        // watched.
        if (!platform::startProcess(browser, appWindowArguments(address)).error) return;
    }

    // The system's default browser, in an ordinary window.
#ifdef _WIN32
    if (auto rundll32 = platform::findProgram("rundll32"))
        platform::startProcess(*rundll32, {"url.dll,FileProtocolHandler", address});
#else
    // Whether the opener starts or not, nothing is reported.
    if (auto opener = platform::findProgram("xdg-open")) platform::startProcess(*opener, {address});
#endif
}
