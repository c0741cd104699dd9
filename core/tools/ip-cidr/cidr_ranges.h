// Ranges as the fewest CIDR blocks, and lists of blocks merged into the fewest blocks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/tools/ip-cidr/block.h"

namespace brambix::ip_cidr {

struct Cidr {
  U128 network = 0;
  int prefix = 0;
};

// The largest aligned block at each step, from the range's start to its end.
template <class Emit>
void forEachCidr(const Range& range, Emit&& emit) {
  const int bits = bitsOf(range.version);
  U128 at = range.start;
  for (;;) {
    int size = 0;  // log2 of the block: the trailing zero bits of `at`, all bits for address 0
    while (size < bits && ((at >> size) & 1) == 0) ++size;
    // Shrink while the block would end after the range's end (`at + 2^size - 1 > end`).
    const auto span = [](int s) { return s >= 128 ? ~U128(0) : (U128(1) << s) - 1; };  // 2^s - 1
    while (size > 0 && span(size) > range.end - at) --size;
    emit(Cidr{at, bits - size});
    const U128 last = at + span(size);
    if (last >= range.end) return;
    at = last + 1;
  }
}

std::vector<std::string> rangeToCidrs(const Range& range);

struct MergeError {
  std::size_t line = 0;  // from 1
  std::string text;      // the item as read
  std::string error;
};

// Takes a list a line at a time and keeps only the parsed ranges (compactly: a
// million blocks fit in tens of megabytes), then merges them per version.
class BlockMerger {
 public:
  // One line without its line break: "#" starts a comment, "," separates items.
  void addLine(std::u16string_view line, std::size_t number);
  // Sorts and joins the ranges; emits each block of the result, IPv4 before IPv6.
  template <class Emit>
  void finish(Emit&& emit);

  const std::vector<MergeError>& errors() const { return errors_; }

 private:
  void mergeIpv4();
  void mergeIpv6();

  std::vector<std::pair<std::uint32_t, std::uint32_t>> ipv4_;
  std::vector<std::pair<U128, U128>> ipv6_;
  std::vector<MergeError> errors_;
};

template <class Emit>
void BlockMerger::finish(Emit&& emit) {
  mergeIpv4();
  mergeIpv6();
  for (const auto& [start, end] : ipv4_) forEachCidr(Range{4, start, end}, [&](const Cidr& c) { emit(c, 4); });
  for (const auto& [start, end] : ipv6_) forEachCidr(Range{6, start, end}, [&](const Cidr& c) { emit(c, 6); });
}

// Calls `line(text, number)` for each line of `text`, split at LF or CR LF.
template <class Char, class Line>
void forEachLine(std::basic_string_view<Char> text, Line&& line) {
  std::size_t number = 1;
  std::size_t start = 0;
  for (;;) {
    std::size_t end = text.find(Char('\n'), start);
    const bool lastLine = end == std::basic_string_view<Char>::npos;
    if (lastLine) end = text.size();
    std::size_t stop = end;
    if (!lastLine && stop > start && text[stop - 1] == Char('\r')) --stop;
    line(text.substr(start, stop - start), number++);
    if (lastLine) return;
    start = end + 1;
  }
}

struct MergeResult {
  std::vector<std::string> cidrs;
  std::vector<MergeError> errors;
};

MergeResult mergeBlocks(std::u16string_view text);

}  // namespace brambix::ip_cidr
