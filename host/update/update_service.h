// The host's update service: checks the release server's manifest, downloads
// and verifies the offered archive, and installs it over the installed tree.
// Every call blocks (network, disk), so the commands run them on worker
// threads; one step runs at a time.
#pragma once

#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

#include "host/update/https_fetch.h"
#include "host/update/install_kind.h"
#include "host/update/release_manifest.h"

namespace brambix::host::update {

struct UpdateSettings {
  std::string endpoint;               // HTTPS address of "latest.json"
  std::string publicKey;              // Base64 public-key text
  std::optional<std::string> caFile;  // trust only these certificates (tests)
  std::string installDir;             // the installed tree (see tree_install.h)
  std::string cacheDir;               // where the verified archive waits to be installed
  std::string currentVersion;
  std::string target = currentTarget();
  // A larger archive is refused before or while it arrives, never kept.
  std::uint64_t maxDownloadMiB = 512;
  // A package install is checked but never downloaded or swapped.
  InstallKind installKind = InstallKind::SelfUpdating;
};

inline constexpr std::chrono::milliseconds kDefaultCheckTimeout{30000};

class UpdateService {
 public:
  explicit UpdateService(UpdateSettings settings) : settings_(std::move(settings)) {}

  const UpdateSettings& settings() const { return settings_; }

  // Fetches the manifest within `timeout`. An offer is kept for download();
  // no update forgets an earlier offer.
  CheckResult check(std::chrono::milliseconds timeout);

  // Whether the installed tree is the package manager's to update.
  bool packageManaged() const { return settings_.installKind == InstallKind::Package; }

  // Downloads the offered archive into the cache folder and verifies its
  // signature; nothing on success, else the reason.
  std::optional<std::string> download(const DownloadEvents& events);

  // Unpacks the verified archive beside the installed tree and swaps it in.
  std::optional<std::string> install();

 private:
  // Claims the one running step; false when another step runs.
  bool begin();
  void end();

  UpdateSettings settings_;
  std::mutex mutex_;
  bool busy_ = false;
  std::optional<UpdateOffer> offer_;
  // The verified archive and the signature it was verified with.
  std::optional<std::pair<std::string, std::string>> downloaded_;
};

}  // namespace brambix::host::update
