// HTTPS requests of the update service (libcurl): the manifest as text, the
// archive into a file with progress. Only https:// addresses, redirects
// included; blocking, so they run on worker threads.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace brambix::host::update {

struct HttpsOptions {
  // Trust only the certificates in this file instead of the system's store.
  std::optional<std::string> caFile;
  std::string userAgent;
};

struct FetchFailure {
  enum class Kind { TimedOut, Transport, Status, TooLarge, Local } kind;
  std::string detail;  // the transport's error text, or "the server answered 404"
};

// Call once on the main thread before any request.
void initHttps();

// The body of a 2xx answer, at most `maxBytes`, within `timeout`.
std::optional<FetchFailure> fetchText(const std::string& url, const HttpsOptions& options,
                                      std::chrono::milliseconds timeout, std::size_t maxBytes, std::string& body);

struct DownloadEvents {
  // Once, before any chunk: the announced length, or nothing when the server gave none.
  std::function<void(std::optional<std::uint64_t> contentLength)> started;
  // Received bytes, in order; several small reads may be reported as one.
  std::function<void(std::uint64_t chunkLength)> progress;
  // Once, when the whole body has arrived.
  std::function<void()> finished;
};

// Writes the body of a 2xx answer to `path` (created or truncated). A
// transfer that stalls for a minute fails; there is no overall time limit. A
// body longer than `maxBytes` fails as TooLarge: at once when its announced
// length says so, otherwise as soon as that many bytes have arrived.
std::optional<FetchFailure> downloadToFile(const std::string& url, const HttpsOptions& options, const std::string& path,
                                           const DownloadEvents& events, std::uint64_t maxBytes);

}  // namespace brambix::host::update
