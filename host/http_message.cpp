#include "http_message.hpp"

#include <algorithm>

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}

void Response::setHeader(std::string_view name, std::string_view value) {
    for (auto& [n, v] : headers) {
        if (equalsIgnoreCase(n, name)) {
            v = std::string(value);
            return;
        }
    }
    headers.emplace_back(std::string(name), std::string(value));
}

void Response::removeHeader(std::string_view name) {
    headers.erase(std::remove_if(headers.begin(), headers.end(),
                                 [&](const auto& h) { return equalsIgnoreCase(h.first, name); }),
                  headers.end());
}

const std::string* Response::header(std::string_view name) const {
    for (const auto& [n, v] : headers)
        if (equalsIgnoreCase(n, name)) return &v;
    return nullptr;
}

void writeError(Response& res, int status, std::string_view text) {
    res.status = status;
    res.removeHeader("Content-Length");
    res.setHeader("Content-Type", "text/plain; charset=utf-8");
    res.setHeader("X-Content-Type-Options", "nosniff");
    res.staticBody.reset();
    res.body.assign(text);
    res.body += '\n';
}

Response errorResponse(int status, std::string_view text) {
    Response res;
    writeError(res, status, text);
    return res;
}
