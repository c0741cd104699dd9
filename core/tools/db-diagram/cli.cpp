// brambix dbml from-mermaid [FILE]: a Mermaid erDiagram as DBML.
#include <string>

#include "cli/registry.h"
#include "core/lib/text/utf16.h"
#include "core/tools/db-diagram/mermaid_import.h"

namespace brambix::cli {
namespace {

int fromMermaid(Invocation& call) {
  auto input = call.readInput(call.positional("FILE"));
  if (!input) return call.failure(input.error());
  auto imported = db_diagram::importMermaid(text::utf8ToUtf16(input.value()));
  if (!imported.errors.empty()) {
    // Every problem is listed, as the import dialog collects them.
    for (std::size_t i = 0; i + 1 < imported.errors.size(); ++i) call.notice(describeError(imported.errors[i]));
    return call.failure(imported.errors.back());
  }
  call.write(text::utf16ToUtf8(imported.text));
  return kExitOk;
}

const Tool tool{
    "dbml",
    {"db-diagram"},
    "DB Diagram",
    {
        {"from-mermaid",
         "Reads a Mermaid erDiagram and prints its tables and references as DBML.",
         {},
         {inputFile()},
         &fromMermaid},
    },
};
BRAMBIX_REGISTER_TOOL(tool);

}  // namespace
}  // namespace brambix::cli
