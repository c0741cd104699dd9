// Any bytes into the locating reader: it must never crash, accept exactly what the
// strict reader accepts (and read the same document), locate a failure inside the
// text, and give every value a range inside the text that a pointer finds again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/lib/json/json_writer.h"
#include "core/lib/json/locating_reader.h"
#include "core/lib/json/reader_positions.h"
#include "core/lib/json/reader_utf8.h"
#include "core/lib/json/strict_reader.h"

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

long long codeUnits(std::string_view text) { return brambix::json::positionAt(text, text.size()).offset; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace brambix::json;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string text = toReaderUtf8(bytes).value_or(std::string(bytes));
  Document document;
  Locations locations;
  const auto read = readLocatedJson(text, document, &locations);

  Document strict;
  strict.adoptInput(text);
  std::uint32_t exact = 0;
  const bool strictReads = readStrictJson(strict, exact);
  check(read.ok() == strictReads);
  if (!read.ok()) {
    const auto& position = read.error().position;
    check(position.has_value() && !read.error().message.empty());
    check(position->line >= 1 && position->column >= 1);
    check(position->offset >= 0 && position->offset <= codeUnits(text));
    return 0;
  }
  if (exact == 0) check(formatJson(document, read.value(), "") == formatJson(strict, strict.root(), ""));

  const long long length = codeUnits(text);
  const TextSpan root = locations.value[read.value()];
  check(root.start <= root.end && root.end <= length);
  // Every member of the root is found by its pointer, inside the root's range.
  if (document.kind(read.value()) == Kind::Object) {
    for (const Member& member : document.members(read.value())) {
      std::string pointer = "/";
      for (const char c : document.text(member.key)) pointer += c == '~' ? "~0" : c == '/' ? "~1" : std::string(1, c);
      const auto target = resolvePointer(document, pointer);
      check(target.has_value() && target->exact && target->value == member.value);
      const TextSpan value = locations.value[member.value];
      const TextSpan key = locations.key[member.value];
      check(locations.hasKey[member.value] && key.end <= value.start);
      check(root.start < key.start && value.end < root.end);
    }
  }
  return 0;
}
