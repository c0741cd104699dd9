// Random String's routines as the interface calls them (ui/tools/random-string/randomStringCore.ts).
//
//   randomStringAlphabet(format utf8, length, typed text, length, sets) -> the alphabet in force, or the message
//   randomStringGenerate(format utf8, length, typed text, length, sets, prefix text, length, size, count)
//       -> {"text","bits","alphabet"}, or the alphabet's message
// `sets` holds the Custom sets as bits: 1 lower case, 2 upper case, 4 digits, 8 symbols.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

#include <emscripten/bind.h>

#include "core/lib/text/utf16.h"
#include "core/tools/random-string/random_strings.h"
#include "core/wasm/boundary.h"
#include "core/wasm/reply_writer.h"

namespace brambix::wasm {
namespace {

random_string::CharacterSets setsFromBits(int bits) {
  return {(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, (bits & 8) != 0};
}

random_string::Format formatArgument(Pointer utf8, std::uint32_t length) {
  return random_string::formatFromName({reinterpret_cast<const char*>(utf8), length})
      .value_or(random_string::Format::NanoId);
}

Pointer randomStringAlphabet(Pointer format, std::uint32_t formatLength, Pointer typed, std::uint32_t typedLength,
                             int sets) {
  auto alphabet = random_string::alphabetFor(formatArgument(format, formatLength), textArgument(typed, typedLength),
                                             setsFromBits(sets));
  if (!alphabet) return errorResult(alphabet.error());
  std::u16string text;
  for (char32_t c : alphabet.value()) text::appendUtf16(text, c);
  return textResult(std::u16string_view(text));
}

Pointer randomStringGenerate(Pointer format, std::uint32_t formatLength, Pointer typed, std::uint32_t typedLength,
                             int sets, Pointer prefix, std::uint32_t prefixLength, int size, int count) {
  random_string::Request request;
  request.format = formatArgument(format, formatLength);
  request.typedAlphabet = textArgument(typed, typedLength);
  request.sets = setsFromBits(sets);
  request.prefix = textArgument(prefix, prefixLength);
  const auto rule = random_string::lengthRule(request.format);
  request.length = std::clamp(size, rule.min, rule.max);
  request.count = std::clamp(count, random_string::kCountRule.min, random_string::kCountRule.max);
  random::SystemRandom source;
  auto strings = random_string::generateStrings(request, source);
  if (!strings) return errorResult(strings.error());
  ReplyWriter reply;
  reply.beginObject();
  reply.key("text").string(text::utf16ToUtf8(strings.value().text));
  reply.key("bits").number(static_cast<std::uint64_t>(std::llround(strings.value().entropyBits)));
  reply.key("alphabet").number(strings.value().alphabetSize);
  reply.endObject();
  return textResult(reply.text());
}

EMSCRIPTEN_BINDINGS(brambix_random_string) {
  emscripten::function("randomStringAlphabet", &randomStringAlphabet);
  emscripten::function("randomStringGenerate", &randomStringGenerate);
}

}  // namespace
}  // namespace brambix::wasm
