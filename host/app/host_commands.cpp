/*
 * Routes a named command request to its handler in the command table and delivers exactly one
 * outcome through the reply. Each refusal answers at once: an unknown name, a raw-bytes command
 * without raw bytes, named arguments that are not a JSON object, or an update command without an
 * update service. A handler then either answers directly, prepares work that answerFromWorker runs
 * on a worker thread, or keeps the reply and answers later.
 */
#include "host/app/host_commands.h"

#include <memory>
#include <type_traits>

namespace brambix::host {

using nlohmann::json;

void answerFromWorker(Platform& platform, BackgroundWork work, CommandReply reply) {
  // The outcome is shared by both callbacks: the background step fills it, and the completion step
  // hands it to the reply.
  auto outcome = std::make_shared<CommandOutcome>();
  platform.runInBackground([work = std::move(work), outcome] { *outcome = work(); },
                           [outcome, reply = std::move(reply)] { reply(std::move(*outcome)); });
}

void HostCommands::dispatch(const CommandRequest& request, CommandReply reply) {
  const HostCommand* command = findHostCommand(request.name);
  if (!command) {
    reply(CommandOutcome::failure(commandNotFound(request.name)));
    return;
  }

  json args = json::object();
  if (command->input == CommandInput::RawBytes) {
    if (!request.rawBody) {
      reply(CommandOutcome::failure("Expected raw file bytes."));
      return;
    }
  } else {
    // Named arguments: a JSON object (an absent body counts as no arguments).
    if (request.rawBody) {
      // Raw bytes sent to a command that takes named arguments become null, so they are refused
      // below.
      args = nullptr;
    } else if (!request.body.empty()) {
      // Parsing without exceptions turns malformed text into a discarded value, which is not an
      // object; a body such as "[1]" is refused the same way.
      args = json::parse(request.body, nullptr, false);
    }
    if (!args.is_object()) {
      reply(CommandOutcome::failure(invalidArguments(request.name)));
      return;
    }
  }
  if (command->needsUpdates && !context_.updates) {
    reply(CommandOutcome::failure("Updates are not available in this build."));
    return;
  }

  const CommandArgs named(request.name, args);
  const CommandCall call{context_, request, named};
  std::visit(
      [&](auto handler) {
        using Handler = decltype(handler);
        if constexpr (std::is_same_v<Handler, AnswerNow>) {
          reply(handler(call));
        } else if constexpr (std::is_same_v<Handler, AnswerFromWorker>) {
          auto prepared = handler(call);
          if (auto* failure = std::get_if<CommandOutcome>(&prepared)) {
            reply(std::move(*failure));
          } else {
            answerFromWorker(context_.platform, std::get<BackgroundWork>(std::move(prepared)), std::move(reply));
          }
        } else {
          static_assert(std::is_same_v<Handler, AnswerWhenReady>);
          handler(call, std::move(reply));
        }
      },
      command->handler);
}

}  // namespace brambix::host
