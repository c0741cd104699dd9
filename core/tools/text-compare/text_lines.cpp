/*
 * Splits texts into lines on line feeds, normalises each line for whitespace- or case-insensitive
 * comparison, gives equal lines shared integer ids, and counts text statistics. decodeAt steps
 * through text one UTF-8 code point, or one stray byte, at a time. collapseWhitespace and
 * textStats both walk text through it, so bytes that are not UTF-8 pass through unchanged.
 * LineInterner::intern normalises each line into a reused scratch buffer, then idOf looks it up in
 * a linear-probing table of views. New normalised keys are copied into a deque so their views stay
 * valid, and grow rebuilds the table before it passes half full.
 */
#include "core/tools/text-compare/text_lines.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include "core/lib/js/lower_case.h"
#include "core/lib/js/whitespace.h"
#include "core/lib/text/utf8_strict.h"

namespace brambix::text_compare {
namespace {

// One step through the text: length is the number of bytes consumed, which is 1 for an ASCII byte
// and for a byte that could not be decoded.
struct Decoded {
  char32_t codePoint;  // or a lone byte's value when `valid` is false
  std::size_t length;
  bool valid;
};

// Precondition: at < text.size(). A lead byte whose sequence would run past the end, or that
// decodeUtf8Sequence rejects, falls back to a one-byte invalid step, so a truncated sequence at
// the end still advances.
Decoded decodeAt(std::string_view text, std::size_t at) {
  const auto lead = static_cast<std::uint8_t>(text[at]);
  if (lead < 0x80) return {lead, 1, true};
  const int length = text::utf8SequenceLength(lead);
  if (length > 0 && at + static_cast<std::size_t>(length) <= text.size()) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data() + at);
    if (auto cp = text::decodeUtf8Sequence({bytes, static_cast<std::size_t>(length)}))
      return {*cp, static_cast<std::size_t>(length), true};
  }
  return {lead, 1, false};
}

// Only valid code points up to 0xFFFF are tested, since the whitespace check takes a single UTF-16
// unit; stray bytes are never whitespace.
bool isWhitespace(const Decoded& d) {
  return d.valid && d.codePoint <= 0xFFFF && js::isJsWhitespace(static_cast<char16_t>(d.codePoint));
}

}  // namespace

// Each line feed ends a line and the rest after the last one is always pushed, so "" gives one
// empty line and "b\n" gives "b" and "". The views point into text, which must outlive them.
std::vector<std::string_view> splitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (true) {
    const auto* found = static_cast<const char*>(std::memchr(text.data() + start, '\n', text.size() - start));
    if (!found) break;
    const auto end = static_cast<std::size_t>(found - text.data());
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  lines.push_back(text.substr(start));
  return lines;
}

namespace {

// Every run of JavaScript whitespace as one space, the ends trimmed.
void collapseWhitespace(std::string_view line, std::string& out) {
  // A space is owed only once out holds text, so leading whitespace is dropped; trailing
  // whitespace sets the flag, but nothing follows to emit it.
  bool pendingSpace = false;
  for (std::size_t at = 0; at < line.size();) {
    const Decoded d = decodeAt(line, at);
    // The original bytes are appended rather than re-encoded, so a stray 0xFF survives.
    const std::string_view bytes = line.substr(at, d.length);
    at += d.length;
    if (isWhitespace(d)) {
      pendingSpace = !out.empty();
      continue;
    }
    if (pendingSpace) out.push_back(' ');
    pendingSpace = false;
    out.append(bytes);
  }
}

}  // namespace

// out is cleared first, so callers can reuse one buffer across lines.
void normaliseLine(std::string_view line, const CompareOptions& options, std::string& out) {
  out.clear();
  if (!options.ignoreCase) {
    if (options.ignoreWhitespace) {
      collapseWhitespace(line, out);
    } else {
      out.assign(line);
    }
    return;
  }
  if (!options.ignoreWhitespace) {
    js::appendLowerCase(line, out);
    return;
  }
  // Lower-cased after collapsing, as the page does: a sigma's word ends where the collapsed text says.
  thread_local std::string collapsed;
  // A per-thread buffer avoids an allocation per line and stays separate across threads.
  collapsed.clear();
  collapseWhitespace(line, collapsed);
  js::appendLowerCase(collapsed, out);
}

// Grows before inserting, so at least half the slots stay empty and the probe always ends. An
// equal key returns its existing id; otherwise the key is appended and id + 1 is stored, so ids
// run 0, 1, 2 in first-seen order.
std::int32_t LineInterner::idOf(std::string_view key) {
  if ((keys_.size() + 1) * 2 > slots_.size()) grow();
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t slot = std::hash<std::string_view>{}(key)&mask;; slot = (slot + 1) & mask) {
    const std::int32_t entry = slots_[slot];
    if (entry == 0) {
      keys_.push_back(key);
      slots_[slot] = static_cast<std::int32_t>(keys_.size());
      return static_cast<std::int32_t>(keys_.size() - 1);
    }
    if (keys_[static_cast<std::size_t>(entry - 1)] == key) return entry - 1;
  }
}

void LineInterner::grow() {
  // Starting at 1024 slots and doubling keeps the size a power of two, so masking the hash
  // replaces a modulo.
  std::vector<std::int32_t> slots(std::max<std::size_t>(1024, slots_.size() * 2), 0);
  const std::size_t mask = slots.size() - 1;
  for (std::size_t id = 0; id < keys_.size(); ++id) {
    std::size_t slot = std::hash<std::string_view>{}(keys_[id]) & mask;
    while (slots[slot] != 0) slot = (slot + 1) & mask;
    slots[slot] = static_cast<std::int32_t>(id + 1);
  }
  slots_ = std::move(slots);
}

std::vector<std::int32_t> LineInterner::intern(const std::vector<std::string_view>& lines) {
  std::vector<std::int32_t> ids;
  ids.reserve(lines.size());
  // Without either option, lines are interned as the given views, with no copy.
  const bool plain = !options_.ignoreWhitespace && !options_.ignoreCase;
  for (std::string_view line : lines) {
    if (plain) {
      ids.push_back(idOf(line));
      continue;
    }
    normaliseLine(line, options_, scratch_);
    // The key count before the lookup reveals whether idOf added a new key.
    const std::size_t known = keys_.size();
    const std::int32_t id = idOf(scratch_);
    // A new key still points at the scratch text: keep a lasting copy.
    if (keys_.size() > known) keys_.back() = normalised_.emplace_back(scratch_);
    ids.push_back(id);
  }
  return ids;
}

// lines starts at 1 and each valid line feed adds one, matching splitLines. A word begins at each
// non-whitespace step after whitespace or the start. For example, "a b\n" gives 2 lines, 2 words
// and 4 characters.
TextStats textStats(std::string_view text) {
  TextStats stats;
  stats.bytes = static_cast<std::int64_t>(text.size());
  bool inWord = false;
  for (std::size_t at = 0; at < text.size();) {
    const Decoded d = decodeAt(text, at);
    at += d.length;
    if (d.codePoint == '\n' && d.valid) ++stats.lines;
    stats.characters += d.valid && d.codePoint > 0xFFFF ? 2 : 1;
    const bool space = isWhitespace(d);
    if (!space && !inWord) ++stats.words;
    inWord = !space;
  }
  return stats;
}

}  // namespace brambix::text_compare
