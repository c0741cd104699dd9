#include "host/app/host_commands.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "host/app/accelerator.h"
#include "host/app/app_config.h"
#include "host/app/command_args.h"
#include "host/app/exit_rule.h"
#include "host/app/file_name_header.h"
#include "host/app/tool_manifest.h"
#include "host/app/unicode_blank.h"
#include "host/common/file_write.h"

namespace brambix::host {
namespace {

using nlohmann::json;

// http, https and mailto only: anything else (file:, a script scheme, another
// program's scheme) is not the page's to open.
bool isOpenableUrl(const std::string& url) {
  const std::size_t colon = url.find(':');
  if (colon == std::string::npos || colon == 0) return false;
  std::string scheme;
  for (std::size_t i = 0; i < colon; ++i) {
    const auto c = static_cast<unsigned char>(url[i]);
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
    scheme.push_back(static_cast<char>(std::tolower(c)));
  }
  return scheme == "http" || scheme == "https" || scheme == "mailto";
}

CommandOutcome writeToolManifest(const CommandContext& context, const CommandArgs& args) {
  const auto record = args.object("manifest");
  if (record.error) return CommandOutcome::failure(*record.error);
  auto read = readToolManifest(*record.value);
  if (const auto* problem = std::get_if<std::string>(&read)) {
    return CommandOutcome::failure(args.error("manifest", *problem));
  }
  const ToolManifest& manifest = std::get<ToolManifest>(read);
  // Every check comes before the file is touched, so a rejected list leaves
  // the previous file as it was.
  if (auto rejected = checkToolManifest(manifest)) return CommandOutcome::failure(*rejected);
  if (auto error = replaceFileAtomically(context.dataDir, "tools.json",
                                         serializeToolManifest(manifest))) {
    return CommandOutcome::failure(*error);
  }
  return CommandOutcome::success();
}

CommandOutcome setGlobalShortcut(const CommandContext& context, const CommandArgs& args) {
  const auto read = args.optionalText("accelerator");
  if (read.error) return CommandOutcome::failure(*read.error);
  const std::optional<std::string>& accelerator = read.value;
  GlobalHotkeys& hotkeys = context.platform.globalHotkeys();
  if (auto error = hotkeys.unregisterAll()) return CommandOutcome::failure(*error);
  // Nothing or a blank text switches the shortcut off.
  if (!accelerator || isBlank(*accelerator)) return CommandOutcome::success();
  const auto parsed = parseAccelerator(*accelerator);
  if (!parsed) return CommandOutcome::failure(invalidShortcutMessage(*accelerator));
  if (auto error = hotkeys.registerShortcut(parsed->toolkitText(), context.onShortcutPressed)) {
    return CommandOutcome::failure(*error);
  }
  return CommandOutcome::success();
}

CommandOutcome setWindowTheme(const CommandContext& context, const CommandArgs& args,
                              const std::string& windowLabel) {
  const auto read = args.optionalText("theme");
  if (read.error) return CommandOutcome::failure(*read.error);
  if (windowLabel.empty()) {
    return CommandOutcome::failure("current webview is not a WebviewWindow");
  }
  const std::optional<std::string>& theme = read.value;
  const WindowTheme choice = theme == "light"  ? WindowTheme::Light
                             : theme == "dark" ? WindowTheme::Dark
                                               : WindowTheme::System;
  if (auto error = context.platform.setWindowTheme(windowLabel, choice)) {
    return CommandOutcome::failure(*error);
  }
  return CommandOutcome::success();
}

CommandOutcome setUpdateReady(const CommandContext& context, const CommandArgs& args) {
  const auto read = args.flag("ready");
  if (read.error) return CommandOutcome::failure(*read.error);
  context.flags.updateReady.exchange(read.value);
  return CommandOutcome::success();
}

CommandOutcome openExternal(const CommandContext& context, const CommandArgs& args) {
  const auto read = args.text("url");
  if (read.error) return CommandOutcome::failure(*read.error);
  const std::string& url = read.value;
  if (!isOpenableUrl(url)) {
    return CommandOutcome::failure("Only http, https and mailto addresses can be opened.");
  }
  if (auto error = context.platform.urlOpener().open(url)) return CommandOutcome::failure(*error);
  return CommandOutcome::success();
}

// Runs `work` off the main thread, so the window never waits on a disk or the
// network, then answers on the main thread: its failure's text, or `done`.
void answerAfter(Platform& platform, std::function<std::optional<std::string>()> work, CommandReply reply,
                 json done = nullptr) {
  auto error = std::make_shared<std::optional<std::string>>();
  platform.runInBackground([work = std::move(work), error] { *error = work(); },
                           [error, reply = std::move(reply), done = std::move(done)] {
                             reply(*error ? CommandOutcome::failure(**error) : CommandOutcome::success(done));
                           });
}

}  // namespace

void HostCommands::dispatch(const CommandRequest& request, CommandReply reply) {
  const std::string& name = request.name;
  if (name == "save_file") {
    saveFile(request, std::move(reply));
    return;
  }

  static const char* const kJsonCommands[] = {
      "write_tool_manifest", "set_global_shortcut", "set_window_theme", "set_update_ready",
      "quit_now",            "app_version",         "deep_link_start_urls", "open_external",
      "update_check",        "update_download",     "update_install",       "restart_app",
  };
  bool known = false;
  for (const char* command : kJsonCommands) known = known || name == command;
  if (!known) {
    reply(CommandOutcome::failure(commandNotFound(name)));
    return;
  }

  // Named arguments: a JSON object (an absent body counts as no arguments).
  const json args = request.rawBody ? json(nullptr)
                    : request.body.empty() ? json::object()
                                           : json::parse(request.body, nullptr, false);
  if (!args.is_object()) {
    reply(CommandOutcome::failure(invalidArguments(name)));
    return;
  }
  const CommandArgs named(name, args);

  if (name == "write_tool_manifest") {
    reply(writeToolManifest(context_, named));
  } else if (name == "set_global_shortcut") {
    reply(setGlobalShortcut(context_, named));
  } else if (name == "set_window_theme") {
    reply(setWindowTheme(context_, named, request.windowLabel));
  } else if (name == "set_update_ready") {
    reply(setUpdateReady(context_, named));
  } else if (name == "quit_now") {
    context_.flags.quitting.exchange(true);
    // Answered first: the exit may end the run loop before the page hears anything.
    reply(CommandOutcome::success());
    context_.platform.requestExit(0);
  } else if (name == "app_version") {
    reply(CommandOutcome::success(config::kVersion));
  } else if (name == "deep_link_start_urls") {
    const auto links = context_.startLinks ? context_.startLinks() : std::nullopt;
    reply(CommandOutcome::success(links ? json(*links) : json(nullptr)));
  } else if (name == "open_external") {
    reply(openExternal(context_, named));
  } else if (name == "restart_app") {
    // Answered first: the page may never hear it once the process restarts.
    reply(CommandOutcome::success());
    context_.platform.requestExit(kRestartExitCode);
  } else if (!context_.updates) {
    reply(CommandOutcome::failure("Updates are not available in this build."));
  } else if (name == "update_check") {
    checkForUpdate(named, std::move(reply));
  } else if (name == "update_download") {
    downloadUpdate(std::move(reply));
  } else if (name == "update_install") {
    installUpdate(std::move(reply));
  }
}

void HostCommands::checkForUpdate(const CommandArgs& args, CommandReply reply) {
  const auto read = args.optionalNumber("timeoutMs");
  if (read.error) {
    reply(CommandOutcome::failure(*read.error));
    return;
  }
  auto timeout = update::kDefaultCheckTimeout;
  if (read.value) {
    // At least a millisecond, at most a day.
    const double ms = *read.value;
    if (!(ms >= 1)) {
      reply(CommandOutcome::failure(args.error("timeoutMs", "expected a positive number")));
      return;
    }
    timeout = std::chrono::milliseconds(static_cast<long long>(std::min(ms, 86400000.0)));
  }
  auto result = std::make_shared<update::CheckResult>();
  std::shared_ptr<update::UpdateService> service = context_.updates;
  context_.platform.runInBackground(
      [service, timeout, result] { *result = service->check(timeout); },
      [result, reply = std::move(reply)] {
        if (const auto* failure = std::get_if<update::CheckFailure>(&*result)) {
          reply(CommandOutcome::failure(failure->message));
        } else if (const auto* offer = std::get_if<update::UpdateOffer>(&*result)) {
          const auto orNull = [](const std::optional<std::string>& text) {
            return text ? json(*text) : json(nullptr);
          };
          reply(CommandOutcome::success(json{
              {"version", offer->version},
              {"currentVersion", offer->currentVersion},
              {"date", orNull(offer->date)},
              {"body", orNull(offer->body)},
          }));
        } else {
          reply(CommandOutcome::success());
        }
      });
}

void HostCommands::downloadUpdate(CommandReply reply) {
  std::shared_ptr<update::UpdateService> service = context_.updates;
  Platform& platform = context_.platform;
  // The service reports from its worker thread; the page hears it in order on
  // the main thread, before the command's answer.
  const auto emit = [&platform, emitEvent = context_.emitEvent](json payload) {
    if (!emitEvent) return;
    platform.runOnMainThread([emitEvent, payload = std::move(payload)] {
      emitEvent(kDownloadProgressEvent, payload);
    });
  };
  update::DownloadEvents events{
      .started =
          [emit](std::optional<std::uint64_t> length) {
            emit({{"event", "started"}, {"contentLength", length ? json(*length) : json(nullptr)}});
          },
      .progress = [emit](std::uint64_t chunk) { emit({{"event", "progress"}, {"chunkLength", chunk}}); },
      .finished = [emit] { emit({{"event", "finished"}}); },
  };
  answerAfter(platform, [service, events = std::move(events)] { return service->download(events); },
              std::move(reply));
}

void HostCommands::installUpdate(CommandReply reply) {
  std::shared_ptr<update::UpdateService> service = context_.updates;
  answerAfter(context_.platform, [service] { return service->install(); }, std::move(reply));
}

void HostCommands::saveFile(const CommandRequest& request, CommandReply reply) {
  if (!request.rawBody) {
    reply(CommandOutcome::failure("Expected raw file bytes."));
    return;
  }
  const auto header = request.headers.find("x-file-name");
  const std::string name = suggestedFileName(
      header == request.headers.end() ? std::nullopt : std::optional<std::string>(header->second));
  auto bytes = std::make_shared<const std::string>(request.body);
  Platform& platform = context_.platform;
  platform.saveDialog().choosePath(
      name, [&platform, bytes, reply = std::move(reply)](std::optional<std::string> path) {
        if (!path) {
          reply(CommandOutcome::success());
          return;
        }
        answerAfter(platform, [bytes, path = *path] { return writeWholeFile(path, *bytes); }, reply, *path);
      });
}

}  // namespace brambix::host
