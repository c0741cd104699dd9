// Any line through the reader, the parser, the sentence and a short walk.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/lib/text/utf16.h"
#include "core/tools/cron-calculator/analysis.h"
#include "core/tools/cron-calculator/walk.h"

// Sends arbitrary bytes through analyzeLine, up to 20 steps of a candidate walk when the line
// parses, and replaceCronField; results are discarded, so only crashes or hangs matter.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace brambix::cron_calculator;
  const auto line = brambix::text::utf8ToUtf16(std::string_view(reinterpret_cast<const char*>(data), size));
  const auto analysis = analyzeLine(line);
  if (analysis.parse.ok) {
    CandidateWalk walk(analysis.parse.schedule, WallTime{2024, 2, 28, 23, 59, 0}, 2024);
    for (int i = 0; i < 20 && walk.next(); ++i) {
    }
  }
  (void)replaceCronField(line, 1, u"5");
  return 0;
}
