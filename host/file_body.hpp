// An answer's body read from an open file piece by piece as it is sent, so
// that the memory an answer holds never grows with the file.
#pragma once

#include <cstdint>
#include <memory>

#include "http_message.hpp"
#include "platform.hpp"

// The first `size` bytes of `file` from where it stands. A file that ends
// before them breaks the answer off rather than send fewer bytes than promised.
std::shared_ptr<BodySource> fileBody(platform::File file, std::uint64_t size);

// A file's whole contents as the body of `res`; the error of opening it (a
// missing file among them, and a link, which is never followed), or of
// learning its size.
std::error_code sendFile(const std::filesystem::path& file, Response& res);
