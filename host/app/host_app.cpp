#include "host/app/host_app.h"

#include <ostream>

#include "host/app/app_config.h"
#include "host/app/asset_server.h"

namespace brambix::host {

HostApp::HostApp(Platform& platform, std::span<const unsigned char> assetBlob,
                 HostOptions options, QuitGate quitGate)
    : platform_(platform),
      assetBlob_(assetBlob),
      options_(std::move(options)),
      quitGate_(std::move(quitGate)) {}

int HostApp::run(std::ostream& errors) {
  // Services register in a fixed order. The single-instance guard comes first,
  // so that a second launch hands over to the running process and ends before
  // it opens anything; with the GTK backend the application object's own
  // uniqueness is that guard, and a second launch arrives as RunEvent::Reopened.
  // Then, in this order: deep links ("brambixapp"), native dialogs, the global
  // hotkey, the opener, OS information, process restart and updates.

  // The setup step: deep-link listener, then the tray icon and its menu.
  platform_.setSetupStep([this] { setup(); });

  // A close request only hides the window; the process keeps running.
  platform_.setWindowEventHandler(
      [this](std::string_view label, WindowEvent event) { return onWindowEvent(label, event); });

  // Host commands will arrive on the same private scheme as the assets (as
  // POST requests), so the scheme handler built below is where they join.

  // Build the application from the compiled configuration.
  const auto fail = [&errors](std::string_view error) {
    errors << "error while building " << config::kProductName << ": " << error << std::endl;
    return 1;
  };
  auto table = AssetTable::fromBlob(assetBlob_);
  if (!table) return fail(table.error().message);
  assets_ = std::move(table).value();
  if (!options_.devUrl && assets_.resolve("/").empty()) {
    errors << "The interface is not part of this build; build it with: bash scripts/build.sh ui host"
           << std::endl;
  }

  BuildOptions build;
  build.identifier = config::kIdentifier;
  build.productName = config::kProductName;
  build.mainWindow = WindowSpec{
      .label = config::kMainWindowLabel,
      .title = config::kMainWindowTitle,
      .width = config::kMainWindowWidth,
      .height = config::kMainWindowHeight,
      .minWidth = config::kMainWindowMinWidth,
      .minHeight = config::kMainWindowMinHeight,
      .resizable = true,
      .startUrl = options_.devUrl.value_or(config::kEntryUrl),
  };
  build.storage = options_.storage;
  build.scheme = config::kAssetScheme;
  build.schemeHandler = [this](const SchemeRequest& request) {
    return serveAsset(assets_, request);
  };
  if (auto error = platform_.build(std::move(build))) return fail(*error);

  return platform_.run([this](const RunEvent& event) { return onRunEvent(event); });
}

void HostApp::setup() {
  // The deep-link listener and the tray are installed here once they exist; a
  // tray failure is reported on standard error and never stops start-up.
}

EventResponse HostApp::onWindowEvent(std::string_view label, WindowEvent event) {
  if (event == WindowEvent::CloseRequested) {
    platform_.hideWindow(label);
    return EventResponse::Cancel;
  }
  return EventResponse::Proceed;
}

EventResponse HostApp::onRunEvent(const RunEvent& event) {
  switch (event.kind) {
    case RunEvent::Kind::ExitRequested:
      return decideExit(quitGate_(), event.exitCode) == GateAnswer::Proceed
                 ? EventResponse::Proceed
                 : EventResponse::Cancel;
    case RunEvent::Kind::Reopened:
      showMainWindow();
      return EventResponse::Proceed;
  }
  return EventResponse::Proceed;
}

void HostApp::showMainWindow() {
  platform_.activateApplication();
  if (!platform_.hasWindow(config::kMainWindowLabel)) return;
  platform_.restoreWindow(config::kMainWindowLabel);
  platform_.showWindow(config::kMainWindowLabel);
  platform_.focusWindow(config::kMainWindowLabel);
}

}  // namespace brambix::host
