// brambix-desktop: the desktop window. Environment:
//   BRAMBIX_DEV_URL=http://127.0.0.1:5173/  load the interface from a development server
//   BRAMBIX_GPU_COMPOSITING=1               let the web engine composite with the GPU
//   BRAMBIX_TEST_HOOKS=1 BRAMBIX_TEST_SOCKET=<path>  the end-to-end tests' control channel
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

#include <glib.h>

#include "host/app/app_config.h"
#include "host/app/host_app.h"
#include "host/app/user_dirs.h"
#include "host/assets/embedded_assets.h"
#include "host/assets/tray_icon.h"
#include "host/platform/gtk/gtk_platform.h"

namespace {

std::optional<std::string> environment(std::string_view name) {
  const char* value = std::getenv(std::string(name).c_str());
  if (!value) return std::nullopt;
  return std::string(value);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace brambix::host;

  HostOptions options;
  if (auto dev = environment("BRAMBIX_DEV_URL"); dev && !dev->empty()) options.devUrl = *dev;
  options.storage = webStorageDirs(environment, g_get_home_dir(), config::kIdentifier);
  options.dataDir = appDataDir(environment, g_get_home_dir(), config::kIdentifier);
  options.trayIconPng = trayIconPng();

  GtkPlatform platform(argc, argv);
  platform.setAcceleratedCompositing(environment("BRAMBIX_GPU_COMPOSITING") == "1");
  if (environment("BRAMBIX_TEST_HOOKS") == "1") {
    const auto socket = environment("BRAMBIX_TEST_SOCKET");
    if (!socket || socket->empty()) {
      std::cerr << "BRAMBIX_TEST_HOOKS=1 needs BRAMBIX_TEST_SOCKET (a socket path).\n";
      return 2;
    }
    platform.enableTestHooks(*socket);
  }

  HostApp app(platform, embeddedAssetBlob(), std::move(options));
  const int exitCode = app.run(std::cerr);
  // A restart request ends this run normally; starting the new process is the
  // update service's part.
  return exitCode == kRestartExitCode ? 0 : exitCode;
}
