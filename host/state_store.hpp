// The data directory and the shop data document kept in it as state.json.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>

#include "http_message.hpp"

// At most this many bytes of a POST body are read (30 MiB).
inline constexpr std::size_t kBodyLimit = 31457280;

// "VeskoHardwareShop" under LOCALAPPDATA, else under the per-user configuration
// directory, else under the working directory. Worked out afresh at every use,
// and created (0700) if missing; a failure to create is ignored.
std::filesystem::path dataDir();

// The whole contents of a file in the data directory.
std::error_code readFile(std::string_view name, std::string& out);

// Replaces a file in the data directory in one step: the bytes go to the name
// plus ".tmp" (0600), are flushed to the disk, and a rename puts them in place.
// Overlapping saves take turns. `beforeReplace`, when given, runs in the
// save's turn just before the rename.
std::error_code writeFile(std::string_view name, std::string_view bytes,
                          const std::function<void()>& beforeReplace = {});

// True when the bytes are exactly one JSON value (in UTF-8) with optional white
// space around it. Any nesting depth is checked without recursion.
bool isWellFormedJson(std::string_view bytes);

// Route "/api/state": GET returns the stored document ("{}" when there is
// none), POST replaces it with a well-formed body.
Response handleState(const Request& req);
