// brambix checksum crc|luhn-validate|luhn-append|presets: CRCs of files and pipes
// (read a piece at a time, so any size runs in constant memory) and Luhn digits.
#include <string>

#include "cli/registry.h"
#include "core/lib/checksum/crc.h"
#include "core/lib/checksum/hex_bytes.h"
#include "core/lib/text/utf16.h"
#include "core/tools/checksum/luhn_text.h"
#include "core/tools/checksum/presets_text.h"

namespace brambix::cli {
namespace {

using checksum::CrcPreset;

// Input is read 1 << 20 bytes (1 MiB) at a time, so memory stays flat however large the file is.
constexpr std::size_t kPiece = 1 << 20;

int crc(Invocation& call) {
  // Without --preset, the default catalogue name is looked up like any other name.
  const std::string name = call.option("--preset").value_or(std::string(checksum::kDefaultCrcPreset));
  const CrcPreset* preset = checksum::findCrcPreset(name);
  // An unknown name is a usage error, and its message points to the presets verb.
  if (!preset) return call.usage("unknown preset \"" + name + "\"; 'brambix checksum presets' lists them");
  checksum::Crc sum(*preset);
  const std::string& path = call.positional("FILE");
  if (call.flag("--hex")) {
    // Hex text is read whole and converted to UTF-16 for the shared hex parser. A malformed pair
    // fails before the sum is touched.
    const auto text = call.readInput(path);
    if (!text) return call.failure(text.error());
    const auto bytes = checksum::readHexBytes(text::utf8ToUtf16(text.value()));
    if (!bytes) return call.failure(bytes.error());
    sum.update(bytes.value());
  } else {
    auto input = call.openInput(path);
    if (!input) return call.failure(input.error());
    // Each piece is handed to the CRC in read order. A non-empty failure means reading stopped
    // before the end.
    const auto failure = input.value().eachPiece(kPiece, [&](const char* data, std::size_t length) {
      sum.update(reinterpret_cast<const std::uint8_t*>(data), length);
    });
    if (failure) return call.failure(*failure);
  }
  // A failed write of the result turns the status into a failure; finish receives the status last.
  return call.finish(call.write(sum.hex() + "\n") ? kExitOk : kExitFailure);
}

// Shared by both Luhn verbs. An error becomes a failure; otherwise the text is printed with a
// newline, so empty DIGITS print an empty line.
int printText(Invocation& call, const Result<std::string>& text) {
  if (!text) return call.failure(text.error());
  return call.finish(call.write(text.value() + "\n") ? kExitOk : kExitFailure);
}

int luhnValidate(Invocation& call) { return printText(call, checksum::luhnValidationText(call.positional("DIGITS"))); }
int luhnAppend(Invocation& call) { return printText(call, checksum::luhnAppendedText(call.positional("DIGITS"))); }

// Each preset becomes one line: its name, its width in bits in parentheses, then the
// presetParameters sentence.
int presets(Invocation& call) {
  std::string lines;
  for (const CrcPreset& preset : checksum::crcPresets())
    lines += std::string(preset.name) + " (" + std::to_string(preset.width) +
             " bits): " + checksum::presetParameters(preset) + "\n";
  return call.finish(call.write(lines) ? kExitOk : kExitFailure);
}

const Tool tool{
    "checksum",
    {},
    "CRC checksums (six catalogued presets) and Luhn check digits",
    {
        {"crc",
         "Prints the input's CRC in upper-case hexadecimal.",
         {valued("--preset", "NAME", "The preset, in any case (default CRC-32/ISO-HDLC); see 'presets'."),
          flag("--hex", "The input is hex byte pairs, white space allowed, not raw bytes.")},
         {inputFile()},
         &crc},
        {"luhn-validate",
         "Prints \"Valid Luhn checksum\" or \"Invalid Luhn checksum\".",
         {},
         {required("DIGITS")},
         &luhnValidate},
        {"luhn-append", "Prints the digits followed by their Luhn check digit.", {}, {required("DIGITS")}, &luhnAppend},
        {"presets", "Lists the CRC presets with their parameters.", {}, {}, &presets},
    },
};
BRAMBIX_REGISTER_TOOL(tool);

}  // namespace
}  // namespace brambix::cli
