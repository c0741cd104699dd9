// brambix curl <verb> [FILE]: a curl command read into a request description,
// or written as code in one of seven languages.
#include <string>

#include "cli/registry.h"
#include "core/lib/json/json_writer.h"
#include "core/lib/json/strict_reader.h"
#include "core/tools/curl-to-code/description_json.h"
#include "core/tools/curl-to-code/parser.h"
#include "core/tools/curl-to-code/writers.h"

namespace brambix::cli {
namespace {

// Reads FILE, parses it as a curl command and prints the description. describeRequest yields
// compact JSON, so it is read back strictly here only so formatJson can lay it out with 2-space
// indentation. A failed read of that text ends the call as a failure.
int parse(Invocation& call) {
  auto input = call.readInput(call.positional("FILE"));
  if (!input) return call.failure(input.error());
  auto request = curl_to_code::parseCurlCommand(input.value());
  if (!request) return call.failure(request.error());
  json::Document document;
  document.adoptInput(curl_to_code::describeRequest(request.value()));
  std::uint32_t exact = 0;
  // exact is filled by the reader and not used afterwards.
  if (!json::readStrictJson(document, exact)) return call.failure(makeError("Failed to lay out the description."));
  call.write(json::formatJson(document, document.root(), 2) + "\n");
  return call.finish(kExitOk);
}

// Same input path as parse. The parser's notes are sent through call.notice before the code is
// written, and --lang falls back to "js" when the option is absent.
int code(Invocation& call) {
  auto input = call.readInput(call.positional("FILE"));
  if (!input) return call.failure(input.error());
  auto request = curl_to_code::parseCurlCommand(input.value());
  if (!request) return call.failure(request.error());
  for (const auto& note : request.value().notes) call.notice(note);
  const auto language = curl_to_code::languageNamed(call.option("--lang").value_or("js"));
  call.write(curl_to_code::writeCode(request.value(), *language, call.flag("--async")) + "\n");
  return call.finish(kExitOk);
}

// Registered as "curl" with the alias "curl-to-code". Both verbs read the optional FILE through
// inputFile().
const Tool tool{
    "curl",
    {"curl-to-code"},
    "cURL to Code",
    {
        {"parse", "Prints the request a curl command describes, as JSON.", {}, {inputFile()}, &parse},
        {"code",
         "Writes a curl command as code.",
         {choice("--lang", "js|node|python|go|php|rust|httpie", "js", "The language to write."),
          flag("--async", "Rust: async code on Tokio instead of blocking calls.")},
         {inputFile()},
         &code},
    },
};
BRAMBIX_REGISTER_TOOL(tool);

}  // namespace
}  // namespace brambix::cli
