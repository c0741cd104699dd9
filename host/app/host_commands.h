// The host's commands, called by name from the page with named JSON arguments
// (save_file with raw bytes instead). Each answers once with a value or a text.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/app/command_args.h"
#include "host/app/command_outcome.h"
#include "host/app/quit_flags.h"
#include "host/platform/platform.h"
#include "host/update/update_service.h"

namespace brambix::host {

// The download's progress: {event: "started", contentLength}, {event:
// "progress", chunkLength} per chunk, {event: "finished"}.
inline constexpr char kDownloadProgressEvent[] = "update://download-progress";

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

class HostCommands {
 public:
  explicit HostCommands(CommandContext context) : context_(std::move(context)) {}

  // Runs the named command; `reply` is called exactly once, on the main thread
  // (save_file after its dialog and a write on a worker thread).
  void dispatch(const CommandRequest& request, CommandReply reply);

 private:
  void saveFile(const CommandRequest& request, CommandReply reply);
  void checkForUpdate(const CommandArgs& args, CommandReply reply);
  void downloadUpdate(CommandReply reply);
  void installUpdate(CommandReply reply);

  CommandContext context_;
};

}  // namespace brambix::host
