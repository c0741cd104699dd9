/*
 * Runs the three update steps, check, download and install, and lets only one run at a time
 * through the busy flag that begin() and end() guard with the mutex. check fetches the manifest
 * and keeps any offer for download. download fetches that offer into a ".part" file, verifies it
 * against the built-in public key and only then renames it into the cache, recording path and
 * signature. install verifies that cached file again and passes it to installTree, clearing
 * archive, offer and record only on success. Every failure comes back as text.
 */
#include "host/update/update_service.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "host/update/signature_text.h"
#include "host/update/tree_install.h"

namespace brambix::host::update {
namespace {

// A manifest body over 1 MiB (1 << 20 bytes) is not read.
constexpr std::size_t kMaxManifestBytes = 1 << 20;
constexpr char kBusy[] = "Another update step is still running.";

// Built from the optional certificate file and "Brambix/" followed by the current version.
HttpsOptions httpsOptions(const UpdateSettings& settings) {
  return {settings.caFile, "Brambix/" + settings.currentVersion};
}

// Whole seconds print as seconds, anything else as milliseconds: 30000 gives "30 s", 1500 gives
// "1500 ms".
std::string secondsText(std::chrono::milliseconds timeout) {
  const auto ms = timeout.count();
  if (ms % 1000 == 0) return std::to_string(ms / 1000) + " s";
  return std::to_string(ms) + " ms";
}

}  // namespace

// Test and set happen under one lock, so two threads calling at once cannot both get true.
bool UpdateService::begin() {
  std::lock_guard lock(mutex_);
  if (busy_) return false;
  busy_ = true;
  return true;
}

void UpdateService::end() {
  std::lock_guard lock(mutex_);
  busy_ = false;
}

CheckResult UpdateService::check(std::chrono::milliseconds timeout) {
  if (!begin()) return CheckFailure{kBusy};
  std::string body;
  const auto failure = fetchText(settings_.endpoint, httpsOptions(settings_), timeout, kMaxManifestBytes, body);
  CheckResult result = NoUpdate{};
  // Only a timeout gets its own message naming the limit; any other fetch failure reads as an
  // invalid manifest.
  if (failure && failure->kind == FetchFailure::Kind::TimedOut) {
    result = CheckFailure{"The update check did not finish within " + secondsText(timeout) + "."};
  } else if (failure) {
    result = CheckFailure{kInvalidReleaseJson};
  } else {
    result = readReleaseManifest(body, settings_.currentVersion, settings_.target);
  }
  // A CheckFailure leaves an earlier offer in place; clearing busy_ under the same lock publishes
  // the offer before another step can start.
  std::lock_guard lock(mutex_);
  if (const auto* offer = std::get_if<UpdateOffer>(&result)) {
    offer_ = *offer;
  } else if (std::holds_alternative<NoUpdate>(result)) {
    offer_.reset();
  }
  busy_ = false;
  return result;
}

std::optional<std::string> UpdateService::download(const DownloadEvents& events) {
  // Checked before begin(), so this refusal never claims the busy flag.
  if (packageManaged()) return std::string(kUpdateThroughPackageManager);
  if (!begin()) return std::string(kBusy);
  std::optional<UpdateOffer> offer;
  {
    std::lock_guard lock(mutex_);
    offer = offer_;
  }
  // Clears busy_ on every return once begin() has succeeded.
  const auto finish = [this](std::optional<std::string> outcome) {
    end();
    return outcome;
  };
  if (!offer) return finish("No update has been checked.");
  if (offer->url.rfind("https://", 0) != 0) {
    return finish("The update's address is not an HTTPS address.");
  }

  std::error_code error;
  std::filesystem::create_directories(settings_.cacheDir, error);
  if (error) return finish("Failed to download the update: " + error.message());
  const std::string archive = settings_.cacheDir + "/update.tar.gz";
  const std::string partial = archive + ".part";
  // The MiB limit becomes bytes: 512 << 20 is 536870912.
  if (const auto failure =
          downloadToFile(offer->url, httpsOptions(settings_), partial, events, settings_.maxDownloadMiB << 20)) {
    std::remove(partial.c_str());
    return finish("Failed to download the update: " + failure->detail);
  }
  // A download that does not verify is never kept.
  if (auto problem = verifyFile(partial, offer->signature, settings_.publicKey)) {
    std::remove(partial.c_str());
    return finish(problem);
  }
  // Only a file that verified ever takes the archive name.
  if (std::rename(partial.c_str(), archive.c_str()) != 0) {
    std::remove(partial.c_str());
    return finish("Failed to download the update: the archive could not be kept.");
  }
  {
    std::lock_guard lock(mutex_);
    // Storing the signature with the path lets install() verify the same file again.
    downloaded_.emplace(archive, offer->signature);
  }
  return finish(std::nullopt);
}

std::optional<std::string> UpdateService::install() {
  // The folder is not the user's to write; the package manager replaces it.
  if (packageManaged()) return std::string(kUpdateThroughPackageManager);
  if (!begin()) return std::string(kBusy);
  std::optional<std::pair<std::string, std::string>> downloaded;
  {
    std::lock_guard lock(mutex_);
    downloaded = downloaded_;
  }
  std::optional<std::string> outcome;
  if (!downloaded) {
    outcome = "No update has been downloaded.";
  } else if (auto problem = verifyFile(downloaded->first, downloaded->second, settings_.publicKey)) {
    // The cached file changed since it was verified.
    outcome = problem;
  } else {
    outcome = installTree(settings_.installDir, downloaded->first);
  }
  // On failure the archive, offer and record stay, so install() can be tried again.
  std::lock_guard lock(mutex_);
  if (!outcome) {
    std::remove(downloaded->first.c_str());
    downloaded_.reset();
    offer_.reset();
  }
  busy_ = false;
  return outcome;
}

}  // namespace brambix::host::update
