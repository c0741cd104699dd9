// Cron Calculator's routines as the interface calls them (ui/tools/cron-calculator/cronCore.ts).
// Replies of several values are JSON; lines cross as UTF-16.
//
//   cronAnalyze(line)                          -> JSON: reading, parse, sentence, read-as line, field rows
//   cronReplaceField(line, index, text)        -> the new line
//   cronApplyBuilder(line, index, mode, a, b)  -> the new line, or the builder's message
//   cronCandidates(expression, aws, y, mo, d, h, mi, s, currentYear, limit)
//                                              -> JSON: up to `limit` candidate wall times after the given
//                                                 one, [[y, mo, d, h, mi, s], ...]; fewer means the walk ended
#include <cstdint>
#include <string>

#include <emscripten/bind.h>

#include "core/lib/text/utf16.h"
#include "core/tools/cron-calculator/analysis.h"
#include "core/tools/cron-calculator/walk.h"
#include "core/wasm/boundary.h"
#include "core/wasm/reply_writer.h"

namespace brambix::wasm {
namespace {

using namespace cron_calculator;
using text::utf16ToUtf8;

// Writes the key, then either the converted string or a JSON null, so the interface can tell an
// absent command or zone from an empty one.
void optionalText(ReplyWriter& reply, std::string_view key, const std::optional<std::u16string>& value) {
  reply.key(key);
  if (value) {
    reply.string(utf16ToUtf8(*value));
  } else {
    reply.null();
  }
}

// Booleans cross as the numbers 0 and 1. sentence and readAs stay empty strings when the parse
// failed, and rows is empty when the tokens fit no layout.
Pointer cronAnalyze(Pointer line, std::uint32_t length) {
  const auto analysis = analyzeLine(textArgument(line, length));
  ReplyWriter reply;
  reply.beginObject();
  reply.key("expression").string(utf16ToUtf8(analysis.input.expression));
  optionalText(reply, "command", analysis.input.command);
  optionalText(reply, "timeZone", analysis.input.timeZone);
  reply.key("aws").number(analysis.input.aws ? 1 : 0);
  reply.key("ok").number(analysis.parse.ok ? 1 : 0);
  reply.key("error").stringOrNull(analysis.parse.error);
  reply.key("sentence").string(analysis.sentence);
  reply.key("readAs").string(analysis.readAs);
  // Set only when the parsed schedule has a seconds field. A failed parse always reports 0.
  const bool seconds = analysis.parse.ok && analysis.parse.schedule.field(FieldName::Second) != nullptr;
  reply.key("hasSeconds").number(seconds ? 1 : 0);
  reply.key("rows").beginArray();
  for (const auto& row : analysis.rows) {
    reply.beginObject();
    reply.key("label").string(fieldLabel(row.name));
    reply.key("token").string(utf16ToUtf8(row.token));
    reply.key("meaning").string(row.meaning);
    reply.key("values").string(row.values);
    reply.key("failing").number(row.failing ? 1 : 0);
    reply.endObject();
  }
  reply.endArray();
  reply.endObject();
  return textResult(reply.text());
}

// Only substitutes the text. Unlike cronApplyBuilder, it neither validates the field nor reparses
// the line.
Pointer cronReplaceField(Pointer line, std::uint32_t length, std::uint32_t index, Pointer text,
                         std::uint32_t textLength) {
  return textResult(replaceCronField(textArgument(line, length), index, textArgument(text, textLength)));
}

Pointer cronApplyBuilder(Pointer line, std::uint32_t length, std::uint32_t index, std::uint32_t mode, Pointer first,
                         std::uint32_t firstLength, Pointer second, std::uint32_t secondLength) {
  // Mode values follow the BuilderMode order, from 0 for Custom up to 4 for Interval. Anything
  // larger is rejected before the cast, so it never becomes an enum value outside the list.
  if (mode > static_cast<std::uint32_t>(BuilderMode::Interval)) return errorResult(makeError("Invalid schedule"));
  const auto result = applyBuilder(textArgument(line, length), index, static_cast<BuilderMode>(mode),
                                   textArgument(first, firstLength), textArgument(second, secondLength));
  if (!result.ok) return errorResult(makeError(result.error));
  return textResult(result.line);
}

// The given wall time and currentYear seed the walk. Each step asks for the next candidate and
// stops as soon as none comes back, so the reply may hold fewer than limit entries, and none at
// all when limit is zero.
Pointer cronCandidates(Pointer expression, std::uint32_t length, std::uint32_t aws, int year, int month, int day,
                       int hour, int minute, int second, int currentYear, std::uint32_t limit) {
  const auto parse = parseCron(textArgument(expression, length), aws != 0);
  if (!parse.ok) return errorResult(makeError(parse.error));
  CandidateWalk walk(parse.schedule, WallTime{year, month, day, hour, minute, second}, currentYear);
  ReplyWriter reply;
  reply.beginArray();
  for (std::uint32_t i = 0; i < limit; ++i) {
    const auto candidate = walk.next();
    if (!candidate) break;
    reply.beginArray();
    for (int part :
         {candidate->year, candidate->month, candidate->day, candidate->hour, candidate->minute, candidate->second}) {
      // Each candidate is an array of six numbers in year, month, day, hour, minute, second order.
      reply.number(static_cast<std::uint64_t>(part));
    }
    reply.endArray();
  }
  reply.endArray();
  return textResult(reply.text());
}

// These exported names are the ones the interface calls; each binds one of the functions above.
EMSCRIPTEN_BINDINGS(brambix_cron_calculator) {
  emscripten::function("cronAnalyze", &cronAnalyze);
  emscripten::function("cronReplaceField", &cronReplaceField);
  emscripten::function("cronApplyBuilder", &cronApplyBuilder);
  emscripten::function("cronCandidates", &cronCandidates);
}

}  // namespace
}  // namespace brambix::wasm
