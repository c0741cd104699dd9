// brambix lorem paragraphs|sentences|words|titles|names|emails|urls [--count N]
// [--json] [--no-lorem-start]: placeholder text or fake data.
#include <string>

#include "cli/random_option.h"
#include "cli/registry.h"
#include "core/tools/lorem-generator/lorem.h"

namespace brambix::cli {
namespace {

using lorem_generator::Kind;

int generate(Invocation& call, Kind kind) {
  int status = kExitOk;
  auto source = randomSourceFor(call, status);
  if (!source) return status;
  lorem_generator::Request request;
  request.kind = kind;
  request.count = static_cast<int>(call.integer("--count").value_or(lorem_generator::startCount(kind)));
  request.json = call.flag("--json");
  const bool text = kind == Kind::Paragraphs || kind == Kind::Sentences || kind == Kind::Words;
  request.loremStart = !(text && call.flag("--no-lorem-start"));
  call.write(lorem_generator::writeItems(request, lorem_generator::makeItems(request, *source)) + "\n");
  return kExitOk;
}

constexpr Option kCount =
    integer("--count", lorem_generator::kMinCount, lorem_generator::kMaxCount, "", "How many, 1 to 1000.");
constexpr Option kJson = flag("--json", "Writes a JSON array.");
const std::initializer_list<Option> textOptions = {
    kCount, kJson, flag("--no-lorem-start", "Does not start with \"Lorem ipsum\"."), randomHexOption()};
const std::initializer_list<Option> dataOptions = {kCount, kJson, randomHexOption()};

Verb verb(std::string_view name, std::string_view summary, Kind kind) {
  static constexpr VerbHandler kHandlers[] = {
      [](Invocation& c) { return generate(c, Kind::Paragraphs); },
      [](Invocation& c) { return generate(c, Kind::Sentences); },
      [](Invocation& c) { return generate(c, Kind::Words); },
      [](Invocation& c) { return generate(c, Kind::Titles); },
      [](Invocation& c) { return generate(c, Kind::Names); },
      [](Invocation& c) { return generate(c, Kind::Emails); },
      [](Invocation& c) { return generate(c, Kind::Urls); },
  };
  const bool text = kind == Kind::Paragraphs || kind == Kind::Sentences || kind == Kind::Words;
  return {name, summary, text ? textOptions : dataOptions, {}, kHandlers[static_cast<int>(kind)]};
}

const Tool tool{
    "lorem-generator",
    {"lorem"},
    "Lorem Ipsum",
    {
        verb("paragraphs", "Writes paragraphs apart by a blank line (default 3).", Kind::Paragraphs),
        verb("sentences", "Writes sentences (default 5).", Kind::Sentences),
        verb("words", "Writes words (default 50).", Kind::Words),
        verb("titles", "Writes titles, one a line (default 10).", Kind::Titles),
        verb("names", "Writes full names, one a line (default 10).", Kind::Names),
        verb("emails", "Writes unique e-mail addresses at the example domains (default 10).", Kind::Emails),
        verb("urls", "Writes URLs at the example domains (default 10).", Kind::Urls),
    },
};
BRAMBIX_REGISTER_TOOL(tool);

}  // namespace
}  // namespace brambix::cli
