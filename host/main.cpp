// brambix-desktop: the desktop window. Environment:
//   BRAMBIX_DEV_URL=http://127.0.0.1:5173/  load the interface from a development server
//   BRAMBIX_GPU_COMPOSITING=1               let the web engine composite with the GPU
//   BRAMBIX_TEST_HOOKS=1 BRAMBIX_TEST_SOCKET=<path>  the end-to-end tests' control channel
//     (and the update overrides listed in host/app/update_setup.h)
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include <glib.h>

#include "host/app/app_config.h"
#include "host/app/host_app.h"
#include "host/app/update_setup.h"
#include "host/app/user_dirs.h"
#include "host/assets/embedded_assets.h"
#include "host/assets/tray_icon.h"
#include "host/platform/gtk/gtk_platform.h"
#include "host/update/https_fetch.h"

namespace {

std::optional<std::string> environment(std::string_view name) {
  const char* value = std::getenv(std::string(name).c_str());
  if (!value) return std::nullopt;
  return std::string(value);
}

// Replaces this process with a fresh start of the installed executable. The
// window, the tray and the single-instance name are gone by now; exec keeps
// the environment and drops the launch's links, which were already handled.
int restart(const std::string& path) {
  char* const arguments[] = {const_cast<char*>(path.c_str()), nullptr};
  execv(path.c_str(), arguments);
  std::cerr << "Failed to restart " << path << ": " << std::strerror(errno) << std::endl;
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace brambix::host;

  const bool testHooks = environment("BRAMBIX_TEST_HOOKS") == "1";
  UpdateSetup updates = updateSetup(environment, g_get_home_dir(), runningExecutablePath(), testHooks);
  brambix::host::update::initHttps();

  HostOptions options;
  if (auto dev = environment("BRAMBIX_DEV_URL"); dev && !dev->empty()) options.devUrl = *dev;
  options.storage = webStorageDirs(environment, g_get_home_dir(), config::kIdentifier);
  options.dataDir = appDataDir(environment, g_get_home_dir(), config::kIdentifier);
  options.trayIconPng = trayIconPng();
  options.updates = std::make_shared<update::UpdateService>(updates.settings);
  options.quitFallbackDelay = updates.quitFallbackDelay;

  int exitCode = 0;
  {
    GtkPlatform platform(argc, argv);
    platform.setAcceleratedCompositing(environment("BRAMBIX_GPU_COMPOSITING") == "1");
    if (testHooks) {
      const auto socket = environment("BRAMBIX_TEST_SOCKET");
      if (!socket || socket->empty()) {
        std::cerr << "BRAMBIX_TEST_HOOKS=1 needs BRAMBIX_TEST_SOCKET (a socket path).\n";
        return 2;
      }
      platform.enableTestHooks(*socket);
    }
    HostApp app(platform, embeddedAssetBlob(), std::move(options));
    exitCode = app.run(std::cerr);
  }
  // The platform is torn down first, so the restarted process finds the
  // single-instance name free.
  if (exitCode == kRestartExitCode) return restart(updates.restartPath);
  return exitCode;
}
