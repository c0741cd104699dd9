// brambix random nanoid|custom|hex|base64url [--length N] [--count N] [--prefix P]
// [--sets lower,upper,digits,symbols] [--alphabet TEXT]: the strings on standard
// output, the view's status (entropy, count, alphabet) on standard error.
#include <sstream>
#include <string>

#include "cli/random_option.h"
#include "cli/registry.h"
#include "core/lib/text/utf16.h"
#include "core/tools/random-string/random_strings.h"

namespace brambix::cli {
namespace {

using random_string::Format;

// Answers false for a name that is not one of the four sets.
bool readSets(const std::string& list, random_string::CharacterSets& sets) {
  sets = {false, false, false, false};
  std::stringstream words(list);
  std::string word;
  while (std::getline(words, word, ',')) {
    if (word == "lower")
      sets.lowercase = true;
    else if (word == "upper")
      sets.uppercase = true;
    else if (word == "digits")
      sets.digits = true;
    else if (word == "symbols")
      sets.symbols = true;
    else if (!word.empty())
      return false;
  }
  return true;
}

int generate(Invocation& call, Format format) {
  int status = kExitOk;
  auto source = randomSourceFor(call, status);
  if (!source) return status;
  random_string::Request request;
  request.format = format;
  request.length = static_cast<int>(call.integer("--length").value_or(random_string::lengthRule(format).start));
  request.count = static_cast<int>(call.integer("--count").value_or(5));
  request.prefix = text::utf8ToUtf16(call.option("--prefix").value_or(""));
  if (format == Format::Custom) {
    request.typedAlphabet = text::utf8ToUtf16(call.option("--alphabet").value_or(""));
    if (const auto sets = call.option("--sets"); sets && !readSets(*sets, request.sets)) {
      return call.usage("--sets takes lower, upper, digits and symbols, separated by commas");
    }
  }
  auto strings = random_string::generateStrings(request, *source);
  if (!strings) return call.failure(strings.error());
  call.write(text::utf16ToUtf8(strings.value().text) + "\n");
  std::string line;
  for (const auto& part : random_string::statusParts(strings.value(), request.count)) {
    line += (line.empty() ? "" : " \xC2\xB7 ") + part;
  }
  call.notice(line);
  return kExitOk;
}

std::vector<Option> stringOptions(Format format) {
  const auto length = random_string::lengthRule(format);
  const auto count = random_string::kCountRule;
  const bool bytes = format == Format::Hex || format == Format::Base64Url;
  std::vector<Option> options{
      integer("--length", length.min, length.max, "",
              std::string(bytes ? "Random bytes, " : "Characters, ") + std::to_string(length.min) + " to " +
                  std::to_string(length.max) + " (default " + std::to_string(length.start) + ")."),
      integer("--count", count.min, count.max, "", "How many strings, 1 to 500 (default 5)."),
      valued("--prefix", "P", "Fixed text before each string.")};
  if (format == Format::Custom) {
    options.push_back(
        valued("--sets", "lower,upper,digits,symbols", "The character sets (default lower,upper,digits)."));
    options.push_back(valued("--alphabet", "TEXT", "The characters to use; replaces the sets."));
  }
  options.push_back(randomHexOption());
  return options;
}

const RegisterTool registration({
    "random-string",
    {"random"},
    "Random String",
    {
        {"nanoid",
         "Writes Nano IDs.",
         stringOptions(Format::NanoId),
         {},
         [](Invocation& c) { return generate(c, Format::NanoId); }},
        {"custom",
         "Writes strings over chosen sets or a typed alphabet.",
         stringOptions(Format::Custom),
         {},
         [](Invocation& c) { return generate(c, Format::Custom); }},
        {"hex",
         "Writes random bytes as hex.",
         stringOptions(Format::Hex),
         {},
         [](Invocation& c) { return generate(c, Format::Hex); }},
        {"base64url",
         "Writes random bytes as Base64URL without padding.",
         stringOptions(Format::Base64Url),
         {},
         [](Invocation& c) { return generate(c, Format::Base64Url); }},
    },
});

}  // namespace
}  // namespace brambix::cli
