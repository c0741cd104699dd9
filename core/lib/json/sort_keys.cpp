/*
 * Orders keys by UTF-16 code units without converting them. keyBefore compares bytes up to the
 * first difference, which decides the order directly when both bytes are ASCII. Otherwise two
 * UnitReaders decode code units from the start of the differing character. appendSortedMembers
 * copies the members onto the end of out and sorts only that tail.
 */
#include "core/lib/json/sort_keys.h"

#include <algorithm>
#include <cstring>

namespace brambix::json {

namespace {

// Reads UTF-16 code units from the core's UTF-8 one at a time.
class UnitReader {
 public:
  UnitReader(std::string_view text, std::size_t at) : text_(text), at_(at) {}

  // The next code unit, or -1 at the end.
  long next() {
    // pendingLow_ holds the low surrogate of a four-byte character for the next call; 0 means
    // none, since low surrogates start at DC00.
    if (pendingLow_) {
      const long unit = pendingLow_;
      pendingLow_ = 0;
      return unit;
    }
    if (at_ >= text_.size()) return -1;
    const auto* p = reinterpret_cast<const unsigned char*>(text_.data()) + at_;
    const std::size_t left = text_.size() - at_;
    const unsigned char lead = p[0];
    char32_t cp = lead;
    std::size_t length = 1;
    // A sequence cut short by the end falls through, so the lead byte is its own unit and reads
    // stay in bounds.
    if (lead >= 0xF0 && left >= 4) {
      cp = ((lead & 0x07u) << 18) | ((p[1] & 0x3Fu) << 12) | ((p[2] & 0x3Fu) << 6) | (p[3] & 0x3Fu);
      length = 4;
    } else if (lead >= 0xE0 && left >= 3) {
      cp = ((lead & 0x0Fu) << 12) | ((p[1] & 0x3Fu) << 6) | (p[2] & 0x3Fu);
      length = 3;
    } else if (lead >= 0xC0 && left >= 2) {
      cp = ((lead & 0x1Fu) << 6) | (p[1] & 0x3Fu);
      length = 2;
    }
    at_ += length;
    if (cp < 0x10000) return static_cast<long>(cp);
    // For U+1F600, cp - 0x10000 is 0xF600, giving high D83D now and low DE00 next. A three-byte
    // surrogate is already below 0x10000 and returns itself.
    pendingLow_ = static_cast<long>(0xDC00 + ((cp - 0x10000) & 0x3FF));
    return static_cast<long>(0xD800 + ((cp - 0x10000) >> 10));
  }

 private:
  std::string_view text_;
  std::size_t at_;
  long pendingLow_ = 0;
};

}  // namespace

bool keyBefore(std::string_view a, std::string_view b) {
  const std::size_t common = std::min(a.size(), b.size());
  std::size_t i = 0;
  while (i < common && a[i] == b[i]) ++i;
  // When one key is a prefix of the other, the shorter one comes first; equal keys give false.
  if (i == common) return a.size() < b.size();
  const auto x = static_cast<unsigned char>(a[i]);
  const auto y = static_cast<unsigned char>(b[i]);
  // Between ASCII bytes, byte order equals code-unit order.
  if (x < 0x80 && y < 0x80) return x < y;
  // Back up to the start of the character both differ in, then compare units.
  while (i > 0 && (static_cast<unsigned char>(a[i]) & 0xC0) == 0x80) --i;
  UnitReader left(a, i), right(b, i);
  for (;;) {
    const long u = left.next();
    const long v = right.next();
    if (u != v) return u < v;
    if (u < 0) return false;
  }
}

void appendSortedMembers(const Document& document, std::span<const Member> members, std::vector<Member>& out) {
  const std::size_t first = out.size();
  out.insert(out.end(), members.begin(), members.end());
  // Entries already in out before this call keep their places.
  std::sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(), [&document](const Member& m, const Member& n) {
    return keyBefore(document.text(m.key), document.text(n.key));
  });
}

}  // namespace brambix::json
