// A platform stand-in for the host's logic: records what it is asked to do and
// plays back scripted answers from its services.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/platform/platform.h"

namespace brambix::host::testing {

// Records each suggested name and calls done at once, within choosePath, with the scripted answer.
struct FakeSaveDialog : SaveDialog {
  std::vector<std::string> suggestedNames;
  std::optional<std::string> answer;  // the chosen path, or nothing for a cancel
  void choosePath(const std::string& suggestedName, std::function<void(std::optional<std::string>)> done) override {
    suggestedNames.push_back(suggestedName);
    done(answer);
  }
};

// Logs every call. On success, unregisterAll clears onPress and registerShortcut stores the
// handler, so onPress holds the currently registered shortcut; a scripted error leaves onPress
// unchanged.
struct FakeHotkeys : GlobalHotkeys {
  std::vector<std::string> calls;
  std::optional<std::string> unregisterError, registerError;
  std::function<void()> onPress;
  std::optional<std::string> unregisterAll() override {
    calls.push_back("unregister all");
    if (!unregisterError) onPress = nullptr;
    return unregisterError;
  }
  std::optional<std::string> registerShortcut(const std::string& accelerator, std::function<void()> handler) override {
    calls.push_back("register " + accelerator);
    if (!registerError) onPress = std::move(handler);
    return registerError;
  }
};

// Keeps the items and both callbacks even when it returns an error, so tests can fire onItem or
// onUnavailable afterwards; the icon bytes are ignored.
struct FakeTray : TrayIcon {
  std::optional<std::string> error;
  std::vector<TrayItem> items;
  std::function<void(const std::string&)> onItem, onUnavailable;
  std::optional<std::string> create(std::span<const unsigned char>, std::vector<TrayItem> list,
                                    std::function<void(const std::string&)> item,
                                    std::function<void(const std::string&)> unavailable) override {
    items = std::move(list);
    onItem = std::move(item);
    onUnavailable = std::move(unavailable);
    return error;
  }
};

struct FakeOpener : UrlOpener {
  std::vector<std::string> opened;
  std::optional<std::string> error;
  // Records every URL, including when it reports the scripted error.
  std::optional<std::string> open(const std::string& url) override {
    opened.push_back(url);
    return error;
  }
};

// Each platform call is appended to calls as short text such as "show main"; tests compare the
// slice an action added. The handlers passed in are stored so tests can invoke them after run has
// returned.
class FakePlatform : public Platform {
 public:
  std::vector<std::string> calls;
  std::optional<std::string> buildError;
  // These flags drive the window queries; hasWindow is true only for the label "main" while
  // windowExists is set.
  bool windowExists = true;
  bool windowVisible = true;
  bool windowFocused = false;
  std::optional<std::string> themeError;
  std::vector<std::string> scripts;  // evaluated in the page
  std::optional<BuildOptions> built;
  std::function<void()> setupStep;
  std::function<EventResponse(std::string_view, WindowEvent)> windowHandler;
  std::function<EventResponse(const RunEvent&)> runHandler;
  // Runs inside run() with this platform, and its result becomes run's return value; the default
  // returns 0 at once, so run returns right after storing the handler.
  std::function<int(FakePlatform&)> scenario = [](FakePlatform&) { return 0; };
  FakeSaveDialog dialog;
  FakeHotkeys hotkeys;
  FakeTray tray;
  FakeOpener opener;

  void setSetupStep(std::function<void()> step) override {
    calls.push_back("setSetupStep");
    setupStep = std::move(step);
  }
  void setWindowEventHandler(std::function<EventResponse(std::string_view, WindowEvent)> handler) override {
    calls.push_back("setWindowEventHandler");
    windowHandler = std::move(handler);
  }
  std::optional<std::string> build(BuildOptions options) override {
    calls.push_back("build");
    // When buildError is set the options are dropped and built stays empty.
    if (!buildError) built = std::move(options);
    return buildError;
  }
  int run(std::function<EventResponse(const RunEvent&)> handler) override {
    calls.push_back("run");
    runHandler = std::move(handler);
    return scenario(*this);
  }
  void requestExit(int code) override { calls.push_back("exit " + std::to_string(code)); }
  void activateApplication() override { calls.push_back("activate"); }
  bool hasWindow(std::string_view label) override { return windowExists && label == "main"; }
  void restoreWindow(std::string_view label) override { calls.push_back("restore " + std::string(label)); }
  void showWindow(std::string_view label) override { calls.push_back("show " + std::string(label)); }
  void focusWindow(std::string_view label) override { calls.push_back("focus " + std::string(label)); }
  void hideWindow(std::string_view label) override { calls.push_back("hide " + std::string(label)); }
  bool isWindowVisible(std::string_view) override { return windowVisible; }
  bool isWindowFocused(std::string_view) override { return windowFocused; }
  std::optional<std::string> setWindowTheme(std::string_view label, WindowTheme theme) override {
    // Indexed by the theme's integer value, so this order must match WindowTheme's enumerators.
    static const char* const kNames[] = {"system", "light", "dark"};
    calls.push_back("theme " + std::string(label) + " " + kNames[static_cast<int>(theme)]);
    return themeError;
  }
  void evaluateInPage(std::string_view, std::string script) override {
    calls.push_back("evaluate");
    scripts.push_back(std::move(script));
  }
  void watchPageResponse(std::string_view label, bool watching) override {
    calls.push_back(std::string(watching ? "watch:" : "unwatch:") + std::string(label));
  }
  // Reports a set flag once, then clears it.
  bool takePageRestarted() override { return std::exchange(pageRestarted, false); }
  bool pageRestarted = false;
  // Inline: the work, then its continuation, as the main thread would see them.
  void runInBackground(std::function<void()> work, std::function<void()> done) override {
    work();
    done();
  }
  // Runs the task immediately on the caller's thread.
  void runOnMainThread(std::function<void()> task) override { task(); }
  SaveDialog& saveDialog() override { return dialog; }
  GlobalHotkeys& globalHotkeys() override { return hotkeys; }
  TrayIcon& trayIcon() override { return tray; }
  UrlOpener& urlOpener() override { return opener; }

  // from must not exceed calls.size(); tests take the size before an action and read only what
  // that action added.
  std::vector<std::string> callsSince(size_t from) const { return {calls.begin() + from, calls.end()}; }
};

}  // namespace brambix::host::testing
