// chmod Calculator's routines as the interface calls them (ui/tools/chmod-calculator/chmodCore.ts).
// Text crosses as UTF-16.
//
//   chmodReadFree(text, length, current, directory) -> JSON {mode, base, type, path, command, recursive, note}, or the
//   message chmodReadSymbolic(text, length)                 -> JSON {mode, type}, or the message chmodDescribe(mode,
//   directory, path, pathLength, recursive, expression, expressionLength, umask, umaskLength)
//     -> JSON {octal, symbolic, ls, expression, classLines, notes, octalCommand, symbolicCommand,
//              umaskFiles, umaskDirectories, umaskError, applied, preview, previewError}
#include <cstdint>
#include <string>

#include <emscripten/bind.h>

#include "core/lib/text/utf16.h"
#include "core/tools/chmod-calculator/describe.h"
#include "core/tools/chmod-calculator/free_input.h"
#include "core/tools/chmod-calculator/input_text.h"
#include "core/tools/chmod-calculator/parsers.h"
#include "core/tools/chmod-calculator/report.h"
#include "core/wasm/boundary.h"
#include "core/wasm/reply_writer.h"

namespace brambix::wasm {
namespace {

using chmod::Mode;

// Copies the UTF-16 argument out of module memory and turns it into code points, so the readers
// see a surrogate pair as one character.
std::u32string codePointsOf(Pointer text, std::uint32_t length) {
  return chmod::codePoints(textArgument(text, length));
}

// Writes the "type" member as a one-character string, or as null when the input gave no type
// letter, and returns the writer so the caller can keep chaining.
ReplyWriter& typeMember(ReplyWriter& reply, std::optional<char> type) {
  reply.key("type");
  return type ? reply.string(std::string(1, *type)) : reply.null();
}

// Reads the Octal field's text. Any input error is returned as the error reply. On success, every
// FreeInput field is written, with the two flags as 0 or 1.
Pointer chmodReadFree(Pointer text, std::uint32_t length, std::uint32_t current, std::uint32_t directory) {
  // current is masked to the 12 mode bits, so extra high bits from the caller never reach the
  // expression reader.
  const auto input = chmod::readFreeInput(codePointsOf(text, length), current & chmod::kAllBits, directory != 0);
  if (!input) return errorResult(input.error());
  const chmod::FreeInput& in = input.value();
  ReplyWriter reply;
  reply.beginObject().key("mode").number(in.mode).key("base");
  // base is only present when the text was an expression; it is written apart from the chain
  // because each branch calls a different writer method.
  in.expressionBase ? reply.number(*in.expressionBase) : reply.null();
  typeMember(reply, in.type).key("path");
  in.path ? reply.string(*in.path) : reply.null();
  reply.key("command")
      .number(in.command ? 1 : 0)
      .key("recursive")
      .number(in.recursive ? 1 : 0)
      .key("note")
      .stringOrNull(in.plainOctal ? "" : chmod::readAsNote(in.mode));
  return textResult(reply.endObject().text());
}

// Reads only ls -l text and returns the mode and type letter, or the parser's error.
Pointer chmodReadSymbolic(Pointer text, std::uint32_t length) {
  const auto input = chmod::parseSymbolic(codePointsOf(text, length));
  if (!input) return errorResult(input.error());
  ReplyWriter reply;
  reply.beginObject().key("mode").number(input.value().mode);
  return textResult(typeMember(reply, input.value().type).endObject().text());
}

// Writes a key followed by an array of strings, one element per text, and returns the writer for
// chaining.
ReplyWriter& lines(ReplyWriter& reply, std::string_view name, const std::vector<std::string>& texts) {
  reply.key(name).beginArray();
  for (const auto& text : texts) reply.string(text);
  return reply.endArray();
}

// Builds the whole report for one mode. The notations and explanation come first, then the two
// chmod commands, the umask card and the expression card. Each card's failure is written into its
// own error member, so one bad field never makes the whole call fail.
Pointer chmodDescribe(std::uint32_t modeBits, std::uint32_t directoryFlag, Pointer path, std::uint32_t pathLength,
                      std::uint32_t recursive, Pointer expression, std::uint32_t expressionLength, Pointer umask,
                      std::uint32_t umaskLength) {
  // Both mode bits and the directory flag are normalised here, because the caller passes plain
  // integers.
  const Mode mode = modeBits & chmod::kAllBits;
  const bool directory = directoryFlag != 0;
  const chmod::Explanation explanation = chmod::explain(mode, directory);
  // The path arrives as UTF-16 and is turned into UTF-8 for the command text.
  const chmod::Commands written =
      chmod::commands(mode, text::utf16ToUtf8(textArgument(path, pathLength)), recursive != 0);
  ReplyWriter reply;
  reply.beginObject()
      .key("octal")
      .string(chmod::octalText(mode))
      .key("symbolic")
      .string(chmod::symbolicText(mode))
      .key("ls")
      .string(chmod::lsText(mode, directory))
      .key("expression")
      .string(chmod::expressionText(mode));
  lines(reply, "classLines", explanation.classLines);
  lines(reply, "notes", explanation.notes);
  reply.key("octalCommand").string(written.octal).key("symbolicCommand").string(written.symbolic);

  // Parses the umask field. When it fails, both mode members get empty text and umaskError carries
  // the message; when it succeeds, umaskError gets empty text.
  const auto modes = chmod::readUmask(codePointsOf(umask, umaskLength));
  reply.key("umaskFiles").stringOrNull(modes ? chmod::modeWithSymbolic(modes.value().files) : "");
  reply.key("umaskDirectories").stringOrNull(modes ? chmod::modeWithSymbolic(modes.value().directories) : "");
  reply.key("umaskError").stringOrNull(modes ? "" : modes.error().message);

  // The expression card: evaluated while its field is not blank.
  const std::u32string typed = codePointsOf(expression, expressionLength);
  // A blank field makes an error result with an empty message. So applied is null and previewError
  // gets empty text rather than a parse message.
  const auto applied =
      chmod::trimmed(typed).empty() ? Result<Mode>(makeError("")) : chmod::applyExpression(typed, mode, directory);
  reply.key("applied");
  applied ? reply.number(applied.value()) : reply.null();
  reply.key("preview").stringOrNull(applied ? chmod::expressionPreview(mode, applied.value()) : "");
  reply.key("previewError").stringOrNull(applied ? "" : applied.error().message);
  return textResult(reply.endObject().text());
}

// Exposes the three routines to JavaScript under the names the interface calls.
EMSCRIPTEN_BINDINGS(brambix_chmod_calculator) {
  emscripten::function("chmodReadFree", &chmodReadFree);
  emscripten::function("chmodReadSymbolic", &chmodReadSymbolic);
  emscripten::function("chmodDescribe", &chmodDescribe);
}

}  // namespace
}  // namespace brambix::wasm
