#include "core/wasm/boundary.h"

#include <cstdlib>
#include <cstring>

#include <emscripten/bind.h>

#include "core/lib/text/utf16.h"

namespace brambix::wasm {

namespace {

Pointer allocate(std::uint32_t bytes) { return reinterpret_cast<Pointer>(std::malloc(bytes == 0 ? 1 : bytes)); }

void deallocate(Pointer block) { std::free(reinterpret_cast<void*>(block)); }

void releaseResult(Pointer handle) {
  auto* block = reinterpret_cast<ResultBlock*>(handle);
  if (!block) return;
  std::free(reinterpret_cast<void*>(static_cast<Pointer>(block->data)));
  std::free(block);
}

Pointer makeBlock(std::uint32_t status, std::uint32_t kind, const void* data, std::size_t bytes,
                  std::size_t length) {
  auto* copy = static_cast<std::uint8_t*>(std::malloc(bytes == 0 ? 1 : bytes));
  if (bytes) std::memcpy(copy, data, bytes);
  auto* block = static_cast<ResultBlock*>(std::malloc(sizeof(ResultBlock)));
  *block = ResultBlock{status, kind, static_cast<std::uint32_t>(reinterpret_cast<Pointer>(copy)),
                       static_cast<std::uint32_t>(length), 0, 0, -1};
  return reinterpret_cast<Pointer>(block);
}

}  // namespace

std::u16string_view textArgument(Pointer data, std::uint32_t length) {
  return {reinterpret_cast<const char16_t*>(data), length};
}

std::span<const std::uint8_t> bytesArgument(Pointer data, std::uint32_t length) {
  return {reinterpret_cast<const std::uint8_t*>(data), length};
}

Pointer textResult(std::u16string_view text) {
  return makeBlock(0, 0, text.data(), text.size() * sizeof(char16_t), text.size());
}

Pointer textResult(const std::string& utf8) { return textResult(text::utf8ToUtf16(utf8)); }

Pointer bytesResult(std::span<const std::uint8_t> bytes) {
  return makeBlock(0, 1, bytes.data(), bytes.size(), bytes.size());
}

Pointer errorResult(const Error& error) {
  const std::u16string message = text::utf8ToUtf16(error.message);
  const Pointer handle = makeBlock(1, 0, message.data(), message.size() * sizeof(char16_t), message.size());
  if (error.position) {
    auto* block = reinterpret_cast<ResultBlock*>(handle);
    block->line = error.position->line;
    block->column = error.position->column;
    block->offset = static_cast<std::int32_t>(error.position->offset);
  }
  return handle;
}

EMSCRIPTEN_BINDINGS(brambix_boundary) {
  emscripten::function("allocate", &allocate);
  emscripten::function("deallocate", &deallocate);
  emscripten::function("releaseResult", &releaseResult);
}

}  // namespace brambix::wasm
