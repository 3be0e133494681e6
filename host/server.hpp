// The loopback HTTP server: port probe, the route table, the response-header
// wrapper noCache, path cleaning and the Host/Origin guard. Boost.Beast and Asio stay
// inside server.cpp.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "http_message.hpp"
#include "state_store.hpp"

inline constexpr std::uint16_t kFirstPort = 17841;
inline constexpr std::uint16_t kLastPort = 17850;

// The page address for a port: "http://127.0.0.1:<port>/".
std::string pageAddress(std::uint16_t port);

// Paths as the router sees them.
// The clean form of a path: rooted, no doubled slashes, no "." or ".."
// elements, a trailing slash kept.
std::string cleanPath(std::string_view path);
// Resolves percent escapes; nullopt when an escape is malformed.
std::optional<std::string> decodePath(std::string_view escaped);
// Escapes a path for a Location header.
std::string escapePath(std::string_view path);

// The versions an If-Match header lets a save replace: nullopt for "*"; else
// the strong tags it lists (a weak tag never matches).
AcceptedVersions acceptedVersions(std::string_view ifMatch);
// Whether an If-Match header lets a save replace the document whose tag is
// `current`: "*", or a list of strong tags one of which is `current`.
bool ifMatchAccepts(std::string_view header, std::string_view current);

// The response-header wrapper: "X-Content-Type-Options" and "Referrer-Policy".
void noCache(Response& res);

// What is decided from the request head alone, before any body is read: a
// foreign Host, or in a request in absolute form a foreign authority (403
// "FORBIDDEN_HOST"), a transfer coding other than "chunked" (501
// "NOT_IMPLEMENTED"), a cross-site POST to the API (403 "FORBIDDEN_ORIGIN"),
// a path not in clean form (301 to the clean path). nullopt when the request
// goes on to its route.
std::optional<Response> screenRequest(const Request& req, std::uint16_t port);
// Where the request's body goes as it arrives; nullptr when its route reads
// no body (the body is then read and dropped).
std::unique_ptr<BodySink> receiveBody(const Request& head, const std::filesystem::path& dataDir);
// The answer once a received body is complete, cut or broken; it carries
// noCache's headers.
Response finishBody(BodySink& sink, bool bodyReadFailed);
// The answer of a route that can give it at once from what the host knows,
// without the disk (the heartbeat, when the stored document's tag is known);
// nullopt when the route's handler must run.
std::optional<Response> answerAtOnce(const Request& req, const std::filesystem::path& dataDir);
// Whether the request's handler waits for the disk (it then runs off the I/O threads).
bool runsOffIoThreads(const Request& req);
// Routes a screened request to its handler, with the data directory found at
// start-up; the answer carries noCache's headers.
Response routeRequest(const Request& req, const std::filesystem::path& dataDir);

// The listener and the connections it serves.
struct Server;
// Opens a listener on the first free port of 17841..17850, for the data
// directory found at start-up; nullptr when no port is free.
std::shared_ptr<Server> listenPort(const std::filesystem::path& dataDir);
std::uint16_t boundPort(const Server& server);
// Serves on background threads; returns at once.
void serve(Server& server);
// Stops accepting and waits until the requests in progress are answered, or
// until the deadline has passed.
void shutdown(Server& server, std::chrono::milliseconds deadline);
