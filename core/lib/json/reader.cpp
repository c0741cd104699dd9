#include "core/lib/json/reader.h"

#include <optional>
#include <utility>

#include "core/lib/json/lenient_reader.h"
#include "core/lib/json/reader_utf8.h"
#include "core/lib/json/strict_reader.h"

namespace brambix::json {

Result<ReadSuccess> readLenientJsonOwned(std::string text) {
  if (std::optional<std::string> repaired = toReaderUtf8(text)) text = std::move(*repaired);

  // Strict JSON takes the fast path; anything else goes to the lenient reader,
  // which gives the same document for strict JSON and explains every repair.
  // (Both keep large numbers exact, so the fast path needs no look for long
  // digit runs first.)
  ReadSuccess success;
  success.document.adoptInput(std::move(text));
  if (readStrictJson(success.document, success.largeNumbers, &success.stats)) return success;
  success.document.clearValues();
  success.largeNumbers = 0;
  Result<ReadSuccess> lenient = readLenientText(std::move(success.document));
  if (lenient) lenient.value().stats = valueStats(lenient.value().document, lenient.value().document.root());
  return lenient;
}

Result<ReadSuccess> readLenientJson(std::string_view text) { return readLenientJsonOwned(std::string(text)); }

}  // namespace brambix::json
