#include "host/app/host_app.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <vector>

#include "host/tests/asset_fixture.h"

namespace brambix::host {
namespace {

// Records what the host asks of the platform; run() plays a scenario.
class FakePlatform : public Platform {
 public:
  std::vector<std::string> calls;
  std::optional<std::string> buildError;
  bool windowExists = true;
  std::optional<BuildOptions> built;
  std::function<void()> setupStep;
  std::function<EventResponse(std::string_view, WindowEvent)> windowHandler;
  std::function<EventResponse(const RunEvent&)> runHandler;
  std::function<int(FakePlatform&)> scenario = [](FakePlatform&) { return 0; };

  void setSetupStep(std::function<void()> step) override {
    calls.push_back("setSetupStep");
    setupStep = std::move(step);
  }
  void setWindowEventHandler(
      std::function<EventResponse(std::string_view, WindowEvent)> handler) override {
    calls.push_back("setWindowEventHandler");
    windowHandler = std::move(handler);
  }
  std::optional<std::string> build(BuildOptions options) override {
    calls.push_back("build");
    if (!buildError) built = std::move(options);
    return buildError;
  }
  int run(std::function<EventResponse(const RunEvent&)> handler) override {
    calls.push_back("run");
    runHandler = std::move(handler);
    return scenario(*this);
  }
  void requestExit(int) override {}
  void activateApplication() override { calls.push_back("activate"); }
  bool hasWindow(std::string_view label) override { return windowExists && label == "main"; }
  void restoreWindow(std::string_view label) override { calls.push_back("restore " + std::string(label)); }
  void showWindow(std::string_view label) override { calls.push_back("show " + std::string(label)); }
  void focusWindow(std::string_view label) override { calls.push_back("focus " + std::string(label)); }
  void hideWindow(std::string_view label) override { calls.push_back("hide " + std::string(label)); }

  std::vector<std::string> callsSince(size_t from) const { return {calls.begin() + from, calls.end()}; }
};

const std::string kBlob = testing::makeBlob({{"/index.html", "<title>Brambix</title>"}});

struct Host {
  FakePlatform platform;
  std::ostringstream errors;
  GateAnswer gate = GateAnswer::Proceed;
  HostApp app{platform, testing::bytesOf(kBlob), HostOptions{std::nullopt, {"/d", "/c"}},
              [this] { return gate; }};
};

TEST(HostApp, BuildsTheMainWindowOnTheEmbeddedInterface) {
  Host host;
  EXPECT_EQ(host.app.run(host.errors), 0);
  EXPECT_EQ(host.platform.calls,
            (std::vector<std::string>{"setSetupStep", "setWindowEventHandler", "build", "run"}));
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
  const SchemeResponse page = built.schemeHandler({"brambix://app/tool/json-viewer", "GET"});
  EXPECT_EQ(page.body, "<title>Brambix</title>");
  EXPECT_EQ(host.errors.str(), "");
}

TEST(HostApp, LoadsADevelopmentServerWhenGivenOne) {
  FakePlatform platform;
  std::ostringstream errors;
  HostApp app(platform, testing::bytesOf(kBlob),
              HostOptions{"http://127.0.0.1:5173/", {"/d", "/c"}});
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
    EXPECT_EQ(host.platform.calls.back(), "build");  // the run loop never starts
  }
  {
    FakePlatform platform;
    std::ostringstream errors;
    const std::string damaged = kBlob.substr(0, 20);
    HostApp app(platform, testing::bytesOf(damaged), HostOptions{});
    EXPECT_EQ(app.run(errors), 1);
    EXPECT_EQ(errors.str(),
              "error while building BrambixApp: The embedded asset table is damaged.\n");
    EXPECT_TRUE(std::find(platform.calls.begin(), platform.calls.end(), "build") ==
                platform.calls.end());
  }
}

TEST(HostApp, SaysWhenTheInterfaceWasNotBuiltIn) {
  FakePlatform platform;
  std::ostringstream errors;
  const std::string empty = testing::makeBlob({});
  HostApp app(platform, testing::bytesOf(empty), HostOptions{});
  EXPECT_EQ(app.run(errors), 0);
  EXPECT_NE(errors.str().find("The interface is not part of this build"), std::string::npos);
}

TEST(HostApp, CloseRequestHidesTheWindowInstead) {
  Host host;
  host.app.run(host.errors);
  const size_t before = host.platform.calls.size();
  EXPECT_EQ(host.platform.windowHandler("main", WindowEvent::CloseRequested), EventResponse::Cancel);
  EXPECT_EQ(host.platform.callsSince(before), (std::vector<std::string>{"hide main"}));
}

TEST(HostApp, ReopenShowsTheMainWindowInOrder) {
  Host host;
  host.app.run(host.errors);
  size_t before = host.platform.calls.size();
  EXPECT_EQ(host.platform.runHandler({RunEvent::Kind::Reopened, 0}), EventResponse::Proceed);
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
    EXPECT_EQ(host.platform.runHandler({RunEvent::Kind::ExitRequested, c.exitCode}), c.expected)
        << "exit code " << c.exitCode;
  }
  EXPECT_EQ(kRestartExitCode, 2147483647);
}

}  // namespace
}  // namespace brambix::host
