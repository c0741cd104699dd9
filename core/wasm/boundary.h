// How values cross between the core and JavaScript. Text travels as UTF-16 code
// units and bytes as bytes, both through the module's memory: the caller writes
// an argument into a block from allocate(), passes (pointer, length), and frees
// it (reallocate cuts a block to the bytes actually written). A call that can
// fail returns a handle to a ResultBlock, which JavaScript reads from memory and
// hands back to releaseResult().
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/lib/result.h"

namespace brambix::wasm {

// The layout JavaScript reads (ui/lib/core/boundary.ts): seven 32-bit words.
struct ResultBlock {
  std::uint32_t status;  // 0: value, 1: error (the message is the data, as text)
  std::uint32_t kind;    // 0: UTF-16 text, 1: bytes
  std::uint32_t data;    // pointer to the data, owned by the block
  std::uint32_t length;  // in code units for text, in bytes for bytes
  std::int32_t line;     // error position, 0 when none
  std::int32_t column;
  std::int32_t offset;  // code-unit offset, -1 when none
};

using Pointer = std::uintptr_t;  // a pointer as embind passes it to JavaScript

std::u16string_view textArgument(Pointer data, std::uint32_t length);
std::span<const std::uint8_t> bytesArgument(Pointer data, std::uint32_t length);

Pointer textResult(std::u16string_view text);
Pointer textResult(const std::string& utf8);
Pointer bytesResult(std::span<const std::uint8_t> bytes);
// Takes the bytes over without copying them (a large output).
Pointer bytesResult(std::string&& bytes);
Pointer errorResult(const Error& error);

}  // namespace brambix::wasm
