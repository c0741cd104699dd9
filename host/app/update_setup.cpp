/*
 * Fills the update service's settings from built-in values and the executable's location, then,
 * only when test hooks are on, lets non-empty environment variables replace them. The install kind
 * is derived last, from the final install folder, so an overridden folder is the one inspected.
 */
#include "host/app/update_setup.h"

#include <unistd.h>

#include <charconv>
#include <climits>
#include <optional>

#include "host/app/app_config.h"
#include "host/app/quit_gate.h"
#include "host/update/built_in_settings.h"
#include "host/update/install_kind.h"
#include "host/update/tree_install.h"

namespace brambix::host {

UpdateSetup updateSetup(const EnvLookup& env, std::string_view home, const std::string& executablePath,
                        bool testHooks) {
  // The folder is everything before the last slash: "/opt/b/brambix" gives "/opt/b", and a bare
  // name gives ".".
  const std::size_t slash = executablePath.rfind('/');
  UpdateSetup setup{
      .settings =
          {
              .endpoint = update::builtInEndpoint(),
              .publicKey = update::builtInPublicKey(),
              .caFile = std::nullopt,
              .installDir = slash == std::string::npos ? std::string(".") : executablePath.substr(0, slash),
              .cacheDir = updateCacheDir(env, home, config::kIdentifier),
              .currentVersion = config::kVersion,
              .maxDownloadMiB = update::builtInMaxDownloadMiB(),
          },
      .quitFallbackDelay = kQuitFallbackDelay,
      .restartPath = {},
  };
  if (testHooks) {
    // A variable that is set but empty counts as unset, so it leaves the built-in value in place.
    const auto given = [&env](std::string_view name) {
      auto value = env(name);
      return value && !value->empty() ? value : std::nullopt;
    };
    if (auto value = given("BRAMBIX_TEST_UPDATE_ENDPOINT")) setup.settings.endpoint = *value;
    if (auto value = given("BRAMBIX_TEST_UPDATE_PUBLIC_KEY")) setup.settings.publicKey = *value;
    if (auto value = given("BRAMBIX_TEST_UPDATE_CA_FILE")) setup.settings.caFile = *value;
    if (auto value = given("BRAMBIX_TEST_INSTALL_DIR")) {
      setup.settings.installDir = *value;
      // Only this override changes what a restart runs; otherwise restartPath is filled from
      // executablePath further down.
      setup.restartPath = *value + "/" + update::kExecutableName;
    }
    const auto positive = [&given](std::string_view name) -> std::optional<long long> {
      const auto value = given(name);
      long long number = 0;
      if (!value) return std::nullopt;
      const auto [end, error] = std::from_chars(value->data(), value->data() + value->size(), number);
      // The whole value must be a decimal integer above zero: "250" passes, while "250ms", "0",
      // "-5" and "+5" leave the default.
      if (error != std::errc() || end != value->data() + value->size() || number <= 0) return std::nullopt;
      return number;
    };
    if (auto ms = positive("BRAMBIX_TEST_QUIT_FALLBACK_MS")) setup.quitFallbackDelay = std::chrono::milliseconds(*ms);
    if (auto mib = positive("BRAMBIX_TEST_UPDATE_MAX_DOWNLOAD_MB")) {
      setup.settings.maxDownloadMiB = static_cast<std::uint64_t>(*mib);
    }
  }
  if (setup.restartPath.empty()) setup.restartPath = executablePath;
  setup.settings.installKind = update::installKindOfTree(setup.settings.installDir);
  return setup;
}

std::string runningExecutablePath() {
  char buffer[PATH_MAX];
  // readlink does not add a terminating NUL, so the string is built from the returned length; a
  // failure gives an empty path.
  const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (length <= 0) return {};
  return std::string(buffer, static_cast<std::size_t>(length));
}

}  // namespace brambix::host
