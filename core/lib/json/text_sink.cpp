/*
 * Provides the two sinks that pulse() hands a full buffer to. The collecting sink checks its limit
 * and otherwise moves the threshold just past the current size. The streaming sink writes its
 * buffer to the stream and empties it.
 */
#include "core/lib/json/text_sink.h"

#include <ostream>

namespace brambix::json {

CollectingSink::CollectingSink(std::size_t limit) : TextSink(limit), limit_(limit) {}

bool CollectingSink::spill() {
  exceeded_ = text.size() > limit_;
  // With the threshold at size + 1, the next pulse calls spill() again only after the text has
  // grown.
  if (!exceeded_) threshold_ = text.size() + 1;
  return !exceeded_;
}

bool CollectingSink::finish() {
  exceeded_ = exceeded_ || text.size() > limit_;
  return !exceeded_;
}

StreamSink::StreamSink(std::ostream& out, std::size_t chunk) : TextSink(chunk), out_(out) {
  // A quarter of a chunk of headroom, because a value can carry the text past the threshold before
  // the next pulse.
  text.reserve(chunk + chunk / 4);
}

bool StreamSink::spill() {
  out_.write(text.data(), static_cast<std::streamsize>(text.size()));
  text.clear();
  return static_cast<bool>(out_);
}

bool StreamSink::finish() { return spill(); }

}  // namespace brambix::json
