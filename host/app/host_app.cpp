#include "host/app/host_app.h"

#include <ostream>

#include "host/app/app_config.h"
#include "host/app/asset_server.h"
#include "host/app/command_channel.h"

namespace brambix::host {

HostApp::HostApp(Platform& platform, std::span<const unsigned char> assetBlob, HostOptions options, QuitGate quitGate)
    : platform_(platform), assetBlob_(assetBlob), options_(std::move(options)), quitGate_(std::move(quitGate)) {
  if (!quitGate_) quitGate_ = [this] { return ownQuitGate(); };
}

GateAnswer HostApp::ownQuitGate() {
  return passQuitGate(flags_, [this] {
    emitInstallUpdateAndQuit();
    startFallbackExit(options_.quitFallbackDelay);
  });
}

int HostApp::run(std::ostream& errors) {
  errors_ = &errors;
  // Services register in a fixed order. The single-instance guard comes first,
  // so that a second launch hands over to the running process and ends before
  // it opens anything; with the GTK backend the application object's own
  // uniqueness is that guard, and a second launch arrives as RunEvent::Reopened,
  // or RunEvent::LinksOpened when it was given links. Then, in this order:
  // deep links ("brambixapp", BuildOptions::deepLinkScheme), native dialogs,
  // the global hotkey (nothing registered until the page asks), the opener, OS
  // information, process restart and updates; the backend's services are
  // ready once it is built.

  // The setup step: deep-link listener, then the tray icon and its menu.
  platform_.setSetupStep([this] { setup(); });

  // A close request only hides the window; the process keeps running.
  platform_.setWindowEventHandler(
      [this](std::string_view label, WindowEvent event) { return onWindowEvent(label, event); });

  // Build the application from the compiled configuration.
  const auto fail = [&errors](std::string_view error) {
    errors << "error while building " << config::kProductName << ": " << error << std::endl;
    return 1;
  };
  auto table = AssetTable::fromBlob(assetBlob_);
  if (!table) return fail(table.error().message);
  assets_ = std::move(table).value();
  if (!options_.devUrl && assets_.resolve("/").empty()) {
    errors << "The interface is not part of this build; build it with: bash scripts/build.sh ui host" << std::endl;
  }

  // The command handler: only the page's own origin with this run's secret.
  const auto secret = randomSecret();
  const auto dispatcherSuffix = randomSecret();
  if (!secret || !dispatcherSuffix) return fail("cannot read the system's random source");
  const std::string ownOrigin = std::string(config::kAssetScheme) + "://app";
  std::vector<std::string> origins{ownOrigin};
  if (options_.devUrl) origins.push_back(originOfUrl(*options_.devUrl));
  guard_ = std::make_unique<CallerGuard>(std::move(origins), *secret);
  bridge_ = PageBridgeConfig{
      .secret = *secret,
      .commandBaseUrl = ownOrigin + kCommandPathPrefix,
      .platform = "linux",
      .dispatcherName = "__brambixHostEvent_" + dispatcherSuffix->substr(0, 16),
  };
  commands_ = std::make_unique<HostCommands>(CommandContext{
      .platform = platform_,
      .flags = flags_,
      .dataDir = options_.dataDir,
      .startLinks = [this] { return startLinks_; },
      .onShortcutPressed = [this] { onShortcutPressed(); },
      .updates = options_.updates,
      .emitEvent = [this](std::string_view event, const nlohmann::json& payload) { emitToPage(event, payload); },
  });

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
  build.schemeHandler = [this](const SchemeRequest& request, SchemeReply reply) {
    if (isCommandRequest(request)) {
      answerCommandRequest(request, *guard_, *commands_, std::move(reply), [this](const std::string& note) {
        if (errors_) *errors_ << note << std::endl;
      });
    } else {
      reply(serveAsset(assets_, request));
    }
  };
  build.pageStartScript = pageStartScript(bridge_);
  build.deepLinkScheme = config::kDeepLinkScheme;
  if (auto error = platform_.build(std::move(build))) return fail(*error);

  return platform_.run([this](const RunEvent& event) { return onRunEvent(event); });
}

void HostApp::setup() {
  // The deep-link listener is onRunEvent's LinksOpened case: links arrive as
  // run events here. Then the tray; its failure never stops start-up.
  auto error = platform_.trayIcon().create(
      options_.trayIconPng, {{"open", "Open Brambix"}, {"search", "Search Tools\u2026"}, {"quit", "Quit Brambix"}},
      [this](const std::string& id) { onTrayItem(id); },
      [this](const std::string& reason) { reportTrayFailure(reason); });
  if (error) reportTrayFailure(*error);
}

void HostApp::reportTrayFailure(const std::string& reason) {
  if (trayFailureReported_ || !errors_) return;
  trayFailureReported_ = true;
  *errors_ << "The tray icon is not available: " << reason << "\n" << std::flush;
}

void HostApp::onTrayItem(const std::string& id) {
  if (id == "open") {
    showMainWindow();
  } else if (id == "search") {
    showCommandPalette();
  } else if (id == "quit") {
    // With an update pending the gate holds the quit and the update path ends
    // the process later.
    if (quitGate_() == GateAnswer::Proceed) platform_.requestExit(0);
  }
}

void HostApp::onShortcutPressed() {
  const char* main = config::kMainWindowLabel;
  if (platform_.hasWindow(main) && platform_.isWindowVisible(main) && platform_.isWindowFocused(main)) {
    platform_.hideWindow(main);
    return;
  }
  showCommandPalette();
}

void HostApp::showCommandPalette() {
  showMainWindow();
  emitToPage(kOpenCommandPaletteEvent, nullptr);
}

void HostApp::emitToPage(std::string_view event, const nlohmann::json& payload) {
  if (!platform_.hasWindow(config::kMainWindowLabel)) return;
  platform_.evaluateInPage(config::kMainWindowLabel, eventDispatchScript(bridge_, event, payload));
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
      return decideExit(event.exitCode, quitGate_) == GateAnswer::Proceed ? EventResponse::Proceed
                                                                          : EventResponse::Cancel;
    case RunEvent::Kind::Reopened: showMainWindow(); return EventResponse::Proceed;
    case RunEvent::Kind::LinksOpened:
      if (event.atLaunch) {
        // The page asks for these once it has loaded (deep_link_start_urls).
        startLinks_ = event.links;
        showMainWindow();
      } else if (!event.links.empty()) {
        showMainWindow();
        emitToPage(kNewDeepLinksEvent, event.links);
      }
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
