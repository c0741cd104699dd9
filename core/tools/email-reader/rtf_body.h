// The body an Outlook message wrapped in RTF: HTML (\fromhtml1) or plain text
// (\fromtext) written as RTF so that mail programs without HTML could show it.
// Unwrapping it gives back the original text as runs, because the text is
// written in whatever code page the RTF had in force at each point: a byte run
// carries its code page for the caller to decode, and characters RTF gave as
// numbers (\uN, symbols) come as UTF-16 units, lone surrogates included.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/lib/result.h"

namespace brambix::email_reader {

inline constexpr int kMaxRtfDepth = 1000;  // group nesting; deeper is taken as damaged
inline constexpr std::string_view kRtfBodyDamaged = "The Rich Text (RTF) body is damaged.";

enum class RtfKind { NotEncapsulated, Html, Text };

// A stretch of the body's data written the same way.
struct RtfRun {
  bool utf16 = false;      // UTF-16 units, little-endian; otherwise bytes of the code page
  int codePage = 0;        // of a byte run
  std::size_t offset = 0;  // into RtfBody::data
  std::size_t size = 0;    // in bytes
};

struct RtfBody {
  RtfKind kind = RtfKind::NotEncapsulated;
  std::string data;          // every run's bytes, one after the other
  std::vector<RtfRun> runs;  // empty when not encapsulated; neighbours always differ in kind or code page

  std::string_view bytes(const RtfRun& run) const { return std::string_view(data).substr(run.offset, run.size); }
  std::u16string units(const RtfRun& run) const;
};

// Iterative, with the group depth capped, so no nesting can exhaust the stack.
// Unbalanced braces are tolerated: text after the outermost group closes is
// ignored, and groups still open at the end close there.
Result<RtfBody> unwrapRtfBody(std::string_view rtf);

}  // namespace brambix::email_reader
