// The number reader over arbitrary UTF-16 text: literals, expressions and Roman
// numerals in every input mode must answer a value or a message, never crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/tools/number-base/report.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  using brambix::number_base::InputBase;
  const std::uint8_t mode = data[0];
  std::u16string text;
  for (std::size_t i = 1; i + 1 < size; i += 2) text.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
  const InputBase input = (mode & 3) == 0   ? InputBase{InputBase::Kind::Auto, 10}
                          : (mode & 3) == 1 ? InputBase{InputBase::Kind::Roman, 10}
                                            : InputBase{InputBase::Kind::Fixed, 2 + (mode >> 2) % 35};
  const int width = 8 << ((mode >> 2) & 3);
  auto report = brambix::number_base::buildReport(text, {input, 36, width, (mode & 0x80) != 0});
  (void)report;
  auto flipped = brambix::number_base::flipInputBit(text, input, width, mode % width);
  (void)flipped;
  return 0;
}
