#include "core/wasm/boundary.h"

#include <cstddef>
#include <cstdlib>

#include <emscripten/bind.h>

#include "core/lib/text/utf16.h"

namespace brambix::wasm {

namespace {

Pointer allocate(std::uint32_t bytes) { return reinterpret_cast<Pointer>(std::malloc(bytes == 0 ? 1 : bytes)); }

void deallocate(Pointer block) { std::free(reinterpret_cast<void*>(block)); }

// Text is encoded into a block sized for the most it can take and then cut to what
// was written: the allocator shrinks a block where it is, so the bytes do not move
// and the tail, never touched, is free for what comes next.
Pointer reallocate(Pointer block, std::uint32_t bytes) {
  return reinterpret_cast<Pointer>(std::realloc(reinterpret_cast<void*>(block), bytes == 0 ? 1 : bytes));
}

// A result as the core keeps it: the block JavaScript reads, first, and the
// storage its data points into. A large output is moved in, not copied.
struct StoredResult {
  ResultBlock block;
  std::string bytes;
  std::u16string units;
};
static_assert(offsetof(StoredResult, block) == 0);

void releaseResult(Pointer handle) { delete reinterpret_cast<StoredResult*>(handle); }

Pointer storeResult(StoredResult* stored, std::uint32_t status, std::uint32_t kind, const void* data,
                    std::size_t length) {
  stored->block = ResultBlock{
      status, kind, static_cast<std::uint32_t>(reinterpret_cast<Pointer>(data)), static_cast<std::uint32_t>(length), 0,
      0,      -1};
  return reinterpret_cast<Pointer>(stored);
}

Pointer unitsResult(std::uint32_t status, std::u16string units) {
  auto* stored = new StoredResult{};
  stored->units = std::move(units);
  return storeResult(stored, status, 0, stored->units.data(), stored->units.size());
}

}  // namespace

std::u16string_view textArgument(Pointer data, std::uint32_t length) {
  return {reinterpret_cast<const char16_t*>(data), length};
}

std::span<const std::uint8_t> bytesArgument(Pointer data, std::uint32_t length) {
  return {reinterpret_cast<const std::uint8_t*>(data), length};
}

Pointer textResult(std::u16string_view text) { return unitsResult(0, std::u16string(text)); }

Pointer textResult(const std::string& utf8) { return unitsResult(0, text::utf8ToUtf16(utf8)); }

Pointer bytesResult(std::span<const std::uint8_t> bytes) {
  return bytesResult(std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

Pointer bytesResult(std::string&& bytes) {
  auto* stored = new StoredResult{};
  stored->bytes = std::move(bytes);
  return storeResult(stored, 0, 1, stored->bytes.data(), stored->bytes.size());
}

Pointer errorResult(const Error& error) {
  const Pointer handle = unitsResult(1, text::utf8ToUtf16(error.message));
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
  emscripten::function("reallocate", &reallocate);
  emscripten::function("releaseResult", &releaseResult);
}

}  // namespace brambix::wasm
