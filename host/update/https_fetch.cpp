/*
 * Runs blocking libcurl transfers that use HTTPS only, either collecting a bounded text body in
 * memory or streaming a bounded body into a file. Both paths build a handle with newRequest,
 * attach a sink struct as the write callback's user data, run curl_easy_perform and turn the
 * result into a FetchFailure through outcomeOf. The sinks refuse data from a non-2xx answer, and
 * data past the byte cap, by returning 0. That makes libcurl stop with a write error, and the
 * sink's flags then tell the caller which case it was.
 */
#include "host/update/https_fetch.h"

#include <curl/curl.h>

#include <cstdio>
#include <memory>

namespace brambix::host::update {
namespace {

struct CurlDeleter {
  void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
using Curl = std::unique_ptr<CURL, CurlDeleter>;

// Builds a handle whose first address and each redirect must use https, following at most five
// redirects. errorBuffer must outlive the handle; both callers declare it before the Curl object,
// so the handle is destroyed first. When curl_easy_init fails, the result holds a null handle.
Curl newRequest(const std::string& url, const HttpsOptions& options, char* errorBuffer) {
  Curl curl(curl_easy_init());
  if (!curl) return curl;
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);  // worker threads: no SIGALRM timeouts
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, 30000L);
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorBuffer);
  if (!options.userAgent.empty()) curl_easy_setopt(c, CURLOPT_USERAGENT, options.userAgent.c_str());
  // CAPATH is reset so that no certificate folder is searched besides the given file.
  if (options.caFile) {
    curl_easy_setopt(c, CURLOPT_CAINFO, options.caFile->c_str());
    curl_easy_setopt(c, CURLOPT_CAPATH, nullptr);
  }
  return curl;
}

// Sorts an outcome into a kind, checked in this order: cap overflow, a refused error answer,
// timeout, other transport errors, then a non-2xx status on an otherwise clean transfer. Example:
// a 404 whose body made writeText return 0 ends with CURLE_WRITE_ERROR and status 404, and it is
// reported as Status rather than Transport.
std::optional<FetchFailure> outcomeOf(CURL* curl, CURLcode code, const char* errorBuffer, bool tooLarge = false) {
  if (tooLarge) return FetchFailure{FetchFailure::Kind::TooLarge, "the answer is too large"};
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  if (code == CURLE_WRITE_ERROR && status != 0 && (status < 200 || status > 299)) {
    return FetchFailure{FetchFailure::Kind::Status, "the server answered " + std::to_string(status)};
  }
  if (code == CURLE_OPERATION_TIMEDOUT) {
    return FetchFailure{FetchFailure::Kind::TimedOut, errorBuffer[0] ? errorBuffer : curl_easy_strerror(code)};
  }
  if (code != CURLE_OK) {
    return FetchFailure{FetchFailure::Kind::Transport, errorBuffer[0] ? errorBuffer : curl_easy_strerror(code)};
  }
  // An error answer with an empty body never reaches the write callback, so curl reports CURLE_OK
  // and only the status shows the failure.
  if (status < 200 || status > 299) {
    return FetchFailure{FetchFailure::Kind::Status, "the server answered " + std::to_string(status)};
  }
  return std::nullopt;
}

// Reads the status of the current response; the write callbacks call it for each chunk, so a
// non-2xx body is refused at its first chunk.
bool answeredOk(CURL* curl) {
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  return status >= 200 && status <= 299;
}

struct TextSink {
  CURL* curl;
  std::string* body;
  std::size_t maxBytes;
  bool tooLarge = false;
};

// libcurl passes 1 as the element size, so the last argument is the byte count. Returning less
// than that aborts the transfer. Example: maxBytes 1000 with 900 stored, a 200-byte chunk sets
// tooLarge and stops.
std::size_t writeText(char* data, std::size_t, std::size_t size, void* user) {
  auto* sink = static_cast<TextSink*>(user);
  if (!answeredOk(sink->curl)) return 0;  // an error page is not read
  if (sink->body->size() + size > sink->maxBytes) {
    sink->tooLarge = true;
    return 0;
  }
  sink->body->append(data, size);
  return size;
}

// Coalesces the transport's small reads so the page is not sent an event for
// every 16 KB.
struct FileSink {
  CURL* curl;
  std::FILE* file;
  const DownloadEvents* events;
  std::uint64_t maxBytes;
  bool started = false;
  bool failedWrite = false;
  bool tooLarge = false;
  std::uint64_t written = 0;
  std::uint64_t unreported = 0;
  std::chrono::steady_clock::time_point lastReport{};

  // Fires events->started once, with the announced length or nothing when libcurl reports -1, and
  // starts the clock used to throttle reports.
  void start() {
    if (started) return;
    started = true;
    curl_off_t length = -1;
    curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    if (events->started) {
      events->started(length >= 0 ? std::optional<std::uint64_t>(static_cast<std::uint64_t>(length)) : std::nullopt);
    }
    lastReport = std::chrono::steady_clock::now();
  }
  // Sends the bytes gathered since the last report. Unless forced, it holds them until 256 KiB
  // (262144 bytes) have gathered or 50 ms have passed since the last report, so many 16 KB chunks
  // arriving quickly become one progress event.
  void report(bool force) {
    if (unreported == 0) return;
    const auto now = std::chrono::steady_clock::now();
    if (!force && unreported < (256u << 10) && now - lastReport < std::chrono::milliseconds(50)) {
      return;
    }
    if (events->progress) events->progress(unreported);
    unreported = 0;
    lastReport = now;
  }
};

std::size_t writeFile(char* data, std::size_t, std::size_t size, void* user) {
  auto* sink = static_cast<FileSink*>(user);
  if (!answeredOk(sink->curl)) return 0;
  // Until the first chunk has been accepted, an announced length above the cap fails at once,
  // before anything is written.
  if (!sink->started) {
    curl_off_t length = -1;
    curl_easy_getinfo(sink->curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    if (length >= 0 && static_cast<std::uint64_t>(length) > sink->maxBytes) sink->tooLarge = true;
  }
  // written never exceeds maxBytes, so the subtraction cannot wrap. Example: maxBytes 100 and
  // written 90 leave room for 10, so a 16-byte chunk sets tooLarge and stops the transfer.
  if (sink->tooLarge || size > sink->maxBytes - sink->written) {
    sink->tooLarge = true;
    return 0;
  }
  // start() runs only after the size checks pass, so started is never fired for a body refused by
  // its announced length.
  sink->written += size;
  sink->start();
  if (std::fwrite(data, 1, size, sink->file) != size) {
    sink->failedWrite = true;
    return 0;
  }
  sink->unreported += size;
  sink->report(false);
  return size;
}

}  // namespace

void initHttps() { curl_global_init(CURL_GLOBAL_DEFAULT); }

std::optional<FetchFailure> fetchText(const std::string& url, const HttpsOptions& options,
                                      std::chrono::milliseconds timeout, std::size_t maxBytes, std::string& body) {
  char errorBuffer[CURL_ERROR_SIZE] = {};
  Curl curl = newRequest(url, options, errorBuffer);
  if (!curl) return FetchFailure{FetchFailure::Kind::Local, "the request could not be set up"};
  body.clear();
  TextSink sink{curl.get(), &body, maxBytes};
  // The limit covers the whole transfer, connection included; the download has only the stall
  // limit.
  curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
  curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, writeText);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &sink);
  const CURLcode code = curl_easy_perform(curl.get());
  return outcomeOf(curl.get(), code, errorBuffer, sink.tooLarge);
}

std::optional<FetchFailure> downloadToFile(const std::string& url, const HttpsOptions& options, const std::string& path,
                                           const DownloadEvents& events, std::uint64_t maxBytes) {
  // The file is opened before the request, so a path that cannot be created fails without any
  // network traffic.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
  if (!file) return FetchFailure{FetchFailure::Kind::Local, "the download file could not be created"};
  char errorBuffer[CURL_ERROR_SIZE] = {};
  Curl curl = newRequest(url, options, errorBuffer);
  if (!curl) return FetchFailure{FetchFailure::Kind::Local, "the request could not be set up"};
  FileSink sink{curl.get(), file.get(), &events, maxBytes};
  curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, writeFile);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &sink);
  // Fails when less than one byte a second arrives for a whole minute.
  curl_easy_setopt(curl.get(), CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(curl.get(), CURLOPT_LOW_SPEED_TIME, 60L);
  const CURLcode code = curl_easy_perform(curl.get());
  // The sink flags are checked before outcomeOf because both cases end the transfer with
  // CURLE_WRITE_ERROR, which outcomeOf would otherwise report as a transport error.
  if (sink.failedWrite) {
    return FetchFailure{FetchFailure::Kind::Local, "the download could not be written to disk"};
  }
  if (sink.tooLarge) {
    return FetchFailure{FetchFailure::Kind::TooLarge,
                        "the file is larger than " + std::to_string(maxBytes >> 20) + " MB"};
  }
  if (auto failure = outcomeOf(curl.get(), code, errorBuffer)) return failure;
  // Flushing stdio's buffer here lets a write error surface as a failure instead of being lost
  // when the file is closed.
  if (std::fflush(file.get()) != 0) {
    return FetchFailure{FetchFailure::Kind::Local, "the download could not be written to disk"};
  }
  sink.start();  // an empty body still starts and finishes
  // Forces out the bytes the throttle held back, so progress has reported the whole body before
  // finished runs.
  sink.report(true);
  if (events.finished) events.finished();
  return std::nullopt;
}

}  // namespace brambix::host::update
