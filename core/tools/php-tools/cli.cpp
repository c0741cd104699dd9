// brambix php <verb> [FILE]: PHP serialized data and array literals to JSON and back.
#include <string>

#include "cli/registry.h"
#include "core/tools/php-tools/json_reader.h"
#include "core/tools/php-tools/json_writer.h"
#include "core/tools/php-tools/php_array.h"
#include "core/tools/php-tools/serialized_reader.h"
#include "core/tools/php-tools/serialized_writer.h"

namespace brambix::cli {
namespace {

bool arrayFormat(const Invocation& call) { return call.option("--format").value_or("serialized") == "array"; }

int toJson(Invocation& call) {
  auto input = call.readInput(call.positional("FILE"));
  if (!input) return call.failure(input.error());
  if (arrayFormat(call)) {
    auto read = php_tools::readPhpArray(input.value());
    if (!read) return call.failure(read.error());
    call.write(php_tools::writePhpJson(read.value()) + "\n");
    return call.finish(kExitOk);
  }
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
  if (arrayFormat(call)) {
    call.write(php_tools::writePhpArray(read.value(), call.flag("--long-array")) + "\n");
  } else {
    call.write(php_tools::writeSerialized(read.value()) + "\n");
  }
  return call.finish(kExitOk);
}

const RegisterTool registration({
    "php-tools",
    {"php"},
    "PHP Tools: serialize() output and PHP array literals to JSON and back",
    {
        {"to-json",
         "Converts serialize() output (repairing broken string lengths) or a PHP array literal to JSON.",
         {choice("--format", {"serialized", "array"}, "serialized", "The input's form.")},
         {inputFile()},
         &toJson},
        {"from-json",
         "Converts JSON to serialize() output or a PHP array literal; the special objects of to-json read back as "
         "PHP values.",
         {choice("--format", {"serialized", "array"}, "serialized", "The output's form."),
          flag("--long-array", "Writes array(...) instead of [...].")},
         {inputFile()},
         &fromJson},
    },
});

}  // namespace
}  // namespace brambix::cli
