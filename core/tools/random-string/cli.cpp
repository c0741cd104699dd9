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
  // Every set starts off, so only the named sets are on. Empty words, as in "lower,,digits" or a
  // trailing comma, are skipped. An empty list therefore leaves all four off, and with no
  // --alphabet that later fails with the no-set message.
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

// randomSourceFor reports a failure through `status` and a null source, and that status is
// returned as it is. Length and count are not clamped here. Their ranges are held by the integer
// options declared below, so Request gets values already in range.
int generate(Invocation& call, Format format) {
  int status = kExitOk;
  auto source = randomSourceFor(call, status);
  if (!source) return status;
  random_string::Request request;
  request.format = format;
  // With no --length, each format takes its rule's start: 21 characters for Nano ID and Custom, 16
  // bytes for hex, 32 for Base64URL.
  request.length = static_cast<int>(call.integer("--length").value_or(random_string::lengthRule(format).start));
  request.count = static_cast<int>(call.integer("--count").value_or(5));
  request.prefix = text::utf8ToUtf16(call.option("--prefix").value_or(""));
  // Only Custom reads --alphabet and --sets. The other formats' alphabets ignore them. Without
  // --sets, request.sets keeps its defaults of lower, upper and digits.
  if (format == Format::Custom) {
    request.typedAlphabet = text::utf8ToUtf16(call.option("--alphabet").value_or(""));
    if (const auto sets = call.option("--sets"); sets && !readSets(*sets, request.sets)) {
      return call.usage("--sets takes lower, upper, digits and symbols, separated by commas");
    }
  }
  auto strings = random_string::generateStrings(request, *source);
  // An alphabet error, such as a typed alphabet with one distinct character, goes out through
  // failure rather than usage.
  if (!strings) return call.failure(strings.error());
  // The strings are already joined by newlines, so one newline closes the last.
  call.write(text::utf16ToUtf8(strings.value().text) + "\n");
  std::string line;
  // The parts go to standard error joined by a fixed separator, for example "~3 bits", "2 strings"
  // and "2-character alphabet" for two 3-character strings over "ab".
  for (const auto& part : random_string::statusParts(strings.value(), request.count)) {
    line += (line.empty() ? "" : " \xC2\xB7 ") + part;
  }
  call.notice(line);
  return kExitOk;
}

// --length's range and help for a format, from its length rule.
constexpr Option lengthOption(Format format, std::string_view help) {
  // Constant-evaluated because lengthRule is constexpr, so every option table entry is built at
  // compile time.
  const auto rule = random_string::lengthRule(format);
  return integer("--length", rule.min, rule.max, "", help);
}
constexpr Option kCharacters = lengthOption(Format::NanoId, "Characters, 1 to 256 (default 21).");
constexpr Option kCount = integer("--count", random_string::kCountRule.min, random_string::kCountRule.max, "",
                                  "How many strings, 1 to 500 (default 5).");
constexpr Option kPrefix = valued("--prefix", "P", "Fixed text before each string.");
// The help strings spell out these defaults and maxima by hand. Changing any checked figure in
// lengthRule stops the build until those texts agree.
static_assert(random_string::lengthRule(Format::NanoId).start == 21 &&
                  random_string::lengthRule(Format::Hex).start == 16 &&
                  random_string::lengthRule(Format::Base64Url).start == 32 &&
                  random_string::lengthRule(Format::Custom).max == 256 &&
                  random_string::lengthRule(Format::Hex).max == 128,
              "the --length help texts name these figures");

// The tool answers to "random-string" and "random". Each of the four subcommands sends its format
// to generate and carries randomHexOption, through which the tests feed fixed bytes.
const Tool tool{
    "random-string",
    {"random"},
    "Random String",
    {
        {"nanoid",
         "Writes Nano IDs.",
         {kCharacters, kCount, kPrefix, randomHexOption()},
         {},
         [](Invocation& c) { return generate(c, Format::NanoId); }},
        {"custom",
         "Writes strings over chosen sets or a typed alphabet.",
         {lengthOption(Format::Custom, "Characters, 1 to 256 (default 21)."), kCount, kPrefix,
          valued("--sets", "lower,upper,digits,symbols", "The character sets (default lower,upper,digits)."),
          valued("--alphabet", "TEXT", "The characters to use; replaces the sets."), randomHexOption()},
         {},
         [](Invocation& c) { return generate(c, Format::Custom); }},
        {"hex",
         "Writes random bytes as hex.",
         {lengthOption(Format::Hex, "Random bytes, 1 to 128 (default 16)."), kCount, kPrefix, randomHexOption()},
         {},
         [](Invocation& c) { return generate(c, Format::Hex); }},
        {"base64url",
         "Writes random bytes as Base64URL without padding.",
         {lengthOption(Format::Base64Url, "Random bytes, 1 to 128 (default 32)."), kCount, kPrefix, randomHexOption()},
         {},
         [](Invocation& c) { return generate(c, Format::Base64Url); }},
    },
};
BRAMBIX_REGISTER_TOOL(tool);

}  // namespace
}  // namespace brambix::cli
