// brambix json-to-code <target> [--root NAME] [--type-aliases] [--readonly] [--pydantic] [FILE]:
// types inferred from a JSON sample, written in one of seven targets.
#include <string>

#include "cli/registry.h"
#include "core/lib/json/reader_utf8.h"
#include "core/lib/typegen/generate.h"

namespace brambix::cli {
namespace {

// Read errors and generation errors both go to call.failure. On success the output is written
// followed by one line feed.
int generate(Invocation& call, typegen::Target target) {
  auto input = call.readInput(call.positional("FILE"));
  if (!input) return call.failure(input.error());
  std::string text = std::move(input.value());
  // When toReaderUtf8 returns a value, that text replaces the input as read; otherwise the input
  // is kept unchanged.
  if (auto repaired = json::toReaderUtf8(text)) text = std::move(*repaired);
  typegen::GenerateOptions options;
  // An absent --root passes an empty name, so generateCode chooses the root type's name.
  options.rootName = call.option("--root").value_or("");
  options.emit.typeAliases = call.flag("--type-aliases");
  options.emit.readonly = call.flag("--readonly");
  options.emit.pydantic = call.flag("--pydantic");
  auto result = typegen::generateCode(text, target, options);
  if (!result) return call.failure(result.error());
  // Empty output still succeeds but writes nothing, not even the line feed.
  if (result.value().output.empty()) return kExitOk;
  call.write(result.value().output + "\n");
  return kExitOk;
}

// One instantiation per target turns each subcommand into a plain function pointer with its target
// fixed at compile time.
template <typegen::Target target>
int run(Invocation& call) {
  return generate(call, target);
}

// Every target takes every option (those of other targets change nothing), so
// that one command line works whichever target it names.
const std::initializer_list<Option> options = {
    valued("--root", "NAME", "The root type's name (default Root)."),
    flag("--type-aliases", "TypeScript: type aliases instead of interfaces."),
    flag("--readonly", "TypeScript: readonly fields."),
    flag("--pydantic", "Python: Pydantic models instead of dataclasses.")};

// All seven subcommands share the same option list and the same FILE argument, and each differs
// only in its description and target. "json-typescript" is listed as a second name beside
// "json-to-code".
const Tool tool{
    "json-to-code",
    {"json-typescript"},
    "Types inferred from a JSON sample, written as code or as a JSON Schema",
    {
        {"typescript",
         "TypeScript interfaces or type aliases.",
         options,
         {inputFile()},
         &run<typegen::Target::TypeScript>},
        {"go", "Go structs with json tags.", options, {inputFile()}, &run<typegen::Target::Go>},
        {"rust", "Rust structs for serde.", options, {inputFile()}, &run<typegen::Target::Rust>},
        {"python", "Python dataclasses or Pydantic models.", options, {inputFile()}, &run<typegen::Target::Python>},
        {"swift", "Swift Codable structs.", options, {inputFile()}, &run<typegen::Target::Swift>},
        {"kotlin", "Kotlin serializable data classes.", options, {inputFile()}, &run<typegen::Target::Kotlin>},
        {"json-schema", "A JSON Schema (draft 2020-12).", options, {inputFile()}, &run<typegen::Target::JsonSchema>},
    },
};
BRAMBIX_REGISTER_TOOL(tool);

}  // namespace
}  // namespace brambix::cli
