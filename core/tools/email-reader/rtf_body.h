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

struct RtfRun {
  bool utf16 = false;
  int codePage = 0;      // of a byte run
  std::string bytes;     // a byte run's bytes
  std::u16string units;  // a UTF-16 run's units
};

struct RtfBody {
  RtfKind kind = RtfKind::NotEncapsulated;
  std::vector<RtfRun> runs;  // empty when not encapsulated
};

// Iterative, with the group depth capped, so no nesting can exhaust the stack.
// Unbalanced braces are tolerated: text after the outermost group closes is
// ignored, and groups still open at the end close there.
Result<RtfBody> unwrapRtfBody(std::string_view rtf);

}  // namespace brambix::email_reader
