/*
 * Tests HostApp against FakePlatform: the order of calls in run, the window and build options, how
 * failures are reported, close and reopen handling, the quit gate, the per-run secret that guards
 * the scheme handler, the global shortcut, the tray and deep links. Host holds the platform, an
 * error stream and a gate answer that the app reads through a lambda on each question, so a test
 * can change the answer between steps. Most tests call run first; it stores the handlers and build
 * options, and because the default scenario returns at once, the test then drives events by hand
 * through those stored handlers.
 */
#include "host/app/host_app.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <vector>

#include "host/tests/asset_fixture.h"
#include "host/tests/fake_platform.h"

namespace brambix::host {
namespace {

using testing::FakePlatform;

// An asset table holding only index.html.
const std::string kBlob = testing::makeBlob({{"/index.html", "<title>Brambix</title>"}});

struct Host {
  FakePlatform platform;
  std::ostringstream errors;
  GateAnswer gate = GateAnswer::Proceed;
  // The gate lambda captures this, so a Host must stay where it was built; app is declared last so
  // platform, errors and gate already exist when it is constructed.
  HostApp app{platform, testing::bytesOf(kBlob), HostOptions{std::nullopt, {"/d", "/c"}, "/data", {}},
              [this] { return gate; }};
};

TEST(HostApp, BuildsTheMainWindowOnTheEmbeddedInterface) {
  Host host;
  EXPECT_EQ(host.app.run(host.errors), 0);
  // Exact order: setup step, window event handler, build, then the run loop.
  EXPECT_EQ(host.platform.calls, (std::vector<std::string>{"setSetupStep", "setWindowEventHandler", "build", "run"}));
  ASSERT_TRUE(host.platform.built);
  const BuildOptions& built = *host.platform.built;
  EXPECT_EQ(built.identifier, "app.brambix.desktop");
  EXPECT_EQ(built.productName, "BrambixApp");
  EXPECT_EQ(built.mainWindow.label, "main");
  EXPECT_EQ(built.mainWindow.title, "Brambix");
  EXPECT_EQ(built.mainWindow.width, 1200);
  EXPECT_EQ(built.mainWindow.height, 800);
  EXPECT_EQ(built.mainWindow.minWidth, 720);
  EXPECT_EQ(built.mainWindow.minHeight, 480);
  EXPECT_EQ(built.mainWindow.startUrl, "brambix://app/index.html");
  EXPECT_EQ(built.storage.data, "/d");
  EXPECT_EQ(built.scheme, "brambix");
  SchemeResponse page;
  // A tool path with no asset of its own is answered with index.html's body.
  built.schemeHandler({"brambix://app/tool/json-viewer", "GET", {}, {}, {}},
                      [&page](SchemeResponse answer) { page = std::move(answer); });
  EXPECT_EQ(page.body, "<title>Brambix</title>");
  EXPECT_EQ(host.errors.str(), "");
}

TEST(HostApp, LoadsADevelopmentServerWhenGivenOne) {
  FakePlatform platform;
  std::ostringstream errors;
  // A development server URL becomes the start URL exactly as given, trailing slash included.
  HostApp app(platform, testing::bytesOf(kBlob), HostOptions{"http://127.0.0.1:5173/", {"/d", "/c"}, "/data", {}});
  app.run(errors);
  ASSERT_TRUE(platform.built);
  EXPECT_EQ(platform.built->mainWindow.startUrl, "http://127.0.0.1:5173/");
}

TEST(HostApp, StopsWithTheBuildFailureMessage) {
  {
    Host host;
    host.platform.buildError = "cannot open display :9";
    EXPECT_EQ(host.app.run(host.errors), 1);
    EXPECT_EQ(host.errors.str(), "error while building BrambixApp: cannot open display :9\n");
    // run returns 1 and the run loop never starts.
    EXPECT_EQ(host.platform.calls.back(), "build");  // the run loop never starts
  }
  {
    FakePlatform platform;
    std::ostringstream errors;
    // The first 20 bytes of the blob form an unreadable table; HostApp fails before asking the
    // platform to build.
    const std::string damaged = kBlob.substr(0, 20);
    HostApp app(platform, testing::bytesOf(damaged), HostOptions{});
    EXPECT_EQ(app.run(errors), 1);
    EXPECT_EQ(errors.str(), "error while building BrambixApp: The embedded asset table is damaged.\n");
    EXPECT_TRUE(std::find(platform.calls.begin(), platform.calls.end(), "build") == platform.calls.end());
  }
}

TEST(HostApp, SaysWhenTheInterfaceWasNotBuiltIn) {
  FakePlatform platform;
  std::ostringstream errors;
  // An empty table still lets run return 0, with a notice on the error stream.
  const std::string empty = testing::makeBlob({});
  HostApp app(platform, testing::bytesOf(empty), HostOptions{});
  EXPECT_EQ(app.run(errors), 0);
  EXPECT_NE(errors.str().find("The interface is not part of this build"), std::string::npos);
}

TEST(HostApp, CloseRequestHidesTheWindowInstead) {
  Host host;
  host.app.run(host.errors);
  const size_t before = host.platform.calls.size();
  // The close request is cancelled and the window hidden instead, so the application keeps
  // running.
  EXPECT_EQ(host.platform.windowHandler("main", WindowEvent::CloseRequested), EventResponse::Cancel);
  EXPECT_EQ(host.platform.callsSince(before), (std::vector<std::string>{"hide main"}));
}

TEST(HostApp, ReopenShowsTheMainWindowInOrder) {
  Host host;
  host.app.run(host.errors);
  size_t before = host.platform.calls.size();
  // Reopen activates the application, then restores, shows and focuses the main window, in that
  // order.
  EXPECT_EQ(host.platform.runHandler({RunEvent::Kind::Reopened, 0, {}, false}), EventResponse::Proceed);
  EXPECT_EQ(host.platform.callsSince(before),
            (std::vector<std::string>{"activate", "restore main", "show main", "focus main"}));

  // Without a main window only the activation happens.
  host.platform.windowExists = false;
  before = host.platform.calls.size();
  host.app.showMainWindow();
  EXPECT_EQ(host.platform.callsSince(before), (std::vector<std::string>{"activate"}));
}

TEST(HostApp, ExitRequestsPassTheQuitGateExceptRestarts) {
  struct Case {
    GateAnswer gate;
    int exitCode;
    EventResponse expected;
  };
  // Only exactly kRestartExitCode skips the gate; the neighbouring value goes through it and is
  // held back by Cancel.
  const Case cases[] = {
      {GateAnswer::Proceed, 0, EventResponse::Proceed},
      {GateAnswer::Cancel, 0, EventResponse::Cancel},
      {GateAnswer::Cancel, 1, EventResponse::Cancel},
      {GateAnswer::Cancel, kRestartExitCode, EventResponse::Proceed},
      {GateAnswer::Proceed, kRestartExitCode, EventResponse::Proceed},
      {GateAnswer::Cancel, kRestartExitCode - 1, EventResponse::Cancel},
  };
  Host host;
  host.app.run(host.errors);
  for (const auto& c : cases) {
    host.gate = c.gate;
    EXPECT_EQ(host.platform.runHandler({RunEvent::Kind::ExitRequested, c.exitCode, {}, false}), c.expected)
        << "exit code " << c.exitCode;
  }
  // Pins the value of the restart code.
  EXPECT_EQ(kRestartExitCode, 2147483647);
}

// Pulls the per-run secret out of the page-start script the host built.
std::string secretOf(const BuildOptions& built) {
  const std::string& script = built.pageStartScript;
  const std::string marker = "const secret = \"";
  const size_t at = script.find(marker);
  // Takes the 64 characters after the marker, or "" when the marker is missing; a shorter tail
  // gives a shorter string, which the size assertion catches.
  return at == std::string::npos ? "" : script.substr(at + marker.size(), 64);
}

// POSTs to the command path for the "main" window; status stays 0 if the handler never answers.
SchemeResponse call(const BuildOptions& built, const std::string& command, const std::string& body,
                    std::map<std::string, std::string> headers) {
  SchemeResponse answer{0, "", "", {}};
  built.schemeHandler({"brambix://app/__host/" + command, "POST", std::move(headers), body, "main"},
                      [&answer](SchemeResponse response) { answer = std::move(response); });
  return answer;
}

TEST(HostApp, AnswersCommandsOnlyWithTheSecretOfItsPageStartScript) {
  Host host;
  host.app.run(host.errors);
  const BuildOptions& built = *host.platform.built;
  const std::string secret = secretOf(built);
  ASSERT_EQ(secret.size(), 64u);
  EXPECT_EQ(built.deepLinkScheme, "brambixapp");

  const auto ok = call(built, "app_version", "{}", {{"content-type", "application/json"}, {"x-brambix-ipc", secret}});
  EXPECT_EQ(ok.status, 200);
  EXPECT_EQ(ok.body, "\"2.11.0\"");

  // Another run has another secret; a sandboxed frame's "null" origin is refused even with it.
  Host other;
  other.app.run(other.errors);
  EXPECT_NE(secretOf(*other.platform.built), secret);
  // Refused: no secret, another run's secret, and the right secret sent with origin "null".
  for (const auto& headers : std::vector<std::map<std::string, std::string>>{
           {{"content-type", "application/json"}},
           {{"content-type", "application/json"}, {"x-brambix-ipc", secretOf(*other.platform.built)}},
           {{"content-type", "application/json"}, {"x-brambix-ipc", secret}, {"origin", "null"}}}) {
    const auto refused = call(built, "quit_now", "{}", headers);
    EXPECT_EQ(refused.status, 403);
    EXPECT_EQ(refused.body, "Refused: host commands may only be called by the application's own page.");
  }
  // Because quit_now was refused, no exit was requested.
  EXPECT_TRUE(std::find(host.platform.calls.begin(), host.platform.calls.end(), "exit 0") == host.platform.calls.end());
  // The refusal is logged with the request URL and its origin.
  EXPECT_NE(host.errors.str().find("Refused a host command from outside the application's page: "
                                   "brambix://app/__host/quit_now (origin null)"),
            std::string::npos);
}

TEST(HostApp, ShortcutHidesAFocusedWindowAndOtherwiseOpensThePalette) {
  Host host;
  host.app.run(host.errors);
  struct Case {
    bool visible, focused;
    std::vector<std::string> expected;
  };
  // The palette sequence shows the main window, then evaluates a script in the page.
  const std::vector<std::string> palette{"activate", "restore main", "show main", "focus main", "evaluate"};
  // Only a window that is both visible and focused is hidden; every other case opens the palette.
  const Case cases[] = {
      {true, true, {"hide main"}},
      {true, false, palette},   // visible behind another program
      {false, false, palette},  // hidden
      {false, true, palette},   // a stale focus on a hidden window does not count
  };
  for (const Case& c : cases) {
    host.platform.windowVisible = c.visible;
    host.platform.windowFocused = c.focused;
    const size_t before = host.platform.calls.size();
    host.app.onShortcutPressed();
    EXPECT_EQ(host.platform.callsSince(before), c.expected) << c.visible << c.focused;
  }
  // The palette script dispatches "open-command-palette" with a null payload.
  EXPECT_NE(host.platform.scripts.back().find("\"open-command-palette\", null"), std::string::npos);
}

TEST(HostApp, BuildsTheTrayAndActsOnItsItems) {
  Host host;
  host.app.run(host.errors);
  // The tray is created in the setup step, which the test calls itself since the platform only
  // stores it.
  host.platform.setupStep();
  const auto& items = host.platform.tray.items;
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].id + "|" + items[0].label, "open|Open Brambix");
  EXPECT_EQ(items[1].id + "|" + items[1].label, "search|Search Tools\u2026");
  EXPECT_EQ(items[2].id + "|" + items[2].label, "quit|Quit Brambix");

  size_t before = host.platform.calls.size();
  host.platform.tray.onItem("open");
  EXPECT_EQ(host.platform.callsSince(before),
            (std::vector<std::string>{"activate", "restore main", "show main", "focus main"}));
  before = host.platform.calls.size();
  host.platform.tray.onItem("search");
  EXPECT_EQ(host.platform.callsSince(before).back(), "evaluate");

  // Quit asks the gate: held back, nothing happens; let through, exit 0.
  host.gate = GateAnswer::Cancel;
  before = host.platform.calls.size();
  // With the gate cancelling, quit makes no platform call at all.
  host.platform.tray.onItem("quit");
  EXPECT_TRUE(host.platform.callsSince(before).empty());
  host.gate = GateAnswer::Proceed;
  host.platform.tray.onItem("quit");
  EXPECT_EQ(host.platform.calls.back(), "exit 0");
}

TEST(HostApp, ReportsAMissingTrayOnceAndCarriesOn) {
  Host host;
  // Only the error from creating the tray is written; the later unavailable message adds nothing.
  host.platform.tray.error = "no tray here";
  host.app.run(host.errors);
  host.platform.setupStep();
  host.platform.tray.onUnavailable("no tray either");
  EXPECT_EQ(host.errors.str(), "The tray icon is not available: no tray here\n");
}

TEST(HostApp, KeepsLaunchLinksForThePageAndSendsLaterOnesAsEvents) {
  Host host;
  host.app.run(host.errors);
  const BuildOptions& built = *host.platform.built;
  const std::map<std::string, std::string> headers{{"content-type", "application/json"},
                                                   {"x-brambix-ipc", secretOf(built)}};
  // Before any link arrives the page gets null.
  EXPECT_EQ(call(built, "deep_link_start_urls", "{}", headers).body, "null");

  // The final true marks links delivered at launch: they are kept for the page to fetch, and no
  // script runs.
  host.platform.runHandler({RunEvent::Kind::LinksOpened, 0, {"brambixapp://tool/json-viewer"}, true});
  EXPECT_EQ(call(built, "deep_link_start_urls", "{}", headers).body, "[\"brambixapp://tool/json-viewer\"]");
  EXPECT_TRUE(host.platform.scripts.empty());

  const size_t before = host.platform.calls.size();
  host.platform.runHandler(
      {RunEvent::Kind::LinksOpened, 0, {"brambixapp://search?q=a%20b", "brambixapp://home"}, false});
  EXPECT_EQ(host.platform.callsSince(before),
            (std::vector<std::string>{"activate", "restore main", "show main", "focus main", "evaluate"}));
  EXPECT_NE(host.platform.scripts.back().find(
                "\"deep-link://new-url\", [\"brambixapp://search?q=a%20b\",\"brambixapp://home\"]"),
            std::string::npos);
  // The start-up links stay what they were.
  EXPECT_EQ(call(built, "deep_link_start_urls", "{}", headers).body, "[\"brambixapp://tool/json-viewer\"]");
}

}  // namespace
}  // namespace brambix::host
