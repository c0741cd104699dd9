// brambix base show|flip [options] [--] TEXT: the Number Base tool on the command line.
#include <string>

#include "cli/registry.h"
#include "core/lib/text/utf16.h"
#include "core/tools/number-base/messages.h"
#include "core/tools/number-base/options.h"
#include "core/tools/number-base/report.h"

namespace brambix::cli {
namespace {

using number_base::InputBase;

// The options both verbs read. width starts at 32, and readSettings fills input and customBase
// before either is used.
struct Settings {
  InputBase input;
  std::optional<int> customBase;
  int width = 32;
};

// The options both verbs share; answers the problem as a failure status when one is wrong.
std::optional<int> readSettings(Invocation& call, Settings& settings) {
  // The option values are dereferenced unchecked, which relies on each of these options declaring
  // a default below (auto, 36, 32).
  const auto from = number_base::parseInputBase(*call.option("--from"));
  if (!from) return call.failure(makeError(number_base::kCustomBase));
  settings.input = *from;
  settings.customBase = number_base::parseBase(*call.option("--custom"));
  if (!settings.customBase) return call.failure(makeError(number_base::kCustomBase));
  // Relies on the --width choice listing only 8, 16, 32 and 64, so std::stoi sees one of those
  // texts.
  settings.width = std::stoi(*call.option("--width"));
  return std::nullopt;
}

// Prints "label: shown", one row per line. The digits field is not used on the command line.
void writeRow(Invocation& call, const number_base::Row& row) { call.write(row.label + ": " + row.shown + "\n"); }

int show(Invocation& call) {
  Settings settings;
  // A value from readSettings is the exit status to return at once; nothing means carry on.
  if (auto stop = readSettings(call, settings)) return *stop;
  const number_base::ReportOptions options{settings.input, settings.customBase, settings.width, call.flag("--group")};
  // TEXT arrives as UTF-8 and the readers work on UTF-16, hence the conversion.
  auto report = number_base::buildReport(text::utf8ToUtf16(call.positional("TEXT")), options);
  if (!report) return call.failure(report.error());
  call.write(report.value().sentence + "\n");
  for (const auto& row : report.value().rows) writeRow(call, row);
  // A value too wide for --width still exits with success. The base rows are already written, and
  // only the fixed-width part is replaced by one sentence.
  if (!report.value().fixed) {
    call.write(number_base::doesNotFit(settings.width) + "\n");
    return call.finish(kExitOk);
  }
  for (const auto& row : report.value().fixedRows) writeRow(call, row);
  call.write(report.value().fixed->setBitsSentence() + "\n");
  writeRow(call, report.value().byteSwapped);
  return call.finish(kExitOk);
}

int flip(Invocation& call) {
  Settings settings;
  if (auto stop = readSettings(call, settings)) return *stop;
  const auto bit = call.integer("--bit");
  // The --bit option is declared as an integer from 0 to 63. No check against --width is made
  // here.
  if (!bit) return call.usage("--bit takes a bit number from 0 to 63");
  auto flipped = number_base::flipInputBit(text::utf8ToUtf16(call.positional("TEXT")), settings.input, settings.width,
                                           static_cast<int>(*bit));
  if (!flipped) return call.failure(flipped.error());
  // Only the new input text is printed, not whether the mode switched to Auto.
  call.write(flipped.value().text + "\n");
  return call.finish(kExitOk);
}

// N lets --from take any base from 2 to 36 besides the named modes; auto is the default.
constexpr Option kFrom{
    "--from", "auto|bin|oct|dec|hex|roman|N", "how to read TEXT (N: a base from 2 to 36)", {}, "auto", {}};
constexpr Option kCustom{"--custom", "N", "the base of the custom row, 2 to 36", {}, "36", {}};
constexpr Option kWidth = choice("--width", "8|16|32|64", "32", "the fixed width in bits");
const std::initializer_list<Option> showOptions = {kFrom, kCustom, kWidth,
                                                   flag("--group", "group the digits in fours and threes")};
const std::initializer_list<Option> flipOptions = {integer("--bit", 0, 63, "", "the bit to flip, 0 for the lowest"),
                                                   kFrom, kCustom, kWidth};

// Registers as number-base with the alias base, so the verbs run as "base show" and "base flip".
const Tool tool{
    "number-base",
    {"base"},
    "Number Base: integers and expressions in every base",
    {
        {"show",
         "Reads TEXT and writes it in every base and at a fixed width.",
         showOptions,
         {required("TEXT")},
         &show},
        {"flip",
         "Flips one bit of TEXT's fixed-width pattern and writes the new input text.",
         flipOptions,
         {required("TEXT")},
         &flip},
    },
};
BRAMBIX_REGISTER_TOOL(tool);

}  // namespace
}  // namespace brambix::cli
