/*
 * Turns one address range into the fewest CIDR blocks, and merges a text list of addresses, blocks
 * and ranges into the fewest blocks. BlockMerger::addLine parses items line by line into separate
 * IPv4 and IPv6 range lists and records each item that fails. finish then sorts and joins each
 * list in place and walks every joined range through forEachCidr. All addLine calls must come
 * before finish, since finish rewrites the lists.
 */
#include "core/tools/ip-cidr/cidr_ranges.h"

#include <algorithm>

#include "core/lib/js/whitespace.h"
#include "core/lib/text/utf16.h"
#include "core/tools/ip-cidr/address_format.h"

namespace brambix::ip_cidr {
namespace {

// Sorted by start; a range that starts at or before the previous end + 1 joins it.
template <class Value>
void joinRanges(std::vector<std::pair<Value, Value>>& ranges) {
  // Pairs sort by start and then by end, so each range only has to be compared with the last kept
  // one. Example: [6,9], [1,5], [8,12] sorts to [1,5], [6,9], [8,12] and then joins to [1,12].
  std::sort(ranges.begin(), ranges.end());
  // Write index: ranges[0, kept) hold the joined results so far, compacted in place over the
  // input.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < ranges.size(); ++i) {
    if (kept > 0) {
      auto& previous = ranges[kept - 1];
      // A previous end at the top value absorbs everything after it. It is tested first because
      // end + 1 would wrap to 0 there.
      const bool touches = previous.second == static_cast<Value>(~Value(0)) || ranges[i].first <= previous.second + 1;
      if (touches) {
        // max keeps the larger end, since a later range can lie wholly inside the previous one.
        previous.second = std::max(previous.second, ranges[i].second);
        continue;
      }
    }
    ranges[kept++] = ranges[i];
  }
  ranges.resize(kept);
}

}  // namespace

std::vector<std::string> rangeToCidrs(const Range& range) {
  std::vector<std::string> out;
  forEachCidr(range, [&](const Cidr& c) { out.push_back(formatCidr(c.network, c.prefix, range.version)); });
  return out;
}

void BlockMerger::addLine(std::u16string_view line, std::size_t number) {
  // Everything from the first "#" on is a comment.
  if (const auto comment = line.find(u'#'); comment != std::u16string_view::npos) line = line.substr(0, comment);
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = line.find(u',', start);
    // Items are trimmed as JavaScript trims whitespace. Empty items from blank lines or from
    // doubled or trailing commas are skipped.
    const std::u16string_view item =
        js::trimJs(line.substr(start, comma == std::u16string_view::npos ? std::u16string_view::npos : comma - start));
    if (!item.empty()) {
      auto range = parseRangeOrBlock(item);
      if (!range) {
        // A failed item keeps its line number and its text, and parsing goes on with the next
        // item.
        errors_.push_back({number, text::utf16ToUtf8(item), range.error().message});
      } else if (range.value().version == 4) {
        // IPv4 ranges are stored as 32-bit pairs, a quarter of the size of the 128-bit IPv6 pairs.
        ipv4_.emplace_back(static_cast<std::uint32_t>(range.value().start),
                           static_cast<std::uint32_t>(range.value().end));
      } else {
        ipv6_.emplace_back(range.value().start, range.value().end);
      }
    }
    if (comma == std::u16string_view::npos) return;
    start = comma + 1;
  }
}

void BlockMerger::mergeIpv4() { joinRanges(ipv4_); }
void BlockMerger::mergeIpv6() { joinRanges(ipv6_); }

MergeResult mergeBlocks(std::u16string_view text) {
  BlockMerger merger;
  // The whole text is split at line breaks first; finish runs only after every line has been
  // added.
  forEachLine(text, [&](std::u16string_view line, std::size_t number) { merger.addLine(line, number); });
  MergeResult result;
  merger.finish([&](const Cidr& c, int version) { result.cidrs.push_back(formatCidr(c.network, c.prefix, version)); });
  result.errors = merger.errors();
  return result;
}

}  // namespace brambix::ip_cidr
