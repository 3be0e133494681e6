// The request and response as the handlers see them: plain data, so that the
// handlers can be called and tested without a socket. server.cpp adapts them
// to the HTTP server.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct Request {
    std::string method;  // exactly as sent; compared case-sensitively
    std::string path;    // decoded path of the request URL
    std::string rawQuery;
    std::optional<std::string> host;
    std::optional<std::string> origin;
    std::optional<std::string> secFetchSite;
    std::optional<std::string> ifMatch;
    bool restore = false;         // "X-Restore: 1": a save that replaces the books wholesale
    std::string body;             // POST body of "/api/state", at most the body limit
    bool bodyReadFailed = false;  // the connection failed while the body was read
};

struct Response {
    int status = 200;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // Set instead of body when the bytes live for the whole process (embedded files).
    std::optional<std::string_view> staticBody;

    // Sets a header, replacing an earlier value of the same name.
    void setHeader(std::string_view name, std::string_view value);
    std::string_view bodyView() const { return staticBody ? *staticBody : std::string_view(body); }
};

// The plain-text error response: the status, "Content-Type" "text/plain;
// charset=utf-8", "X-Content-Type-Options" "nosniff", and the text plus one
// line feed as the body.
Response errorResponse(int status, std::string_view text);

// Header names compare without regard to ASCII case.
bool equalsIgnoreCase(std::string_view a, std::string_view b);
