// The host's commands, called by name from the page with named JSON arguments
// (save_file with raw bytes instead). Each answers once with a value or a text.
// The commands themselves are in one table (host_command_table.cpp).
#pragma once

#include "host/app/command_outcome.h"
#include "host/app/host_command.h"

namespace brambix::host {

// The download's progress: {event: "started", contentLength}, {event:
// "progress", chunkLength} per chunk, {event: "finished"}.
inline constexpr char kDownloadProgressEvent[] = "update://download-progress";

class HostCommands {
 public:
  explicit HostCommands(CommandContext context) : context_(std::move(context)) {}

  // Runs the named command; `reply` is called exactly once, on the main thread
  // (save_file after its dialog and a write on a worker thread).
  void dispatch(const CommandRequest& request, CommandReply reply);

 private:
  CommandContext context_;
};

}  // namespace brambix::host
