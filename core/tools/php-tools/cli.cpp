// brambix php <verb> [FILE]: PHP serialized data to JSON and back.
#include <string>

#include "cli/registry.h"
#include "core/tools/php-tools/json_reader.h"
#include "core/tools/php-tools/json_writer.h"
#include "core/tools/php-tools/serialized_reader.h"
#include "core/tools/php-tools/serialized_writer.h"

namespace brambix::cli {
namespace {

int toJson(Invocation& call) {
  auto input = call.readInput(call.positional("FILE"));
  if (!input) return call.failure(input.error());
  auto read = php_tools::readSerialized(input.value());
  if (!read) return call.failure(read.error());
  if (const std::string notice = php_tools::repairNotice(read.value().repairs); !notice.empty()) call.notice(notice);
  call.write(php_tools::writePhpJson(read.value().document) + "\n");
  return call.finish(kExitOk);
}

int fromJson(Invocation& call) {
  auto input = call.readInput(call.positional("FILE"));
  if (!input) return call.failure(input.error());
  auto read = php_tools::readPhpJson(input.value());
  if (!read) return call.failure(read.error());
  call.write(php_tools::writeSerialized(read.value()) + "\n");
  return call.finish(kExitOk);
}

const RegisterTool registration({
    "php-tools",
    {"php"},
    "PHP Tools: serialize() output to JSON and back",
    {
        {"to-json",
         "Converts serialize() output or a session file to JSON, repairing broken string lengths.",
         {choice("--format", {"serialized"}, "serialized", "The input's form.")},
         {inputFile()},
         &toJson},
        {"from-json",
         "Converts JSON to serialize() output; the special objects of to-json read back as PHP values.",
         {choice("--format", {"serialized"}, "serialized", "The output's form.")},
         {inputFile()},
         &fromJson},
    },
});

}  // namespace
}  // namespace brambix::cli
