// Generates a shop data document of a chosen size for benchmarks: settings,
// products, customers and sales with Bengali text, as the client keeps them.
#pragma once

#include <cstddef>
#include <string>

// A well-formed document of exactly `bytes` bytes (at least 256): trailing
// white space makes up the last few bytes.
std::string makeShopDocument(std::size_t bytes);
