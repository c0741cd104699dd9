#include "core/lib/json/reader.h"

#include <optional>
#include <utility>

#include "core/lib/json/lenient_reader.h"
#include "core/lib/json/reader_utf8.h"
#include "core/lib/json/repairs.h"
#include "core/lib/json/strict_reader.h"

namespace brambix::json {

Result<ReadSuccess> readLenientJsonOwned(std::string text) {
  // Repairs to the bytes themselves, named in the notice like any other repair.
  RepairCounts earlier;
  if (std::optional<std::string> utf8 = fromUtf16WithByteOrderMark(text)) {
    text = std::move(*utf8);
    earlier.add(Repair::utf16);
  }
  std::size_t replaced = 0;
  if (std::optional<std::string> repaired = toReaderUtf8(text, &replaced)) text = std::move(*repaired);
  earlier.counts[static_cast<std::size_t>(Repair::invalidUtf8)] = replaced;

  // Strict JSON takes the fast path; anything else goes to the lenient reader,
  // which gives the same document for strict JSON and explains every repair.
  // (Both keep large numbers exact, so the fast path needs no look for long
  // digit runs first.)
  ReadSuccess success;
  success.document.adoptInput(std::move(text));
  if (readStrictJson(success.document, success.largeNumbers, &success.stats)) {
    success.notice = noticeSentence(earlier, 1);
    return success;
  }
  success.document.clearValues();
  success.largeNumbers = 0;
  Result<ReadSuccess> lenient = readLenientText(std::move(success.document), earlier);
  if (lenient) lenient.value().stats = valueStats(lenient.value().document, lenient.value().document.root());
  return lenient;
}

Result<ReadSuccess> readLenientJson(std::string_view text) { return readLenientJsonOwned(std::string(text)); }

}  // namespace brambix::json
