// A writer's output on its way to a sink: pieces are written through a raw
// pointer into a block of the buffer's own and handed to the sink's text a
// block at a time. Per piece that costs a bounds check and a copy, instead of
// std::string's bookkeeping for every character and every append.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

#include "core/lib/json/text_sink.h"

namespace brambix::json {

class OutputBuffer {
 public:
  explicit OutputBuffer(TextSink& sink, std::size_t block = 64 << 10);
  OutputBuffer(const OutputBuffer&) = delete;
  OutputBuffer& operator=(const OutputBuffer&) = delete;

  // At least `bytes` writable bytes at the returned pointer; write them, then
  // commit() the end of what was written.
  char* room(std::size_t bytes) { return static_cast<std::size_t>(limit_ - at_) >= bytes ? at_ : makeRoom(bytes); }
  void commit(char* end) { at_ = end; }

  void put(char c) {
    if (at_ == limit_) makeRoom(1);
    *at_++ = c;
  }
  void put(const char* data, std::size_t size) {
    if (static_cast<std::size_t>(limit_ - at_) < size) {
      putLarge(data, size);
      return;
    }
    std::memcpy(at_, data, size);
    at_ += size;
  }
  void put(std::string_view text) { put(text.data(), text.size()); }

  // Hands everything written so far to the sink and lets it spill; false once
  // the sink asked to stop (from then on nothing more reaches it).
  bool flush();
  bool stopped() const { return stopped_; }

 private:
  char* makeRoom(std::size_t bytes);
  void putLarge(const char* data, std::size_t size);

  TextSink& sink_;
  std::size_t capacity_;
  std::unique_ptr<char[]> block_;
  char* at_;
  char* limit_;
  bool stopped_ = false;
};

}  // namespace brambix::json
