#include "host/app/quit_gate.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <sstream>
#include <thread>
#include <vector>

#include "host/app/host_app.h"
#include "host/tests/asset_fixture.h"
#include "host/tests/fake_platform.h"

namespace brambix::host {
namespace {

TEST(QuitGate, HoldsOnlyTheFirstQuitWhileAnUpdateWaits) {
  QuitFlags flags;
  int held = 0;
  const auto hold = [&held] { ++held; };

  // Nothing downloaded: every quit proceeds and nothing is marked.
  EXPECT_EQ(passQuitGate(flags, hold), GateAnswer::Proceed);
  EXPECT_FALSE(flags.quitting);

  flags.updateReady = true;
  EXPECT_EQ(passQuitGate(flags, hold), GateAnswer::Cancel);
  EXPECT_TRUE(flags.quitting);
  EXPECT_EQ(held, 1);
  // The page's quit_now (or any later quit) passes.
  EXPECT_EQ(passQuitGate(flags, hold), GateAnswer::Proceed);
  EXPECT_EQ(held, 1);

  // quit_now before any quit: nothing is held.
  QuitFlags afterQuitNow;
  afterQuitNow.updateReady = true;
  afterQuitNow.quitting = true;
  EXPECT_EQ(passQuitGate(afterQuitNow, hold), GateAnswer::Proceed);
  EXPECT_EQ(held, 1);
}

TEST(QuitGate, OneOfManySimultaneousQuitsWaits) {
  QuitFlags flags;
  flags.updateReady = true;
  std::atomic<int> held = 0, waited = 0;
  std::vector<std::thread> quits;
  for (int i = 0; i < 8; ++i) {
    quits.emplace_back([&] {
      if (passQuitGate(flags, [&held] { ++held; }) == GateAnswer::Cancel) ++waited;
    });
  }
  for (auto& quit : quits) quit.join();
  EXPECT_EQ(held, 1);
  EXPECT_EQ(waited, 1);
}

const std::string kBlob = testing::makeBlob({{"/index.html", "<title>Brambix</title>"}});

struct Host {
  testing::FakePlatform platform;
  std::ostringstream errors;
  // The host's own gate; the fallback timer is set far beyond the test.
  HostApp app{platform, testing::bytesOf(kBlob),
              HostOptions{.storage = {"/d", "/c"}, .dataDir = "/data", .quitFallbackDelay = std::chrono::hours(1)}};
  EventResponse exitRequest(int code) { return platform.runHandler({RunEvent::Kind::ExitRequested, code, {}, false}); }
};

TEST(QuitGate, TheHostAsksThePageToInstallOnTheFirstQuit) {
  Host host;
  host.app.run(host.errors);
  EXPECT_EQ(host.exitRequest(0), EventResponse::Proceed);
  EXPECT_TRUE(host.platform.scripts.empty());

  host.app.quitFlags().updateReady = true;
  EXPECT_EQ(host.exitRequest(0), EventResponse::Cancel);
  ASSERT_EQ(host.platform.scripts.size(), 1u);
  EXPECT_NE(host.platform.scripts[0].find("\"install-update-and-quit\""), std::string::npos);
  // The tray's quit while held does nothing more; the page's quit_now passes.
  host.platform.setupStep();
  const size_t before = host.platform.calls.size();
  host.platform.tray.onItem("quit");
  EXPECT_EQ(host.platform.callsSince(before), std::vector<std::string>{"exit 0"});
  EXPECT_EQ(host.exitRequest(0), EventResponse::Proceed);
  EXPECT_EQ(host.platform.scripts.size(), 1u);
}

TEST(QuitGate, ARestartPassesWithoutAskingThePage) {
  Host host;
  host.app.run(host.errors);
  host.app.quitFlags().updateReady = true;
  EXPECT_EQ(host.exitRequest(kRestartExitCode), EventResponse::Proceed);
  EXPECT_TRUE(host.platform.scripts.empty());
  EXPECT_FALSE(host.app.quitFlags().quitting);
}

}  // namespace
}  // namespace brambix::host
