// The request and response as the handlers see them: plain data, so that the
// handlers can be called and tested without a socket. server.cpp adapts them
// to the HTTP server.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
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
    std::optional<std::string> transferEncoding;  // every Transfer-Encoding header, joined
    bool restore = false;         // "X-Restore: 1": a save that replaces the books wholesale
    std::string body;             // a body read whole (the server streams bodies to a BodySink)
    bool bodyReadFailed = false;  // the connection failed while the body was read
};

// A body sent in pieces as it is read (the stored document), never held whole.
class BodySource {
  public:
    virtual ~BodySource() = default;
    // The body's length in bytes, known before the first piece.
    virtual std::uint64_t size() const = 0;
    // Reads the next piece, up to `room` bytes, into `into`. Called from one
    // thread at a time, off the I/O threads. An error, or `got` 0 before
    // size() bytes came, breaks the answer off (the connection is closed).
    virtual std::error_code read(char* into, std::size_t room, std::size_t& got) = 0;
    // Reads the next piece as read does when it can be had without waiting
    // for the disk (so on the I/O threads); false, with nothing read, when it
    // would wait.
    virtual bool readIfReady(char*, std::size_t, std::size_t&, std::error_code&) { return false; }
};

struct Response {
    int status = 200;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // Set instead of body when the bytes live for the whole process (embedded files).
    std::optional<std::string_view> staticBody;
    // Set instead of body when the bytes are sent as they are read.
    std::shared_ptr<BodySource> source;

    // Sets a header, replacing an earlier value of the same name.
    void setHeader(std::string_view name, std::string_view value);
    std::string_view bodyView() const { return staticBody ? *staticBody : std::string_view(body); }
};

// Where the body of a request goes while it arrives (a save streamed to the
// disk). The server calls inspect and then take for each piece in order, and
// finish once, when the body is complete, cut at the body limit, or broken
// off; all off the I/O threads. The inspections run on a strand of their own,
// so that inspecting a piece overlaps taking the one before; takes and finish
// run on another strand, finish after the last take.
class BodySink {
  public:
    virtual ~BodySink() = default;
    virtual void inspect(std::string_view) {}
    virtual void take(std::string_view piece) = 0;
    virtual Response finish(bool bodyReadFailed) = 0;
};

// The plain-text error response: the status, "Content-Type" "text/plain;
// charset=utf-8", "X-Content-Type-Options" "nosniff", and the text plus one
// line feed as the body.
Response errorResponse(int status, std::string_view text);

// Header names compare without regard to ASCII case.
bool equalsIgnoreCase(std::string_view a, std::string_view b);
