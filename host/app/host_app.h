// The host's start-up, window and run-loop rules, written against the narrow
// platform interface so that every backend follows the same sequence.
#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/app/asset_table.h"
#include "host/app/caller_guard.h"
#include "host/app/exit_rule.h"
#include "host/app/host_commands.h"
#include "host/app/page_bridge.h"
#include "host/app/quit_flags.h"
#include "host/app/quit_gate.h"
#include "host/platform/platform.h"

namespace brambix::host {

struct HostOptions {
  // Load the interface from this address (a development server) instead of
  // the embedded assets.
  std::optional<std::string> devUrl;
  WebStorageDirs storage;
  // The application data folder ("tools.json" goes there).
  std::string dataDir;
  // The tray icon's image: a small single-colour PNG.
  std::span<const unsigned char> trayIconPng;
  // Checks, downloads and installs updates; without one the update commands fail.
  std::shared_ptr<update::UpdateService> updates;
  // How long a held quit waits for the page before the process ends anyway.
  std::chrono::milliseconds quitFallbackDelay = kQuitFallbackDelay;
};

// Host events the page listens to.
inline constexpr char kOpenCommandPaletteEvent[] = "open-command-palette";
inline constexpr char kInstallUpdateAndQuitEvent[] = "install-update-and-quit";
inline constexpr char kNewDeepLinksEvent[] = "deep-link://new-url";

// Asked on every exit request but a restart, and by the tray's quit item; an
// update waiting to be installed holds the first quit back (quit_gate.h).
using QuitGate = std::function<GateAnswer()>;

class HostApp {
 public:
  // Without a `quitGate` the host uses its own (passQuitGate on its flags).
  HostApp(Platform& platform, std::span<const unsigned char> assetBlob, HostOptions options,
          QuitGate quitGate = nullptr);

  // Start-up and the run loop. Returns the exit code the run loop ended with;
  // a failed build writes "error while building BrambixApp: <error>" to
  // `errors` and returns 1.
  int run(std::ostream& errors);

  // Activates the application, then restores, shows and focuses the main
  // window, in this order; each step's failure is ignored.
  void showMainWindow();
  // showMainWindow, then the event "open-command-palette".
  void showCommandPalette();

  // Calls every listener of `event` in the main window's page with `payload`;
  // a failure is ignored.
  void emitToPage(std::string_view event, const nlohmann::json& payload);
  // The update path asks the page to install the downloaded update and quit.
  void emitInstallUpdateAndQuit() { emitToPage(kInstallUpdateAndQuitEvent, nullptr); }

  QuitFlags& quitFlags() { return flags_; }

  // The system-wide shortcut was pressed (releases are never reported): hide
  // the window when it is visible and focused, else show the command palette.
  void onShortcutPressed();
  // A tray menu item was chosen: "open", "search" or "quit".
  void onTrayItem(const std::string& id);

 private:
  EventResponse onWindowEvent(std::string_view label, WindowEvent event);
  EventResponse onRunEvent(const RunEvent& event);
  GateAnswer ownQuitGate();
  void setup();
  void reportTrayFailure(const std::string& reason);

  Platform& platform_;
  std::span<const unsigned char> assetBlob_;
  HostOptions options_;
  QuitGate quitGate_;
  AssetTable assets_;
  QuitFlags flags_;
  std::ostream* errors_ = nullptr;
  PageBridgeConfig bridge_;
  std::unique_ptr<CallerGuard> guard_;
  std::unique_ptr<HostCommands> commands_;
  std::optional<std::vector<std::string>> startLinks_;
  bool trayFailureReported_ = false;
};

}  // namespace brambix::host
