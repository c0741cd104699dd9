// What the lenient reader repaired, and the notice sentence that tells the user.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace brambix::json {

// In the order the notice lists them.
enum class Repair : std::uint8_t {
  utf16,        // the bytes were UTF-16 with a byte-order mark
  invalidUtf8,  // counted in bytes
  unquotedKey,
  singleQuote,
  stringPrefix,
  pythonConstant,
  tuple,
  rubyArrow,
  symbol,
  nil,
  comment,
  trailingComma,
  missingComma,
  undefinedProperty,
  undefinedItem,
  number,
  escape,
  controlChar,
  wrapper,
};
inline constexpr std::size_t kRepairKinds = static_cast<std::size_t>(Repair::wrapper) + 1;

struct RepairCounts {
  std::array<std::uint64_t, kRepairKinds> counts{};

  void add(Repair kind) { ++counts[static_cast<std::size_t>(kind)]; }
  std::uint64_t operator[](Repair kind) const { return counts[static_cast<std::size_t>(kind)]; }
};

// "Read 3 NDJSON lines as an array. Repaired: converted from a Python literal; removed 1 comment."
// Empty when nothing was repaired and the document held one value.
std::string noticeSentence(const RepairCounts& repairs, std::size_t topLevelValues);

}  // namespace brambix::json
