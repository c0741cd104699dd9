// brambix php <verb> [FILE]: PHP serialized data and array literals to JSON and back.
#include <functional>
#include <string>

#include "cli/output_sink.h"
#include "cli/registry.h"
#include "core/tools/php-tools/json_reader.h"
#include "core/tools/php-tools/json_writer.h"
#include "core/tools/php-tools/php_array.h"
#include "core/tools/php-tools/serialized_reader.h"
#include "core/tools/php-tools/serialized_writer.h"

namespace brambix::cli {
namespace {

bool arrayFormat(const Invocation& call) { return call.option("--format").value_or("serialized") == "array"; }

// The writer's output as it is produced, then a line feed: deep nesting makes
// pretty output far larger than its input. A failed write has said so already.
int streamOutput(Invocation& call, const std::function<bool(json::TextSink&)>& write) {
  OutputSink sink(call);
  if (!write(sink)) return kExitFailure;
  sink.text.push_back('\n');
  return sink.finish() ? kExitOk : kExitFailure;
}

int toJson(Invocation& call) {
  auto input = call.readInput(call.positional("FILE"));
  if (!input) return call.failure(input.error());
  if (arrayFormat(call)) {
    auto read = php_tools::readPhpArray(input.value());
    if (!read) return call.failure(read.error());
    return streamOutput(call, [&](json::TextSink& sink) { return php_tools::writePhpJson(read.value(), sink); });
  }
  auto read = php_tools::readSerialized(input.value());
  if (!read) return call.failure(read.error());
  if (const std::string notice = php_tools::repairNotice(read.value().repairs); !notice.empty()) call.notice(notice);
  return streamOutput(call, [&](json::TextSink& sink) { return php_tools::writePhpJson(read.value().document, sink); });
}

int fromJson(Invocation& call) {
  auto input = call.readInput(call.positional("FILE"));
  if (!input) return call.failure(input.error());
  auto read = php_tools::readPhpJson(input.value());
  if (!read) return call.failure(read.error());
  if (arrayFormat(call)) {
    const bool longArray = call.flag("--long-array");
    return streamOutput(call,
                        [&](json::TextSink& sink) { return php_tools::writePhpArray(read.value(), longArray, sink); });
  }
  // Serialized data has no indentation: it is about as large as the input.
  call.write(php_tools::writeSerialized(read.value()) + "\n");
  return call.finish(kExitOk);
}

const Tool tool{
    "php-tools",
    {"php"},
    "PHP Tools: serialize() output and PHP array literals to JSON and back",
    {
        {"to-json",
         "Converts serialize() output (repairing broken string lengths) or a PHP array literal to JSON.",
         {choice("--format", "serialized|array", "serialized", "The input's form.")},
         {inputFile()},
         &toJson},
        {"from-json",
         "Converts JSON to serialize() output or a PHP array literal; the special objects of to-json read back as "
         "PHP values.",
         {choice("--format", "serialized|array", "serialized", "The output's form."),
          flag("--long-array", "Writes array(...) instead of [...].")},
         {inputFile()},
         &fromJson},
    },
};
BRAMBIX_REGISTER_TOOL(tool);

}  // namespace
}  // namespace brambix::cli
