// brambix format minify --language css|html|xml|sql|javascript [FILE]: the
// Code Formatter's minifiers on files and pipes. The text stays UTF-8 throughout,
// so a large file is held once in and once out. Beautifying is the interface's.
#include <string>

#include "cli/registry.h"
#include "core/tools/code-formatter/minify.h"

namespace brambix::cli {
namespace {

int minify(Invocation& call) {
  auto input = call.readInput(call.positional("FILE"));
  if (!input) return call.failure(input.error());
  const auto language = code_formatter::minifyLanguageNamed(*call.option("--language"));
  auto result = code_formatter::minify<char>(*language, input.value());
  if (!result) return call.failure(result.error());
  result.value().push_back('\n');
  return call.write(result.value()) ? kExitOk : kExitFailure;
}

const Tool tool{
    "code-formatter",
    {"format"},
    "Code: minify CSS, HTML, XML, SQL and JavaScript without renaming or rewriting anything",
    {
        {"minify",
         "Writes the code without comments and extra whitespace.",
         {choice("--language", "css|html|xml|sql|javascript", "html", "the code's language")},
         {inputFile()},
         &minify},
    },
};
BRAMBIX_REGISTER_TOOL(tool);

}  // namespace
}  // namespace brambix::cli
