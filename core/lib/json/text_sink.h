// Where the writers put their output. A writer appends to `text` and calls
// pulse() between values; a collecting sink keeps everything (up to a limit, so
// that a huge output fails with a message instead of exhausting memory), a
// streaming sink hands each full chunk on and starts again, so a large output
// never exists twice.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <limits>
#include <string>

namespace brambix::json {

class TextSink {
 public:
  virtual ~TextSink() = default;

  std::string text;

  // False once the writer should stop: the output grew beyond the limit or the
  // destination failed.
  bool pulse() { return text.size() < threshold_ || spill(); }
  // Call once at the end; false when the output did not fit or was not delivered.
  virtual bool finish() = 0;

 protected:
  explicit TextSink(std::size_t threshold) : threshold_(threshold) {}
  virtual bool spill() = 0;

  std::size_t threshold_;
};

// Keeps the whole output in `text`; stops when it holds more than `limit` bytes.
class CollectingSink final : public TextSink {
 public:
  explicit CollectingSink(std::size_t limit = std::numeric_limits<std::size_t>::max());
  bool finish() override;
  bool exceeded() const { return exceeded_; }

 private:
  bool spill() override;
  std::size_t limit_;
  bool exceeded_ = false;
};

// Writes to a stream in chunks of about `chunk` bytes.
class StreamSink final : public TextSink {
 public:
  explicit StreamSink(std::ostream& out, std::size_t chunk = 1 << 20);
  bool finish() override;

 private:
  bool spill() override;
  std::ostream& out_;
};

}  // namespace brambix::json
