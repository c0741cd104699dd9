// The Octal field's reader on arbitrary text: no crash, every mode in range, and
// a mode it reads reads back the same from each of its own texts.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/lib/text/utf16.h"
#include "core/tools/chmod-calculator/describe.h"
#include "core/tools/chmod-calculator/free_input.h"
#include "core/tools/chmod-calculator/input_text.h"

using namespace brambix;

namespace {

// Traps, so that the fuzzer records a broken property as a crash.
void check(bool holds) {
  if (!holds) __builtin_trap();
}

// Every text built from a mode has to read back without error, whatever the current mode is.
chmod::Mode reread(const std::string& text, chmod::Mode current) {
  const auto again = chmod::readFreeInput(chmod::codePoints(text::utf8ToUtf16(text)), current, false);
  check(again.ok());
  return again.value().mode;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  // The first two bytes give the current mode, masked to 12 bits, and the high bit of the first
  // byte sets the directory flag.
  const chmod::Mode current = (data[0] << 8 | data[1]) & chmod::kAllBits;
  const std::string_view rest(reinterpret_cast<const char*>(data + 2), size - 2);
  const auto input = chmod::readFreeInput(chmod::codePoints(text::utf8ToUtf16(rest)), current, data[0] & 0x80);
  // Text that is rejected is fine; only text that is accepted has to keep the properties below.
  if (!input) return 0;
  const chmod::Mode mode = input.value().mode;
  check(mode <= chmod::kAllBits);
  // The octal, ls and expression texts each have to read back to the same mode, including its
  // special bits.
  check(reread(chmod::octalText(mode), current) == mode);
  check(reread(chmod::lsText(mode, false), current) == mode);
  check(reread(chmod::expressionText(mode), current) == mode);
  const auto written = chmod::commands(mode, input.value().path.value_or(""), input.value().recursive);
  for (const std::string& command : {written.octal, written.symbolic}) {
    const auto back = chmod::readFreeInput(chmod::codePoints(text::utf8ToUtf16(command)), current, false);
    // An input with no path gets "file" in the written command, so reading that command back has
    // to give the path "file".
    check(back.ok() && back.value().mode == mode &&
          back.value().path.value_or("") == input.value().path.value_or("file"));
  }
  return 0;
}
