// The flowchart reader on any text; what it reads must write and read again to
// the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "core/lib/text/utf16.h"
#include "core/tools/mermaid-renderer/flowchart.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace brambix;
  const auto text = text::utf8ToUtf16(std::string_view(reinterpret_cast<const char*>(data), size));
  auto chart = mermaid_renderer::readFlowchart(text);
  if (!chart) return 0;
  const auto written = mermaid_renderer::writeFlowchart(chart.value());
  auto again = mermaid_renderer::readFlowchart(written);
  if (!again) std::abort();
  if (mermaid_renderer::writeFlowchart(again.value()) != written) std::abort();
  return 0;
}
