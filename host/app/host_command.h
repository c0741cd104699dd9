// One host command as the command table holds it: its name, how it takes its
// input and how it answers. The dispatcher (host_commands) looks a command up by
// name and does what every command shares: the "not found" and argument-object
// errors, the update service's absence, and running work off the main thread.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "host/app/command_args.h"
#include "host/app/command_outcome.h"
#include "host/app/quit_flags.h"
#include "host/platform/platform.h"
#include "host/update/update_service.h"

namespace brambix::host {

struct CommandRequest {
  std::string name;
  bool rawBody = false;  // the body is file bytes, not a JSON argument object
  std::string body;
  std::map<std::string, std::string> headers;  // lower-case names
  std::string windowLabel;                     // the calling window, empty if none
};

struct CommandContext {
  Platform& platform;
  QuitFlags& flags;
  std::string dataDir;  // where "tools.json" goes
  // The links this process was started with, if any.
  std::function<std::optional<std::vector<std::string>>()> startLinks;
  // What a press of the registered system-wide shortcut does.
  std::function<void()> onShortcutPressed;
  // The update service; without one the update commands fail.
  std::shared_ptr<update::UpdateService> updates;
  // Raises an event in the page (main thread).
  std::function<void(std::string_view event, const nlohmann::json& payload)> emitEvent;
};

// What a handler is given. `args` is an empty object for a command that takes raw bytes.
struct CommandCall {
  CommandContext& context;
  const CommandRequest& request;
  const CommandArgs& args;
};

// Work for a worker thread, so that the window never waits on a disk or the
// network; its outcome is answered on the main thread.
using BackgroundWork = std::function<CommandOutcome()>;

// A handler is one of three kinds, which the dispatcher tells apart.
// Answers at once, on the main thread.
using AnswerNow = CommandOutcome (*)(const CommandCall&);
// Reads its arguments on the main thread, then gives the work to run off it (or
// the arguments' failure, answered at once).
using AnswerFromWorker = std::variant<CommandOutcome, BackgroundWork> (*)(const CommandCall&);
// Answers once, when it is ready (after a dialog, or before the process exits).
using AnswerWhenReady = void (*)(const CommandCall&, CommandReply);

enum class CommandInput {
  NamedArgs,  // a JSON object (an absent body counts as no arguments)
  RawBytes,   // file bytes; a call without them is refused
};

struct HostCommand {
  std::string_view name;
  std::variant<AnswerNow, AnswerFromWorker, AnswerWhenReady> handler;
  CommandInput input = CommandInput::NamedArgs;
  bool needsUpdates = false;  // refused in a build without the update service
};

// The command with this name, or nullptr (host_command_table.cpp holds them all).
const HostCommand* findHostCommand(std::string_view name);

// Runs `work` on a worker thread and answers its outcome on the main thread.
void answerFromWorker(Platform& platform, BackgroundWork work, CommandReply reply);

}  // namespace brambix::host
