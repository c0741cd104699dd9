// brambix php <verb> [FILE]: PHP serialized data to JSON.
#include <string>

#include "cli/registry.h"
#include "core/tools/php-tools/json_writer.h"
#include "core/tools/php-tools/serialized_reader.h"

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

const RegisterTool registration({
    "php-tools",
    {"php"},
    "PHP Tools: serialize() output to JSON",
    {
        {"to-json",
         "Converts serialize() output or a session file to JSON, repairing broken string lengths.",
         {choice("--format", {"serialized"}, "serialized", "The input's form.")},
         {inputFile()},
         &toJson},
    },
});

}  // namespace
}  // namespace brambix::cli
