// Date Format Translator's routines as the interface calls them (ui/tools/date-format/dateFormatCore.ts).
//
//   dateFormatTranslate(format, source, year, month, day, hour, minute, second, millisecond,
//                       offsetMinutes, epochMs, zoneAbbr, zoneId)
//     -> JSON: dialect, detected, parts [{src, meaning, literal}], warnings,
//        rows [{dialect, label, text, warnings, preview}]; `source` is a dialect id or "auto"
#include <cstdint>
#include <string>

#include <emscripten/bind.h>

#include "core/lib/text/utf16.h"
#include "core/tools/date-format/preview.h"
#include "core/tools/date-format/translate.h"
#include "core/wasm/boundary.h"
#include "core/wasm/reply_writer.h"

namespace brambix::wasm {
namespace {

using namespace date_format;
using text::utf16ToUtf8;

// Writes the texts into the reply as a JSON array of strings, keeping their order.
void stringList(ReplyWriter& reply, const std::vector<std::string>& texts) {
  reply.beginArray();
  for (const auto& text : texts) reply.string(text);
  reply.endArray();
}

// Each text argument arrives as a pointer and length. It is read with textArgument and turned from
// UTF-16 into UTF-8. The format is translated once. The moment is built from the arguments, and
// the reply is a single JSON object whose key order follows the writes below.
Pointer dateFormatTranslate(Pointer format, std::uint32_t formatLength, Pointer source, std::uint32_t sourceLength,
                            int year, int month, int day, int hour, int minute, int second, int millisecond,
                            int offsetMinutes, double epochMs, Pointer zoneAbbr, std::uint32_t zoneAbbrLength,
                            Pointer zoneId, std::uint32_t zoneIdLength) {
  const std::string text = utf16ToUtf8(textArgument(format, formatLength));
  const auto translation = translate(text, dialectFromId(utf16ToUtf8(textArgument(source, sourceLength))));
  // The fields follow BrokenDownTime's order. epochMs comes in as a JavaScript number and is cut
  // to an integer here.
  const BrokenDownTime time{year,
                            month,
                            day,
                            hour,
                            minute,
                            second,
                            millisecond,
                            offsetMinutes,
                            utf16ToUtf8(textArgument(zoneAbbr, zoneAbbrLength)),
                            utf16ToUtf8(textArgument(zoneId, zoneIdLength)),
                            static_cast<std::int64_t>(epochMs)};
  ReplyWriter reply;
  reply.beginObject();
  reply.key("dialect").string(dialectId(translation.source));
  // Flags are written as the numbers 1 and 0, not as JSON booleans.
  reply.key("detected").number(translation.detected ? 1 : 0);
  reply.key("parts").beginArray();
  for (const auto& part : translation.parsed.parts) {
    reply.beginObject();
    reply.key("src").string(part.src);
    reply.key("meaning").string(partMeaning(part));
    // A part counts as literal only when its kind is Literal.
    reply.key("literal").number(part.kind == PartKind::Literal ? 1 : 0);
    reply.endObject();
  }
  reply.endArray();
  reply.key("warnings");
  stringList(reply, translation.parsed.warnings.list());
  reply.key("rows").beginArray();
  // Each row pairs a target dialect with its written text and warnings. Its preview renders that
  // written text in the row's own dialect at the moment given.
  for (const auto& [dialect, written] : translation.rows) {
    reply.beginObject();
    reply.key("dialect").string(dialectId(dialect));
    reply.key("label").string(dialectLabel(dialect));
    reply.key("text").string(written.text);
    reply.key("warnings");
    stringList(reply, written.warnings);
    // An empty format yields an empty preview, and renderPreview is not called.
    reply.key("preview").string(text.empty() ? std::string() : renderPreview(dialect, written.text, time));
    reply.endObject();
  }
  reply.endArray();
  reply.endObject();
  // The JSON text is handed back to the caller through textResult.
  return textResult(reply.text());
}

// The routine is registered under the name that the interface calls.
EMSCRIPTEN_BINDINGS(brambix_date_format) { emscripten::function("dateFormatTranslate", &dateFormatTranslate); }

}  // namespace
}  // namespace brambix::wasm
