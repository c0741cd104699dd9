// The host's commands and their table: adding a command is a handler here and
// one line in kHostCommands.
#include <algorithm>
#include <cctype>
#include <memory>

#include "host/app/accelerator.h"
#include "host/app/app_config.h"
#include "host/app/exit_rule.h"
#include "host/app/file_name_header.h"
#include "host/app/host_command.h"
#include "host/app/host_commands.h"
#include "host/app/tool_manifest.h"
#include "host/app/unicode_blank.h"
#include "host/common/file_write.h"

namespace brambix::host {
namespace {

using nlohmann::json;

// A present error becomes a failure with that text; otherwise the command succeeds with `done`,
// which is null unless given, as saveFile gives the written path.
CommandOutcome outcomeOf(const std::optional<std::string>& error, json done = nullptr) {
  return error ? CommandOutcome::failure(*error) : CommandOutcome::success(std::move(done));
}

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

CommandOutcome writeToolManifest(const CommandCall& call) {
  const auto record = call.args.object("manifest");
  if (record.error) return CommandOutcome::failure(*record.error);
  auto read = readToolManifest(*record.value);
  // A parse problem is reported under the argument name "manifest".
  if (const auto* problem = std::get_if<std::string>(&read)) {
    return CommandOutcome::failure(call.args.error("manifest", *problem));
  }
  const ToolManifest& manifest = std::get<ToolManifest>(read);
  // Every check comes before the file is touched, so a rejected list leaves
  // the previous file as it was.
  if (auto rejected = checkToolManifest(manifest)) return CommandOutcome::failure(*rejected);
  // The serialized manifest is written as "tools.json" in the data folder, and any error from that
  // write is the command's failure.
  return outcomeOf(replaceFileAtomically(call.context.dataDir, "tools.json", serializeToolManifest(manifest)));
}

CommandOutcome setGlobalShortcut(const CommandCall& call) {
  const auto read = call.args.optionalText("accelerator");
  if (read.error) return CommandOutcome::failure(*read.error);
  const std::optional<std::string>& accelerator = read.value;
  GlobalHotkeys& hotkeys = call.context.platform.globalHotkeys();
  // Every registered shortcut is removed first, so a call replaces the shortcut rather than adding
  // one. An accelerator that later fails to parse therefore leaves no shortcut at all.
  if (auto error = hotkeys.unregisterAll()) return CommandOutcome::failure(*error);
  // Nothing or a blank text switches the shortcut off.
  if (!accelerator || isBlank(*accelerator)) return CommandOutcome::success();
  const auto parsed = parseAccelerator(*accelerator);
  if (!parsed) return CommandOutcome::failure(invalidShortcutMessage(*accelerator));
  // The shortcut is registered in the toolkit's text form, and each press runs the context's
  // onShortcutPressed.
  return outcomeOf(hotkeys.registerShortcut(parsed->toolkitText(), call.context.onShortcutPressed));
}

CommandOutcome setWindowTheme(const CommandCall& call) {
  const auto read = call.args.optionalText("theme");
  if (read.error) return CommandOutcome::failure(*read.error);
  const std::string& windowLabel = call.request.windowLabel;
  if (windowLabel.empty()) {
    return CommandOutcome::failure("current webview is not a WebviewWindow");
  }
  const std::optional<std::string>& theme = read.value;
  // Only the exact texts "light" and "dark" choose a theme. A missing theme, or one such as
  // "Dark", falls back to System.
  const WindowTheme choice = theme == "light"  ? WindowTheme::Light
                             : theme == "dark" ? WindowTheme::Dark
                                               : WindowTheme::System;
  return outcomeOf(call.context.platform.setWindowTheme(windowLabel, choice));
}

CommandOutcome setUpdateReady(const CommandCall& call) {
  const auto read = call.args.flag("ready");
  if (read.error) return CommandOutcome::failure(*read.error);
  // The page's answer is stored in the shared quit flags, which HostApp hands to passQuitGate when
  // it decides on a quit.
  call.context.flags.updateReady.exchange(read.value);
  return CommandOutcome::success();
}

void quitNow(const CommandCall& call, CommandReply reply) {
  // The flag is set before requestExit, so it is already set when the resulting exit request
  // reaches the quit gate.
  call.context.flags.quitting.exchange(true);
  // Answered first: the exit may end the run loop before the page hears anything.
  reply(CommandOutcome::success());
  call.context.platform.requestExit(0);
}

void restartApp(const CommandCall& call, CommandReply reply) {
  // Answered first: the page may never hear it once the process restarts.
  reply(CommandOutcome::success());
  // decideExit lets this code through without asking the quit gate.
  call.context.platform.requestExit(kRestartExitCode);
}

CommandOutcome appVersion(const CommandCall&) { return CommandOutcome::success(config::kVersion); }

// The interface turns the watch on while a preview runs its own scripts, and off after.
CommandOutcome watchPageScripts(const CommandCall& call) {
  const auto watching = call.args.flag("watching");
  if (watching.error) return CommandOutcome::failure(*watching.error);
  if (call.request.windowLabel.empty()) return CommandOutcome::failure("current webview is not a WebviewWindow");
  call.context.platform.watchPageResponse(call.request.windowLabel, watching.value);
  return CommandOutcome::success();
}

// Asked once at start: whether this load follows a stop of a page that did not answer.
CommandOutcome pageRestarted(const CommandCall& call) {
  return CommandOutcome::success(call.context.platform.takePageRestarted());
}

CommandOutcome deepLinkStartUrls(const CommandCall& call) {
  // An unset startLinks function answers null, as does a process that was not started with links;
  // otherwise the answer is the links as a JSON array.
  const auto links = call.context.startLinks ? call.context.startLinks() : std::nullopt;
  return CommandOutcome::success(links ? json(*links) : json(nullptr));
}

CommandOutcome openExternal(const CommandCall& call) {
  const auto read = call.args.text("url");
  if (read.error) return CommandOutcome::failure(*read.error);
  const std::string& url = read.value;
  if (!isOpenableUrl(url)) {
    return CommandOutcome::failure("Only http, https and mailto addresses can be opened.");
  }
  return outcomeOf(call.context.platform.urlOpener().open(url));
}

std::variant<CommandOutcome, BackgroundWork> checkForUpdate(const CommandCall& call) {
  const auto read = call.args.optionalNumber("timeoutMs");
  if (read.error) return CommandOutcome::failure(*read.error);
  auto timeout = update::kDefaultCheckTimeout;
  if (read.value) {
    // At least a millisecond, at most a day.
    const double ms = *read.value;
    // Writing `!(ms >= 1)` also refuses NaN. Values are truncated and capped at one day: 1500.7
    // becomes 1500 ms, 1e12 becomes 86400000 ms, and 0.5 is refused.
    if (!(ms >= 1)) return CommandOutcome::failure(call.args.error("timeoutMs", "expected a positive number"));
    timeout = std::chrono::milliseconds(static_cast<long long>(std::min(ms, 86400000.0)));
  }
  // The service is captured by shared pointer, so it stays alive while the work runs. The
  // dispatcher has already refused this command when the context has no update service.
  return [service = call.context.updates, timeout] {
    const bool packageManaged = service->packageManaged();
    const update::CheckResult result = service->check(timeout);
    if (const auto* failure = std::get_if<update::CheckFailure>(&result)) {
      return CommandOutcome::failure(failure->message);
    }
    const auto* offer = std::get_if<update::UpdateOffer>(&result);
    // A result that is neither a failure nor an offer means there is no update, and the page gets
    // null.
    if (!offer) return CommandOutcome::success();
    const auto orNull = [](const std::optional<std::string>& text) { return text ? json(*text) : json(nullptr); };
    return CommandOutcome::success(json{
        {"version", offer->version},
        {"currentVersion", offer->currentVersion},
        {"date", orNull(offer->date)},
        {"body", orNull(offer->body)},
        // The page then tells the user to update through the package manager.
        {"packageManaged", packageManaged},
    });
  };
}

std::variant<CommandOutcome, BackgroundWork> downloadUpdate(const CommandCall& call) {
  Platform& platform = call.context.platform;
  // The service reports from its worker thread; the page hears it in order on
  // the main thread, before the command's answer.
  const auto emit = [&platform, emitEvent = call.context.emitEvent](json payload) {
    if (!emitEvent) return;
    platform.runOnMainThread([emitEvent, payload = std::move(payload)] { emitEvent(kDownloadProgressEvent, payload); });
  };
  update::DownloadEvents events{
      .started =
          [emit](std::optional<std::uint64_t> length) {
            emit({{"event", "started"}, {"contentLength", length ? json(*length) : json(nullptr)}});
          },
      .progress =
          [emit](std::uint64_t chunk) {
            emit({{"event", "progress"}, {"chunkLength", chunk}});
          },
      .finished =
          [emit] {
            emit({{"event", "finished"}});
          },
  };
  // The events move into the work, so the service calls them from the worker thread while it
  // downloads.
  return [service = call.context.updates, events = std::move(events)] { return outcomeOf(service->download(events)); };
}

std::variant<CommandOutcome, BackgroundWork> installUpdate(const CommandCall& call) {
  return [service = call.context.updates] { return outcomeOf(service->install()); };
}

void saveFile(const CommandCall& call, CommandReply reply) {
  const auto& headers = call.request.headers;
  const auto header = headers.find("x-file-name");
  const std::string name =
      suggestedFileName(header == headers.end() ? std::nullopt : std::optional<std::string>(header->second));
  // The body is copied into shared storage so the bytes outlive the request while the dialog is
  // open and the worker writes them.
  auto bytes = std::make_shared<const std::string>(call.request.body);
  Platform& platform = call.context.platform;
  platform.saveDialog().choosePath(name, [&platform, bytes, reply = std::move(reply)](std::optional<std::string> path) {
    // Cancelling the dialog is not a failure: the page gets success with null.
    if (!path) {
      reply(CommandOutcome::success());
      return;
    }
    answerFromWorker(
        platform, [bytes, path = *path] { return outcomeOf(writeWholeFile(path, *bytes), path); }, reply);
  });
}

// Names the fourth field in the table rows below.
constexpr bool kNeedsUpdateService = true;

// Each handler's function-pointer type selects its alternative in the variant, and so decides how
// the dispatcher runs it. Input defaults to NamedArgs and needsUpdates to false.
const HostCommand kHostCommands[] = {
    {"save_file", saveFile, CommandInput::RawBytes},
    {"write_tool_manifest", writeToolManifest},
    {"set_global_shortcut", setGlobalShortcut},
    {"set_window_theme", setWindowTheme},
    {"set_update_ready", setUpdateReady},
    {"quit_now", quitNow},
    {"app_version", appVersion},
    {"watch_page_scripts", watchPageScripts},
    {"page_restarted", pageRestarted},
    {"deep_link_start_urls", deepLinkStartUrls},
    {"open_external", openExternal},
    {"restart_app", restartApp},
    {"update_check", checkForUpdate, CommandInput::NamedArgs, kNeedsUpdateService},
    {"update_download", downloadUpdate, CommandInput::NamedArgs, kNeedsUpdateService},
    {"update_install", installUpdate, CommandInput::NamedArgs, kNeedsUpdateService},
};

}  // namespace

const HostCommand* findHostCommand(std::string_view name) {
  // A linear, case-sensitive search; if two rows shared a name, the first would win.
  const auto found = std::find_if(std::begin(kHostCommands), std::end(kHostCommands),
                                  [name](const HostCommand& command) { return command.name == name; });
  return found == std::end(kHostCommands) ? nullptr : found;
}

}  // namespace brambix::host
