// A writer's sink that delivers to the verb's standard output in chunks, through
// Invocation::write, so that a large output never exists whole and a failed
// output stops the writer at its next pulse.
#pragma once

#include <cstddef>

#include "cli/invocation.h"
#include "core/lib/json/text_sink.h"

namespace brambix::cli {

class OutputSink final : public json::TextSink {
 public:
  explicit OutputSink(Invocation& call, std::size_t chunk = std::size_t{1} << 20) : TextSink(chunk), call_(call) {
    text.reserve(chunk + chunk / 4);
  }
  bool finish() override { return spill(); }

 private:
  bool spill() override {
    const bool delivered = call_.write(text);
    text.clear();
    return delivered;
  }

  Invocation& call_;
};

}  // namespace brambix::cli
