#include "core/lib/json/output_buffer.h"

#include <algorithm>

namespace brambix::json {

OutputBuffer::OutputBuffer(TextSink& sink, std::size_t block)
    : sink_(sink), capacity_(block), block_(new char[block]), at_(block_.get()), limit_(at_ + block) {}

bool OutputBuffer::flush() {
  if (!stopped_) {
    sink_.text.append(block_.get(), static_cast<std::size_t>(at_ - block_.get()));
    stopped_ = !sink_.pulse();
  }
  // After a stop the writer may still write a little before it notices; that is dropped.
  at_ = block_.get();
  return !stopped_;
}

char* OutputBuffer::makeRoom(std::size_t bytes) {
  flush();
  if (bytes > capacity_) {
    capacity_ = std::max(bytes, 2 * capacity_);
    block_.reset(new char[capacity_]);
    at_ = block_.get();
    limit_ = at_ + capacity_;
  }
  return at_;
}

void OutputBuffer::putLarge(const char* data, std::size_t size) {
  // A piece larger than the block (a long string) goes straight to the sink.
  flush();
  if (size <= capacity_) {
    std::memcpy(at_, data, size);
    at_ += size;
    return;
  }
  if (stopped_) return;
  sink_.text.append(data, size);
  stopped_ = !sink_.pulse();
}

}  // namespace brambix::json
