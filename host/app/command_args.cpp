/*
 * Builds the command channel's error texts and reads typed values out of a command's JSON argument
 * object. Each getter looks its name up through find, which gives null for a missing key and for
 * any argument body that is not an object. The getter returns a Read whose error is set, through
 * invalidArgument, when a required key is missing or a value has the wrong type. When the error is
 * set, the value is left at its default.
 */
#include "host/app/command_args.h"

namespace brambix::host {

std::string commandNotFound(std::string_view command) { return "Command " + std::string(command) + " not found"; }

std::string invalidArgument(std::string_view command, std::string_view argument, std::string_view problem) {
  // invalidArgument("open", "path", "expected a string") gives "invalid args `path` for command
  // `open`: expected a string".
  return "invalid args `" + std::string(argument) + "` for command `" + std::string(command) +
         "`: " + std::string(problem);
}

std::string invalidArguments(std::string_view command) {
  return "invalid args for command `" + std::string(command) + "`: expected an object of named arguments";
}

const nlohmann::json* CommandArgs::find(std::string_view name) const {
  // An array or scalar body makes every argument read as missing, so the required getters report
  // missing keys.
  if (!args_.is_object()) return nullptr;
  const auto found = args_.find(std::string(name));
  return found == args_.end() ? nullptr : &*found;
}

CommandArgs::Read<std::optional<std::string>> CommandArgs::optionalText(std::string_view name) const {
  const nlohmann::json* value = find(name);
  // Both an absent key and JSON null give an empty optional with no error.
  if (!value || value->is_null()) return {};
  if (!value->is_string()) return {{}, error(name, "expected a string or null")};
  return {value->get<std::string>(), std::nullopt};
}

CommandArgs::Read<std::string> CommandArgs::text(std::string_view name) const {
  const nlohmann::json* value = find(name);
  // JSON null counts as present here, so it fails the type check with "expected a string" rather
  // than the missing-key check.
  if (!value) return {{}, error(name, "missing required key " + std::string(name))};
  if (!value->is_string()) return {{}, error(name, "expected a string")};
  return {value->get<std::string>(), std::nullopt};
}

CommandArgs::Read<bool> CommandArgs::flag(std::string_view name) const {
  const nlohmann::json* value = find(name);
  if (!value) return {{}, error(name, "missing required key " + std::string(name))};
  if (!value->is_boolean()) return {{}, error(name, "expected a boolean")};
  return {value->get<bool>(), std::nullopt};
}

CommandArgs::Read<std::optional<double>> CommandArgs::optionalNumber(std::string_view name) const {
  const nlohmann::json* value = find(name);
  if (!value || value->is_null()) return {};
  if (!value->is_number()) return {{}, error(name, "expected a number or null")};
  // Integer JSON values are converted to double.
  return {value->get<double>(), std::nullopt};
}

// The pointer refers into the JSON this CommandArgs was built on, so it is valid only while that
// JSON lives.
CommandArgs::Read<const nlohmann::json*> CommandArgs::object(std::string_view name) const {
  const nlohmann::json* value = find(name);
  if (!value) return {nullptr, error(name, "missing required key " + std::string(name))};
  if (!value->is_object()) return {nullptr, error(name, "expected an object")};
  return {value, std::nullopt};
}

}  // namespace brambix::host
