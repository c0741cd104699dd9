// The readers on arbitrary text: no crash, and every range that reads is covered
// by its CIDR blocks exactly, in order, without gaps or overlaps, each block aligned.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/lib/text/utf16.h"
#include "core/tools/ip-cidr/analysis.h"
#include "core/tools/ip-cidr/cidr_ranges.h"
#include "core/tools/ip-cidr/split.h"

using namespace brambix;
using namespace brambix::ip_cidr;

namespace {

// Traps, so the fuzzer records any failed check as a crash.
void check(bool holds) {
  if (!holds) __builtin_trap();
}

// Each block must start right after the previous one and have no host bits set in its network. It
// must stay within the end, and the last block must end exactly at range.end. done also refuses
// any block that comes after that.
void checkCover(const Range& range) {
  const int bits = bitsOf(range.version);
  U128 next = range.start;
  bool done = false;
  forEachCidr(range, [&](const Cidr& c) {
    check(!done && c.network == next && c.prefix >= 0 && c.prefix <= bits);
    const U128 wildcard = maxValue(range.version) & ~maskOf(range.version, c.prefix);
    check((c.network & wildcard) == 0);
    const U128 last = c.network | wildcard;
    check(last <= range.end);
    if (last == range.end) done = true;
    next = last + 1;
  });
  check(done);
}

}  // namespace

// The bytes are read as UTF-8. The analysis rows and the split are called only to catch crashes,
// and their results are discarded.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::u16string text = text::utf8ToUtf16(std::string_view(reinterpret_cast<const char*>(data), size));
  if (const auto range = parseRangeOrBlock(text)) checkCover(range.value());
  if (const auto analysis = analyzeBlock(text)) {
    (void)blockRows(analysis.value());
    (void)representationRows(analysis.value());
    (void)splitBlock(analysis.value(), SplitMode::Count, u"1000");
  }
  const MergeResult merged = mergeBlocks(text);
  for (const std::string& cidr : merged.cidrs) {
    // Every merged block must read back as a range and be covered exactly by its own blocks.
    const auto again = parseRangeOrBlock(text::utf8ToUtf16(cidr));
    check(again.ok());
    checkCover(again.value());
  }
  return 0;
}
