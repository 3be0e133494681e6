/*
 * Keeps response headers unique by name, ignoring ASCII case, and builds the plain-text error
 * answer through that same setter.
 */
#include "http_message.hpp"

#include <algorithm>

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    // Only A to Z are folded (adding 32 turns 'A' into 'a'); every other byte, from 0x80 up too,
    // must match exactly.
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}

void Response::setHeader(std::string_view name, std::string_view value) {
    // The first header with a matching name is overwritten in place, keeping its position and its
    // own spelling of the name.
    for (auto& [n, v] : headers) {
        if (equalsIgnoreCase(n, name)) {
            v = std::string(value);
            return;
        }
    }
    headers.emplace_back(std::string(name), std::string(value));
}

Response errorResponse(int status, std::string_view text) {
    Response res;
    res.status = status;
    res.setHeader("Content-Type", "text/plain; charset=utf-8");
    res.setHeader("X-Content-Type-Options", "nosniff");
    res.body.assign(text);
    res.body += '\n';
    return res;
}
