// RTF unwrapping on arbitrary text: no crash or hang, runs that are never empty
// and never merge what should stay apart, and no more text out than went in
// (each character or escape yields at most two bytes or one unit).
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
  if (body.value().kind == RtfKind::NotEncapsulated) check(body.value().runs.empty());
  std::size_t produced = 0;
  for (std::size_t i = 0; i < body.value().runs.size(); ++i) {
    const RtfRun& run = body.value().runs[i];
    check(run.utf16 ? !run.units.empty() && run.bytes.empty() : !run.bytes.empty() && run.units.empty());
    if (i > 0) {
      const RtfRun& before = body.value().runs[i - 1];
      check(run.utf16 != before.utf16 || (!run.utf16 && run.codePage != before.codePage));
    }
    produced += run.bytes.size() + run.units.size();
  }
  check(produced <= size);
  return 0;
}
