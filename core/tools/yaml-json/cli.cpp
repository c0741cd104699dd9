// brambix config <verb> [FILE]: JSON, .env and .properties to one another, and the format guess.
#include <string>

#include "cli/registry.h"
#include "core/lib/json/json_writer.h"
#include "core/lib/json/reader.h"
#include "core/lib/json/strict_reader.h"
#include "core/lib/text/utf16.h"
#include "core/tools/yaml-json/detect.h"
#include "core/tools/yaml-json/env_reader.h"
#include "core/tools/yaml-json/flat_writers.h"
#include "core/tools/yaml-json/properties_reader.h"

namespace brambix::cli {
namespace {

// The input as JSON text: JSON itself (checked strictly), or what a reader made of it.
Result<std::string> readSource(const std::string& format, std::string text) {
  if (format == "env") return yaml_json::readEnv(text::utf8ToUtf16(text));
  if (format == "properties") return yaml_json::readProperties(text::utf8ToUtf16(text));
  json::Document document;
  document.adoptInput(std::move(text));
  std::uint32_t exact = 0;
  if (json::readStrictJson(document, exact)) return std::string(document.input());
  auto lenient = json::readLenientJson(document.input());
  if (!lenient) return Error{"Invalid JSON. " + lenient.error().message, lenient.error().position};
  return makeError("Invalid JSON. The text is not strict JSON.");
}

Result<std::string> writeTarget(const std::string& format, const std::string& data, const Invocation& call) {
  if (format == "env") return yaml_json::writeEnv(data, call.option("--separator").value_or("__"));
  if (format == "properties") return yaml_json::writeProperties(data);
  json::Document document;
  document.adoptInput(data);
  std::uint32_t exact = 0;
  if (!json::readStrictJson(document, exact)) return makeError("Could not convert the data.");
  return json::formatJson(document, document.root(), std::stoi(call.option("--indent").value_or("2"))) + "\n";
}

int convert(Invocation& call) {
  auto input = call.readInput(call.positional("FILE"));
  if (!input) return call.failure(input.error());
  auto data = readSource(call.option("--from").value_or("json"), std::move(input.value()));
  if (!data) return call.failure(data.error());
  auto output = writeTarget(call.option("--to").value_or("json"), data.value(), call);
  if (!output) return call.failure(output.error());
  call.write(output.value());
  return call.finish(kExitOk);
}

int detect(Invocation& call) {
  auto input = call.readInput(call.positional("FILE"));
  if (!input) return call.failure(input.error());
  const std::string_view format = yaml_json::detectFormat(input.value());
  if (format.empty()) return call.failure(makeError("Could not tell the format of this text."));
  call.write(std::string(format) + "\n");
  return call.finish(kExitOk);
}

const Tool tool{
    "yaml-json",
    {"config"},
    "Config Converter: JSON, .env and .properties",
    {
        {"convert",
         "Converts configuration data from one format to another.",
         {choice("--from", "json|env|properties", "json", "The input's format."),
          choice("--to", "json|env|properties", "json", "The output's format."),
          choice("--indent", "2|4", "2", "Spaces per level of JSON output."),
          choice("--separator", "__|_", "__", "What joins the parts of a nested .env key.")},
         {inputFile()},
         &convert},
        {"detect",
         "Names the format of the text: json, yaml, toml, env, properties or toon.",
         {},
         {inputFile()},
         &detect},
    },
};
BRAMBIX_REGISTER_TOOL(tool);

}  // namespace
}  // namespace brambix::cli
