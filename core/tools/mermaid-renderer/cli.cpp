// brambix mermaid flowchart [FILE]: the flowchart as Draw mode reads and writes it again.
#include <string>

#include "cli/registry.h"
#include "core/lib/text/utf16.h"
#include "core/tools/mermaid-renderer/flowchart.h"

namespace brambix::cli {
namespace {

// Reads the input named by FILE, converts it from UTF-8 to UTF-16 for the reader, and prints the
// standard form with a trailing newline. A read or parse failure goes to call.failure instead, and
// that call's result is the exit status.
int flowchart(Invocation& call) {
  auto input = call.readInput(call.positional("FILE"));
  if (!input) return call.failure(input.error());
  auto chart = mermaid_renderer::readFlowchart(text::utf8ToUtf16(input.value()));
  if (!chart) return call.failure(chart.error());
  call.write(text::utf16ToUtf8(mermaid_renderer::writeFlowchart(chart.value())) + "\n");
  return kExitOk;
}

// The "flowchart" command of this tool is what "mermaid flowchart" runs. It takes the input file
// as its only option.
const Tool tool{
    "mermaid",
    {"mermaid-renderer"},
    "Mermaid Renderer",
    {
        {"flowchart",
         "Reads a flowchart as Draw mode does and writes it in the standard form.",
         {},
         {inputFile()},
         &flowchart},
    },
};
BRAMBIX_REGISTER_TOOL(tool);

}  // namespace
}  // namespace brambix::cli
