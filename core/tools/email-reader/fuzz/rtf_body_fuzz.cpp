// RTF unwrapping on arbitrary text: no crash or hang, the damaged message as the
// only failure, runs that tile the data and merge whatever may be merged, and
// no more out than went in.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/tools/email-reader/rtf_body.h"

using namespace brambix::email_reader;

namespace {

void check(bool holds) {
  if (!holds) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto body = unwrapRtfBody(text);
  if (!body) {
    check(body.error().message == kRtfBodyDamaged);
    return 0;
  }
  const RtfBody& found = body.value();
  if (found.kind == RtfKind::NotEncapsulated) check(found.runs.empty() && found.data.empty());
  std::size_t end = 0;
  for (std::size_t i = 0; i < found.runs.size(); ++i) {
    const RtfRun& run = found.runs[i];
    // Runs are never empty, tile the data in order, and a UTF-16 run holds whole units.
    check(run.size > 0 && run.offset == end && (!run.utf16 || run.size % 2 == 0));
    end += run.size;
    if (i > 0) {
      const RtfRun& before = found.runs[i - 1];
      check(run.utf16 != before.utf16 || (!run.utf16 && run.codePage != before.codePage));
    }
  }
  check(end == found.data.size());
  // Two bytes out (a unit, CR LF) always take at least two characters in.
  check(found.data.size() <= size);
  return 0;
}
