// The Mermaid import as the DB Diagram's Import dialog calls it
// (ui/tools/db-diagram/convert/dbDiagramCore.ts):
//   dbDiagramImportMermaid(text, length)  UTF-16 -> {"text": DBML} or
//                                         {"errors": [{"message", "line"}]} (line 0 when unknown)
#include <cstdint>

#include <emscripten/bind.h>

#include "core/lib/text/utf16.h"
#include "core/tools/db-diagram/mermaid_import.h"
#include "core/wasm/boundary.h"
#include "core/wasm/reply_writer.h"

namespace brambix::wasm {
namespace {

Pointer dbDiagramImportMermaid(Pointer text, std::uint32_t length) {
  const auto imported = db_diagram::importMermaid(textArgument(text, length));
  ReplyWriter out;
  out.beginObject();
  if (imported.errors.empty()) {
    out.key("text").string(text::utf16ToUtf8(imported.text));
  } else {
    out.key("errors").beginArray();
    for (const auto& error : imported.errors) {
      out.beginObject().key("message").string(error.message);
      out.key("line").number(static_cast<std::uint64_t>(error.position ? error.position->line : 0)).endObject();
    }
    out.endArray();
  }
  out.endObject();
  return textResult(out.text());
}

EMSCRIPTEN_BINDINGS(brambix_db_diagram) { emscripten::function("dbDiagramImportMermaid", &dbDiagramImportMermaid); }

}  // namespace
}  // namespace brambix::wasm
