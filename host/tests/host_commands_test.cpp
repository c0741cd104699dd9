#include "host/app/host_commands.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "host/tests/fake_platform.h"
#include "host/tests/temp_dir.h"

namespace brambix::host {
namespace {

using nlohmann::json;
using testing::FakePlatform;
using testing::readText;
using testing::TempDir;

struct Commands {
  Commands() = default;
  explicit Commands(std::shared_ptr<update::UpdateService> service) : updates(std::move(service)) {}

  FakePlatform platform;
  QuitFlags flags;
  TempDir home;
  int presses = 0;
  std::shared_ptr<update::UpdateService> updates;
  std::vector<std::string> events;  // raised in the page
  HostCommands commands{CommandContext{
      .platform = platform,
      .flags = flags,
      .dataDir = home.path + "/data/app.brambix.desktop",
      .startLinks = [] { return std::nullopt; },
      .onShortcutPressed = [this] { ++presses; },
      .updates = updates,
      .emitEvent = [this](std::string_view event,
                          const json& payload) { events.push_back(std::string(event) + " " + payload.dump()); },
  }};

  CommandOutcome call(const std::string& name, const json& args, std::string label = "main") {
    return send({name, false, args.dump(), {}, std::move(label)});
  }
  CommandOutcome send(const CommandRequest& request) {
    std::optional<CommandOutcome> outcome;
    commands.dispatch(request, [&outcome](CommandOutcome answer) {
      ASSERT_FALSE(outcome) << "answered twice";
      outcome = std::move(answer);
    });
    EXPECT_TRUE(outcome) << "never answered";
    return outcome.value_or(CommandOutcome::failure("no answer"));
  }
  std::string manifestPath() const { return home.path + "/data/app.brambix.desktop/tools.json"; }
};

void expectFailure(const CommandOutcome& outcome, const std::string& error) {
  EXPECT_FALSE(outcome.ok);
  EXPECT_EQ(outcome.error, error);
}

TEST(HostCommands, UnknownCommandsAndArgumentErrorsNameWhatIsWrong) {
  Commands c;
  expectFailure(c.call("open_the_pod_bay_doors", json::object()), "Command open_the_pod_bay_doors not found");
  expectFailure(c.call("set_window_theme", {{"theme", 3}}),
                "invalid args `theme` for command `set_window_theme`: expected a string or null");
  expectFailure(c.call("set_global_shortcut", {{"accelerator", false}}),
                "invalid args `accelerator` for command `set_global_shortcut`: expected a string or null");
  expectFailure(c.call("set_update_ready", json::object()),
                "invalid args `ready` for command `set_update_ready`: missing required key ready");
  expectFailure(c.call("set_update_ready", {{"ready", "yes"}}),
                "invalid args `ready` for command `set_update_ready`: expected a boolean");
  expectFailure(c.call("write_tool_manifest", {{"manifest", json::array()}}),
                "invalid args `manifest` for command `write_tool_manifest`: expected an object");
  expectFailure(c.send({"app_version", false, "[1]", {}, "main"}),
                "invalid args for command `app_version`: expected an object of named arguments");
  expectFailure(c.send({"quit_now", true, "{}", {}, "main"}),
                "invalid args for command `quit_now`: expected an object of named arguments");
  // An argument error stops the command before it does anything.
  EXPECT_TRUE(c.platform.calls.empty());
  EXPECT_TRUE(c.platform.hotkeys.calls.empty());
}

TEST(HostCommands, SaveFileWritesTheBytesToTheChosenPath) {
  Commands c;
  const std::string path = c.home.path + "/out.bin";
  c.platform.dialog.answer = path;
  const std::string bytes("\x00\x01\xff binary", 10);
  const mode_t mask = umask(022);
  const auto saved = c.send({"save_file", true, bytes, {{"x-file-name", "%E2%9C%93%20report.json"}}, "main"});
  umask(mask);
  ASSERT_TRUE(saved.ok) << saved.error;
  EXPECT_EQ(saved.value, path);
  EXPECT_EQ(readText(path), bytes);
  EXPECT_EQ(c.platform.dialog.suggestedNames, std::vector<std::string>{"\u2713 report.json"});
  struct stat info {};
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0644u);

  // An existing file is truncated, not appended to.
  EXPECT_TRUE(c.send({"save_file", true, "short", {}, "main"}).ok);
  EXPECT_EQ(readText(path), "short");
  EXPECT_EQ(c.platform.dialog.suggestedNames.back(), "download");
}

TEST(HostCommands, SaveFileCancelledGivesNullAndAJsonBodyIsRefused) {
  Commands c;
  c.platform.dialog.answer = std::nullopt;
  const auto cancelled = c.send({"save_file", true, "bytes", {}, "main"});
  EXPECT_TRUE(cancelled.ok);
  EXPECT_TRUE(cancelled.value.is_null());

  expectFailure(c.call("save_file", {{"bytes", "abc"}}), "Expected raw file bytes.");
  EXPECT_EQ(c.platform.dialog.suggestedNames.size(), 1u);  // no dialog for the refused call
}

TEST(HostCommands, SaveFileReportsTheSystemsErrorText) {
  Commands c;
  c.platform.dialog.answer = c.home.path + "/missing-folder/file.txt";
  expectFailure(c.send({"save_file", true, "x", {}, "main"}), "No such file or directory");
}

TEST(HostCommands, SetGlobalShortcutReplacesTheRegistration) {
  Commands c;
  auto& hotkeys = c.platform.hotkeys;
  EXPECT_TRUE(c.call("set_global_shortcut", {{"accelerator", "Control+Shift+Space"}}).ok);
  EXPECT_EQ(hotkeys.calls, (std::vector<std::string>{"unregister all", "register <Control><Shift>space"}));
  ASSERT_TRUE(hotkeys.onPress);
  hotkeys.onPress();
  EXPECT_EQ(c.presses, 1);

  // Null, a missing argument and a blank text only withdraw it.
  for (const json& args : {json{{"accelerator", nullptr}}, json::object(), json{{"accelerator", " \u3000"}}}) {
    hotkeys.calls.clear();
    EXPECT_TRUE(c.call("set_global_shortcut", args).ok);
    EXPECT_EQ(hotkeys.calls, std::vector<std::string>{"unregister all"});
    EXPECT_FALSE(hotkeys.onPress);
  }

  // The text is parsed as received, untrimmed.
  expectFailure(c.call("set_global_shortcut", {{"accelerator", " Control+KeyK"}}),
                "\" Control+KeyK\" is not a valid shortcut.");
  hotkeys.registerError = "The shortcut is taken.";
  expectFailure(c.call("set_global_shortcut", {{"accelerator", "Super+Alt+KeyK"}}), "The shortcut is taken.");
  hotkeys.unregisterError = "The hotkey service is gone.";
  hotkeys.calls.clear();
  expectFailure(c.call("set_global_shortcut", {{"accelerator", "Control+KeyK"}}), "The hotkey service is gone.");
  EXPECT_EQ(hotkeys.calls, std::vector<std::string>{"unregister all"});
}

TEST(HostCommands, SetWindowThemeActsOnTheCallingWindow) {
  Commands c;
  for (const auto& [theme, expected] : std::vector<std::pair<json, std::string>>{{"dark", "theme main dark"},
                                                                                 {"light", "theme main light"},
                                                                                 {nullptr, "theme main system"},
                                                                                 {"system", "theme main system"},
                                                                                 {"Dark", "theme main system"}}) {
    EXPECT_TRUE(c.call("set_window_theme", {{"theme", theme}}).ok);
    EXPECT_EQ(c.platform.calls.back(), expected) << theme;
  }
  const size_t before = c.platform.calls.size();
  expectFailure(c.call("set_window_theme", {{"theme", "dark"}}, ""), "current webview is not a WebviewWindow");
  EXPECT_EQ(c.platform.calls.size(), before);
  c.platform.themeError = "no appearance";
  expectFailure(c.call("set_window_theme", {{"theme", "dark"}}), "no appearance");
}

TEST(HostCommands, QuitFlagsAreSetByTheirCommands) {
  Commands c;
  EXPECT_FALSE(c.flags.updateReady);
  EXPECT_TRUE(c.call("set_update_ready", {{"ready", true}}).ok);
  EXPECT_TRUE(c.flags.updateReady);
  EXPECT_TRUE(c.call("set_update_ready", {{"ready", false}}).ok);
  EXPECT_FALSE(c.flags.updateReady);

  EXPECT_FALSE(c.flags.quitting);
  const auto quit = c.call("quit_now", json::object());
  EXPECT_TRUE(quit.ok);
  EXPECT_TRUE(c.flags.quitting);
  EXPECT_EQ(c.platform.calls.back(), "exit 0");
}

TEST(HostCommands, PageScriptWatchIsTheCallingWindowsAndARestartIsToldOnce) {
  Commands c;
  EXPECT_TRUE(c.call("watch_page_scripts", {{"watching", true}}).ok);
  EXPECT_TRUE(c.call("watch_page_scripts", {{"watching", false}}).ok);
  EXPECT_EQ(c.platform.calls, (std::vector<std::string>{"watch:main", "unwatch:main"}));
  expectFailure(c.call("watch_page_scripts", {{"watching", true}}, ""), "current webview is not a WebviewWindow");
  EXPECT_EQ(c.platform.calls.size(), 2u);

  EXPECT_EQ(c.call("page_restarted", json::object()).value, false);
  c.platform.pageRestarted = true;
  EXPECT_EQ(c.call("page_restarted", json::object()).value, true);
  EXPECT_EQ(c.call("page_restarted", json::object()).value, false);
}

TEST(HostCommands, OpensOnlyWebAndMailAddresses) {
  Commands c;
  for (const char* url : {"https://example.com/a?b", "HTTP://example.com", "mailto:a@example.com"}) {
    EXPECT_TRUE(c.call("open_external", {{"url", url}}).ok) << url;
  }
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "brambixapp://home", "example.com", ":x"}) {
    expectFailure(c.call("open_external", {{"url", url}}), "Only http, https and mailto addresses can be opened.");
  }
  EXPECT_EQ(c.platform.opener.opened.size(), 3u);
  c.platform.opener.error = "No application is registered as handling this file";
  expectFailure(c.call("open_external", {{"url", "https://example.com"}}),
                "No application is registered as handling this file");
}

TEST(HostCommands, AppVersionAndStartLinks) {
  Commands c;
  EXPECT_EQ(c.call("app_version", json::object()).value, "2.11.0");
  // No body at all counts as no arguments.
  EXPECT_TRUE(c.send({"deep_link_start_urls", false, "", {}, "main"}).value.is_null());
}

// write_tool_manifest: a valid list replaces the file; a rejected one leaves it.
json tool(const std::string& id) {
  return {{"id", id}, {"name", "JSON Viewer"}, {"category", "Development"}, {"keywords", {"json"}}};
}

json manifestWith(json tools) {
  return {{"version", 1}, {"appVersion", "2.11.0"}, {"scheme", "brambixapp"}, {"tools", std::move(tools)}};
}

TEST(HostCommands, WriteToolManifestReplacesTheFileWholeOrNotAtAll) {
  Commands c;
  EXPECT_TRUE(c.call("write_tool_manifest", {{"manifest", manifestWith({tool("json-viewer")})}}).ok);
  const std::string first = readText(c.manifestPath());
  EXPECT_NE(first.find("\"id\": \"json-viewer\""), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(c.manifestPath() + ".tmp"));

  expectFailure(c.call("write_tool_manifest", {{"manifest", manifestWith({tool("Bad_Id")})}}),
                "Invalid tool entry: Bad_Id");
  expectFailure(c.call("write_tool_manifest", {{"manifest", manifestWith(json::array())}}),
                "The tool list is empty or too long.");
  EXPECT_EQ(readText(c.manifestPath()), first);

  EXPECT_TRUE(c.call("write_tool_manifest", {{"manifest", manifestWith({tool("uuid")})}}).ok);
  EXPECT_NE(readText(c.manifestPath()).find("\"id\": \"uuid\""), std::string::npos);
}

TEST(HostCommands, WriteToolManifestReportsTheSystemsErrorText) {
  Commands c;
  // The data folder's parent is a file, so the folder cannot be made.
  std::ofstream(c.home.path + "/data") << "not a folder";
  expectFailure(c.call("write_tool_manifest", {{"manifest", manifestWith({tool("uuid")})}}), "Not a directory");
  // A shape error is an argument error, before any check or write.
  json wrong = manifestWith({tool("uuid")});
  wrong["version"] = -1;
  expectFailure(c.call("write_tool_manifest", {{"manifest", wrong}}),
                "invalid args `manifest` for command `write_tool_manifest`: `version` must be an "
                "unsigned 32-bit integer");
}

}  // namespace
}  // namespace brambix::host

namespace brambix::host {
namespace {

TEST(HostCommands, UpdateCommandsReportWhatIsMissing) {
  Commands without;
  expectFailure(without.call("update_check", json::object()), "Updates are not available in this build.");

  // Port 9 on loopback: nothing listens, so the check fails at once.
  Commands c(std::make_shared<update::UpdateService>(update::UpdateSettings{
      .endpoint = "https://127.0.0.1:9/latest.json",
      .publicKey = "",
      .caFile = std::nullopt,
      .installDir = "/nonexistent/tree",
      .cacheDir = "/nonexistent/cache",
      .currentVersion = "2.11.0",
  }));
  expectFailure(c.call("update_check", {{"timeoutMs", "30s"}}),
                "invalid args `timeoutMs` for command `update_check`: expected a number or null");
  expectFailure(c.call("update_check", {{"timeoutMs", 0}}),
                "invalid args `timeoutMs` for command `update_check`: expected a positive number");
  expectFailure(c.call("update_check", {{"timeoutMs", 5000}}), "Could not fetch a valid release JSON from the remote");
  expectFailure(c.call("update_download", json::object()), "No update has been checked.");
  expectFailure(c.call("update_install", json::object()), "No update has been downloaded.");
  EXPECT_TRUE(c.events.empty());
}

TEST(HostCommands, RestartAnswersThenExitsWithTheRestartCode) {
  Commands c;
  const auto restart = c.call("restart_app", json::object());
  EXPECT_TRUE(restart.ok);
  EXPECT_EQ(c.platform.calls.back(), "exit 2147483647");
  EXPECT_FALSE(c.flags.quitting);
}

}  // namespace
}  // namespace brambix::host
