// The host's start-up, window and run-loop rules, written against the narrow
// platform interface so that every backend follows the same sequence.
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "host/app/asset_table.h"
#include "host/app/exit_rule.h"
#include "host/platform/platform.h"

namespace brambix::host {

struct HostOptions {
  // Load the interface from this address (a development server) instead of
  // the embedded assets.
  std::optional<std::string> devUrl;
  WebStorageDirs storage;
};

// Asked on every exit request; an update waiting to be installed holds the
// first quit back. Until the update service exists, every quit proceeds.
using QuitGate = std::function<GateAnswer()>;
inline GateAnswer alwaysProceed() { return GateAnswer::Proceed; }

class HostApp {
 public:
  HostApp(Platform& platform, std::span<const unsigned char> assetBlob, HostOptions options,
          QuitGate quitGate = alwaysProceed);

  // Start-up and the run loop. Returns the exit code the run loop ended with;
  // a failed build writes "error while building BrambixApp: <error>" to
  // `errors` and returns 1.
  int run(std::ostream& errors);

  // Activates the application, then restores, shows and focuses the main
  // window, in this order; each step's failure is ignored.
  void showMainWindow();

 private:
  EventResponse onWindowEvent(std::string_view label, WindowEvent event);
  EventResponse onRunEvent(const RunEvent& event);
  void setup();

  Platform& platform_;
  std::span<const unsigned char> assetBlob_;
  HostOptions options_;
  QuitGate quitGate_;
  AssetTable assets_;
};

}  // namespace brambix::host
