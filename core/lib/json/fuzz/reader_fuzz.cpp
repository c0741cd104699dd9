// Any bytes into the lenient reader: it must never crash or hang, a failure must
// be located inside the text, the fast path must agree with the lenient reader
// on everything it accepts, and what is read must write out as JSON that reads
// back to the same value. The status figures are checked against a plain walk
// on the way, and the streamed writer must agree with the document's.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "core/lib/json/json_writer.h"
#include "core/lib/json/lenient_reader.h"
#include "core/lib/json/reader.h"
#include "core/lib/json/reader_utf8.h"
#include "core/lib/json/stats.h"
#include "core/lib/json/streamed_json.h"
#include "core/lib/json/strict_reader.h"

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

long long codeUnits(std::string_view text) {
  const std::string repaired = brambix::json::toReaderUtf8(text).value_or(std::string(text));
  long long units = 0;
  for (unsigned char byte : repaired) {
    if ((byte & 0xC0) != 0x80) units += byte >= 0xF0 ? 2 : 1;
  }
  return units;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace brambix::json;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const brambix::Result<ReadSuccess> result = readLenientJson(text);
  // Text that format and minify write straight through must be read with no
  // notice, and come out as the document does.
  if (const std::optional<std::uint32_t> largeNumbers = streamableJson(text)) {
    check(result.ok() && result.value().notice.empty() && *largeNumbers == result.value().largeNumbers);
    const Document& document = result.value().document;
    for (const std::string_view indent : {"", "  "}) {
      CollectingSink sink;
      check(writeStreamedJson(text, indent, sink));
      check(sink.text == formatJson(document, document.root(), indent));
    }
  }
  if (!result.ok()) {
    const auto& position = result.error().position;
    check(position.has_value() && !result.error().message.empty());
    check(position->line >= 1 && position->column >= 1);
    check(position->offset >= 0 && position->offset <= codeUnits(text));
    return 0;
  }
  const Document& document = result.value().document;
  const std::string written = formatJson(document, document.root(), "");

  // The figures counted while reading are the ones a walk of the document gives.
  const ValueStats walked = valueStats(document, document.root());
  const ValueStats& counted = result.value().stats;
  check(counted.type == walked.type && counted.keys == walked.keys && counted.depth == walked.depth);

  // The output is strict JSON and reads back to itself.
  Document again;
  again.adoptInput(written);
  std::uint32_t exact = 0;
  check(readStrictJson(again, exact));
  check(formatJson(again, again.root(), "") == written);

  // Where the fast path reads the text, the lenient reader gives the same document.
  Document strict;
  strict.adoptInput(document.input());
  std::uint32_t strictExact = 0;
  if (readStrictJson(strict, strictExact)) {
    Document lenient;
    lenient.adoptInput(document.input());
    const brambix::Result<ReadSuccess> slow = readLenientText(std::move(lenient));
    check(slow.ok());
    check(slow.value().notice.empty());
    check(slow.value().largeNumbers == strictExact);
    check(formatJson(slow.value().document, slow.value().document.root(), "") == written);
  }
  return 0;
}
