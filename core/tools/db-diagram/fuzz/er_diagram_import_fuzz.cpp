// The erDiagram import on any text: it answers DBML or errors, never both, and
// every error names a line of the text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "core/lib/text/utf16.h"
#include "core/tools/db-diagram/mermaid_import.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace brambix;
  const auto text = text::utf8ToUtf16(std::string_view(reinterpret_cast<const char*>(data), size));
  const auto imported = db_diagram::importMermaid(text);
  if (imported.errors.empty() == imported.text.empty()) std::abort();
  std::size_t lines = 1;
  for (const char16_t c : text) lines += c == u'\n';
  for (const auto& error : imported.errors) {
    if (error.position && (error.position->line < 1 || static_cast<std::size_t>(error.position->line) > lines))
      std::abort();
  }
  return 0;
}
