// brambix pdf select|rotation|name|names|orientation: PDF Tools' page rules on the
// command line. The PDF work itself happens in the interface.
#include <charconv>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "cli/registry.h"
#include "core/lib/text/utf16.h"
#include "core/tools/pdf-tools/jpeg_orientation.h"
#include "core/tools/pdf-tools/names.h"
#include "core/tools/pdf-tools/rotation.h"
#include "core/tools/pdf-tools/selection.h"

namespace brambix::cli {
namespace {

// A whole, non-negative count as written in full ("12", not "12x" or "-1").
std::optional<int> countArgument(std::string_view word) {
  int value = 0;
  // from_chars rejects a leading "+" or space and reports overflow as an error. "-1" parses, so
  // the sign is caught by value < 0 below.
  const auto [end, problem] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The end check refuses trailing text such as "12x". The empty check covers the value_or("")
  // used for a missing option.
  if (word.empty() || problem != std::errc() || end != word.data() + word.size() || value < 0) return std::nullopt;
  return value;
}

int finishWith(Invocation& call, const std::string& text) {
  // A failed write becomes kExitFailure, so output that could not be written is never reported as
  // success.
  return call.finish(call.write(text) ? kExitOk : kExitFailure);
}

int select(Invocation& call) {
  const auto count = countArgument(call.option("--count").value_or(""));
  // A missing or malformed --count is a usage error.
  if (!count) return call.usage("--count needs the document's page count, a whole number");
  // parseSelection works on UTF-16, so the UTF-8 argument is converted first. Its errors are
  // failures, not usage errors.
  const auto positions = pdf_tools::parseSelection(text::utf8ToUtf16(call.positional("RANGE")), *count);
  if (!positions) return call.failure(positions.error());
  std::string line;
  // Positions are joined with commas and no spaces, for example "1,2,3,5".
  for (int position : positions.value()) line += (line.empty() ? "" : ",") + std::to_string(position);
  return finishWith(call, line + "\n");
}

int rotation(Invocation& call) {
  const std::string& word = call.positional("DEGREES");
  double degrees = 0;
  // from_chars for double also accepts "inf" and "nan". normaliseRotation turns those into 0.
  const auto [end, problem] = std::from_chars(word.data(), word.data() + word.size(), degrees);
  if (word.empty() || problem != std::errc() || end != word.data() + word.size()) {
    return call.failure(makeError("Enter the rotation in degrees, such as 90 or -90."));
  }
  return finishWith(call, std::to_string(pdf_tools::normaliseRotation(degrees)) + "\n");
}

int name(Invocation& call) {
  // The name is converted to UTF-16 and back so the same cleaning rules apply as for the
  // interface's UTF-16 text.
  return finishWith(call,
                    text::utf16ToUtf8(pdf_tools::cleanBaseName(text::utf8ToUtf16(call.positional("FILENAME")))) + "\n");
}

int names(Invocation& call) {
  // A count of 0 passes and prints nothing, because numberedNames then returns no names.
  const auto count = countArgument(call.positional("COUNT"));
  if (!count) return call.usage("COUNT must be a whole number");
  std::string lines;
  for (const auto& numbered : pdf_tools::numberedNames(text::utf8ToUtf16(call.positional("BASE")), *count,
                                                       text::utf8ToUtf16(call.positional("EXT")))) {
    lines += text::utf16ToUtf8(numbered) + "\n";
  }
  return finishWith(call, lines);
}

int orientation(Invocation& call) {
  const auto bytes = call.readInput(call.positional("FILE"));
  if (!bytes) return call.failure(bytes.error());
  const auto& data = bytes.value();
  // The byte string is viewed as unsigned bytes in place, which is the form jpegOrientation takes.
  const int value =
      pdf_tools::jpegOrientation(std::span(reinterpret_cast<const std::uint8_t*>(data.data()), data.size()));
  return finishWith(call, std::to_string(value) + "\n");
}

// Each subcommand entry gives its name, help text, options, positional arguments and the handler
// above that reads them.
const Tool tool{
    "pdf-tools",
    {"pdf"},
    "PDF Tools' page rules: page selections, rotations, file names and JPEG orientation",
    {
        {"select",
         "Prints the positions a selection such as \"1-3, 5, 8-\" picks, ascending.",
         {valued("--count", "N", "The number of pages in the document.")},
         {required("RANGE")},
         &select},
        {"rotation",
         "Prints a rotation in degrees as 0, 90, 180 or 270 (the nearest quarter turn).",
         {},
         {required("DEGREES")},
         &rotation},
        {"name", "Prints the clean base name the saved files take from FILENAME.", {}, {required("FILENAME")}, &name},
        {"names",
         "Prints the numbered names BASE-01.EXT ... one per line.",
         {},
         {required("BASE"), required("COUNT"), required("EXT")},
         &names},
        {"orientation",
         "Prints a JPEG's EXIF orientation, 1 to 8 (1 when it has none).",
         {},
         {inputFile()},
         &orientation},
    },
};
BRAMBIX_REGISTER_TOOL(tool);

}  // namespace
}  // namespace brambix::cli
