// diffSequences on random id pairs: the script must rebuild both sides.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "core/lib/diff/diff_sequences.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte splits the rest into the two sides; each byte's low bits are an id.
  const std::size_t split = size > 1 ? data[0] % size : 0;
  std::vector<std::int32_t> a, b;
  for (std::size_t i = 1; i < size; ++i) (i <= split ? a : b).push_back(data[i] & 7);
  const auto ops = brambix::diff::diffSequences(a, b, 1 + data[0] % 40);
  std::size_t i = 0, j = 0;
  for (auto op : ops) {
    if (op == brambix::diff::EditOp::Equal) {
      if (i >= a.size() || j >= b.size() || a[i] != b[j]) std::abort();
      ++i;
      ++j;
    } else if (op == brambix::diff::EditOp::Delete) {
      ++i;
    } else {
      ++j;
    }
  }
  if (i != a.size() || j != b.size()) std::abort();
  return 0;
}
