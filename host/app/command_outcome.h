// What a host command answers: one JSON value, or one text error.
#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace brambix::host {

struct CommandOutcome {
  bool ok = true;
  nlohmann::json value;  // null for "nothing"
  std::string error;

  static CommandOutcome success(nlohmann::json value = nullptr) { return {true, std::move(value), {}}; }
  static CommandOutcome failure(std::string error) { return {false, nullptr, std::move(error)}; }
};

// Called once, on the main thread, when a command has finished.
using CommandReply = std::function<void(CommandOutcome)>;

}  // namespace brambix::host
