/*
 * Checks that updateSetup builds update settings from the build's built-in values, the environment
 * and the executable's path. The last argument turns on test hooks. Without it, the BRAMBIX_TEST_*
 * variables are ignored and the install folder is the executable's folder. With it, each override
 * replaces its default, and the restart path follows the overridden install folder. XDG_CACHE_HOME
 * is honoured either way.
 */
#include "host/app/update_setup.h"

#include <gtest/gtest.h>

#include <map>

#include "host/update/built_in_settings.h"

namespace brambix::host {
namespace {

// XDG_CACHE_HOME is an ordinary setting. The others are test hooks.
const std::map<std::string, std::string> kOverrides = {
    {"XDG_CACHE_HOME", "/home/ann/.cache-x"},
    {"BRAMBIX_TEST_UPDATE_ENDPOINT", "https://127.0.0.1:8443/latest.json"},
    {"BRAMBIX_TEST_UPDATE_PUBLIC_KEY", "dGVzdA=="},
    {"BRAMBIX_TEST_UPDATE_CA_FILE", "/tmp/ca.pem"},
    {"BRAMBIX_TEST_INSTALL_DIR", "/tmp/tree"},
    {"BRAMBIX_TEST_QUIT_FALLBACK_MS", "1500"},
    {"BRAMBIX_TEST_UPDATE_MAX_DOWNLOAD_MB", "2"},
};

// The map is captured by copy, so the lookup stays valid after the argument is gone.
EnvLookup lookup(const std::map<std::string, std::string>& vars) {
  return [vars](std::string_view name) -> std::optional<std::string> {
    const auto found = vars.find(std::string(name));
    if (found == vars.end()) return std::nullopt;
    return found->second;
  };
}

TEST(UpdateSetup, UsesTheBuildsSettingsAndTheExecutablesFolder) {
  // Without the test hooks the overrides are not even looked at.
  const UpdateSetup setup = updateSetup(lookup(kOverrides), "/home/ann", "/opt/x/lib/brambix/brambix-desktop", false);
  EXPECT_EQ(setup.settings.endpoint, update::builtInEndpoint());
  EXPECT_EQ(setup.settings.publicKey, update::builtInPublicKey());
  EXPECT_FALSE(setup.settings.caFile);
  // The install folder is the executable's folder: "/opt/x/lib/brambix/brambix-desktop" gives
  // "/opt/x/lib/brambix".
  EXPECT_EQ(setup.settings.installDir, "/opt/x/lib/brambix");
  // XDG_CACHE_HOME is used even without test hooks, with "app.brambix.desktop/updates" appended.
  EXPECT_EQ(setup.settings.cacheDir, "/home/ann/.cache-x/app.brambix.desktop/updates");
  EXPECT_EQ(setup.settings.currentVersion, "2.11.0");
  // The default quit fallback is 20 seconds.
  EXPECT_EQ(setup.quitFallbackDelay, std::chrono::seconds(20));
  EXPECT_EQ(setup.settings.maxDownloadMiB, update::builtInMaxDownloadMiB());
  EXPECT_EQ(setup.restartPath, "/opt/x/lib/brambix/brambix-desktop");
}

TEST(UpdateSetup, TakesTheTestOverridesOnlyWithTheTestHooks) {
  const UpdateSetup setup = updateSetup(lookup(kOverrides), "/home/ann", "/build/brambix-desktop", true);
  EXPECT_EQ(setup.settings.endpoint, "https://127.0.0.1:8443/latest.json");
  EXPECT_EQ(setup.settings.publicKey, "dGVzdA==");
  EXPECT_EQ(setup.settings.caFile, "/tmp/ca.pem");
  EXPECT_EQ(setup.settings.installDir, "/tmp/tree");
  EXPECT_EQ(setup.quitFallbackDelay, std::chrono::milliseconds(1500));
  EXPECT_EQ(setup.settings.maxDownloadMiB, 2u);
  // The restart path is the overridden install folder plus "/brambix-desktop", not the running
  // executable's path.
  EXPECT_EQ(setup.restartPath, "/tmp/tree/brambix-desktop");

  auto bad = kOverrides;
  // Each value that fails to parse falls back to its own default. "-1" is refused as a size.
  bad["BRAMBIX_TEST_QUIT_FALLBACK_MS"] = "soon";
  bad["BRAMBIX_TEST_UPDATE_MAX_DOWNLOAD_MB"] = "-1";
  const UpdateSetup ignored = updateSetup(lookup(bad), "/h", "/b/x", true);
  EXPECT_EQ(ignored.quitFallbackDelay, std::chrono::seconds(20));
  EXPECT_EQ(ignored.settings.maxDownloadMiB, update::builtInMaxDownloadMiB());
}

}  // namespace
}  // namespace brambix::host
