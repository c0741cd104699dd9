// The command channel's standard errors and the typed reading of a command's
// named arguments. Every argument error names the argument and the command.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace brambix::host {

// "Command <name> not found"
std::string commandNotFound(std::string_view command);
// "invalid args `<argument>` for command `<command>`: <problem>"
std::string invalidArgument(std::string_view command, std::string_view argument, std::string_view problem);
// The body is not a JSON object of named arguments.
std::string invalidArguments(std::string_view command);

// One command's argument object. Each getter gives the value or the argument error.
class CommandArgs {
 public:
  CommandArgs(std::string_view command, const nlohmann::json& args) : command_(command), args_(args) {}

  template <class T>
  struct Read {
    T value{};
    std::optional<std::string> error;  // set when the argument is missing or of the wrong type
  };

  // Missing and null both read as nothing.
  Read<std::optional<std::string>> optionalText(std::string_view name) const;
  Read<std::string> text(std::string_view name) const;
  Read<bool> flag(std::string_view name) const;
  Read<std::optional<double>> optionalNumber(std::string_view name) const;
  Read<const nlohmann::json*> object(std::string_view name) const;

  std::string error(std::string_view name, std::string_view problem) const {
    return invalidArgument(command_, name, problem);
  }

 private:
  const nlohmann::json* find(std::string_view name) const;

  std::string command_;
  const nlohmann::json& args_;
};

}  // namespace brambix::host
