// How the host's update service and quit timer are configured at start: the
// build's endpoint and key, the installed tree the executable runs from, the
// per-user cache; with the test hooks on, the environment may override them
// (a loopback server, its certificate, a test key and tree, a short timer).
#pragma once

#include <chrono>
#include <string>

#include "host/app/user_dirs.h"
#include "host/update/update_service.h"

namespace brambix::host {

struct UpdateSetup {
  update::UpdateSettings settings;
  std::chrono::milliseconds quitFallbackDelay;
  // What a restart starts: the running executable's path (inside the
  // installed tree, so after an install it holds the new executable), or the
  // executable in the test's tree.
  std::string restartPath;
};

// `executablePath` is where the running executable lives (/proc/self/exe);
// its folder is the installed tree. Overrides, read only when `testHooks`:
// BRAMBIX_TEST_UPDATE_ENDPOINT, BRAMBIX_TEST_UPDATE_PUBLIC_KEY,
// BRAMBIX_TEST_UPDATE_CA_FILE, BRAMBIX_TEST_INSTALL_DIR,
// BRAMBIX_TEST_QUIT_FALLBACK_MS.
UpdateSetup updateSetup(const EnvLookup& env, std::string_view home, const std::string& executablePath, bool testHooks);

// The running executable's path, read from /proc/self/exe; empty if unknown.
std::string runningExecutablePath();

}  // namespace brambix::host
